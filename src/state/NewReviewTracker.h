#pragma once

#include "state/NewReviews.h"
#include "state/SeenReviewsStore.h"

#include <QObject>

#include <memory>

namespace quorril {

class AppState;
class Preferences;

/// Follows the state's refreshes, decides which review requests are new and keeps what it has
/// seen in its store. Demo mode forgets everything, and an account removed, disabled or edited
/// forgets its own, so leaving demo mode or enabling the account again starts with a baseline.
class NewReviewTracker : public QObject {
    Q_OBJECT
public:
    NewReviewTracker(AppState &state, std::shared_ptr<Preferences> preferences,
                     SeenReviewsStore store, QObject *parent = nullptr);

    const SeenResults &seen() const { return m_seen; }

Q_SIGNALS:
    /// Pull requests that newly ask for review, newest first; only while notifying is on.
    void newReviewRequests(const QList<quorril::PullRequest> &pullRequests);

private:
    void apply(const FetchOutcome &outcome, bool demo);
    void remember(SeenResults seen);

    AppState &m_state;
    std::shared_ptr<Preferences> m_preferences;
    SeenReviewsStore m_store;
    SeenResults m_seen;
    /// The account list as last seen, to tell which accounts changed.
    QList<ProviderAccount> m_accounts;
    bool m_fileStale = false;
};

} // namespace quorril
