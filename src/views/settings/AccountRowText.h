#pragma once

#include "models/ProviderAccount.h"
#include "state/RefreshState.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace quorril {

/// Whether the row shows the base URL: always for a server the user named (Gitea, GitHub
/// Enterprise Server), otherwise only when it differs from the provider's public address.
bool showsBaseUrl(const ProviderAccount &account);

/// What the third line of an account's row shows.
struct AccountStatusLine {
    enum class Kind { none, lastFetch, error, fetching };
    Kind kind = Kind::none;
    QString text;

    bool operator==(const AccountStatusLine &) const = default;
};

/// Disabled accounts have no status; an enabled one shows its last fetch, error or progress,
/// and after a fetch the request budget its server announced.
AccountStatusLine accountStatusLine(bool isEnabled, const AccountStatus &status,
                                    const QDateTime &now, const QLocale &locale = QLocale());

/// "just now", "1 minute ago", "3 hours ago", "2 days ago"; a time ahead of now reads "just now".
QString relativeTimeText(const QDateTime &then, const QDateTime &now);

/// "Delete Work?"
QString deleteConfirmationTitle(const QString &accountName);

} // namespace quorril
