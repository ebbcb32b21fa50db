/*
 * Keeps the account list in the settings store as one encoded value and reads it afresh, through
 * readStored, on every call. readStored tells apart three cases: nothing stored, a decoded list,
 * and bytes that exist but don't decode. Add and delete first copy any undecodable bytes to a side
 * key with keepUnreadable, then write the new list with saveAccounts, which throws
 * SettingsWriteError when a write fails. Update works only on a list that decodes. Delete removes
 * the token from the vault before it touches the list.
 */
#include "accounts/AccountManager.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace quorril {

namespace {
const Logger &authLog() {
    return Log::category(u"auth");
}
const Logger &errorLog() {
    return Log::category(u"error");
}

QString key(const char *name) {
    return QString::fromLatin1(name);
}

// The decoder reports no more than success or failure; this is the text users of the stored
// format know for any decoding failure.
const char *kDecodingErrorDescription =
    "The data couldn't be read because it isn't in the correct format.";
} // namespace

AccountManager::AccountManager(std::shared_ptr<SettingsStore> settings,
                               std::shared_ptr<TokenVault> vault)
    : m_settings(std::move(settings))
    , m_vault(std::move(vault)) {}

// A missing key gives an empty list with nothing marked unreadable. Bytes that fail to decode give
// an empty list plus those bytes, which add and delete hand to keepUnreadable.
AccountManager::StoredList AccountManager::readStored() const {
    const std::optional<QByteArray> data = m_settings->bytes(key(accountsKey));
    if (!data) {
        authLog().debug("No accounts data found");
        return {};
    }
    auto accounts = decodeAccountList(*data);
    if (!accounts) {
        errorLog().error("Failed to decode accounts: %s", kDecodingErrorDescription);
        return {{}, *data};
    }
    authLog().debug("Retrieved %ld accounts", accounts->size());
    return {std::move(*accounts), std::nullopt};
}

QList<ProviderAccount> AccountManager::loadAccounts() const {
    return readStored().accounts;
}

void AccountManager::saveAccounts(const QList<ProviderAccount> &accounts) const {
    // Encoding these records cannot fail; writing them can, and the caller must know.
    if (!m_settings->setBytes(key(accountsKey), encodeAccountList(accounts)))
        throw SettingsWriteError(m_settings->writeFailureMessage());
    authLog().info("Saved %ld accounts", accounts.size());
}

// Only one side copy is kept. Matching bytes already stored there are left alone, so repeated adds
// neither rewrite nor log; a different older copy is logged, then overwritten.
void AccountManager::keepUnreadable(const StoredList &stored) const {
    if (!stored.unreadable)
        return;
    const QString keptKey = key(unreadableAccountsKey);
    const std::optional<QByteArray> older = m_settings->bytes(keptKey);
    if (older == stored.unreadable)
        return;
    if (older) {
        // Account records hold no tokens, so the text that is about to go may be logged.
        errorLog().error("Replacing older unreadable accounts data: %s", QString::fromUtf8(*older));
    }
    // The side copy is written before any new list. If this write throws, add or delete stops
    // before saveAccounts can replace the unreadable bytes.
    if (!m_settings->setBytes(keptKey, *stored.unreadable))
        throw SettingsWriteError(m_settings->writeFailureMessage());
    errorLog().error("Kept unreadable accounts data under %s before saving a new list", keptKey);
}

void AccountManager::addAccount(const ProviderAccount &account) const {
    StoredList stored = readStored();
    keepUnreadable(stored);
    stored.accounts.append(account);
    saveAccounts(stored.accounts);
    authLog().info("Added account: %s", accountLabel(account));
}

void AccountManager::updateAccount(const ProviderAccount &account) const {
    // This goes through loadAccounts, so an undecodable list reads as empty, the id is not found,
    // and nothing is written; the unreadable bytes stay where they are.
    QList<ProviderAccount> accounts = loadAccounts();
    const auto it = std::find_if(accounts.begin(), accounts.end(),
                                 [&](const ProviderAccount &a) { return a.id == account.id; });
    if (it == accounts.end()) {
        errorLog().error("Failed to update account: account not found");
        return;
    }
    *it = account;
    saveAccounts(accounts);
    authLog().info("Updated account: %s", accountLabel(account));
}

QCoro::Task<void> AccountManager::deleteAccount(ProviderAccount account) const {
    // The account is taken by value, so it stays valid across the suspension. If deleting the
    // token throws, the stored list is left untouched.
    auto deleting = m_vault->deleteToken(tokenKey(account.id));
    co_await std::move(deleting);
    // The list is read after the await, so changes stored while the token was being deleted are
    // kept.
    StoredList stored = readStored();
    keepUnreadable(stored);
    // Removes every entry with this id, not just the first.
    stored.accounts.removeIf([&](const ProviderAccount &a) { return a.id == account.id; });
    saveAccounts(stored.accounts);
    authLog().info("Removed account: %s", accountLabel(account));
}

} // namespace quorril
