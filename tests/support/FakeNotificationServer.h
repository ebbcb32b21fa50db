#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace quorril::test {

/// The arguments of one Notify call, as the server received them.
struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

/// A notification server that the test serves itself on the session bus, on a connection of
/// its own, recording what it is asked.
class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit FakeNotificationServer(
        QStringList capabilities, const QString &connectionName = QStringLiteral("notifications"));
    ~FakeNotificationServer() override;

    /// Takes org.freedesktop.Notifications; false when it cannot.
    bool start();
    /// Waits in line for the name behind its owner: when that owner gives it up, the name passes
    /// straight to this server in one change of owner. False when it cannot queue.
    bool queueForName();
    /// Gives the name up again.
    void stop();

    /// Sends ActionInvoked or NotificationClosed for an id, as the server itself.
    void invokeAction(uint id, const QString &actionKey);
    void close(uint id);
    /// Answers the GetCapabilities calls held so far.
    void answerHeldCapabilityRequests();

    QStringList capabilities;
    QList<NotifyCall> calls;
    int capabilityRequests = 0;
    /// Keeps GetCapabilities calls unanswered until answerHeldCapabilityRequests().
    bool holdCapabilityRequests = false;

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);

private:
    bool exportObject();

    QString m_connectionName;
    QDBusConnection m_connection;
    uint m_nextId = 1;
    QList<QDBusMessage> m_heldCapabilityRequests;
};

} // namespace quorril::test
