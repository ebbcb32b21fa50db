#pragma once

#include "models/ProviderAccount.h"
#include "models/PullRequest.h"
#include "services/RateBudget.h"
#include "state/ListShaping.h"
#include "state/RefreshState.h"
#include "state/Snooze.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <optional>

namespace quorril {

/// One enabled account's line in a list report.
struct AccountReport {
    QString id;
    QString name;
    QString provider;
    QString status; ///< success, error, loading or unknown
    std::optional<QString> error;
    std::optional<QString> lastFetch; ///< ISO 8601
    /// Its last read stopped at the client's cap.
    bool truncated = false;
    std::optional<RateBudget> rateLimit;
    /// What its last read left out, as the menu says it.
    QStringList warnings = {};
};

AccountReport accountReport(const ProviderAccount &account, const AccountStatus &status);

/// What `quorril list` prints: the list as the menu shows it and the accounts' states.
struct ListReport {
    QList<PullRequest> pullRequests;
    GroupedPullRequests groups;
    bool grouped = false;
    QList<AccountReport> accounts;
    std::optional<QString> lastError;
    /// Left out of `pullRequests` and the count.
    QList<SnoozedEntry> snoozed;
};

/// Human-readable form: a header per group when grouped, a line per pull request.
QString formatListText(const ListReport &report);

/// The records of the --json form's "pullRequests", in the given order.
QJsonArray pullRequestsJson(const QList<PullRequest> &pullRequests);

/// {"remaining","limit","resetAt"} with resetAt in ISO 8601 (null where unknown); null for none.
QJsonValue rateBudgetJson(const std::optional<RateBudget> &budget);

/// The records of the --json form's "accounts", in the given order.
QJsonArray accountsJson(const QList<AccountReport> &accounts);

/// [{"url","title","until","untilChange"}]: title null while unknown, until in ISO 8601 or null
/// for a snooze until the entry changes.
QJsonArray snoozedJson(const QList<SnoozedEntry> &snoozed);

/// The --json form: {"pullRequests":[…],"groups":[…],"accounts":[…],"lastError":…,
/// "snoozed":[…]}.
QByteArray formatListJson(const ListReport &report);

} // namespace quorril
