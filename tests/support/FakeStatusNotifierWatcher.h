/*
 * Stands in on D-Bus for the watcher service a tray item registers with. The class info and
 * properties give it the interface's shape. Each registration is recorded twice: as a (service,
 * path) pair in `items`, and as the raw argument in `m_items`, which the
 * RegisteredStatusNotifierItems property reports. Registration emits StatusNotifierItemRegistered;
 * the other signals are never emitted here.
 */
#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QPair>
#include <QStringList>

namespace quorril::test {

/// The watcher a panel owns: the tray item registers with it while it is on the bus.
class FakeStatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
public:
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList registeredItems() const { return m_items; }

    /// (service, object path) of each registered item.
    QList<QPair<QString, QString>> items;

public Q_SLOTS:
    // The trailing QDBusMessage parameter makes Qt pass in the incoming call, so a path-only
    // argument can be paired with the caller's bus name.
    void RegisterStatusNotifierItem(const QString &serviceOrPath, const QDBusMessage &message) {
        if (serviceOrPath.startsWith(QLatin1Char('/')))
            items.append({message.service(), serviceOrPath});
        else
            items.append({serviceOrPath, QStringLiteral("/StatusNotifierItem")});
        m_items << serviceOrPath;
        Q_EMIT StatusNotifierItemRegistered(serviceOrPath);
    }
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    QStringList m_items;
};

} // namespace quorril::test
