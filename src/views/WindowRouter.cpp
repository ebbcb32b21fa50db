#include "views/WindowRouter.h"

#include "platform/Log.h"

namespace quorril {

void WindowRouter::openOnboarding() {
    Log::category(u"app").info("Window %s is not available in this build", "onboarding");
}

void WindowRouter::openSettings(SettingsTab) {
    Log::category(u"app").info("Window %s is not available in this build", "settings");
}

} // namespace quorril
