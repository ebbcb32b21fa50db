#pragma once

#include <QObject>

#include <memory>

namespace quorril {

/// One network path as the system reports it.
struct NetworkPath {
    bool satisfied = true;
    bool usesWifi = false;
    bool usesCellular = false;
    bool usesWiredEthernet = false;

    bool operator==(const NetworkPath &) const = default;
};

/// Delivers the system's network paths on the main thread, in order.
class PathSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// Starts delivering; the first path follows soon after.
    virtual void start() = 0;

Q_SIGNALS:
    void pathUpdated(const quorril::NetworkPath &path);
};

/// Paths from QNetworkInformation: disconnected is unsatisfied, every other reachability is
/// satisfied; the transport medium names the interface. Without a backend: one satisfied path.
std::unique_ptr<PathSource> createSystemPathSource();

} // namespace quorril
