/*
 * Connects the app state to the new-review decision. Each fetch outcome goes through
 * decideNewReviews, and its remembered results are saved to the store. The new requests that pass
 * the user's queue filter and are not snoozed are emitted newest first. Account-list changes and
 * entering demo mode also rewrite what is remembered.
 */
#include "state/NewReviewTracker.h"

#include "state/AppState.h"
#include "state/ListShaping.h"
#include "state/Preferences.h"
#include "state/QueueFilters.h"

namespace quorril {

NewReviewTracker::NewReviewTracker(AppState &state, std::shared_ptr<Preferences> preferences,
                                   SeenReviewsStore store, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_preferences(std::move(preferences))
    , m_store(std::move(store)) {
    const std::optional<SeenResults> loaded = m_store.load();
    m_seen = loaded.value_or(SeenResults{});
    // A failed load starts empty and marks the file stale, so the next remember writes even when
    // nothing changed.
    m_fileStale = !loaded;
    connect(&m_state, &AppState::accountsFetched, this,
            [this](const FetchOutcome &outcome) { apply(outcome, m_state.isDemoMode()); });
    // Taken as the baseline the next account-list change is compared against.
    m_accounts = m_state.accounts();
    connect(&m_state, &AppState::accountsChanged, this, [this] {
        const QList<ProviderAccount> accounts = m_state.accounts();
        remember(forgetChangedAccounts(m_seen, m_accounts, accounts));
        m_accounts = accounts;
    });
    connect(&m_state, &AppState::isDemoModeChanged, this, [this] {
        if (m_state.isDemoMode())
            apply({}, true);
    });
    if (m_state.isDemoMode())
        apply({}, true);
}

void NewReviewTracker::apply(const FetchOutcome &outcome, bool demo) {
    NewReviews decision = decideNewReviews(m_seen, outcome, demo);
    remember(std::move(decision.remembered));
    // Off still remembers, so turning it on later does not announce old requests.
    if (decision.newByAccount.isEmpty() || !m_preferences->notifyNewReviews())
        return;
    // What the list leaves out (filtered or snoozed) is not announced either; it stays seen, so
    // showing it later announces nothing.
    QList<PullRequest> announced =
        applyQueueFilter(allNewReviews(decision), queueFilter(*m_preferences));
    // Snoozes are matched by web address.
    announced.removeIf([this](const PullRequest &pr) { return m_state.isSnoozed(pr.htmlURL()); });
    if (!announced.isEmpty())
        Q_EMIT newReviewRequests(sortPullRequests(std::move(announced), true));
}

void NewReviewTracker::remember(SeenResults seen) {
    // Unchanged results skip the write unless the last save failed. A failed save keeps the file
    // stale, so the next call tries again.
    if (!m_fileStale && seen == m_seen)
        return;
    m_seen = std::move(seen);
    m_fileStale = !m_store.save(m_seen);
}

} // namespace quorril
