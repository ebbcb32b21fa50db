/*
 * Implements a notification server on its own named session-bus connection, exporting its slots
 * and signals at the standard path. start() takes the name outright, while queueForName() waits in
 * line behind an existing owner. stop() and the destructor release both the name and the path.
 * Notify records each call and hands out ids, GetCapabilities can hold its replies until
 * answerHeldCapabilityRequests, and invokeAction and close emit the signals a real server sends.
 */
#include "FakeNotificationServer.h"

#include <QDBusConnectionInterface>

namespace quorril::test {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

FakeNotificationServer::FakeNotificationServer(QStringList capabilities,
                                               const QString &connectionName)
    : capabilities(std::move(capabilities))
    , m_connectionName(connectionName)
    , m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)) {}

FakeNotificationServer::~FakeNotificationServer() {
    // Releases name and path before dropping the named connection, so a later server can reuse the
    // connection name.
    stop();
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool FakeNotificationServer::exportObject() {
    return m_connection.registerObject(
        kPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
}

bool FakeNotificationServer::start() {
    return exportObject() && m_connection.registerService(kService);
}

bool FakeNotificationServer::queueForName() {
    if (!exportObject())
        return false;
    // Waits in line for the name, and refuses to let a later client take the name from it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_connection.interface()->registerService(kService, QDBusConnectionInterface::QueueService,
                                                  QDBusConnectionInterface::DontAllowReplacement);
    // Being queued counts as success, the same as taking the name at once.
    return reply.isValid() && reply.value() != QDBusConnectionInterface::ServiceNotRegistered;
}

void FakeNotificationServer::stop() {
    m_connection.unregisterService(kService);
    m_connection.unregisterObject(kPath);
}

void FakeNotificationServer::invokeAction(uint id, const QString &actionKey) {
    Q_EMIT ActionInvoked(id, actionKey);
}

void FakeNotificationServer::close(uint id) {
    // Reason 2 is the notification spec's dismissed-by-user reason.
    Q_EMIT NotificationClosed(id, 2);
}

void FakeNotificationServer::answerHeldCapabilityRequests() {
    // exchange empties the held list first, so each held call gets one reply, carrying the
    // capabilities as they are now.
    for (const QDBusMessage &request : std::exchange(m_heldCapabilityRequests, {}))
        m_connection.send(request.createReply(QVariant(capabilities)));
}

QStringList FakeNotificationServer::GetCapabilities() {
    ++capabilityRequests;
    if (holdCapabilityRequests) {
        // A delayed reply stops Qt from sending the returned list; the saved message is answered
        // later.
        setDelayedReply(true);
        m_heldCapabilityRequests.append(message());
    }
    return capabilities;
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                    const QString &summary, const QString &body,
                                    const QStringList &actions, const QVariantMap &hints,
                                    int expireTimeout) {
    calls.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
    // A non-zero replacesId is returned as the id; otherwise ids count up from 1.
    return replacesId != 0 ? replacesId : m_nextId++;
}

void FakeNotificationServer::CloseNotification(uint id) {
    close(id);
}

QString FakeNotificationServer::GetServerInformation(QString &vendor, QString &version,
                                                     QString &specVersion) {
    vendor = QStringLiteral("Quorril tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake");
}

} // namespace quorril::test
