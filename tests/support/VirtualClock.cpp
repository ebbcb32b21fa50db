/*
 * Runs sleeps on virtual time for tests. sleep records the duration asked for, registers a Waiter
 * due at the current virtual time plus that duration, and suspends until the Waiter finishes.
 * advance moves time forward by finishing due Waiters earliest first, so sleeps started by resumed
 * code within the window also end. Cancelling finishes a Waiter early, and sleep then throws.
 */
#include "VirtualClock.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>

#include <cmath>

namespace quorril::test {

struct VirtualClock::Waiter : QObject {
    Q_OBJECT
public:
    qint64 dueMs = 0;
    bool done = false;
    void finish() {
        if (done)
            return;
        done = true;
        Q_EMIT finished();
    }
Q_SIGNALS:
    void finished();
};

VirtualClock::VirtualClock(QDateTime start)
    : m_start(std::move(start)) {}

VirtualClock::~VirtualClock() = default;

QDateTime VirtualClock::now() const {
    return m_start.addMSecs(m_elapsedMs);
}

QCoro::Task<void> VirtualClock::sleep(double seconds, CancellationPtr cancellation) {
    m_requested.append(seconds);
    if (cancellation)
        cancellation->throwIfCancelled();
    auto waiter = std::make_unique<Waiter>();
    // Negative durations count as zero and milliseconds are rounded: 1.2345 s falls due 1235 ms
    // later.
    waiter->dueMs = m_elapsedMs + std::llround(std::max(0.0, seconds) * 1000.0);
    if (cancellation)
        QObject::connect(cancellation.get(), &Cancellation::cancelled, waiter.get(),
                         &Waiter::finish);
    m_waiters.append(waiter.get());
    co_await qCoro(waiter.get(), &Waiter::finished);
    m_waiters.removeOne(waiter.get());
    if (cancellation)
        cancellation->throwIfCancelled();
}

void VirtualClock::advance(double seconds) {
    const qint64 target = m_elapsedMs + std::llround(seconds * 1000.0);
    for (;;) {
        // Letting resumed coroutines run first means sleeps they start are seen by the search
        // below.
        QCoreApplication::processEvents();
        Waiter *next = nullptr;
        for (Waiter *w : m_waiters) {
            if (!w->done && w->dueMs <= target && (!next || w->dueMs < next->dueMs))
                next = w;
        }
        if (!next)
            break;
        // max keeps time from moving backwards when a waiter was already due.
        m_elapsedMs = std::max(m_elapsedMs, next->dueMs);
        next->finish();
    }
    m_elapsedMs = target;
    QCoreApplication::processEvents();
}

int VirtualClock::pendingSleeps() const {
    return static_cast<int>(std::count_if(m_waiters.begin(), m_waiters.end(),
                                          [](const Waiter *w) { return !w->done; }));
}

} // namespace quorril::test

#include "VirtualClock.moc"
