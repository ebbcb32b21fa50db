#include "platform/SecretStore.h"

#include "platform/Errors.h"
#include "platform/GioCall.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

// The item-path calls spare a D-Bus proxy (and its calls) per item; they have been unchanged
// since libsecret 0.7.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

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

int offsetCode(int base, int code) {
    return base + (code >= 0 && code < 1000 ? code : 999);
}

void throwIfAbandoned(const GioCallGuard &guard) {
    if (guard.abandoned())
        throw CancelledError();
}

/// Maps a failure to its status and text and frees the error. A call its caller cancelled
/// throws CancelledError instead.
Failure failureFrom(GError *error, const GioCallGuard &guard) {
    if (!error)
        return {SecretStatus::unspecified,
                QStringLiteral("The keyring reported a failure without saying why")};
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, &g_error_free);
    throwIfAbandoned(guard);
    if (guard.timedOut() && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
        return {SecretStatus::timedOut, QStringLiteral("The keyring did not answer in time")};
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
    ObjectList() = default;
    explicit ObjectList(GList *owned)
        : m_list(owned) {}
    ~ObjectList() { g_list_free_full(m_list, g_object_unref); }
    ObjectList(const ObjectList &) = delete;
    ObjectList &operator=(const ObjectList &) = delete;

    GList *get() const { return m_list; }
    GList **out() { return &m_list; }
    void append(gpointer object) { m_list = g_list_append(m_list, g_object_ref(object)); }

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

/// Unlocks the objects, asking the user where the keyring wants to; no time limit applies while
/// it asks. Yields the object paths unlocked, or the failure.
QCoro::Task<std::variant<QSet<QString>, Failure>> unlock(SecretService *service, GList *objects,
                                                         GioCallGuard &guard) {
    guard.pauseTimeLimit();
    GioCall unlocking([&](GAsyncReadyCallback done, gpointer data) {
        secret_service_unlock(service, objects, guard.cancellable(), done, data);
    });
    const GAsyncResultPtr result = co_await std::move(unlocking);
    guard.resumeTimeLimit();
    GError *error = nullptr;
    ObjectList unlocked;
    secret_service_unlock_finish(service, result.get(), unlocked.out(), &error);
    if (error)
        co_return failureFrom(error, guard);
    throwIfAbandoned(guard);
    QSet<QString> paths;
    for (GList *l = unlocked.get(); l; l = l->next)
        paths.insert(objectPath(l->data));
    co_return paths;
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

/// Reads of the account attribute of several items, all in flight together.
struct AccountReads {
    int remaining = 0;
    QHash<QString, QString> accountOfPath;
    GError *error = nullptr;
    std::coroutine_handle<> waiter;

    ~AccountReads() {
        if (error)
            g_error_free(error);
    }

    /// Awaits the last answer.
    auto done() {
        struct Awaiter {
            AccountReads *reads;
            bool await_ready() const noexcept { return reads->remaining == 0; }
            void await_suspend(std::coroutine_handle<> handle) noexcept { reads->waiter = handle; }
            void await_resume() const noexcept {}
        };
        return Awaiter{this};
    }
};

struct AccountRead {
    std::shared_ptr<AccountReads> reads;
    QString path;
};

void onAttributes(GObject *source, GAsyncResult *result, gpointer data) {
    const std::unique_ptr<AccountRead> read(static_cast<AccountRead *>(data));
    AccountReads &reads = *read->reads;
    GError *error = nullptr;
    if (GVariant *reply =
            g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error)) {
        GVariant *attributes = nullptr;
        g_variant_get(reply, "(v)", &attributes);
        const gchar *account = nullptr;
        if (g_variant_lookup(attributes, "account", "&s", &account))
            reads.accountOfPath.insert(read->path, QString::fromUtf8(account));
        g_variant_unref(attributes);
        g_variant_unref(reply);
    } else if (!reads.error) {
        reads.error = error;
    } else {
        g_error_free(error);
    }
    if (--reads.remaining == 0 && reads.waiter)
        std::exchange(reads.waiter, {}).resume();
}

/// The account attribute of each item path.
QCoro::Task<std::variant<QHash<QString, QString>, Failure>>
readAccounts(SecretService *service, QStringList paths, const GioCallGuard &guard) {
    auto *proxy = G_DBUS_PROXY(service);
    auto reads = std::make_shared<AccountReads>();
    reads->remaining = static_cast<int>(paths.size());
    for (const QString &path : std::as_const(paths)) {
        const QByteArray pathText = path.toUtf8();
        g_dbus_connection_call(g_dbus_proxy_get_connection(proxy), g_dbus_proxy_get_name(proxy),
                               pathText.constData(), "org.freedesktop.DBus.Properties", "Get",
                               g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Attributes"),
                               G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, -1,
                               guard.cancellable(), &onAttributes, new AccountRead{reads, path});
    }
    co_await reads->done();
    if (reads->error)
        co_return failureFrom(std::exchange(reads->error, nullptr), guard);
    throwIfAbandoned(guard);
    co_return std::move(reads->accountOfPath);
}

/// Unlocks the item paths, asking the user where the keyring wants to; no time limit applies
/// while it asks. Yields the paths unlocked, or the failure.
QCoro::Task<std::variant<QSet<QString>, Failure>>
unlockPaths(SecretService *service, QStringList paths, GioCallGuard &guard) {
    PathArray pathArray(paths);
    guard.pauseTimeLimit();
    GioCall unlocking([&](GAsyncReadyCallback done, gpointer data) {
        secret_service_unlock_dbus_paths(service, pathArray.get(), guard.cancellable(), done, data);
    });
    const GAsyncResultPtr result = co_await std::move(unlocking);
    guard.resumeTimeLimit();
    GError *error = nullptr;
    gchar **unlocked = nullptr;
    secret_service_unlock_dbus_paths_finish(service, result.get(), &unlocked, &error);
    const QStringList unlockedPaths = takePaths(unlocked);
    if (error)
        co_return failureFrom(error, guard);
    throwIfAbandoned(guard);
    co_return QSet<QString>(unlockedPaths.cbegin(), unlockedPaths.cend());
}

} // namespace

LibsecretStore::LibsecretStore(std::chrono::milliseconds timeout)
    : m_timeout(timeout) {}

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
        ObjectList objects;
        objects.append(collection.get());
        auto unlocking = unlock(secretService, objects.get(), guard);
        const auto unlocked = co_await std::move(unlocking);
        if (const auto *failure = std::get_if<Failure>(&unlocked))
            co_return failure->status;
        if (std::get<QSet<QString>>(unlocked).isEmpty())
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
    const QStringList locked = takePaths(lockedPaths);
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
    }

    QStringList lockedWanted;
    for (const QString &path : std::as_const(byAccount)) {
        if (locked.contains(path))
            lockedWanted.append(path);
    }
    QSet<QString> stillLocked(lockedWanted.cbegin(), lockedWanted.cend());
    std::optional<Failure> unlockFailure;
    if (!lockedWanted.isEmpty()) {
        auto unlocking = unlockPaths(secretService, lockedWanted, guard);
        const auto unlockedNow = co_await std::move(unlocking);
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

    ObjectList locked;
    for (GList *l = items->get(); l; l = l->next) {
        if (secret_item_get_locked(static_cast<SecretItem *>(l->data)))
            locked.append(l->data);
    }
    if (locked.get()) {
        auto unlocking = unlock(secretService, locked.get(), guard);
        const auto unlocked = co_await std::move(unlocking);
        if (const auto *failure = std::get_if<Failure>(&unlocked))
            co_return failure->status;
        for (GList *l = locked.get(); l; l = l->next) {
            if (!std::get<QSet<QString>>(unlocked).contains(objectPath(l->data)))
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
