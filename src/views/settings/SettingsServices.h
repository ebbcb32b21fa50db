#pragma once

#include "accounts/AccountManager.h"
#include "accounts/TokenVault.h"
#include "platform/Clock.h"
#include "state/Preferences.h"
#include "views/menubar/PullRequestActions.h"

#include <QString>

#include <memory>

namespace quorril {

class AppState;
class LaunchAtLoginManager;

/// What the settings window works with; tests build their own.
struct SettingsServices {
    AppState *state = nullptr;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<AccountManager> accounts;
    std::shared_ptr<TokenVault> vault;
    LaunchAtLoginManager *launchAtLogin = nullptr;
    /// The time the accounts' "Last: " texts are measured from.
    std::shared_ptr<Clock> clock;
    /// The About tab's support address as the build configures it.
    QString supportAddress;
    UrlOpener openUrl;

    /// The application's own services around the given state.
    static SettingsServices standard(AppState &state);
};

} // namespace quorril
