#pragma once

#include "accounts/TokenVault.h"
#include "models/ProviderAccount.h"

#include <QList>

#include <memory>

namespace quorril {

class SettingsStore;

/// The persistent list of accounts, kept as one JSON value in the settings store. Every
/// operation reads the store afresh; tokens live in the token vault only.
class AccountManager {
public:
    static constexpr const char *accountsKey = "providerAccounts";
    static constexpr const char *hasCompletedOnboardingKey = "hasCompletedOnboarding";
    /// Where add and delete keep a stored list they could not read before writing a new one.
    static constexpr const char *unreadableAccountsKey = "providerAccounts.unreadable";

    AccountManager(std::shared_ptr<SettingsStore> settings, std::shared_ptr<TokenVault> vault);

    /// The stored accounts; empty when none are stored or they cannot be decoded.
    QList<ProviderAccount> loadAccounts() const;
    /// Replaces the stored list. Throws SettingsWriteError when the store cannot be written; so
    /// do add, update and delete.
    void saveAccounts(const QList<ProviderAccount> &accounts) const;
    void addAccount(const ProviderAccount &account) const;
    /// Replaces the first stored account with the same id; writes nothing when there is none.
    void updateAccount(const ProviderAccount &account) const;
    /// Deletes the account's token, then every stored account with its id.
    /// Throws the vault's KeychainError, leaving the list as it was. The manager must outlive
    /// the call.
    QCoro::Task<void> deleteAccount(ProviderAccount account) const;

private:
    struct StoredList {
        QList<ProviderAccount> accounts;
        /// The stored bytes when they exist but cannot be decoded.
        std::optional<QByteArray> unreadable;
    };
    StoredList readStored() const;
    void keepUnreadable(const StoredList &stored) const;

    std::shared_ptr<SettingsStore> m_settings;
    std::shared_ptr<TokenVault> m_vault;
};

} // namespace quorril
