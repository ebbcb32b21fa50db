#pragma once

#include "accounts/KeychainError.h"
#include "platform/SecretStore.h"

#include <QString>

#include <memory>
#include <optional>

namespace quorril {

/// The service attribute of every token item: the application identifier.
inline constexpr const char *kTokenService = "org.quorril.Quorril";

/// Keeps each account's access token in the secret store, one item per token key, and nowhere
/// else. Holds no state of its own; calls block until the store answers.
class TokenVault {
public:
    explicit TokenVault(std::shared_ptr<SecretStore> store);

    /// Stores the token exactly as given, replacing any token under the key.
    /// Throws KeychainError (invalidData, unableToSave).
    void saveToken(const QString &token, const QString &key) const;
    /// The stored token; none when there is none or it cannot be read. Never throws.
    std::optional<QString> getToken(const QString &key) const;
    /// Removes the token; a missing one counts as removed. Throws KeychainError (unableToDelete).
    void deleteToken(const QString &key) const;

private:
    std::shared_ptr<SecretStore> m_store;
};

} // namespace quorril
