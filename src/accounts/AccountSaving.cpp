#include "accounts/AccountSaving.h"

#include "accounts/KeychainError.h"
#include "platform/SettingsStore.h"

#include <QUuid>

namespace quorril {

namespace {

QString failedToSave(const QString &reason) {
    //: %1 says why, such as the keyring being locked
    return QCoreApplication::translate("AccountSaving", "Failed to save token: %1").arg(reason);
}

} // namespace

QString tokenRefusedMessage(const std::optional<QString> &validationMessage) {
    if (validationMessage && !validationMessage->isEmpty())
        return *validationMessage;
    return QCoreApplication::translate("AccountSaving", kTokenRefusedFallback);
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
    const QString key = tokenKey(account.id);
    // An edit keeps the token it replaces until the record is written: a failed write must not
    // leave the new token paired with the old server.
    TokenLookup previous;
    if (replacesExisting) {
        auto reading = vault.getTokens({key});
        previous = (co_await std::move(reading)).value(key);
        if (previous.outcome == TokenLookup::Outcome::unavailable)
            co_return failedToSave(previous.error);
    }
    try {
        auto saving = vault.saveToken(token, key);
        co_await std::move(saving);
    } catch (const KeychainError &error) {
        co_return failedToSave(error.description());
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
    if (failure) {
        try {
            if (previous.outcome == TokenLookup::Outcome::found) {
                auto restoring = vault.saveToken(previous.token, key);
                co_await std::move(restoring);
            } else {
                auto deleting = vault.deleteToken(key);
                co_await std::move(deleting);
            }
        } catch (const std::exception &) {
            // The vault has logged it; the settings failure is what the user must see.
        }
    }
    co_return failure;
}

} // namespace quorril
