#pragma once

#include "accounts/AccountManager.h"
#include "accounts/TokenVault.h"
#include "models/ProviderAccount.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace quorril {

/// Shown when a token is refused without a message of its own (the source text; the message
/// shown is in the user's language).
inline constexpr const char *kTokenRefusedFallback =
    QT_TRANSLATE_NOOP("AccountSaving", "Invalid token or server URL. Please check and try again.");

/// The validation's own message, or the fallback when it gave none.
QString tokenRefusedMessage(const std::optional<QString> &validationMessage);

/// The record to store for what was entered: an edit keeps the existing id and enabled flag,
/// a new account gets a fresh id and starts enabled. An empty base URL stands for the
/// provider's default; any other is kept as typed.
ProviderAccount accountToStore(GitProvider provider, const QString &name, const QString &baseURL,
                               const std::optional<ProviderAccount> &existing);

/// Stores the token, then adds the record (or replaces the one with its id). The token goes
/// first so that a record never exists without its token. Yields the message to show when the
/// token or the record cannot be stored; the record list and the keyring are then left as they
/// were (an edit gets its previous token back). The vault and the account store must outlive the
/// call.
QCoro::Task<std::optional<QString>> storeAccount(ProviderAccount account, QString token,
                                                 bool replacesExisting, const TokenVault &vault,
                                                 const AccountManager &accounts);

} // namespace quorril
