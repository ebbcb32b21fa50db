#include "platform/SecretStore.h"

#include <QFileInfo>

#include <libsecret/secret.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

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

/// Cancels the call in flight once the time limit has passed. The _sync calls run their own
/// main context, so the watch runs on a thread of its own.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds timeout)
        : m_cancellable(g_cancellable_new()) {
        if (timeout <= std::chrono::milliseconds::zero()) {
            expire();
            return;
        }
        m_watch = std::thread([this, timeout] {
            std::unique_lock lock(m_mutex);
            if (!m_finished.wait_for(lock, timeout, [this] { return m_done; }))
                expire();
        });
    }
    ~Deadline() {
        if (m_watch.joinable()) {
            {
                std::lock_guard lock(m_mutex);
                m_done = true;
            }
            m_finished.notify_all();
            m_watch.join();
        }
        g_object_unref(m_cancellable);
    }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

    GCancellable *cancellable() const { return m_cancellable; }
    bool expired() const { return m_expired; }

private:
    void expire() {
        m_expired = true;
        g_cancellable_cancel(m_cancellable);
    }

    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::atomic<bool> m_expired = false;
    GCancellable *m_cancellable;
    std::thread m_watch;
};

int offsetCode(int base, int code) {
    return base + (code >= 0 && code < 1000 ? code : 999);
}

/// Maps a failure to its status and frees the error.
int statusFromError(GError *error, const Deadline &deadline) {
    if (!error)
        return SecretStatus::unspecified;
    int status;
    if (deadline.expired() && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
        status = SecretStatus::timedOut;
    else if (error->domain == SECRET_ERROR)
        status = offsetCode(SecretStatus::secretErrorBase, error->code);
    else if (error->domain == G_DBUS_ERROR)
        status = offsetCode(SecretStatus::dbusErrorBase, error->code);
    else if (error->domain == G_IO_ERROR)
        status = offsetCode(SecretStatus::ioErrorBase, error->code);
    else
        status = offsetCode(SecretStatus::otherErrorBase, error->code);
    g_error_free(error);
    return status;
}

/// The (service, account) attribute table; the texts live as long as the object.
class Attributes {
public:
    Attributes(const QString &service, const QString &account)
        : m_service(service.toUtf8())
        , m_account(account.toUtf8())
        , m_table(g_hash_table_new(g_str_hash, g_str_equal)) {
        g_hash_table_insert(m_table, const_cast<char *>("service"), m_service.data());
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

/// Runs one call against the Secret Service; the service proxy is valid during the call.
template<class Call>
void withService(const Deadline &deadline, int &status, Call call) {
    GError *error = nullptr;
    SecretService *service =
        secret_service_get_sync(SECRET_SERVICE_NONE, deadline.cancellable(), &error);
    if (!service) {
        status = statusFromError(error, deadline);
        return;
    }
    call(service);
    g_object_unref(service);
}

} // namespace

LibsecretStore::LibsecretStore(std::chrono::milliseconds timeout)
    : m_timeout(timeout) {}

int LibsecretStore::store(const QString &service, const QString &account, const QString &label,
                          const QByteArray &secret) {
    if (!hasSessionBusAddress())
        return SecretStatus::noSessionBus;
    const Deadline deadline(m_timeout);
    const Attributes attributes(service, account);
    int status = SecretStatus::success;
    withService(deadline, status, [&](SecretService *secretService) {
        SecretValue *value = secret_value_new(secret.constData(), secret.size(), "text/plain");
        GError *error = nullptr;
        // No schema here: libsecret would add its name as a third attribute.
        const gboolean stored = secret_service_store_sync(
            secretService, nullptr, attributes.table(), SECRET_COLLECTION_DEFAULT,
            label.toUtf8().constData(), value, deadline.cancellable(), &error);
        secret_value_unref(value);
        if (!stored)
            status = statusFromError(error, deadline);
    });
    return status;
}

SecretLookup LibsecretStore::lookup(const QString &service, const QString &account) {
    if (!hasSessionBusAddress())
        return {SecretStatus::noSessionBus, {}};
    const Deadline deadline(m_timeout);
    const Attributes attributes(service, account);
    SecretLookup result;
    withService(deadline, result.status, [&](SecretService *secretService) {
        GError *error = nullptr;
        const auto flags =
            static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
        GList *items = secret_service_search_sync(secretService, &kSchema, attributes.table(),
                                                  flags, deadline.cancellable(), &error);
        if (error) {
            result.status = statusFromError(error, deadline);
            return;
        }
        if (!items) {
            result.status = SecretStatus::itemNotFound;
            return;
        }
        auto *item = static_cast<SecretItem *>(items->data);
        // An item that stayed locked (unlock dismissed) comes back without its secret.
        if (SecretValue *value = secret_item_get_secret(item)) {
            gsize length = 0;
            const gchar *data = secret_value_get(value, &length);
            result.secret = QByteArray(data, static_cast<qsizetype>(length));
            secret_value_unref(value);
        } else {
            result.status =
                secret_item_get_locked(item) ? SecretStatus::locked : SecretStatus::unspecified;
        }
        g_list_free_full(items, g_object_unref);
    });
    return result;
}

int LibsecretStore::clear(const QString &service, const QString &account) {
    if (!hasSessionBusAddress())
        return SecretStatus::noSessionBus;
    const Deadline deadline(m_timeout);
    const Attributes attributes(service, account);
    int status = SecretStatus::success;
    withService(deadline, status, [&](SecretService *secretService) {
        // secret_service_clear() skips locked items and would report a locked token as gone;
        // every match is looked at here, and one that stays locked fails the call.
        GError *error = nullptr;
        const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
        GList *items = secret_service_search_sync(secretService, &kSchema, attributes.table(),
                                                  flags, deadline.cancellable(), &error);
        if (error) {
            status = statusFromError(error, deadline);
            return;
        }
        if (!items) {
            status = SecretStatus::itemNotFound;
            return;
        }
        for (GList *l = items; l && status == SecretStatus::success; l = l->next) {
            auto *item = static_cast<SecretItem *>(l->data);
            if (secret_item_get_locked(item))
                status = SecretStatus::locked;
            else if (!secret_item_delete_sync(item, deadline.cancellable(), &error))
                status = statusFromError(error, deadline);
        }
        g_list_free_full(items, g_object_unref);
    });
    return status;
}

std::shared_ptr<SecretStore> LibsecretStore::shared() {
    static const auto store = std::make_shared<LibsecretStore>();
    return store;
}

} // namespace quorril
