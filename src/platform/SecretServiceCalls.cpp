/*
 * Holds the pieces every Secret Service call shares: the item schema, the translated failures, the
 * mapping of GError domains and codes to SecretStatus values, and the attribute and path arrays
 * handed to libsecret. openService() is the entry point of each call. It first rules out a missing
 * session bus or GLib loop without touching D-Bus, then fetches the shared service proxy.
 * failureFrom() then turns any later GError into a Failure, throwing CancelledError once the guard
 * is abandoned.
 */
#include "platform/SecretServiceCalls.h"

#include "platform/Errors.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quorril::keyring {

// The attribute list ends with a null name, which libsecret needs as its terminator; the trailing
// zero and null fields are the schema's reserved slots.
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

Failure lockedFailure() {
    return {SecretStatus::locked,
            QCoreApplication::translate("SecretServiceCalls", "The keyring is locked")};
}

Failure timedOutFailure() {
    return {
        SecretStatus::timedOut,
        QCoreApplication::translate("SecretServiceCalls", "The keyring did not answer in time")};
}

namespace {

// GIO would otherwise autolaunch a bus with dbus-launch when no session bus is set up; an
// absent session bus is a failure of its own, reported at once.
bool hasSessionBusAddress() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // Without an explicit address, the bus counts as present only when the conventional socket
    // file "bus" exists under XDG_RUNTIME_DIR; an unset runtime directory means no bus.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

/// Why no call can be made at all, if that is so.
std::optional<Failure> unreachable() {
    if (!hasSessionBusAddress())
        return Failure{SecretStatus::noSessionBus,
                       QCoreApplication::translate("SecretServiceCalls",
                                                   "No D-Bus session bus to reach the keyring")};
    // Reached only when a bus address exists, so a missing bus is always reported ahead of a
    // missing GLib loop.
    if (!gioResultsArriveHere())
        return Failure{
            SecretStatus::noGlibLoop,
            //: QT_NO_GLIB is the name of an environment variable
            QCoreApplication::translate("SecretServiceCalls",
                                        "The event loop does not run GLib (is QT_NO_GLIB set?)")};
    return std::nullopt;
}

// Keeps each domain's codes inside its own block of 1000: code 5 with base 2000 gives 2005, while
// a negative code or one of 1000 or more becomes 2999, so no result can fall into another domain
// or onto 0 or itemNotFound.
int offsetCode(int base, int code) {
    return base + (code >= 0 && code < 1000 ? code : 999);
}

} // namespace

// A null error still yields a failure, never success, so callers can pass whatever a finish call
// left behind.
Failure failureOf(GError *error) {
    if (!error)
        return {SecretStatus::unspecified,
                QCoreApplication::translate("SecretServiceCalls",
                                            "The keyring reported a failure without saying why")};
    // Takes ownership so the error is freed on every path; the message is copied into the returned
    // Failure before this guard runs.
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

// Order matters: an abandoned call throws before anything else is looked at. A null error falls
// through to failureOf() and becomes unspecified.
Failure failureFrom(GError *error, const GioCallGuard &guard) {
    if (error && guard.abandoned()) {
        g_error_free(error);
        throw CancelledError();
    }
    // When the time limit has run out, the cancellation it causes is reported as timedOut rather
    // than as an I/O error code.
    if (error && guard.timedOut() && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        g_error_free(error);
        return timedOutFailure();
    }
    return failureOf(error);
}

void throwIfAbandoned(const GioCallGuard &guard) {
    if (guard.abandoned())
        throw CancelledError();
}

// The table stores pointers only: keys are string literals and values point into m_service and
// m_account, so both byte arrays must outlive m_table; no destroy functions are set.
Attributes::Attributes(const QString &service, const QString &account)
    : m_service(service.toUtf8())
    , m_account(account.toUtf8())
    , m_table(g_hash_table_new(g_str_hash, g_str_equal)) {
    g_hash_table_insert(m_table, const_cast<char *>("service"), m_service.data());
    // An empty account leaves the "account" key out, so a search matches every item of the
    // service.
    if (!account.isEmpty())
        g_hash_table_insert(m_table, const_cast<char *>("account"), m_account.data());
}

Attributes::~Attributes() {
    g_hash_table_unref(m_table);
}

// Pointers are collected in a second pass, once m_texts has stopped growing; the final null
// terminates the array, so an empty list gives an array holding only null.
PathArray::PathArray(const QStringList &paths) {
    for (const QString &path : paths)
        m_texts.push_back(path.toUtf8());
    for (const QByteArray &text : m_texts)
        m_pointers.push_back(text.constData());
    m_pointers.push_back(nullptr);
}

QStringList takePaths(gchar **paths) {
    QStringList list;
    // A null array yields an empty list.
    for (gchar **p = paths; p && *p; ++p)
        list.append(QString::fromUtf8(*p));
    g_strfreev(paths);
    return list;
}

QString objectPath(gpointer object) {
    return QString::fromUtf8(g_dbus_proxy_get_object_path(G_DBUS_PROXY(object)));
}

// No D-Bus traffic happens when unreachable() finds a cause; the failure is returned at once.
QCoro::Task<std::variant<ServicePtr, Failure>> openService(const GioCallGuard &guard) {
    if (const auto failure = unreachable())
        co_return *failure;
    GioCall getting([&](GAsyncReadyCallback done, gpointer data) {
        // SECRET_SERVICE_NONE asks for the proxy without opening a session or loading collections.
        secret_service_get(SECRET_SERVICE_NONE, guard.cancellable(), done, data);
    });
    const GAsyncResultPtr result = co_await std::move(getting);
    GError *error = nullptr;
    // The finish call hands over a reference, released by ServicePtr; a null proxy is the only
    // failure signal checked.
    ServicePtr service(secret_service_get_finish(result.get(), &error));
    if (!service)
        co_return failureFrom(error, guard);
    co_return std::move(service);
}

} // namespace quorril::keyring
