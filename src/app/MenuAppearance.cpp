/*
 * Decides when the first-run window opens. needsOnboarding is true only while onboarding is
 * unfinished and there are no accounts, and both the menu hook and the launch check open the
 * window through the router on that test alone.
 */
#include "app/MenuAppearance.h"

#include "platform/Log.h"
#include "state/Preferences.h"
#include "views/WindowRouter.h"

namespace quorril {

bool needsOnboarding(const Preferences &preferences, bool hasAccounts) {
    return !preferences.hasCompletedOnboarding() && !hasAccounts;
}

// Every appearance is logged, but the window opens only while the test holds, so it may open again
// on a later menu.
void menuContentAppeared(const Preferences &preferences, bool hasAccounts, WindowRouter &router) {
    const Logger &log = Log::category(u"app");
    log.info("Menu bar content view appeared");
    if (!needsOnboarding(preferences, hasAccounts))
        return;
    log.info("Onboarding not completed, opening onboarding window");
    router.openOnboarding();
}

void launchOnboardingCheck(const Preferences &preferences, bool hasAccounts, WindowRouter &router) {
    if (needsOnboarding(preferences, hasAccounts))
        router.openOnboarding();
}

} // namespace quorril
