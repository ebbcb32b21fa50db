#include "accounts/AccountSaving.h"

#include "accounts/KeychainError.h"
#include "state/Preferences.h"

#include <QUuid>

namespace quorril {

QString tokenRefusedMessage(const std::optional<QString> &validationMessage) {
    if (validationMessage && !validationMessage->isEmpty())
        return *validationMessage;
    return QString::fromLatin1(kTokenRefusedFallback);
}

ProviderAccount accountToStore(GitProvider provider, const QString &name, const QString &baseURL,
                               const std::optional<ProviderAccount> &existing) {
    return ProviderAccount{existing ? existing->id : QUuid::createUuid(), provider, name,
                           baseURL.isEmpty() ? defaultBaseURL(provider) : baseURL,
                           existing ? existing->isEnabled : true};
}

std::optional<QString> storeAccount(const ProviderAccount &account, const QString &token,
                                    bool replacesExisting, const TokenVault &vault,
                                    const AccountManager &accounts) {
    try {
        vault.saveToken(token, tokenKey(account.id));
    } catch (const KeychainError &error) {
        return QStringLiteral("Failed to save token: ") + error.description();
    }
    try {
        if (replacesExisting)
            accounts.updateAccount(account);
        else
            accounts.addAccount(account);
    } catch (const SettingsWriteError &error) {
        // A new account's token would be left in the keyring with nothing pointing to it.
        if (!replacesExisting) {
            try {
                vault.deleteToken(tokenKey(account.id));
            } catch (const KeychainError &) {
                // The vault has logged it; the settings failure is what the user must see.
            }
        }
        return error.description();
    }
    return std::nullopt;
}

} // namespace quorril
