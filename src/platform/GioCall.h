#pragma once

#include "platform/Cancellation.h"

#include <QObject>
#include <QTimer>

#include <gio/gio.h>

#include <chrono>
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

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

/// Awaits several GIO asynchronous calls in flight together; yields their results in the order
/// the calls were started.
class GioCallGroup {
public:
    GioCallGroup()
        : m_state(std::make_shared<State>()) {}

    /// Begins a call at once; `start(callback, userData)` as for GioCall.
    template<class Start>
    void start(Start start) {
        m_state->results.emplace_back();
        ++m_state->remaining;
        start(&GioCallGroup::finished, new Slot{m_state, m_state->results.size() - 1});
    }

    bool await_ready() const noexcept { return m_state->remaining == 0; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { m_state->waiter = handle; }
    std::vector<GAsyncResultPtr> await_resume() noexcept { return std::move(m_state->results); }

private:
    // Shared with the calls: a result may still arrive after the awaiting coroutine is gone.
    struct State {
        std::vector<GAsyncResultPtr> results;
        std::size_t remaining = 0;
        std::coroutine_handle<> waiter;
    };
    struct Slot {
        std::shared_ptr<State> state;
        std::size_t index;
    };

    static void finished(GObject *, GAsyncResult *result, gpointer data) {
        const std::unique_ptr<Slot> slot(static_cast<Slot *>(data));
        State &state = *slot->state;
        state.results[slot->index].reset(G_ASYNC_RESULT(g_object_ref(result)));
        if (--state.remaining == 0 && state.waiter)
            std::exchange(state.waiter, {}).resume();
    }

    std::shared_ptr<State> m_state;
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
