/*
 * Names the process that owns the StatusNotifierWatcher service: it asks the session bus for the
 * owner and its PID, then reads the name from /proc.
 */
#include "views/menubar/TrayHost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>

namespace quorril {

QString trayHostProcessName() {
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return {};
    const QDBusReply<QString> owner =
        bus->serviceOwner(QStringLiteral("org.kde.StatusNotifierWatcher"));
    if (!owner.isValid())
        return {};
    const QDBusReply<uint> pid = bus->servicePid(owner.value());
    if (!pid.isValid())
        return {};
    // The comm file ends in a newline, which trimmed() removes.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid.value()));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(comm.readAll()).trimmed();
}

} // namespace quorril
