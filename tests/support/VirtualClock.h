#pragma once

#include "platform/Clock.h"

#include <QList>
#include <QObject>

namespace quorril::test {

/// A clock in virtual time: sleeps end only when the test advances time past them.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
    ~VirtualClock() override;

    QDateTime now() const override;
    QCoro::Task<void> sleep(double seconds, CancellationPtr cancellation) override;

    /// Moves time forward, ending due sleeps in order of their end (and sleeps those start).
    void advance(double seconds);
    /// Number of sleeps that have started and not ended.
    int pendingSleeps() const;
    /// Durations of every sleep started, in order.
    const QList<double> &requestedSleeps() const { return m_requested; }

private:
    struct Waiter;
    QDateTime m_start;
    qint64 m_elapsedMs = 0;
    QList<Waiter *> m_waiters;
    QList<double> m_requested;
};

} // namespace quorril::test
