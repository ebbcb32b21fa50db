#include "platform/Clock.h"

#include "platform/Errors.h"

#include <QCoro/QCoroSignal>
#include <QSocketNotifier>

#include <cmath>
#include <sys/timerfd.h>
#include <unistd.h>

namespace quorril {

namespace {

/// Emits finished() when its one-shot boot-time timer expires, or when finish() is called.
class BootTimer : public QObject {
    Q_OBJECT
public:
    explicit BootTimer(double seconds) {
        m_fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0) {
            // No boot-time clock (very old kernels): fall back to the monotonic one.
            m_fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        }
        if (m_fd < 0)
            qFatal("timerfd_create failed");
        const double whole = std::floor(seconds);
        itimerspec spec{};
        spec.it_value.tv_sec = static_cast<time_t>(whole);
        spec.it_value.tv_nsec = static_cast<long>((seconds - whole) * 1e9);
        if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
            spec.it_value.tv_nsec = 1; // zero would disarm the timer
        ::timerfd_settime(m_fd, 0, &spec, nullptr);
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &BootTimer::finish);
    }
    ~BootTimer() override {
        delete m_notifier;
        ::close(m_fd);
    }

    void finish() {
        if (m_finished)
            return;
        m_finished = true;
        m_notifier->setEnabled(false);
        Q_EMIT finished();
    }

Q_SIGNALS:
    void finished();

private:
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_finished = false;
};

} // namespace

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

QCoro::Task<void> SystemClock::sleep(double seconds, CancellationPtr cancellation) {
    if (cancellation)
        cancellation->throwIfCancelled();
    auto timer = std::make_unique<BootTimer>(std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0);
    if (cancellation)
        QObject::connect(cancellation.get(), &Cancellation::cancelled, timer.get(),
                         &BootTimer::finish);
    co_await qCoro(timer.get(), &BootTimer::finished);
    if (cancellation)
        cancellation->throwIfCancelled();
}

std::shared_ptr<SystemClock> SystemClock::shared() {
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace quorril

#include "Clock.moc"
