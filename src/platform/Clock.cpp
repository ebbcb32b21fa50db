/*
 * Provides the real Clock. now() reads UTC wall time, and sleep() waits on a BootTimer, a one-shot
 * timer that keeps counting through suspend whenever a timerfd is available. sleep connects the
 * cancellation's cancelled signal to the timer's cancel, awaits finished, and then checks the flag
 * again, so a cancelled wait ends by throwing rather than returning. BootTimer falls back to a
 * chain of single-shot QTimers when no timerfd can be created or armed.
 */
#include "platform/Clock.h"

#include "platform/Errors.h"
#include "platform/Log.h"

#include <QCoro/QCoroSignal>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/timerfd.h>
#include <unistd.h>

namespace quorril {

namespace {

/// A year: longer waits are not meant, and the conversions below stay defined.
constexpr double kLongestSleep = 365.0 * 24 * 60 * 60;

int createTimerFd() {
    const int fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    // No boot-time clock (very old kernels): the monotonic one.
    return fd >= 0 ? fd : ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
}

/// Emits finished() when its one-shot boot-time timer expires, or when finish() is called.
/// Without a timer descriptor it falls back to a Qt timer, which stops counting in suspend.
class BootTimer : public QObject {
    Q_OBJECT
public:
    explicit BootTimer(double seconds) {
        seconds = std::min(seconds, kLongestSleep);
        m_fd = createTimerFd();
        // The timerfd path is taken only when a descriptor exists and also arms. Otherwise the
        // failing call's errno is reported, the descriptor is closed and the Qt timer is used.
        if (m_fd >= 0 && arm(seconds)) {
            m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, &BootTimer::finish);
            return;
        }
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        Log::category(u"error").error("Boot-time timer unavailable (%s), using a Qt timer", reason);
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_fallback = new QTimer(this);
        m_fallback->setSingleShot(true);
        m_fallback->setTimerType(Qt::PreciseTimer);
        connect(m_fallback, &QTimer::timeout, this, &BootTimer::finish);
        startFallback(seconds);
    }
    // The notifier is deleted before the descriptor is closed, so it never watches a closed
    // descriptor. The fallback QTimer goes away with this object as its child.
    ~BootTimer() override {
        delete m_notifier;
        if (m_fd >= 0)
            ::close(m_fd);
    }

    void finish() {
        // Every fallback timeout lands here. While time remains, the timer restarts for the next
        // step instead of finishing: 60 hours runs as 24, 24, then 12.
        if (m_fallback && m_remaining > 0) {
            // QTimer counts in int milliseconds: long waits go in steps.
            startFallback(m_remaining);
            return;
        }
        // finished is emitted at most once, even if the notifier, the timer and cancel() all
        // arrive.
        if (m_finished)
            return;
        m_finished = true;
        if (m_notifier)
            m_notifier->setEnabled(false);
        if (m_fallback)
            m_fallback->stop();
        Q_EMIT finished();
    }

    void cancel() {
        // Clearing the remaining time makes finish() end now instead of starting another fallback
        // step.
        m_remaining = 0;
        finish();
    }

Q_SIGNALS:
    void finished();

private:
    bool arm(double seconds) {
        const double whole = std::floor(seconds);
        itimerspec spec{};
        spec.it_value.tv_sec = static_cast<time_t>(whole);
        // Example: 1.25 seconds arms 1 second and 250000000 nanoseconds.
        spec.it_value.tv_nsec = static_cast<long>((seconds - whole) * 1e9);
        if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
            spec.it_value.tv_nsec = 1; // zero would disarm the timer
        return ::timerfd_settime(m_fd, 0, &spec, nullptr) == 0;
    }

    void startFallback(double seconds) {
        constexpr double kStep = 24.0 * 60 * 60;
        const double now = std::min(seconds, kStep);
        m_remaining = seconds - now;
        // Rounded up, so a fraction of a millisecond still waits and the wait is never shorter
        // than asked.
        m_fallback->start(static_cast<int>(std::ceil(now * 1000)));
    }

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_fallback = nullptr;
    double m_remaining = 0;
    bool m_finished = false;
};

} // namespace

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

QCoro::Task<void> SystemClock::sleep(double seconds, CancellationPtr cancellation) {
    if (cancellation)
        cancellation->throwIfCancelled();
    // NaN and infinity become zero and negatives are clamped to zero, which BootTimer arms as a
    // 1-nanosecond wait. The timer is owned by this coroutine and is destroyed when sleep ends.
    auto timer = std::make_unique<BootTimer>(std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0);
    if (cancellation)
        QObject::connect(cancellation.get(), &Cancellation::cancelled, timer.get(),
                         &BootTimer::cancel);
    // Resumes on finished whether the timer expired or cancel() ended it early; the check below
    // tells the two apart.
    co_await qCoro(timer.get(), &BootTimer::finished);
    if (cancellation)
        cancellation->throwIfCancelled();
}

std::shared_ptr<SystemClock> SystemClock::shared() {
    // Created on the first call, with thread-safe initialisation of the function-local static, and
    // then shared by every caller.
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace quorril

#include "Clock.moc"
