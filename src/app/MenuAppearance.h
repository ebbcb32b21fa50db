#pragma once

namespace quorril {

class Preferences;
class WindowRouter;

/// Each time the menu content appears: the log line, and the first-run window while onboarding
/// is incomplete.
void menuContentAppeared(const Preferences &preferences, WindowRouter &router);

/// At launch: tray icons can sit hidden in an overflow area, so an incomplete onboarding also
/// opens the first-run window once without waiting for the menu.
void launchOnboardingCheck(const Preferences &preferences, WindowRouter &router);

} // namespace quorril
