/*
 * Tracks whether a tray exists by combining two sources: the StatusNotifierWatcher's
 * IsStatusNotifierHostRegistered property, read asynchronously over D-Bus, and a caller-supplied
 * check for another tray. The constructor runs that check at once, then watches the watcher
 * service's owner and its host signals, each of which leads to a fresh read of the property.
 * update ORs the two results and emits availabilityChanged only when the combined value changes.
 * forDesktop adds the xcb integration's tray-window signal as one more trigger for recheck.
 */
#include "views/TrayAvailability.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

namespace quorril {

namespace {
constexpr QLatin1String kWatcherService("org.kde.StatusNotifierWatcher");
constexpr QLatin1String kWatcherPath("/StatusNotifierWatcher");
} // namespace

TrayAvailability::TrayAvailability(QDBusConnection bus, std::function<bool()> otherTray,
                                   QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_otherTray(std::move(otherTray)) {
    // An empty function counts as no other tray.
    m_other = m_otherTray && m_otherTray();
    // Set directly rather than through update, so the constructor emits nothing; the bus answer
    // arrives later through update.
    m_available = m_other;
    // Without a bus connection only the other tray is followed, and no watcher or signal is set
    // up.
    if (!m_bus.isConnected())
        return;
    auto *watcher = new QDBusServiceWatcher(kWatcherService, m_bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    // The watcher service appearing, going or changing owner re-asks both kinds of tray.
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayAvailability::recheck);
    for (const char *signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        m_bus.connect(kWatcherService, kWatcherPath, kWatcherService, QLatin1String(signal), this,
                      SLOT(askStatusNotifierHost()));
    // The first asynchronous read; until it answers, availability rests on the other tray alone.
    askStatusNotifierHost();
}

TrayAvailability *TrayAvailability::forDesktop(std::function<bool()> xembedTray, QObject *parent) {
    auto *availability =
        new TrayAvailability(QDBusConnection::sessionBus(), std::move(xembedTray), parent);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The xcb integration tells when an XEmbed tray manager appears or goes; its class is
        // a QObject whose header is private to Qt, so the signal is reached by name.
        auto *native = reinterpret_cast<QObject *>(QGuiApplication::platformNativeInterface());
        if (native)
            QObject::connect(native, SIGNAL(systemTrayWindowChanged(QScreen *)), availability,
                             SLOT(recheck()));
    }
    return availability;
}

void TrayAvailability::recheck() {
    // The other tray is asked again before update, so update combines both current values.
    m_other = m_otherTray && m_otherTray();
    update();
    askStatusNotifierHost();
}

void TrayAvailability::askStatusNotifierHost() {
    if (!m_bus.isConnected())
        return;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << QString(kWatcherService) << QStringLiteral("IsStatusNotifierHostRegistered");
    // Each question is numbered, and an answer is ignored unless it belongs to the latest
    // question.
    const quint64 question = ++m_latestQuestion;
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, question](QDBusPendingCallWatcher *call) {
                // deleteLater, not delete, because the watcher is still emitting its own finished
                // signal.
                call->deleteLater();
                // Only the latest answer counts: the watcher may have gone since.
                if (question != m_latestQuestion)
                    return;
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // An error reply or a value that is not true counts as no host.
                m_statusNotifierHost = reply.isValid() && reply.value().variant().toBool();
                update();
            });
}

void TrayAvailability::update() {
    const bool available = m_statusNotifierHost || m_other;
    // Comparing with the last known value keeps availabilityChanged from repeating an unchanged
    // state.
    if (available == m_available)
        return;
    m_available = available;
    Q_EMIT availabilityChanged(available);
}

} // namespace quorril
