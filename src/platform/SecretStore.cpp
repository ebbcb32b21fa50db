#include "platform/SecretStore.h"

#include "platform/Errors.h"
#include "platform/GioCall.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTimer>

// The item-path calls spare a D-Bus proxy (and its calls) per item; they have been unchanged
// since libsecret 0.7.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace quorril {

namespace {

// Items carry exactly these two attributes; the schema name is never matched, so an item is
// found by (service, account) alone.
const SecretSchema kSchema = {"org.quorril.Quorril.Token",
                              SECRET_SCHEMA_DONT_MATCH_NAME,
                              {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                               {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                               {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                              0,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr};

// GIO would otherwise autolaunch a bus with dbus-launch when no session bus is set up; an
// absent session bus is a failure of its own, reported at once.
bool hasSessionBusAddress() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

struct Failure {
    int status;
    QString message;
};

/// Why no call can be made at all, if that is so.
std::optional<Failure> unreachable() {
    if (!hasSessionBusAddress())
        return Failure{SecretStatus::noSessionBus,
                       QStringLiteral("No D-Bus session bus to reach the keyring")};
    if (!gioResultsArriveHere())
        return Failure{SecretStatus::noGlibLoop,
                       QStringLiteral("The event loop does not run GLib (is QT_NO_GLIB set?)")};
    return std::nullopt;
}

const Failure kLocked{SecretStatus::locked, QStringLiteral("The keyring is locked")};
const Failure kTimedOut{SecretStatus::timedOut,
                        QStringLiteral("The keyring did not answer in time")};

int offsetCode(int base, int code) {
    return base + (code >= 0 && code < 1000 ? code : 999);
}

void throwIfAbandoned(const GioCallGuard &guard) {
    if (guard.abandoned())
        throw CancelledError();
}

/// The status and text of a library error, which is freed.
Failure failureOf(GError *error) {
    if (!error)
        return {SecretStatus::unspecified,
                QStringLiteral("The keyring reported a failure without saying why")};
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, &g_error_free);
    int status;
    if (error->domain == SECRET_ERROR)
        status = offsetCode(SecretStatus::secretErrorBase, error->code);
    else if (error->domain == G_DBUS_ERROR)
        status = offsetCode(SecretStatus::dbusErrorBase, error->code);
    else if (error->domain == G_IO_ERROR)
        status = offsetCode(SecretStatus::ioErrorBase, error->code);
    else
        status = offsetCode(SecretStatus::otherErrorBase, error->code);
    return {status, QString::fromUtf8(error->message)};
}

/// Maps a failure of a call to its status and text and frees the error. A call its caller
/// cancelled throws CancelledError instead.
Failure failureFrom(GError *error, const GioCallGuard &guard) {
    if (error && guard.abandoned()) {
        g_error_free(error);
        throw CancelledError();
    }
    if (error && guard.timedOut() && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        g_error_free(error);
        return kTimedOut;
    }
    return failureOf(error);
}

/// The attribute table of a search or a store; the texts live as long as the object.
class Attributes {
public:
    /// Without an account, every item of the service matches.
    Attributes(const QString &service, const QString &account)
        : m_service(service.toUtf8())
        , m_account(account.toUtf8())
        , m_table(g_hash_table_new(g_str_hash, g_str_equal)) {
        g_hash_table_insert(m_table, const_cast<char *>("service"), m_service.data());
        if (!account.isEmpty())
            g_hash_table_insert(m_table, const_cast<char *>("account"), m_account.data());
    }
    ~Attributes() { g_hash_table_unref(m_table); }
    Attributes(const Attributes &) = delete;
    Attributes &operator=(const Attributes &) = delete;

    GHashTable *table() const { return m_table; }

private:
    QByteArray m_service;
    QByteArray m_account;
    GHashTable *m_table;
};

/// A list of object references, released with it.
class ObjectList {
public:
    explicit ObjectList(GList *owned)
        : m_list(owned) {}
    ~ObjectList() { g_list_free_full(m_list, g_object_unref); }
    ObjectList(const ObjectList &) = delete;
    ObjectList &operator=(const ObjectList &) = delete;

    GList *get() const { return m_list; }

private:
    GList *m_list = nullptr;
};

QString objectPath(gpointer object) {
    return QString::fromUtf8(g_dbus_proxy_get_object_path(G_DBUS_PROXY(object)));
}

using ServicePtr = std::unique_ptr<SecretService, GObjectUnref>;

/// The shared Secret Service proxy, or the failure to reach it.
QCoro::Task<std::variant<ServicePtr, Failure>> connectService(const GioCallGuard &guard) {
    GioCall getting([&](GAsyncReadyCallback done, gpointer data) {
        secret_service_get(SECRET_SERVICE_NONE, guard.cancellable(), done, data);
    });
    const GAsyncResultPtr result = co_await std::move(getting);
    GError *error = nullptr;
    ServicePtr service(secret_service_get_finish(result.get(), &error));
    if (!service)
        co_return failureFrom(error, guard);
    co_return std::move(service);
}

/// Every item of the search, locked ones included.
QCoro::Task<std::variant<std::shared_ptr<ObjectList>, Failure>>
search(SecretService *service, const Attributes &attributes, const GioCallGuard &guard) {
    GioCall searching([&](GAsyncReadyCallback done, gpointer data) {
        secret_service_search(service, &kSchema, attributes.table(), SECRET_SEARCH_ALL,
                              guard.cancellable(), done, data);
    });
    const GAsyncResultPtr result = co_await std::move(searching);
    GError *error = nullptr;
    auto items =
        std::make_shared<ObjectList>(secret_service_search_finish(service, result.get(), &error));
    if (error)
        co_return failureFrom(error, guard);
    throwIfAbandoned(guard);
    co_return items;
}

/// The paths of a libsecret string array, which is freed.
QStringList takePaths(gchar **paths) {
    QStringList list;
    for (gchar **p = paths; p && *p; ++p)
        list.append(QString::fromUtf8(*p));
    g_strfreev(paths);
    return list;
}

/// A NULL-terminated array of paths for libsecret; the texts live as long as the object.
class PathArray {
public:
    explicit PathArray(const QStringList &paths) {
        for (const QString &path : paths)
            m_texts.push_back(path.toUtf8());
        for (const QByteArray &text : m_texts)
            m_pointers.push_back(text.constData());
        m_pointers.push_back(nullptr);
    }
    const gchar **get() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<const gchar *> m_pointers;
};

/// The account attribute of each item path that shows one.
QCoro::Task<std::variant<QHash<QString, QString>, Failure>>
readAccounts(SecretService *service, QStringList paths, const GioCallGuard &guard) {
    auto *proxy = G_DBUS_PROXY(service);
    GDBusConnection *connection = g_dbus_proxy_get_connection(proxy);
    GioCallGroup reading;
    for (const QString &path : std::as_const(paths)) {
        const QByteArray pathText = path.toUtf8();
        reading.start([&](GAsyncReadyCallback done, gpointer data) {
            g_dbus_connection_call(
                connection, g_dbus_proxy_get_name(proxy), pathText.constData(),
                "org.freedesktop.DBus.Properties", "Get",
                g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Attributes"),
                G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, -1, guard.cancellable(), done, data);
        });
    }
    const std::vector<GAsyncResultPtr> results = co_await reading;
    QHash<QString, QString> accountOfPath;
    GError *firstError = nullptr;
    for (std::size_t i = 0; i < results.size(); ++i) {
        GError *error = nullptr;
        GVariant *reply = g_dbus_connection_call_finish(connection, results[i].get(), &error);
        if (!reply) {
            if (firstError)
                g_error_free(error);
            else
                firstError = error;
            continue;
        }
        GVariant *attributes = nullptr;
        g_variant_get(reply, "(v)", &attributes);
        const gchar *account = nullptr;
        if (g_variant_lookup(attributes, "account", "&s", &account))
            accountOfPath.insert(paths[qsizetype(i)], QString::fromUtf8(account));
        g_variant_unref(attributes);
        g_variant_unref(reply);
    }
    if (firstError)
        co_return failureFrom(firstError, guard);
    throwIfAbandoned(guard);
    co_return accountOfPath;
}

/// The items of one account: unlocked ones first.
struct AccountItems {
    QStringList unlocked;
    QStringList locked;
};

/// Searches by service and account for each account, all in flight together.
QCoro::Task<std::variant<QHash<QString, AccountItems>, Failure>>
searchEach(SecretService *service, QString serviceName, QStringList accounts,
           const GioCallGuard &guard) {
    std::vector<std::unique_ptr<Attributes>> queries;
    GioCallGroup searching;
    for (const QString &account : std::as_const(accounts)) {
        queries.push_back(std::make_unique<Attributes>(serviceName, account));
        GHashTable *table = queries.back()->table();
        searching.start([&](GAsyncReadyCallback done, gpointer data) {
            secret_service_search_for_dbus_paths(service, &kSchema, table, guard.cancellable(),
                                                 done, data);
        });
    }
    const std::vector<GAsyncResultPtr> results = co_await searching;
    QHash<QString, AccountItems> items;
    std::optional<Failure> failure;
    for (std::size_t i = 0; i < results.size(); ++i) {
        GError *error = nullptr;
        gchar **unlockedPaths = nullptr;
        gchar **lockedPaths = nullptr;
        const bool found = secret_service_search_for_dbus_paths_finish(
            service, results[i].get(), &unlockedPaths, &lockedPaths, &error);
        AccountItems item{takePaths(unlockedPaths), takePaths(lockedPaths)};
        if (!found) {
            if (failure)
                g_clear_error(&error);
            else
                failure = failureFrom(error, guard);
            continue;
        }
        if (!item.unlocked.isEmpty() || !item.locked.isEmpty())
            items.insert(accounts[qsizetype(i)], std::move(item));
    }
    if (failure)
        co_return *failure;
    throwIfAbandoned(guard);
    co_return items;
}

using UnlockOutcome = std::variant<QSet<QString>, Failure>;

} // namespace

/// The one unlock the store runs at a time. It runs under a cancellable of its own, tied to no
/// caller: a caller that gives up stops waiting, while the prompt stays open for the user to
/// answer. Only quitting cancels it.
class InFlightUnlock {
public:
    InFlightUnlock(SecretService *service, const QStringList &paths)
        : m_service(SECRET_SERVICE(g_object_ref(service)))
        , m_asked(paths.cbegin(), paths.cend())
        , m_paths(paths)
        , m_cancellable(g_cancellable_new()) {
        if (auto *app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, &m_context,
                             [cancellable = m_cancellable] { g_cancellable_cancel(cancellable); });
        }
    }
    ~InFlightUnlock() { g_object_unref(m_cancellable); }
    InFlightUnlock(const InFlightUnlock &) = delete;
    InFlightUnlock &operator=(const InFlightUnlock &) = delete;

    static std::shared_ptr<InFlightUnlock> start(SecretService *service, const QStringList &paths) {
        auto unlock = std::make_shared<InFlightUnlock>(service, paths);
        secret_service_unlock_dbus_paths(service, unlock->m_paths.get(), unlock->m_cancellable,
                                         &InFlightUnlock::finished,
                                         new std::shared_ptr<InFlightUnlock>(unlock));
        return unlock;
    }

    bool ended() const { return m_outcome.has_value(); }
    bool covers(const QStringList &paths) const {
        return std::all_of(paths.cbegin(), paths.cend(),
                           [this](const QString &path) { return m_asked.contains(path); });
    }
    /// The paths unlocked, or the failure; once ended.
    const UnlockOutcome &outcome() const { return *m_outcome; }

    /// Called once it ends; the callback must not resume anything on the spot.
    void whenEnded(void *waiter, std::function<void()> wake) { m_waiters.insert(waiter, wake); }
    void forget(void *waiter) { m_waiters.remove(waiter); }

private:
    static void finished(GObject *, GAsyncResult *result, gpointer data) {
        const std::unique_ptr<std::shared_ptr<InFlightUnlock>> owner(
            static_cast<std::shared_ptr<InFlightUnlock> *>(data));
        InFlightUnlock &self = **owner;
        GError *error = nullptr;
        gchar **unlocked = nullptr;
        secret_service_unlock_dbus_paths_finish(self.m_service.get(), result, &unlocked, &error);
        const QStringList unlockedPaths = takePaths(unlocked);
        if (error)
            self.m_outcome = failureOf(error);
        else
            self.m_outcome = QSet<QString>(unlockedPaths.cbegin(), unlockedPaths.cend());
        const auto waiters = std::exchange(self.m_waiters, {});
        for (const auto &wake : waiters)
            wake();
    }

    std::unique_ptr<SecretService, GObjectUnref> m_service;
    QSet<QString> m_asked;
    PathArray m_paths;
    GCancellable *m_cancellable;
    QObject m_context;
    std::optional<UnlockOutcome> m_outcome;
    QHash<void *, std::function<void()>> m_waiters;
};

namespace {

/// Waits until the unlock ends or the caller gives up, whichever comes first. Resumes from the
/// event loop, never from inside what ended the wait (a caller's cancellation may be cancelled
/// from deep inside the code that owns it).
class UnlockWait {
public:
    UnlockWait(std::shared_ptr<InFlightUnlock> unlock, GCancellable *caller)
        : m_unlock(std::move(unlock))
        , m_caller(caller) {}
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
            bool await_ready() const { return wait->ready(); }
            void await_suspend(std::coroutine_handle<> handle) { wait->suspend(handle); }
            void await_resume() const noexcept {}
        };
        return Awaiter{this};
    }

private:
    bool ready() const { return m_unlock->ended() || g_cancellable_is_cancelled(m_caller); }
    void suspend(std::coroutine_handle<> handle) {
        m_handle = handle;
        m_unlock->whenEnded(this, [this] { wake(); });
        m_handler =
            g_cancellable_connect(m_caller, G_CALLBACK(&UnlockWait::callerGaveUp), this, nullptr);
    }
    static void callerGaveUp(GCancellable *, gpointer self) {
        static_cast<UnlockWait *>(self)->wake();
    }
    void wake() {
        if (std::exchange(m_woken, true))
            return;
        QTimer::singleShot(0, &m_context, [handle = m_handle] { handle.resume(); });
    }

    std::shared_ptr<InFlightUnlock> m_unlock;
    GCancellable *m_caller;
    gulong m_handler = 0;
    std::coroutine_handle<> m_handle;
    bool m_woken = false;
    QObject m_context;
};

/// Unlocks the paths, asking the user where the keyring wants to; no time limit applies while it
/// asks. One unlock runs at a time: a caller joins the one in flight when it covers its paths,
/// and otherwise waits for it to end before starting its own. Yields the paths unlocked, or the
/// failure.
QCoro::Task<UnlockOutcome> unlockShared(std::shared_ptr<InFlightUnlock> &inFlight,
                                        SecretService *service, QStringList paths,
                                        GioCallGuard &guard) {
    guard.pauseTimeLimit();
    for (;;) {
        std::shared_ptr<InFlightUnlock> current = inFlight;
        if (!current || current->ended()) {
            current = InFlightUnlock::start(service, paths);
            inFlight = current;
        }
        UnlockWait waiting(current, guard.cancellable());
        co_await waiting.done();
        throwIfAbandoned(guard);
        // The time ran out just before the wait began.
        if (guard.timedOut())
            co_return kTimedOut;
        if (current->ended() && current->covers(paths)) {
            guard.resumeTimeLimit();
            co_return current->outcome();
        }
    }
}

} // namespace

LibsecretStore::LibsecretStore(std::chrono::milliseconds timeout)
    : m_timeout(timeout) {}

LibsecretStore::~LibsecretStore() = default;

QCoro::Task<int> LibsecretStore::store(QString service, QString account, QString label,
                                       QByteArray secret, CancellationPtr cancellation) {
    if (const auto failure = unreachable())
        co_return failure->status;
    GioCallGuard guard(cancellation, m_timeout);
    auto connecting = connectService(guard);
    auto connected = co_await std::move(connecting);
    if (auto *failure = std::get_if<Failure>(&connected))
        co_return failure->status;
    SecretService *secretService = std::get<ServicePtr>(connected).get();

    GioCall finding([&](GAsyncReadyCallback done, gpointer data) {
        secret_collection_for_alias(secretService, SECRET_COLLECTION_DEFAULT,
                                    SECRET_COLLECTION_NONE, guard.cancellable(), done, data);
    });
    const GAsyncResultPtr found = co_await std::move(finding);
    GError *error = nullptr;
    const std::unique_ptr<SecretCollection, GObjectUnref> collection(
        secret_collection_for_alias_finish(found.get(), &error));
    if (error)
        co_return failureFrom(error, guard).status;
    if (collection && secret_collection_get_locked(collection.get())) {
        const QString collectionPath = objectPath(collection.get());
        auto unlocking = unlockShared(m_unlocking, secretService, {collectionPath}, guard);
        const UnlockOutcome unlocked = co_await std::move(unlocking);
        if (const auto *failure = std::get_if<Failure>(&unlocked))
            co_return failure->status;
        if (!std::get<QSet<QString>>(unlocked).contains(collectionPath))
            co_return kLocked.status;
    }
    // Without a default keyring the store creates one and asks the user for its password.
    if (!collection)
        guard.pauseTimeLimit();

    const Attributes attributes(service, account);
    const QByteArray labelText = label.toUtf8();
    SecretValue *value = secret_value_new(secret.constData(), secret.size(), "text/plain");
    secret.fill('\0');
    GioCall storing([&](GAsyncReadyCallback done, gpointer data) {
        // No schema here: libsecret would add its name as a third attribute.
        secret_service_store(secretService, nullptr, attributes.table(), SECRET_COLLECTION_DEFAULT,
                             labelText.constData(), value, guard.cancellable(), done, data);
    });
    const GAsyncResultPtr stored = co_await std::move(storing);
    secret_value_unref(value);
    if (!secret_service_store_finish(secretService, stored.get(), &error))
        co_return failureFrom(error, guard).status;
    throwIfAbandoned(guard);
    co_return SecretStatus::success;
}

QCoro::Task<QList<SecretLookup>> LibsecretStore::lookup(QString service, QStringList accounts,
                                                        CancellationPtr cancellation) {
    const auto everyAccount = [&accounts](const Failure &failure) {
        return QList<SecretLookup>(accounts.size(),
                                   SecretLookup{failure.status, {}, failure.message});
    };
    if (accounts.isEmpty())
        co_return QList<SecretLookup>();
    if (const auto failure = unreachable())
        co_return everyAccount(*failure);
    GioCallGuard guard(cancellation, m_timeout);
    auto connecting = connectService(guard);
    auto connected = co_await std::move(connecting);
    if (auto *failure = std::get_if<Failure>(&connected))
        co_return everyAccount(*failure);
    SecretService *secretService = std::get<ServicePtr>(connected).get();

    // One search answers for every account: by the service alone when several are asked. Paths
    // only: an item proxy would cost two more calls per item.
    const bool single = accounts.size() == 1;
    const Attributes attributes(service, single ? accounts.first() : QString());
    GioCall searching([&](GAsyncReadyCallback done, gpointer data) {
        secret_service_search_for_dbus_paths(secretService, &kSchema, attributes.table(),
                                             guard.cancellable(), done, data);
    });
    const GAsyncResultPtr searched = co_await std::move(searching);
    GError *error = nullptr;
    gchar **unlockedPaths = nullptr;
    gchar **lockedPaths = nullptr;
    const bool found = secret_service_search_for_dbus_paths_finish(
        secretService, searched.get(), &unlockedPaths, &lockedPaths, &error);
    const QStringList unlocked = takePaths(unlockedPaths);
    QStringList locked = takePaths(lockedPaths);
    if (!found)
        co_return everyAccount(failureFrom(error, guard));
    throwIfAbandoned(guard);

    // The first match of an account wins, unlocked items first.
    QHash<QString, QString> byAccount;
    const QStringList paths = unlocked + locked;
    if (single) {
        if (!paths.isEmpty())
            byAccount.insert(accounts.first(), paths.first());
    } else if (!paths.isEmpty()) {
        auto reading = readAccounts(secretService, paths, guard);
        const auto read = co_await std::move(reading);
        if (const auto *failure = std::get_if<Failure>(&read))
            co_return everyAccount(*failure);
        const QHash<QString, QString> &accountOfPath = std::get<QHash<QString, QString>>(read);
        for (const QString &path : paths) {
            const QString account = accountOfPath.value(path);
            if (accounts.contains(account) && !byAccount.contains(account))
                byAccount.insert(account, path);
        }

        // A locked item may hide its attributes: gnome-keyring shows only their hashes until it
        // has unlocked a keyring it loaded from disk. A search by account still finds it, so the
        // accounts left over are asked for one by one, all at once.
        const bool hidden = std::any_of(locked.cbegin(), locked.cend(), [&](const QString &path) {
            return !accountOfPath.contains(path);
        });
        QStringList unmatched;
        for (const QString &account : std::as_const(accounts)) {
            if (!byAccount.contains(account))
                unmatched.append(account);
        }
        if (hidden && !unmatched.isEmpty()) {
            auto searchingEach = searchEach(secretService, service, unmatched, guard);
            const auto searchedEach = co_await std::move(searchingEach);
            if (const auto *failure = std::get_if<Failure>(&searchedEach))
                co_return everyAccount(*failure);
            const auto &itemsOf = std::get<QHash<QString, AccountItems>>(searchedEach);
            for (auto it = itemsOf.cbegin(); it != itemsOf.cend(); ++it) {
                byAccount.insert(it.key(), (it->unlocked + it->locked).first());
                locked += it->locked;
            }
        }
    }

    QStringList lockedWanted;
    for (const QString &path : std::as_const(byAccount)) {
        if (locked.contains(path) && !lockedWanted.contains(path))
            lockedWanted.append(path);
    }
    QSet<QString> stillLocked(lockedWanted.cbegin(), lockedWanted.cend());
    std::optional<Failure> unlockFailure;
    if (!lockedWanted.isEmpty()) {
        auto unlocking = unlockShared(m_unlocking, secretService, lockedWanted, guard);
        const UnlockOutcome unlockedNow = co_await std::move(unlocking);
        if (const auto *failure = std::get_if<Failure>(&unlockedNow))
            unlockFailure = *failure;
        else
            stillLocked.subtract(std::get<QSet<QString>>(unlockedNow));
    }

    QStringList readable;
    for (const QString &path : std::as_const(byAccount)) {
        if (!stillLocked.contains(path))
            readable.append(path);
    }
    std::unique_ptr<GHashTable, decltype(&g_hash_table_unref)> secrets(nullptr,
                                                                       &g_hash_table_unref);
    std::optional<Failure> loadFailure;
    if (!readable.isEmpty()) {
        PathArray readablePaths(readable);
        GioCall loading([&](GAsyncReadyCallback done, gpointer data) {
            secret_service_get_secrets_for_dbus_paths(secretService, readablePaths.get(),
                                                      guard.cancellable(), done, data);
        });
        const GAsyncResultPtr loaded = co_await std::move(loading);
        secrets.reset(
            secret_service_get_secrets_for_dbus_paths_finish(secretService, loaded.get(), &error));
        if (!secrets)
            loadFailure = failureFrom(error, guard);
        throwIfAbandoned(guard);
    }

    QList<SecretLookup> results;
    for (const QString &account : std::as_const(accounts)) {
        const QString path = byAccount.value(account);
        if (path.isEmpty()) {
            results.append({SecretStatus::itemNotFound, {}, {}});
            continue;
        }
        if (stillLocked.contains(path)) {
            const Failure failure = unlockFailure.value_or(kLocked);
            results.append({failure.status, {}, failure.message});
            continue;
        }
        if (loadFailure) {
            results.append({loadFailure->status, {}, loadFailure->message});
            continue;
        }
        const QByteArray pathText = path.toUtf8();
        auto *value =
            static_cast<SecretValue *>(g_hash_table_lookup(secrets.get(), pathText.constData()));
        if (!value) {
            results.append({SecretStatus::unspecified,
                            {},
                            QStringLiteral("The keyring gave no secret for the item")});
            continue;
        }
        gsize length = 0;
        const gchar *data = secret_value_get(value, &length);
        results.append(
            {SecretStatus::success, QByteArray(data, static_cast<qsizetype>(length)), {}});
    }
    co_return results;
}

QCoro::Task<int> LibsecretStore::clear(QString service, QString account,
                                       CancellationPtr cancellation) {
    if (const auto failure = unreachable())
        co_return failure->status;
    GioCallGuard guard(cancellation, m_timeout);
    auto connecting = connectService(guard);
    auto connected = co_await std::move(connecting);
    if (auto *failure = std::get_if<Failure>(&connected))
        co_return failure->status;
    SecretService *secretService = std::get<ServicePtr>(connected).get();

    // secret_service_clear() skips locked items and would report a locked token as gone;
    // every match is looked at here, and one that stays locked fails the call.
    const Attributes attributes(service, account);
    auto searching = search(secretService, attributes, guard);
    const auto searched = co_await std::move(searching);
    if (const auto *failure = std::get_if<Failure>(&searched))
        co_return failure->status;
    const std::shared_ptr<ObjectList> items = std::get<std::shared_ptr<ObjectList>>(searched);
    if (!items->get())
        co_return SecretStatus::itemNotFound;

    QStringList locked;
    for (GList *l = items->get(); l; l = l->next) {
        if (secret_item_get_locked(static_cast<SecretItem *>(l->data)))
            locked.append(objectPath(l->data));
    }
    if (!locked.isEmpty()) {
        auto unlocking = unlockShared(m_unlocking, secretService, locked, guard);
        const UnlockOutcome unlocked = co_await std::move(unlocking);
        if (const auto *failure = std::get_if<Failure>(&unlocked))
            co_return failure->status;
        for (const QString &path : std::as_const(locked)) {
            if (!std::get<QSet<QString>>(unlocked).contains(path))
                co_return kLocked.status;
        }
    }
    for (GList *l = items->get(); l; l = l->next) {
        auto *item = static_cast<SecretItem *>(l->data);
        GioCall deleting([&](GAsyncReadyCallback done, gpointer data) {
            secret_item_delete(item, guard.cancellable(), done, data);
        });
        const GAsyncResultPtr deleted = co_await std::move(deleting);
        GError *error = nullptr;
        if (!secret_item_delete_finish(item, deleted.get(), &error))
            co_return failureFrom(error, guard).status;
        throwIfAbandoned(guard);
    }
    co_return SecretStatus::success;
}

std::shared_ptr<SecretStore> LibsecretStore::shared() {
    static const auto store = std::make_shared<LibsecretStore>();
    return store;
}

} // namespace quorril
