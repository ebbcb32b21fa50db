#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace quorril {

/// Whether a tray can show the icon, followed while the application runs: a panel started after
/// Quorril makes it true, a panel that quits makes it false again. A tray is either a
/// StatusNotifierItem host registered with org.kde.StatusNotifierWatcher on the bus, or what
/// `otherTray` reports (an XEmbed tray on X11).
class TrayAvailability : public QObject {
    Q_OBJECT
public:
    /// `otherTray` is asked at once and again whenever a tray may have come or gone.
    TrayAvailability(QDBusConnection bus, std::function<bool()> otherTray,
                     QObject *parent = nullptr);

    /// Follows the session bus and, on X11, the XEmbed tray that Qt docks its icon in, as
    /// `xembedTray` reports it.
    static TrayAvailability *forDesktop(std::function<bool()> xembedTray, QObject *parent);

    bool isAvailable() const { return m_available; }

public Q_SLOTS:
    /// Asks both kinds of tray again.
    void recheck();

Q_SIGNALS:
    void availabilityChanged(bool available);

private Q_SLOTS:
    void askStatusNotifierHost();

private:
    void update();

    QDBusConnection m_bus;
    std::function<bool()> m_otherTray;
    bool m_statusNotifierHost = false;
    bool m_other = false;
    bool m_available = false;
    quint64 m_latestQuestion = 0;
};

} // namespace quorril
