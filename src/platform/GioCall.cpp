/*
 * Reports whether GIO callbacks reach this thread, and drives the GCancellable of a GioCallGuard.
 * A single-shot deadline, the caller's cancellation and the application quitting can each cancel
 * it. Separate flags record whether the time limit or abandonment was the cause.
 */
#include "platform/GioCall.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace quorril {

bool gioResultsArriveHere() {
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}

GioCallGuard::GioCallGuard(const CancellationPtr &cancellation, std::chrono::milliseconds timeLimit)
    : m_cancellable(g_cancellable_new()) {
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(timeLimit);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        g_cancellable_cancel(m_cancellable);
    });
    if (cancellation) {
        // A cancellation that fired before construction cancels at once rather than waiting for
        // the signal.
        if (cancellation->isCancelled())
            abandon();
        connect(cancellation.get(), &Cancellation::cancelled, this, &GioCallGuard::abandon);
    }
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &GioCallGuard::abandon);
    resumeTimeLimit();
}

GioCallGuard::~GioCallGuard() {
    g_object_unref(m_cancellable);
}

void GioCallGuard::pauseTimeLimit() {
    m_deadline.stop();
}

void GioCallGuard::resumeTimeLimit() {
    if (m_abandoned || m_timedOut)
        return;
    // A limit of zero or less counts as already passed and cancels now instead of starting the
    // timer.
    if (m_deadline.interval() <= 0) {
        m_timedOut = true;
        g_cancellable_cancel(m_cancellable);
        return;
    }
    m_deadline.start();
}

void GioCallGuard::abandon() {
    m_abandoned = true;
    m_deadline.stop();
    g_cancellable_cancel(m_cancellable);
}

} // namespace quorril
