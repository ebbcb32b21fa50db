/*
 * Runs at most one shared unlock prompt at a time and lets callers wait on it without blocking.
 * InFlightUnlock::start() issues the libsecret unlock and keeps the object alive through the
 * callback data until finished() records the outcome and wakes every registered waiter. UnlockWait
 * is the awaitable a caller suspends on. It is woken either by the unlock ending or by the
 * caller's own cancellable, and it resumes the coroutine later from a zero-delay timer.
 * unlockShared() loops until an ended unlock covers the caller's paths, and unlockAll() reduces
 * the outcome to a failure or none.
 */
#include "platform/SecretUnlock.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace quorril {

using namespace keyring;

// The service is referenced so the proxy stays valid for the whole unlock; m_asked answers
// covers(), and m_paths keeps the C strings the call reads.
InFlightUnlock::InFlightUnlock(SecretService *service, const QStringList &paths)
    : m_service(SECRET_SERVICE(g_object_ref(service)))
    , m_asked(paths.cbegin(), paths.cend())
    , m_paths(paths)
    , m_cancellable(g_cancellable_new()) {
    // With no application instance nothing ties the unlock to quitting. The connection's context
    // is m_context, so the connection ends when this object is destroyed.
    if (auto *app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, &m_context,
                         [cancellable = m_cancellable] { g_cancellable_cancel(cancellable); });
    }
}

InFlightUnlock::~InFlightUnlock() {
    g_object_unref(m_cancellable);
}

std::shared_ptr<InFlightUnlock> InFlightUnlock::start(SecretService *service,
                                                      const QStringList &paths) {
    auto unlock = std::make_shared<InFlightUnlock>(service, paths);
    // The heap-allocated shared_ptr passed as callback data keeps the unlock alive until
    // finished() runs, even after every caller has stopped waiting.
    secret_service_unlock_dbus_paths(service, unlock->m_paths.get(), unlock->m_cancellable,
                                     &InFlightUnlock::finished,
                                     new std::shared_ptr<InFlightUnlock>(unlock));
    return unlock;
}

bool InFlightUnlock::covers(const QStringList &paths) const {
    // An empty list is always covered.
    return std::all_of(paths.cbegin(), paths.cend(),
                       [this](const QString &path) { return m_asked.contains(path); });
}

void InFlightUnlock::finished(GObject *, GAsyncResult *result, gpointer data) {
    // Releasing this copy on return may drop the last reference, destroying the unlock only after
    // its waiters have been woken.
    const std::unique_ptr<std::shared_ptr<InFlightUnlock>> owner(
        static_cast<std::shared_ptr<InFlightUnlock> *>(data));
    InFlightUnlock &self = **owner;
    GError *error = nullptr;
    gchar **unlocked = nullptr;
    secret_service_unlock_dbus_paths_finish(self.m_service.get(), result, &unlocked, &error);
    // Always taken so the returned array is freed, even when an error is reported.
    const QStringList unlockedPaths = takePaths(unlocked);
    if (error)
        self.m_outcome = failureOf(error);
    else
        self.m_outcome = QSet<QString>(unlockedPaths.cbegin(), unlockedPaths.cend());
    // Waiters are moved out before any is called, so a waiter that forgets itself does not change
    // the hash being iterated.
    const auto waiters = std::exchange(self.m_waiters, {});
    for (const auto &wake : waiters)
        wake();
}

namespace {

/// Waits until the unlock ends or the caller gives up, whichever comes first. Resumes from the
/// event loop, never from inside what ended the wait (a caller's cancellation may be cancelled
/// from deep inside the code that owns it).
class UnlockWait {
public:
    UnlockWait(std::shared_ptr<InFlightUnlock> unlock, GCancellable *caller)
        : m_unlock(std::move(unlock))
        , m_caller(caller) {}
    // Deregisters from both sources, so neither can wake a wait that no longer exists.
    ~UnlockWait() {
        m_unlock->forget(this);
        if (m_handler)
            g_cancellable_disconnect(m_caller, m_handler);
    }
    UnlockWait(const UnlockWait &) = delete;
    UnlockWait &operator=(const UnlockWait &) = delete;

    /// The awaitable.
    auto done() {
        struct Awaiter {
            UnlockWait *wait;
            // Returning true skips suspension entirely when the unlock already ended or the caller
            // already cancelled.
            bool await_ready() const { return wait->ready(); }
            void await_suspend(std::coroutine_handle<> handle) { wait->suspend(handle); }
            void await_resume() const noexcept {}
        };
        return Awaiter{this};
    }

private:
    bool ready() const { return m_unlock->ended() || g_cancellable_is_cancelled(m_caller); }
    void suspend(std::coroutine_handle<> handle) {
        // The handle is stored before registering, because GLib invokes the handler at once when
        // the cancellable is already cancelled.
        m_handle = handle;
        m_unlock->whenEnded(this, [this] { wake(); });
        m_handler =
            g_cancellable_connect(m_caller, G_CALLBACK(&UnlockWait::callerGaveUp), this, nullptr);
    }
    static void callerGaveUp(GCancellable *, gpointer self) {
        static_cast<UnlockWait *>(self)->wake();
    }
    void wake() {
        // Both sources may fire; only the first one schedules a resume.
        if (std::exchange(m_woken, true))
            return;
        // The timer is owned by m_context, so a wait destroyed before it fires never resumes a
        // stale handle.
        QTimer::singleShot(0, &m_context, [handle = m_handle] { handle.resume(); });
    }

    std::shared_ptr<InFlightUnlock> m_unlock;
    GCancellable *m_caller;
    gulong m_handler = 0;
    std::coroutine_handle<> m_handle;
    bool m_woken = false;
    QObject m_context;
};

} // namespace

namespace keyring {

QCoro::Task<UnlockOutcome> unlockShared(std::shared_ptr<InFlightUnlock> &inFlight,
                                        SecretService *service, QStringList paths,
                                        GioCallGuard &guard) {
    // The time limit stays paused while any prompt may be open, including a prompt run by another
    // caller.
    guard.pauseTimeLimit();
    for (;;) {
        std::shared_ptr<InFlightUnlock> current = inFlight;
        // A finished unlock is never reused for a new request; a caller finding none running
        // starts its own with exactly its paths.
        if (!current || current->ended()) {
            current = InFlightUnlock::start(service, paths);
            inFlight = current;
        }
        UnlockWait waiting(current, guard.cancellable());
        co_await waiting.done();
        throwIfAbandoned(guard);
        // The time ran out just before the wait began.
        if (guard.timedOut())
            co_return timedOutFailure();
        // A wake-up that neither ended a covering unlock nor abandoned the call goes round again.
        // For example, if the running unlock asked for {A} and this caller needs {A, B}, it waits
        // for that unlock to end, then starts its own for {A, B}.
        if (current->ended() && current->covers(paths)) {
            guard.resumeTimeLimit();
            co_return current->outcome();
        }
    }
}

QCoro::Task<std::optional<Failure>> unlockAll(std::shared_ptr<InFlightUnlock> &inFlight,
                                              SecretService *service, QStringList paths,
                                              GioCallGuard &guard) {
    // Nothing locked means no prompt and no wait.
    if (paths.isEmpty())
        co_return std::nullopt;
    auto unlocking = unlockShared(inFlight, service, paths, guard);
    const UnlockOutcome unlocked = co_await std::move(unlocking);
    if (const auto *failure = std::get_if<Failure>(&unlocked))
        co_return *failure;
    const auto &done = std::get<QSet<QString>>(unlocked);
    // Every requested path must be in the unlocked set: asking for {A, B} and getting back {A}
    // yields lockedFailure().
    const bool allUnlocked = std::all_of(
        paths.cbegin(), paths.cend(), [&done](const QString &path) { return done.contains(path); });
    if (!allUnlocked)
        co_return lockedFailure();
    co_return std::nullopt;
}

} // namespace keyring

} // namespace quorril
