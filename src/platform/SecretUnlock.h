#pragma once

// Unlocking items and collections of the Secret Service, one prompt at a time.

#include "platform/SecretServiceCalls.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>

namespace quorril {

namespace keyring {
/// The paths unlocked, or the failure.
using UnlockOutcome = std::variant<QSet<QString>, Failure>;
} // namespace keyring

/// The one unlock the store runs at a time. It runs under a cancellable of its own, tied to no
/// caller: a caller that gives up stops waiting, while the prompt stays open for the user to
/// answer. Only quitting cancels it.
class InFlightUnlock {
public:
    InFlightUnlock(SecretService *service, const QStringList &paths);
    ~InFlightUnlock();
    InFlightUnlock(const InFlightUnlock &) = delete;
    InFlightUnlock &operator=(const InFlightUnlock &) = delete;

    static std::shared_ptr<InFlightUnlock> start(SecretService *service, const QStringList &paths);

    bool ended() const { return m_outcome.has_value(); }
    bool covers(const QStringList &paths) const;
    /// Once ended.
    const keyring::UnlockOutcome &outcome() const { return *m_outcome; }

    /// Called once it ends; the callback must not resume anything on the spot.
    void whenEnded(void *waiter, std::function<void()> wake) { m_waiters.insert(waiter, wake); }
    void forget(void *waiter) { m_waiters.remove(waiter); }

private:
    static void finished(GObject *, GAsyncResult *result, gpointer data);

    std::unique_ptr<SecretService, GObjectUnref> m_service;
    QSet<QString> m_asked;
    keyring::PathArray m_paths;
    GCancellable *m_cancellable;
    QObject m_context;
    std::optional<keyring::UnlockOutcome> m_outcome;
    QHash<void *, std::function<void()>> m_waiters;
};

namespace keyring {

/// Unlocks the paths, asking the user where the keyring wants to; no time limit applies while it
/// asks. One unlock runs at a time: a caller joins the one in flight when it covers its paths,
/// and otherwise waits for it to end before starting its own.
QCoro::Task<UnlockOutcome> unlockShared(std::shared_ptr<InFlightUnlock> &inFlight,
                                        SecretService *service, QStringList paths,
                                        GioCallGuard &guard);

/// Unlocks those of `paths` that are locked; a failure, or lockedFailure() when one stays locked.
QCoro::Task<std::optional<Failure>> unlockAll(std::shared_ptr<InFlightUnlock> &inFlight,
                                              SecretService *service, QStringList paths,
                                              GioCallGuard &guard);

} // namespace keyring

} // namespace quorril
