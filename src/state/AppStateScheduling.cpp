/*
 * Runs the state's three timed jobs, each held by its own cancellation token in a member: the
 * periodic refresh timer, up to three transient retries fifteen seconds apart, and one wake for
 * when the ledger says a paused account may be asked again. Each starter cancels the token before
 * it and creates a new one, so a new start supersedes the waiting one. The coroutines copy the
 * clock and preferences pointers and keep a QPointer to the state, ending once the state is
 * destroyed or their token is cancelled.
 */
#include "state/AppState.h"

#include "platform/Errors.h"
#include "platform/Log.h"

#include <QPointer>

// The state's timed work: the refresh timer, the retries after a transient error and the
// refresh when an account's request budget is renewed.

namespace quorril {

namespace {
const Logger &refreshLog() {
    return Log::category(u"refresh");
}
const Logger &errorLog() {
    return Log::category(u"error");
}
} // namespace

void AppState::startRefreshTimer() {
    if (m_refreshTimer)
        m_refreshTimer->cancel();
    const double interval = m_deps.preferences->refreshInterval();
    refreshLog().info("Starting refresh timer with interval: %fs", interval);
    m_refreshTimer = Cancellation::create();
    // The task is not awaited: the loop runs on its own until this token is cancelled.
    runRefreshTimer(m_refreshTimer);
}

void AppState::restartRefreshTimer() {
    refreshLog().info("Restarting refresh timer");
    startRefreshTimer();
}

QCoro::Task<void> AppState::runRefreshTimer(CancellationPtr cancellation) {
    QPointer<AppState> self(this);
    const std::shared_ptr<Clock> clock = m_deps.clock;
    const std::shared_ptr<Preferences> preferences = m_deps.preferences;
    // The first refresh comes at once, before any sleep; later passes read the interval afresh, so
    // a changed preference applies from the next sleep.
    co_await refresh();
    for (;;) {
        if (!self || cancellation->isCancelled())
            co_return;
        const double interval = preferences->refreshInterval();
        bool interrupted = false;
        QString reason;
        try {
            co_await clock->sleep(interval, cancellation);
        } catch (const std::exception &error) {
            interrupted = true;
            reason = errorDescription(error);
        }
        if (!self)
            co_return;
        // A sleep that throws a std::exception without being cancelled starts a new sleep instead
        // of refreshing early; a cancelled one ends the loop.
        if (interrupted) {
            errorLog().error("Refresh timer sleep interrupted: %s", reason);
            if (cancellation->isCancelled()) {
                refreshLog().info("Refresh timer cancelled");
                co_return;
            }
            continue;
        }
        // A sleep can finish normally just as the token is cancelled; checking here keeps a
        // superseded timer from refreshing.
        if (cancellation->isCancelled())
            co_return;
        co_await refresh();
    }
}

void AppState::scheduleTransientRetry() {
    // The count runs 1, 2, 3; the call after the third resets it to 0 and schedules nothing, so a
    // later call starts a new series of three.
    if (m_transientRetryCount > 2) {
        m_transientRetryCount = 0;
        return;
    }
    ++m_transientRetryCount;
    if (m_retry)
        m_retry->cancel();
    refreshLog().info("Scheduling transient retry %ld/3 in 15s", m_transientRetryCount);
    m_retry = Cancellation::create();
    runTransientRetry(m_retry);
}

QCoro::Task<void> AppState::runTransientRetry(CancellationPtr cancellation) {
    QPointer<AppState> self(this);
    const std::shared_ptr<Clock> clock = m_deps.clock;
    try {
        // Any exception from the sleep is swallowed; the cancellation check below alone decides
        // whether to refresh.
        co_await clock->sleep(15.0, cancellation);
    } catch (...) {
    }
    if (!self || cancellation->isCancelled())
        co_return;
    co_await refresh();
}

void AppState::scheduleBudgetWake() {
    if (m_budgetWake)
        m_budgetWake->cancel();
    // Cleared so that no token is left when the ledger has no resume time.
    m_budgetWake.reset();
    const QDateTime now = m_deps.clock->now();
    const QDateTime resume = m_ledger.nextResume(now);
    if (!resume.isValid())
        return;
    m_budgetWake = Cancellation::create();
    // Milliseconds to seconds: a resume 90500 ms from now sleeps 90.5 s.
    runBudgetWake(static_cast<double>(now.msecsTo(resume)) / 1000.0, m_budgetWake);
}

QCoro::Task<void> AppState::runBudgetWake(double seconds, CancellationPtr cancellation) {
    QPointer<AppState> self(this);
    const std::shared_ptr<Clock> clock = m_deps.clock;
    try {
        co_await clock->sleep(seconds, cancellation);
    } catch (...) {
        // Unlike the retry, any exception from this sleep ends the wake without a refresh.
        co_return;
    }
    if (!self || cancellation->isCancelled())
        co_return;
    refreshLog().info("Rate limit reset: refreshing");
    co_await refresh();
}

} // namespace quorril
