#include "app/MenuAppearance.h"

#include "platform/Log.h"
#include "state/Preferences.h"
#include "views/WindowRouter.h"

namespace quorril {

void menuContentAppeared(const Preferences &preferences, WindowRouter &router) {
    const Logger &log = Log::category(u"app");
    log.info("Menu bar content view appeared");
    if (preferences.hasCompletedOnboarding())
        return;
    log.info("Onboarding not completed, opening onboarding window");
    router.openOnboarding();
}

void launchOnboardingCheck(const Preferences &preferences, WindowRouter &router) {
    if (!preferences.hasCompletedOnboarding())
        router.openOnboarding();
}

} // namespace quorril
