/*
 * Builds the process-wide services on the first call of standard(), wiring the preferences and a
 * token vault on the libsecret store into the account manager, and adding the shared transport and
 * clock.
 */
#include "state/AppServices.h"

#include "platform/SecretStore.h"

namespace quorril {

const AppServices &AppServices::standard() {
    // The lambda runs once, when the static is first initialised.
    static const AppServices services = [] {
        auto preferences = std::make_shared<Preferences>();
        auto vault = std::make_shared<TokenVault>(LibsecretStore::shared());
        auto accounts = std::make_shared<AccountManager>(preferences, vault);
        return AppServices{preferences, vault, accounts, NetworkTransport::shared(),
                           SystemClock::shared()};
    }();
    return services;
}

} // namespace quorril
