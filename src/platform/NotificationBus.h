#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorril {

/// Pixels as the notification protocol's image-data hint carries them: rows of 8-bit RGBA,
/// not premultiplied, `rowStride` bytes apart.
struct NotificationImage {
    int width = 0;
    int height = 0;
    int rowStride = 0;
    QByteArray rgba;

    bool isNull() const { return width <= 0 || height <= 0; }
};

/// One notification as the freedesktop notification protocol carries it.
struct DesktopNotification {
    QString summary;
    QString body;
    /// Action keys each followed by its label.
    QStringList actions;
    /// An earlier notification of ours that this one replaces; 0 for none.
    uint replacesId = 0;
    /// Sent as pixels besides the icon name, for servers that do not look names up in the
    /// icon theme; none when null.
    NotificationImage image;
};

/// A small client of org.freedesktop.Notifications: asks each server for its capabilities
/// once, sends with Quorril's name, icon and desktop entry, and passes on only the actions and
/// closings of notifications it sent itself, from the server itself.
class NotificationBus : public QObject {
    Q_OBJECT
public:
    explicit NotificationBus(QDBusConnection connection, QObject *parent = nullptr);

    /// Runs `ready` with the server's capabilities, asked once per server. Without a server (none
    /// owns the name and none can be activated) `ready` never runs: the miss is logged once and
    /// nothing is asked again until the name's owner changes.
    void whenReady(std::function<void(const QStringList &capabilities)> ready);
    /// Sends at normal urgency with the server's own timeout; `sent` gets the server's id.
    void send(const DesktopNotification &notification, std::function<void(uint id)> sent);

Q_SIGNALS:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id);
    /// Another process serves the name now, or none does: earlier ids mean nothing any more.
    void serverChanged();

private Q_SLOTS:
    void receiveActionInvoked(uint id, const QString &actionKey);
    void receiveNotificationClosed(uint id, uint reason);

private:
    void checkServer();
    void askCapabilities();
    void serverMissing();
    void ownerChanged();
    /// Calls `handle` with the reply unless the name's owner changed in the meantime.
    void call(const QDBusMessage &message, std::function<void(const QDBusMessage &)> handle);

    QDBusConnection m_connection;
    std::optional<QStringList> m_capabilities;
    QList<std::function<void(const QStringList &)>> m_waiting;
    bool m_checking = false;
    bool m_missing = false;
    quint64 m_serverGeneration = 0;
    QSet<uint> m_ids;
};

} // namespace quorril
