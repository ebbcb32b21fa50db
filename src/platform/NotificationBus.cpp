/*
 * Runs an asynchronous client of the notification server on a given D-Bus connection. whenReady
 * queues callbacks while checkServer asks the bus whether the name is owned or activatable.
 * askCapabilities then stores the capability list and runs the queue; serverMissing instead drops
 * the queue and stops further checks. Each request goes through call, which tags it with the
 * current server generation. ownerChanged bumps that generation, forgets cached capabilities and
 * sent ids, and restarts a running check. send records every id the server returns, and the two
 * receive slots forward signals only for ids in that set.
 */
#include "platform/NotificationBus.h"

#include "Version.h"
#include "platform/Log.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace quorril {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Builds a call to the bus daemon itself, which answers whether the notification name has an owner
// or can be activated.
QDBusMessage busCall(const QString &method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

/// The image-data hint, (iiibiiay): width, height, row stride, alpha, bits per sample,
/// channels, pixels.
QVariant imageDataHint(const NotificationImage &image) {
    QDBusArgument argument;
    argument.beginStructure();
    // Alpha is always true, with 8 bits per sample and 4 channels, matching the RGBA layout
    // NotificationImage holds.
    argument << image.width << image.height << image.rowStride << true << 8 << 4 << image.rgba;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

} // namespace

NotificationBus::NotificationBus(QDBusConnection connection, QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection)) {
    // Fires both when a new server takes the name and when the current one leaves it.
    auto *watcher = new QDBusServiceWatcher(kService, m_connection,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &NotificationBus::ownerChanged);
    // Subscribed through the well-known name: Qt delivers only what its current owner sends,
    // so no other client on the bus can fake a click.
    m_connection.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                         SLOT(receiveActionInvoked(uint, QString)));
    m_connection.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                         SLOT(receiveNotificationClosed(uint, uint)));
}

void NotificationBus::whenReady(std::function<void(const QStringList &)> ready) {
    // Capabilities are cached per server, so later callers are answered at once, synchronously.
    if (m_capabilities) {
        ready(*m_capabilities);
        return;
    }
    // While the server is marked missing, callbacks are dropped rather than queued; only
    // ownerChanged clears the flag.
    if (m_missing)
        return;
    m_waiting.append(std::move(ready));
    // At most one check runs at a time; further callers only join the queue.
    if (!m_checking)
        checkServer();
}

void NotificationBus::call(const QDBusMessage &message,
                           std::function<void(const QDBusMessage &)> handle) {
    // The watcher is deleted in its finished handler, or with this object if no reply ever comes.
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(message), this);
    // Captured when the request is sent, so the reply can be checked against the generation
    // current when it arrives.
    const quint64 generation = m_serverGeneration;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, generation, handle = std::move(handle)] {
                watcher->deleteLater();
                // Asked of a server that is gone; a running check has started over.
                if (generation == m_serverGeneration)
                    handle(watcher->reply());
            });
}

void NotificationBus::checkServer() {
    m_checking = true;
    QDBusMessage hasOwner = busCall(QStringLiteral("NameHasOwner"));
    hasOwner << kService;
    call(hasOwner, [this](const QDBusMessage &reply) {
        // An owned name is asked for capabilities at once; otherwise the name may still be started
        // on demand if the bus lists it as activatable.
        if (reply.arguments().value(0).toBool()) {
            askCapabilities();
            return;
        }
        call(busCall(QStringLiteral("ListActivatableNames")), [this](const QDBusMessage &names) {
            if (names.arguments().value(0).toStringList().contains(kService))
                askCapabilities();
            else
                serverMissing();
        });
    });
}

void NotificationBus::askCapabilities() {
    call(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                        QStringLiteral("GetCapabilities")),
         [this](const QDBusMessage &reply) {
             // Any error reply, such as one from a server that failed to start, is treated as no
             // server.
             if (reply.type() != QDBusMessage::ReplyMessage) {
                 serverMissing();
                 return;
             }
             m_checking = false;
             m_capabilities = reply.arguments().value(0).toStringList();
             // The queue is emptied before the callbacks run, so each runs exactly once even if
             // one of them calls whenReady again.
             const auto waiting = std::exchange(m_waiting, {});
             for (const auto &ready : waiting)
                 ready(*m_capabilities);
         });
}

void NotificationBus::serverMissing() {
    m_checking = false;
    m_waiting.clear();
    m_missing = true;
    Log::category(u"app").info("No notification server on the session bus, not notifying");
}

void NotificationBus::ownerChanged() {
    // Replies still in flight from the old owner now carry a stale generation, and call drops
    // them.
    ++m_serverGeneration;
    m_capabilities.reset();
    // Ids were handed out by the old server and mean nothing to the new one.
    m_ids.clear();
    m_missing = false;
    Q_EMIT serverChanged();
    // A check cut short by the change is restarted against the new owner, because its pending
    // replies will be dropped; without a running check, the next whenReady starts one.
    if (m_checking)
        checkServer();
}

void NotificationBus::send(const DesktopNotification &notification,
                           std::function<void(uint)> sent) {
    const QString applicationId = QString::fromLatin1(kApplicationId);
    // Urgency 1 is normal in the notification protocol, where 0 is low and 2 critical.
    QVariantMap hints{{QStringLiteral("desktop-entry"), applicationId},
                      {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    if (!notification.image.isNull())
        hints.insert(QStringLiteral("image-data"), imageDataHint(notification.image));
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Notify arguments in protocol order: application name, replaced id, icon, summary, body,
    // actions, hints, timeout. The application id doubles as the icon name, and -1 leaves the
    // timeout to the server.
    message << QStringLiteral("Quorril") << notification.replacesId << applicationId
            << notification.summary << notification.body << notification.actions << hints
            << qint32(-1);
    call(message, [this, sent = std::move(sent)](const QDBusMessage &reply) {
        // Reads the reply's first argument as a uint, or exposes the error of an error reply.
        const QDBusPendingReply<uint> id(reply);
        if (id.isError()) {
            Log::category(u"error").error("Notification not shown: %s", id.error().message());
            return;
        }
        // Recorded so that later actions and closings of this notification are passed on.
        m_ids.insert(id.value());
        sent(id.value());
    });
}

void NotificationBus::receiveActionInvoked(uint id, const QString &actionKey) {
    if (m_ids.contains(id))
        Q_EMIT actionInvoked(id, actionKey);
}

void NotificationBus::receiveNotificationClosed(uint id, uint) {
    // remove returns true only for a known id, so each closing is forwarded at most once and the
    // id is then forgotten.
    if (m_ids.remove(id))
        Q_EMIT notificationClosed(id);
}

} // namespace quorril
