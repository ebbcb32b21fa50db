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

QCoro::Task<std::optional<QString>> storeAccount(ProviderAccount account, QString token,
                                                 bool replacesExisting, const TokenVault &vault,
                                                 const AccountManager &accounts) {
    try {
        auto saving = vault.saveToken(token, tokenKey(account.id));
        co_await std::move(saving);
    } catch (const KeychainError &error) {
        co_return QStringLiteral("Failed to save token: ") + error.description();
    }
    std::optional<QString> failure;
    try {
        if (replacesExisting)
            accounts.updateAccount(account);
        else
            accounts.addAccount(account);
    } catch (const SettingsWriteError &error) {
        failure = error.description();
    }
    // A new account's token would be left in the keyring with nothing pointing to it.
    if (failure && !replacesExisting) {
        try {
            auto deleting = vault.deleteToken(tokenKey(account.id));
            co_await std::move(deleting);
        } catch (const std::exception &) {
            // The vault has logged it; the settings failure is what the user must see.
        }
    }
    co_return failure;
}

} // namespace quorril
