#pragma once

#include "models/PullRequest.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QUuid>

namespace quorril {

/// The filter values a refresh fetched with; entries a changed filter reveals are not new.
struct FetchFilters {
    bool filterDrafts = false;
    QStringList excludedLabels;

    bool operator==(const FetchFilters &) const = default;
};

/// One account's successful fetch.
struct AccountFetch {
    QUuid id;
    QList<PullRequest> pullRequests;
    /// Reading stopped at the client's cap: requests beyond it were not seen.
    bool truncated = false;
    /// When the result was read; invalid for a kept result.
    QDateTime readAt;

    bool operator==(const AccountFetch &) const = default;
};

/// What one accounts-mode refresh ended with, per account.
struct FetchOutcome {
    FetchFilters filters;
    /// In the order of the account list.
    QList<AccountFetch> succeeded;
    /// Accounts that failed, were cancelled or have no token.
    QSet<QUuid> failed;
    /// What the failed accounts still list from their last successful fetch, in list order.
    QList<AccountFetch> kept;
};

} // namespace quorril
