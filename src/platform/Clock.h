#pragma once

#include "platform/Cancellation.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

#include <memory>

namespace quorril {

/// Wall-clock time and cancellable waits; tests substitute a clock in virtual time.
class Clock {
public:
    virtual ~Clock() = default;
    /// The current time, UTC.
    virtual QDateTime now() const = 0;
    /// Waits `seconds` on a clock that keeps counting while the machine sleeps. Throws
    /// CancelledError at once when `cancellation` is or becomes cancelled.
    virtual QCoro::Task<void> sleep(double seconds, CancellationPtr cancellation) = 0;
};

/// The real clock: waits on a CLOCK_BOOTTIME timerfd watched by the event loop.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
    QCoro::Task<void> sleep(double seconds, CancellationPtr cancellation) override;

    /// The process-wide instance.
    static std::shared_ptr<SystemClock> shared();
};

} // namespace quorril
