#include "accounts/TokenVault.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace quorril {

namespace {
const Logger &keychainLog() {
    return Log::category(u"keychain");
}
const Logger &errorLog() {
    return Log::category(u"error");
}

QString service() {
    return QString::fromLatin1(kTokenService);
}

/// The UTF-8 text of the bytes, or none when they are not valid UTF-8.
std::optional<QString> decodeUtf8(const QByteArray &bytes) {
    // A leading byte order mark is part of the token, not a marker to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

/// What the keyring's answer for one key means; logs as a single read always has.
TokenLookup interpret(const QString &key, SecretLookup found) {
    if (found.status == SecretStatus::itemNotFound) {
        keychainLog().debug("Keychain: No token found for account: %s", key);
        return {};
    }
    if (found.status == SecretStatus::success) {
        std::optional<QString> token = decodeUtf8(found.secret);
        found.secret.fill('\0');
        if (token) {
            keychainLog().debug("Token retrieved successfully for account: %s", key);
            return {TokenLookup::Outcome::found, *token, {}};
        }
    }
    errorLog().error("Keychain: Failed to retrieve token for account %s, status: %d", key,
                     found.status);
    switch (found.status) {
    case SecretStatus::success:
        // Stored bytes that are not text: there is no usable token, as if none were stored.
        return {};
    case SecretStatus::locked:
        return {TokenLookup::Outcome::unavailable, {}, keyringLockedError()};
    default:
        return {TokenLookup::Outcome::unavailable, {}, keyringError(found.message)};
    }
}

} // namespace

TokenVault::TokenVault(std::shared_ptr<SecretStore> store)
    : m_store(std::move(store)) {}

QCoro::Task<void> TokenVault::saveToken(QString token, QString key,
                                        CancellationPtr cancellation) const {
    const std::shared_ptr<SecretStore> store = m_store;
    keychainLog().debug("Saving token for account: %s", key);
    QByteArray bytes = token.toUtf8();
    // toUtf8() silently replaces lone surrogates; only a lossless round trip may be stored.
    if (decodeUtf8(bytes) != token) {
        errorLog().error("Keychain: Invalid token data for account: %s", key);
        throw KeychainError::invalidData();
    }
    // The label is what keyring managers show; it names the key, never the token.
    //: Name of the keyring item that holds an account's access token, as keyring managers such
    //: as Seahorse show it; %1 is the account's internal key
    const QString label =
        QCoreApplication::translate("TokenVault", "Quorril access token (%1)").arg(key);
    auto storing = store->store(service(), key, label, bytes, std::move(cancellation));
    bytes.fill('\0');
    const int status = co_await std::move(storing);
    if (status != SecretStatus::success) {
        errorLog().error("Keychain: Failed to save token for account %s, status: %d", key, status);
        throw KeychainError::unableToSave(status);
    }
    keychainLog().info("Token saved successfully for account: %s", key);
}

QCoro::Task<std::optional<QString>> TokenVault::getToken(QString key,
                                                         CancellationPtr cancellation) const {
    auto reading = getTokens({key}, std::move(cancellation));
    const TokenLookups found = co_await std::move(reading);
    const TokenLookup lookup = found.value(key);
    if (lookup.outcome == TokenLookup::Outcome::found)
        co_return lookup.token;
    co_return std::nullopt;
}

QCoro::Task<TokenLookups> TokenVault::getTokens(QStringList keys,
                                                CancellationPtr cancellation) const {
    const std::shared_ptr<SecretStore> store = m_store;
    keys.removeDuplicates();
    for (const QString &key : std::as_const(keys))
        keychainLog().debug("Retrieving token for account: %s", key);
    auto reading = store->lookup(service(), keys, std::move(cancellation));
    QList<SecretLookup> found = co_await std::move(reading);
    TokenLookups lookups;
    // A store answers every key asked; a short answer reads as a failure, never as a token.
    found.resize(keys.size(), SecretLookup{SecretStatus::unspecified, {}, {}});
    for (qsizetype i = 0; i < keys.size(); ++i)
        lookups.insert(keys[i], interpret(keys[i], std::move(found[i])));
    co_return lookups;
}

QCoro::Task<void> TokenVault::deleteToken(QString key, CancellationPtr cancellation) const {
    const std::shared_ptr<SecretStore> store = m_store;
    keychainLog().debug("Deleting token for account: %s", key);
    auto clearing = store->clear(service(), key, std::move(cancellation));
    const int status = co_await std::move(clearing);
    if (status != SecretStatus::success && status != SecretStatus::itemNotFound) {
        errorLog().error("Keychain: Failed to delete token for account %s, status: %d", key,
                         status);
        throw KeychainError::unableToDelete(status);
    }
    keychainLog().info("Token deleted successfully for account: %s", key);
}

} // namespace quorril
