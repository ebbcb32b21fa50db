#pragma once

#include "models/PullRequest.h"
#include "state/ListShaping.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace quorril {

/// The published snapshot of a refresh; always replaced as a whole.
struct RefreshState {
    QList<PullRequest> prs;
    GroupedPullRequests groupedPRs;
    bool isRefreshing = false;
    std::optional<QString> lastError;
    QMap<QUuid, QString> accountErrors;
    QMap<QUuid, QDateTime> accountLastFetch;
    /// Entries kept from an account whose latest refresh failed, by web address: when that
    /// account last fetched successfully.
    QMap<QString, QDateTime> notUpdatedSince;
    /// The enabled accounts with an error text, as "Name (Provider)" in list order.
    QStringList failedAccounts;

    bool operator==(const RefreshState &) const = default;
};

/// What an account row shows about the account's last fetch.
struct AccountStatus {
    enum class Kind { success, error, loading, unknown };
    Kind kind = Kind::unknown;
    QDateTime lastFetch; ///< with success
    QString error;       ///< with error

    bool operator==(const AccountStatus &) const = default;
};

} // namespace quorril
