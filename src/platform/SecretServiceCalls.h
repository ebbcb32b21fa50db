#pragma once

// What the Secret Service store's calls share: the item schema, the attribute tables, the
// mapping of library errors to status codes, and the opening of a call.

#include "platform/GioCall.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

// The item-path calls spare a D-Bus proxy (and its calls) per item; they have been unchanged
// since libsecret 0.7.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace quorril::keyring {

/// Items carry exactly the attributes "service" and "account"; the schema name is never
/// matched, so an item is found by (service, account) alone.
extern const SecretSchema kSchema;

struct Failure {
    int status;
    QString message;
};

/// Made when needed, so that their texts follow the language the program runs in.
Failure lockedFailure();
Failure timedOutFailure();

/// The status and text of a library error, which is freed.
Failure failureOf(GError *error);

/// Maps a failure of a call to its status and text and frees the error. A call its caller
/// cancelled throws CancelledError instead.
Failure failureFrom(GError *error, const GioCallGuard &guard);

void throwIfAbandoned(const GioCallGuard &guard);

/// The attribute table of a search or a store; the texts live as long as the object.
class Attributes {
public:
    /// Without an account, every item of the service matches.
    Attributes(const QString &service, const QString &account);
    ~Attributes();
    Attributes(const Attributes &) = delete;
    Attributes &operator=(const Attributes &) = delete;

    GHashTable *table() const { return m_table; }

private:
    QByteArray m_service;
    QByteArray m_account;
    GHashTable *m_table;
};

/// A NULL-terminated array of paths for libsecret; the texts live as long as the object.
class PathArray {
public:
    explicit PathArray(const QStringList &paths);
    const gchar **get() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<const gchar *> m_pointers;
};

/// The paths of a libsecret string array, which is freed.
QStringList takePaths(gchar **paths);

/// The D-Bus object path of a libsecret proxy (item or collection).
QString objectPath(gpointer object);

using ServicePtr = std::unique_ptr<SecretService, GObjectUnref>;

/// The shared Secret Service proxy, or why it cannot be reached: no session bus, no GLib
/// event loop, or the service's own failure.
QCoro::Task<std::variant<ServicePtr, Failure>> openService(const GioCallGuard &guard);

} // namespace quorril::keyring
