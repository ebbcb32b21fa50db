#pragma once

#include "platform/Clock.h"
#include "platform/PathSource.h"

#include <QObject>

#include <functional>
#include <memory>

namespace quorril {

enum class ConnectionType { wifi, cellular, wiredEthernet, unknown };

QString connectionTypeName(ConnectionType type);

/// Whether the computer has a usable network path, over which kind of interface; asks for a
/// refresh 3 s after connectivity returns.
class NetworkMonitor : public QObject {
    Q_OBJECT
public:
    /// `reconnectRefresh` runs 3 s after every return of connectivity.
    NetworkMonitor(std::unique_ptr<PathSource> source, std::shared_ptr<Clock> clock,
                   std::function<QCoro::Task<void>()> reconnectRefresh, QObject *parent = nullptr);
    ~NetworkMonitor() override;

    /// The system's monitor, created on first use. It refreshes nothing until the application
    /// hands it the refresh of the state it runs.
    static NetworkMonitor &shared();
    void setReconnectRefresh(std::function<QCoro::Task<void>()> reconnectRefresh);

    bool isConnected() const { return m_isConnected; }
    ConnectionType connectionType() const { return m_connectionType; }

    void handlePathUpdate(const NetworkPath &path);

Q_SIGNALS:
    void isConnectedChanged(bool connected);
    void connectionTypeChanged(ConnectionType type);

private:
    void startMonitoring();
    QCoro::Task<void> refreshAfterReconnect();

    std::unique_ptr<PathSource> m_source;
    std::shared_ptr<Clock> m_clock;
    std::function<QCoro::Task<void>()> m_reconnectRefresh;
    CancellationPtr m_lifetime = Cancellation::create();
    bool m_isConnected = true;
    ConnectionType m_connectionType = ConnectionType::unknown;
};

} // namespace quorril
