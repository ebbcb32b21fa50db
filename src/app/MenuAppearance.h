#pragma once

namespace quorril {

class Preferences;
class WindowRouter;

/// The first-run window is for a user who has not finished it and has no account yet: an account
/// added from the command line counts as finished.
bool needsOnboarding(const Preferences &preferences, bool hasAccounts);

/// Each time the menu content appears: the log line, and the first-run window while onboarding
/// is needed.
void menuContentAppeared(const Preferences &preferences, bool hasAccounts, WindowRouter &router);

/// At launch: tray icons can sit hidden in an overflow area, so a needed onboarding also opens
/// the first-run window once without waiting for the menu.
void launchOnboardingCheck(const Preferences &preferences, bool hasAccounts, WindowRouter &router);

} // namespace quorril
