#pragma once

#include "platform/Cancellation.h"

#include <QObject>
#include <QTimer>

#include <gio/gio.h>

#include <chrono>
#include <coroutine>
#include <memory>

namespace quorril {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using GAsyncResultPtr = std::unique_ptr<GAsyncResult, GObjectUnref>;

/// Awaits one GIO asynchronous call. `start(callback, userData)` begins it; GIO hands the result
/// to the thread's GLib main context, which Qt's event loop dispatches on the main thread.
template<class Start>
class GioCall {
public:
    explicit GioCall(Start start)
        : m_start(std::move(start)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        m_handle = handle;
        m_start(&GioCall::finished, this);
    }
    GAsyncResultPtr await_resume() noexcept { return std::move(m_result); }

private:
    static void finished(GObject *, GAsyncResult *result, gpointer self) {
        auto *call = static_cast<GioCall *>(self);
        call->m_result.reset(G_ASYNC_RESULT(g_object_ref(result)));
        call->m_handle.resume();
    }

    Start m_start;
    std::coroutine_handle<> m_handle;
    GAsyncResultPtr m_result;
};

/// Whether GIO results reach this thread: Qt runs GLib's main context only with its GLib event
/// dispatcher (not with QT_NO_GLIB set or a Qt built without GLib).
bool gioResultsArriveHere();

/// The GCancellable of one call to a D-Bus service. It is cancelled by the caller's
/// cancellation, by the application quitting, and when the time limit passes while no one is
/// being asked (an unlock prompt may stay open as long as the user needs).
class GioCallGuard : public QObject {
public:
    GioCallGuard(const CancellationPtr &cancellation, std::chrono::milliseconds timeLimit);
    ~GioCallGuard() override;
    GioCallGuard(const GioCallGuard &) = delete;
    GioCallGuard &operator=(const GioCallGuard &) = delete;

    GCancellable *cancellable() const { return m_cancellable; }
    /// The time limit stops while the user is prompted and starts afresh afterwards.
    void pauseTimeLimit();
    void resumeTimeLimit();
    bool timedOut() const { return m_timedOut; }
    /// Cancelled by the caller or by quitting, not by the time limit.
    bool abandoned() const { return m_abandoned; }

private:
    void abandon();

    GCancellable *m_cancellable;
    QTimer m_deadline;
    bool m_timedOut = false;
    bool m_abandoned = false;
};

} // namespace quorril
