#pragma once

#include "accounts/KeychainError.h"
#include "platform/Cancellation.h"
#include "platform/SecretStore.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quorril {

/// The service attribute of every token item: the application identifier.
inline constexpr const char *kTokenService = "org.quorril.Quorril";

/// What a read found under one token key.
struct TokenLookup {
    enum class Outcome { absent, found, unavailable };
    Outcome outcome = Outcome::absent;
    /// The token, when found.
    QString token;
    /// Why the keyring could not be read (locked, dismissed, not answering), when unavailable:
    /// an account error for people to read.
    QString error;

    bool operator==(const TokenLookup &) const = default;
};
/// Lookups by token key.
using TokenLookups = QHash<QString, TokenLookup>;

/// Keeps each account's access token in the secret store, one item per token key, and nowhere
/// else. Holds no state of its own; calls never block the event loop, and throw CancelledError
/// when their cancellation (or quitting) cancels them.
class TokenVault {
public:
    explicit TokenVault(std::shared_ptr<SecretStore> store);

    /// Stores the token exactly as given, replacing any token under the key.
    /// Throws KeychainError (invalidData, unableToSave).
    QCoro::Task<void> saveToken(QString token, QString key,
                                CancellationPtr cancellation = nullptr) const;
    /// The stored token; none when there is none or it cannot be read.
    QCoro::Task<std::optional<QString>> getToken(QString key,
                                                 CancellationPtr cancellation = nullptr) const;
    /// The tokens under several keys, read in one exchange with the keyring.
    QCoro::Task<TokenLookups> getTokens(QStringList keys,
                                        CancellationPtr cancellation = nullptr) const;
    /// Removes the token; a missing one counts as removed. Throws KeychainError (unableToDelete).
    QCoro::Task<void> deleteToken(QString key, CancellationPtr cancellation = nullptr) const;

private:
    std::shared_ptr<SecretStore> m_store;
};

} // namespace quorril
