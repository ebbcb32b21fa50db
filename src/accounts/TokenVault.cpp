#include "accounts/TokenVault.h"

#include "platform/Log.h"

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
} // namespace

TokenVault::TokenVault(std::shared_ptr<SecretStore> store)
    : m_store(std::move(store)) {}

void TokenVault::saveToken(const QString &token, const QString &key) const {
    keychainLog().debug("Saving token for account: %s", key);
    const QByteArray bytes = token.toUtf8();
    // toUtf8() silently replaces lone surrogates; only a lossless round trip may be stored.
    if (decodeUtf8(bytes) != token) {
        errorLog().error("Keychain: Invalid token data for account: %s", key);
        throw KeychainError::invalidData();
    }
    // The label is what keyring managers show; it names the key, never the token.
    const QString label = QStringLiteral("Quorril access token (%1)").arg(key);
    const int status = m_store->store(service(), key, label, bytes);
    if (status != SecretStatus::success) {
        errorLog().error("Keychain: Failed to save token for account %s, status: %d", key, status);
        throw KeychainError::unableToSave(status);
    }
    keychainLog().info("Token saved successfully for account: %s", key);
}

std::optional<QString> TokenVault::getToken(const QString &key) const {
    keychainLog().debug("Retrieving token for account: %s", key);
    const SecretLookup found = m_store->lookup(service(), key);
    if (found.status == SecretStatus::itemNotFound) {
        keychainLog().debug("Keychain: No token found for account: %s", key);
        return std::nullopt;
    }
    if (found.status == SecretStatus::success) {
        if (auto token = decodeUtf8(found.secret)) {
            keychainLog().debug("Token retrieved successfully for account: %s", key);
            return token;
        }
    }
    errorLog().error("Keychain: Failed to retrieve token for account %s, status: %d", key,
                     found.status);
    return std::nullopt;
}

void TokenVault::deleteToken(const QString &key) const {
    keychainLog().debug("Deleting token for account: %s", key);
    const int status = m_store->clear(service(), key);
    if (status != SecretStatus::success && status != SecretStatus::itemNotFound) {
        errorLog().error("Keychain: Failed to delete token for account %s, status: %d", key,
                         status);
        throw KeychainError::unableToDelete(status);
    }
    keychainLog().info("Token deleted successfully for account: %s", key);
}

} // namespace quorril
