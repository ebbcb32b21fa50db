#pragma once

#include <QDBusConnection>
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
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit FakeNotificationServer(
        QStringList capabilities, const QString &connectionName = QStringLiteral("notifications"));
    ~FakeNotificationServer() override;

    /// Takes org.freedesktop.Notifications; false when it cannot.
    bool start();
    /// Gives the name up again.
    void stop();

    /// Sends ActionInvoked or NotificationClosed for an id, as the server itself.
    void invokeAction(uint id, const QString &actionKey);
    void close(uint id);

    QStringList capabilities;
    QList<NotifyCall> calls;
    int capabilityRequests = 0;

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
    QString m_connectionName;
    QDBusConnection m_connection;
    uint m_nextId = 1;
};

} // namespace quorril::test
