#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QIcon>
#include <QObject>

class QDBusServiceWatcher;
class QTimer;

namespace quorril {

/// One picture of an icon: ARGB32 in network byte order, (iiay) on the bus.
struct StatusNotifierPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};
using StatusNotifierPixmaps = QList<StatusNotifierPixmap>;

/// (sa(iiay)ss)
struct StatusNotifierToolTip {
    QString iconName;
    StatusNotifierPixmaps pixmaps;
    QString title;
    QString description;
};

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &toolTip);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &toolTip);

/// The icon's pictures at each of its sizes (or `fallbackSizes` when it names none), as
/// StatusNotifierItem hosts read them.
StatusNotifierPixmaps statusNotifierPixmaps(const QIcon &icon, const QList<int> &fallbackSizes);

/// The application's item in a StatusNotifierItem host (a panel's tray): it owns a bus name of
/// its own, registers with org.kde.StatusNotifierWatcher whenever a watcher appears, and
/// points hosts at an exported menu.
class StatusNotifierItem : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    StatusNotifierItem(QDBusConnection bus, QString id, QString title, QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    /// Takes the bus name, exports the item and follows the watcher from now on.
    bool start();
    /// Whether a watcher owns its name on the bus at this moment.
    bool isWatcherPresent() const { return m_watcherPresent; }
    QString serviceName() const { return m_serviceName; }

    /// Hosts are told of a new icon a few times a second at most, the last change always.
    void setIcon(const QIcon &icon);
    /// The tooltip's text, under the item's title.
    void setToolTip(const QString &text);
    void setAccessibleDescription(const QString &description);
    void setMenu(const QDBusObjectPath &path) { m_menu = path; }

    // What the item tells hosts.
    QString id() const { return m_id; }
    QString title() const { return m_title; }
    const StatusNotifierPixmaps &pixmaps() const;
    StatusNotifierToolTip toolTip() const;
    QString accessibleDescription() const { return m_accessibleDescription; }
    QDBusObjectPath menu() const { return m_menu; }

    /// The activation token the host that activated the item gave for it, once; empty when
    /// none was given. Valid while `activated` is handled.
    QString takeActivationToken();

    // For the item's D-Bus face: the unique name of the peer whose call is being handled (empty
    // outside one), and what it asks.
    QString busCaller() const;
    void offerActivationToken(const QString &token, const QString &sender);
    void activate(const QString &sender);

Q_SIGNALS:
    /// A host asked for the application's main view (a click or a double-click on the item).
    void activated();
    /// A watcher appeared or went away.
    void watcherPresenceChanged(bool present);

    // Relayed to hosts.
    void newIcon();
    void newToolTip();

private:
    void registerWithWatcher();
    void setWatcherPresent(bool present);
    void scheduleNewIcon();
    void announceIcon();

    QDBusConnection m_bus;
    QString m_id;
    QString m_title;
    QString m_serviceName;
    QDBusServiceWatcher *m_watcher = nullptr;
    bool m_started = false;
    bool m_watcherPresent = false;
    QIcon m_icon;
    mutable StatusNotifierPixmaps m_pixmaps;
    mutable bool m_pixmapsStale = false;
    QTimer *m_iconTimer;
    QElapsedTimer m_sinceNewIcon;
    QString m_activationToken;
    QString m_activationTokenSender;
    QString m_toolTip;
    QString m_accessibleDescription;
    QDBusObjectPath m_menu{QStringLiteral("/")};
};

} // namespace quorril

Q_DECLARE_METATYPE(quorril::StatusNotifierPixmap)
Q_DECLARE_METATYPE(quorril::StatusNotifierToolTip)
