#pragma once

#include "accounts/AccountManager.h"
#include "accounts/TokenVault.h"
#include "platform/Clock.h"
#include "platform/HttpTransport.h"
#include "state/Preferences.h"

#include <memory>

namespace quorril {

/// The process-wide services behind the application state and the windows: the user's
/// preferences, keyring, account store, network and clock. Tests build their own.
struct AppServices {
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<TokenVault> vault;
    std::shared_ptr<AccountManager> accounts;
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<Clock> clock;

    /// The real ones, created on first use.
    static const AppServices &standard();
};

} // namespace quorril
