/*
 * Pure functions over KeptResults maps: keptForAccounts filters them by account record,
 * keepResults writes a run's successes, and mergeResults flattens the kept results into one list
 * without repeated web addresses. Each builds and returns a new value, leaving its arguments
 * unchanged.
 */
#include "state/AccountResults.h"

namespace quorril {

KeptResults keptForAccounts(const KeptResults &kept, const QList<ProviderAccount> &accounts) {
    KeptResults still;
    for (const ProviderAccount &account : accounts) {
        const auto found = kept.constFind(account.id);
        // Full record equality means an edited account loses its kept result.
        if (account.isEnabled && found != kept.cend() && found->account == account)
            still.insert(account.id, *found);
    }
    return still;
}

KeptResults keepResults(const KeptResults &kept, const QList<ProviderAccount> &enabled,
                        const QList<AccountFetch> &fetched,
                        const QMap<QUuid, QDateTime> &fetchedAt) {
    KeptResults next = keptForAccounts(kept, enabled);
    for (const AccountFetch &fetch : fetched) {
        // A fetch whose id is not among the enabled accounts is dropped. A missing time in
        // fetchedAt gives an invalid fetchedAt.
        for (const ProviderAccount &account : enabled) {
            if (account.id == fetch.id) {
                next.insert(account.id,
                            KeptResult{account, fetch.pullRequests, fetchedAt.value(fetch.id)});
                break;
            }
        }
    }
    return next;
}

MergedResults mergeResults(const QList<ProviderAccount> &enabled, const KeptResults &kept,
                           const QSet<QUuid> &fresh) {
    MergedResults merged;
    QSet<QString> addresses;
    QSet<QUuid> taken;
    // Entries without a web address are always appended and never marked stale. Only entries with
    // an address take part in duplicate removal.
    const auto add = [&](const KeptResult &result, bool stale) {
        for (const PullRequest &pr : result.pullRequests) {
            const QString &address = pr.htmlURL();
            if (!address.isEmpty()) {
                if (addresses.contains(address))
                    continue;
                addresses.insert(address);
                if (stale)
                    merged.notUpdatedSince.insert(address, result.fetchedAt);
            }
            merged.pullRequests.append(pr);
        }
    };
    // The fresh pass runs first: if kept account A and fresh account B list the same address, B's
    // entry is kept and carries no notUpdatedSince mark.
    for (const bool freshPass : {true, false}) {
        for (const ProviderAccount &account : enabled) {
            const auto result = kept.constFind(account.id);
            // An id listed twice is still one account.
            if (result == kept.cend() || fresh.contains(account.id) != freshPass ||
                taken.contains(account.id))
                continue;
            taken.insert(account.id);
            add(*result, !freshPass);
        }
    }
    return merged;
}

} // namespace quorril
