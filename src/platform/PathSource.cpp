/*
 * Adapts QNetworkInformation to PathSource. start loads a backend that reports reachability, then
 * emits a NetworkPath after every reachability or transport-medium change, plus one right away.
 * The first report is posted through a zero-delay timer, so it arrives from the event loop rather
 * than from inside start.
 */
#include "platform/PathSource.h"

#include <QNetworkInformation>
#include <QTimer>

namespace quorril {

namespace {

class NetworkInformationPathSource : public PathSource {
public:
    void start() override {
        if (!QNetworkInformation::loadBackendByFeatures(
                QNetworkInformation::Feature::Reachability)) {
            // Without a backend, a single default path is emitted, which is satisfied with no
            // medium flags set, and nothing follows it.
            QTimer::singleShot(0, this, [this] { Q_EMIT pathUpdated(NetworkPath{}); });
            return;
        }
        QNetworkInformation *info = QNetworkInformation::instance();
        connect(info, &QNetworkInformation::reachabilityChanged, this,
                &NetworkInformationPathSource::report);
        connect(info, &QNetworkInformation::transportMediumChanged, this,
                &NetworkInformationPathSource::report);
        QTimer::singleShot(0, this, &NetworkInformationPathSource::report);
    }

private:
    void report() {
        const QNetworkInformation *info = QNetworkInformation::instance();
        NetworkPath path;
        // Only Disconnected is unsatisfied, so Unknown, Local and Site reachability all count as
        // satisfied.
        path.satisfied = info->reachability() != QNetworkInformation::Reachability::Disconnected;
        // Any medium other than these three, such as Bluetooth or Unknown, leaves all three flags
        // false.
        const auto medium = info->transportMedium();
        path.usesWifi = medium == QNetworkInformation::TransportMedium::WiFi;
        path.usesCellular = medium == QNetworkInformation::TransportMedium::Cellular;
        path.usesWiredEthernet = medium == QNetworkInformation::TransportMedium::Ethernet;
        Q_EMIT pathUpdated(path);
    }
};

} // namespace

std::unique_ptr<PathSource> createSystemPathSource() {
    return std::make_unique<NetworkInformationPathSource>();
}

} // namespace quorril
