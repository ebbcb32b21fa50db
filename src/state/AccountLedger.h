#pragma once

#include "models/ProviderAccount.h"
#include "services/FetchedReviews.h"
#include "state/AccountResults.h"
#include "state/RefreshState.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QUuid>

#include <optional>

namespace quorril {

/// Until when an account that answered with a rate limit waits: its server's reset, at least a
/// minute ahead; a reset more than a day ahead (or given in milliseconds by mistake) is taken
/// as an hour, so that no answer keeps an account waiting for ever.
QDateTime rateLimitResume(const std::optional<QDateTime> &reset, const QDateTime &now);

/// How an account's queue was read last, beside its entries.
struct AccountQueue {
    bool truncated = false;
    std::optional<qint64> totalCount;
    qsizetype entries = 0;
    int pagesRead = 0;
    std::optional<RateBudget> rateLimit;
    /// While ahead of now, the account is not asked: its budget would not last a refresh.
    QDateTime pausedUntil;
    /// What the read left out while the rest was read.
    QList<HiddenPart> hidden = {};

    bool operator==(const AccountQueue &) const = default;
};

/// What the state keeps per account between refreshes: the last successful result, listed
/// while later refreshes fail, and how its queue was read, with the request budget its server
/// announced. A removed, disabled or edited account starts over.
class AccountLedger {
public:
    const KeptResults &kept() const { return m_kept; }
    std::optional<AccountQueue> queue(const QUuid &id) const;
    /// The budgets the accounts' servers announced last, where they did.
    QMap<QUuid, RateBudget> rateBudgets() const;

    /// Whether the account waits for its budget at `now`.
    bool isPaused(const QUuid &id, const QDateTime &now) const;
    /// The earliest time a paused account may be asked again; invalid when none waits.
    QDateTime nextResume(const QDateTime &now) const;

    /// Takes in a run over `enabled` in which the accounts of `read` succeeded, each at its time
    /// in `readAt`. An account whose remaining budget is below the pages its read took waits
    /// for the reset.
    void record(const QList<ProviderAccount> &enabled, const QMap<QUuid, FetchedReviews> &read,
                const QMap<QUuid, QDateTime> &readAt);
    /// The account answered with a rate limit at `now`: it waits for the reset, and `budget`
    /// (or, without one, none left of what it had) is its budget now.
    void pause(const ProviderAccount &account, const std::optional<QDateTime> &reset,
               const std::optional<RateBudget> &budget, const QDateTime &now);
    /// Keeps only the accounts that are still enabled with the same record.
    void keepFor(const QList<ProviderAccount> &accounts);
    void clear();

    /// The status block's notices for the enabled accounts, in their order.
    QList<AccountNotice> notices(const QList<ProviderAccount> &enabled, const QDateTime &now) const;

private:
    struct Entry {
        ProviderAccount account;
        AccountQueue queue;
    };
    KeptResults m_kept;
    QMap<QUuid, Entry> m_queues;
};

} // namespace quorril
