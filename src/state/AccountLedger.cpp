/*
 * Keeps per-account state between refreshes: the kept results, maintained through the
 * AccountResults functions, and an AccountQueue for each account describing its last read and any
 * rate-limit pause. record takes a finished run's successes and may pause an account whose budget
 * cannot cover another refresh. pause takes an explicit rate-limit answer. isPaused, nextResume
 * and notices read the pauses back against a `now` the caller passes in. record calls keepFor
 * first, so entries of removed, disabled or edited accounts are gone before the new ones are
 * written.
 */
#include "state/AccountLedger.h"

#include "platform/Log.h"

#include <algorithm>

namespace quorril {

QDateTime rateLimitResume(const std::optional<QDateTime> &reset, const QDateTime &now) {
    // Without a valid reset, or with one less than a minute ahead, the wait is 60 s. A reset 10
    // minutes ahead is used as is. A reset 2 days ahead becomes one hour.
    const QDateTime earliest = now.addSecs(60);
    if (!reset || !reset->isValid() || *reset < earliest)
        return earliest;
    if (*reset > now.addDays(1))
        return now.addSecs(60 * 60);
    return *reset;
}

std::optional<AccountQueue> AccountLedger::queue(const QUuid &id) const {
    const auto found = m_queues.constFind(id);
    if (found == m_queues.cend())
        return std::nullopt;
    // The queue is returned as a copy, so callers cannot change the ledger through it.
    return found->queue;
}

QMap<QUuid, RateBudget> AccountLedger::rateBudgets() const {
    QMap<QUuid, RateBudget> budgets;
    for (auto it = m_queues.cbegin(); it != m_queues.cend(); ++it) {
        if (it->queue.rateLimit)
            budgets.insert(it.key(), *it->queue.rateLimit);
    }
    return budgets;
}

bool AccountLedger::isPaused(const QUuid &id, const QDateTime &now) const {
    const auto found = m_queues.constFind(id);
    // An account never paused has an invalid pausedUntil and counts as not paused. A pause ending
    // exactly at `now` is over.
    return found != m_queues.cend() && found->queue.pausedUntil.isValid() &&
           found->queue.pausedUntil > now;
}

QDateTime AccountLedger::nextResume(const QDateTime &now) const {
    // This starts invalid and takes the earliest pause still in the future; pauses already over
    // are ignored.
    QDateTime earliest;
    for (const Entry &entry : m_queues) {
        const QDateTime &until = entry.queue.pausedUntil;
        if (until.isValid() && until > now && (!earliest.isValid() || until < earliest))
            earliest = until;
    }
    return earliest;
}

void AccountLedger::record(const QList<ProviderAccount> &enabled,
                           const QMap<QUuid, FetchedReviews> &read,
                           const QMap<QUuid, QDateTime> &readAt) {
    // This drops entries for accounts no longer enabled, or edited, before this run's results are
    // written.
    keepFor(enabled);
    QList<AccountFetch> fetched;
    QSet<QUuid> taken;
    for (const ProviderAccount &account : enabled) {
        const auto found = read.constFind(account.id);
        // An id listed twice in `enabled` is handled only at its first occurrence.
        if (found == read.cend() || taken.contains(account.id))
            continue;
        taken.insert(account.id);
        // An account without a time in readAt gets a default-constructed QDateTime.
        const QDateTime now = readAt.value(account.id);
        fetched.append({account.id, found->pullRequests, found->truncated, now});

        // pausedUntil starts invalid, so a successful read ends any earlier pause unless the check
        // below sets a new one.
        AccountQueue queue{found->truncated, found->totalCount, found->pullRequests.size(),
                           found->pagesRead, found->rateLimit,  QDateTime(),
                           found->hidden};
        // The next refresh asks about as many pages as this one did.
        const qint64 needed = std::max(1, found->pagesRead);
        // With pagesRead 3, a remaining count of 2 and a reset ahead, the account pauses until the
        // reset; a remaining count of 3 does not pause it. A reset already past means the budget
        // has refilled, so there is no pause. needed is at least 1, so a read that took no pages
        // still needs one request.
        if (queue.rateLimit && queue.rateLimit->remaining < needed &&
            queue.rateLimit->resetAt.isValid() && queue.rateLimit->resetAt > now) {
            queue.pausedUntil = rateLimitResume(queue.rateLimit->resetAt, now);
            Log::category(u"refresh")
                .info("%s: %ld requests left, fewer than a refresh needs; waiting until %s",
                      accountLabel(account), queue.rateLimit->remaining,
                      queue.pausedUntil.toString(Qt::ISODate));
        }
        // insert replaces the account's previous entry.
        m_queues.insert(account.id, Entry{account, queue});
    }
    // The kept results are replaced for the accounts read in this run; the others keep theirs.
    m_kept = keepResults(m_kept, enabled, fetched, readAt);
}

void AccountLedger::pause(const ProviderAccount &account, const std::optional<QDateTime> &reset,
                          const std::optional<RateBudget> &budget, const QDateTime &now) {
    Entry entry{account, {}};
    const auto found = m_queues.constFind(account.id);
    // The previous queue is carried over only when the stored record equals the account; an edited
    // account starts from an empty queue.
    if (found != m_queues.cend() && found->account == account)
        entry = *found;
    entry.queue.pausedUntil = rateLimitResume(reset, now);
    // Without a new budget, an earlier one becomes 0 remaining, with its limit and the pause's end
    // as reset. With no earlier budget, there is still none.
    if (budget)
        entry.queue.rateLimit = budget;
    else if (entry.queue.rateLimit)
        entry.queue.rateLimit =
            RateBudget{0, entry.queue.rateLimit->limit, entry.queue.pausedUntil};
    Log::category(u"refresh")
        .info("%s: rate limited; waiting until %s", accountLabel(account),
              entry.queue.pausedUntil.toString(Qt::ISODate));
    m_queues.insert(account.id, entry);
}

void AccountLedger::keepFor(const QList<ProviderAccount> &accounts) {
    m_kept = keptForAccounts(m_kept, accounts);
    QMap<QUuid, Entry> still;
    for (const ProviderAccount &account : accounts) {
        const auto found = m_queues.constFind(account.id);
        // The whole record is compared, so editing an account drops its queue as well as disabling
        // it.
        if (account.isEnabled && found != m_queues.cend() && found->account == account)
            still.insert(account.id, *found);
    }
    m_queues = std::move(still);
}

void AccountLedger::clear() {
    m_kept.clear();
    m_queues.clear();
}

QList<AccountNotice> AccountLedger::notices(const QList<ProviderAccount> &enabled,
                                            const QDateTime &now) const {
    QList<AccountNotice> notices;
    QSet<QUuid> seen;
    for (const ProviderAccount &account : enabled) {
        const auto found = m_queues.constFind(account.id);
        // Duplicate ids in `enabled` produce their notices only once.
        if (found == m_queues.cend() || seen.contains(account.id))
            continue;
        seen.insert(account.id);
        const AccountQueue &queue = found->queue;
        // Per account, notices come in this order: truncation, each hidden part, then the
        // rate-limit pause.
        if (queue.truncated) {
            notices.append({AccountNotice::Kind::truncated, account.name, queue.entries,
                            queue.totalCount, QDateTime()});
        }
        for (const HiddenPart &part : queue.hidden) {
            // Every kind other than teamNames is reported as hidden by single sign-on.
            const bool teamNames = part.kind == HiddenPart::Kind::teamNames;
            AccountNotice notice{teamNames ? AccountNotice::Kind::teamNamesHidden
                                           : AccountNotice::Kind::singleSignOnHidden,
                                 account.name, 0, std::nullopt, QDateTime()};
            notice.organisation = part.organisation;
            notices.append(notice);
        }
        if (isPaused(account.id, now)) {
            notices.append({AccountNotice::Kind::rateLimited, account.name, 0, std::nullopt,
                            queue.pausedUntil});
        }
    }
    return notices;
}

} // namespace quorril
