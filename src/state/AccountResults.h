#pragma once

#include "models/ProviderAccount.h"
#include "models/PullRequest.h"
#include "state/FetchOutcome.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QUuid>

namespace quorril {

/// An account's last successful fetch and the record it was fetched for. While the account's
/// later refreshes fail, its entries stay listed from here.
struct KeptResult {
    ProviderAccount account;
    QList<PullRequest> pullRequests;
    QDateTime fetchedAt;

    bool operator==(const KeptResult &) const = default;
};

using KeptResults = QMap<QUuid, KeptResult>;

/// Only the results of accounts that are still enabled with the record they were fetched for:
/// a removed, disabled or edited account starts over.
KeptResults keptForAccounts(const KeptResults &kept, const QList<ProviderAccount> &accounts);

/// The kept results after a run over the enabled accounts in which the accounts of `fetched`
/// succeeded, each at its time in `fetchedAt`: theirs are replaced, the others keep theirs (see
/// keptForAccounts).
KeptResults keepResults(const KeptResults &kept, const QList<ProviderAccount> &enabled,
                        const QList<AccountFetch> &fetched,
                        const QMap<QUuid, QDateTime> &fetchedAt);

/// The list the views show, before sorting.
struct MergedResults {
    /// One entry per web address; entries without an address cannot be matched and all stay.
    QList<PullRequest> pullRequests;
    /// By web address, for entries that come from a kept result: when it was fetched.
    QMap<QString, QDateTime> notUpdatedSince;

    bool operator==(const MergedResults &) const = default;
};

/// The results of the enabled accounts, in list order: first those fetched in this run
/// (`fresh`), then the kept ones of the accounts that were not. The first account to list a web
/// address keeps its entry, so a kept entry never hides the same pull request fetched afresh.
MergedResults mergeResults(const QList<ProviderAccount> &enabled, const KeptResults &kept,
                           const QSet<QUuid> &fresh);

} // namespace quorril
