/*
 * Tracks connectivity from a path source. Each queued path update sets the connected state and the
 * interface kind, emitting a signal for each one that changed. A change from disconnected to
 * connected waits 3 s on the clock, then runs the reconnect callback. A cancellation token shared
 * with those waits ends them when the monitor is destroyed.
 */
#include "state/NetworkMonitor.h"

#include "platform/Log.h"

#include <QPointer>

namespace quorril {

// Names used in log lines; the final empty return covers values outside the enumeration.
QString connectionTypeName(ConnectionType type) {
    switch (type) {
    case ConnectionType::wifi:
        return QStringLiteral("wifi");
    case ConnectionType::cellular:
        return QStringLiteral("cellular");
    case ConnectionType::wiredEthernet:
        return QStringLiteral("wiredEthernet");
    case ConnectionType::unknown:
        return QStringLiteral("unknown");
    }
    return {};
}

NetworkMonitor::NetworkMonitor(std::unique_ptr<PathSource> source, std::shared_ptr<Clock> clock,
                               std::function<QCoro::Task<void>()> reconnectRefresh, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_clock(std::move(clock))
    , m_reconnectRefresh(std::move(reconnectRefresh)) {
    // Monitoring starts in the constructor, so updates are delivered as soon as the event loop
    // runs.
    startMonitoring();
}

NetworkMonitor &NetworkMonitor::shared() {
    static NetworkMonitor *const instance =
        new NetworkMonitor(createSystemPathSource(), SystemClock::shared(), nullptr);
    return *instance;
}

void NetworkMonitor::setReconnectRefresh(std::function<QCoro::Task<void>()> reconnectRefresh) {
    m_reconnectRefresh = std::move(reconnectRefresh);
}

NetworkMonitor::~NetworkMonitor() {
    // Cancelling ends any pending 3 s wait. The coroutine then sees the cancelled token and
    // returns before reading the callback member.
    m_lifetime->cancel();
}

void NetworkMonitor::startMonitoring() {
    // Queued: paths reach the state in the order they arrived, never inside the source's call.
    connect(m_source.get(), &PathSource::pathUpdated, this, &NetworkMonitor::handlePathUpdate,
            Qt::QueuedConnection);
    m_source->start();
    Log::category(u"network").info("Network monitoring started");
}

void NetworkMonitor::handlePathUpdate(const NetworkPath &path) {
    const bool wasConnected = m_isConnected;
    // Wi-Fi wins over cellular, and cellular over wired, when a path reports several; a path
    // reporting none gives unknown.
    ConnectionType type = ConnectionType::unknown;
    if (path.usesWifi)
        type = ConnectionType::wifi;
    else if (path.usesCellular)
        type = ConnectionType::cellular;
    else if (path.usesWiredEthernet)
        type = ConnectionType::wiredEthernet;

    // The initial state is connected, so a first update that is also connected neither signals nor
    // refreshes; a first disconnected one only logs.
    if (m_isConnected != path.satisfied) {
        m_isConnected = path.satisfied;
        Q_EMIT isConnectedChanged(m_isConnected);
    }
    if (m_connectionType != type) {
        m_connectionType = type;
        Q_EMIT connectionTypeChanged(type);
    }
    // Only a change in connectedness logs or refreshes; switching interface while connected does
    // neither.
    if (m_isConnected == wasConnected)
        return;
    const Logger &log = Log::category(u"network");
    if (m_isConnected) {
        log.info("Network connected via %s", connectionTypeName(m_connectionType));
        log.info("Network reconnected, scheduling refresh in 3s");
        // Not awaited, and each reconnect starts another task, so two reconnects within 3 s run
        // the refresh twice.
        refreshAfterReconnect();
    } else {
        log.error("Network disconnected");
    }
}

QCoro::Task<void> NetworkMonitor::refreshAfterReconnect() {
    // Local copies keep the token and the clock alive across the suspension, independent of the
    // monitor.
    const CancellationPtr lifetime = m_lifetime;
    const std::shared_ptr<Clock> clock = m_clock;
    try {
        // Any exception from the wait, cancellation included, is swallowed; the token check below
        // decides what happens.
        co_await clock->sleep(3.0, lifetime);
    } catch (...) {
    }
    // Alive while the lifetime is not cancelled; the refresh may have been handed over meanwhile.
    if (lifetime->isCancelled() || !m_reconnectRefresh)
        co_return;
    // Copied so the call keeps its own function object even if setReconnectRefresh replaces the
    // member while it runs.
    const auto refresh = m_reconnectRefresh;
    co_await refresh();
}

} // namespace quorril
