/*
 * Tests NetworkMonitor with a PathSource whose updates the test emits by hand and a VirtualClock
 * the test advances. The monitor takes ownership of the source, so each test keeps a raw pointer
 * to emit pathUpdated. It is expected to start the source when built and to report connected with
 * an unknown type until an update arrives. A reconnect after a disconnect schedules the refresh
 * callback three seconds later on the clock; the tests check the log lines, the timing, which
 * callback runs, and that a type change alone emits only connectionTypeChanged.
 */
#include "state/NetworkMonitor.h"
#include "CaptureLogSink.h"
#include "VirtualClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {
// Reports nothing by itself; it only records that the monitor started it.
class ManualPathSource : public PathSource {
public:
    void start() override { started = true; }
    bool started = false;
};
} // namespace

class NetworkMonitorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reconnectLogsAndRefreshesThreeSecondsLater() {
        ScopedLogCapture log;
        auto clock = std::make_shared<VirtualClock>();
        auto owned = std::make_unique<ManualPathSource>();
        ManualPathSource *source = owned.get();
        int refreshes = 0;
        // The refresh callback is a coroutine that counts its calls and finishes at once.
        NetworkMonitor monitor(std::move(owned), clock, [&refreshes]() -> QCoro::Task<void> {
            ++refreshes;
            co_return;
        });
        QVERIFY(source->started);
        QVERIFY(log->contains("network", LogLevel::Info, "Network monitoring started"));
        QVERIFY(monitor.isConnected());
        QCOMPARE(monitor.connectionType(), ConnectionType::unknown);

        // QTRY_VERIFY spins the event loop until the condition holds or the timeout passes, so the
        // monitor may apply the update after the emit returns.
        Q_EMIT source->pathUpdated(NetworkPath{false});
        QTRY_VERIFY(!monitor.isConnected());
        QVERIFY(log->contains("network", LogLevel::Error, "Network disconnected"));

        // With these flags the monitor must report wifi, and coming back from a disconnect must
        // log the reconnect and schedule the refresh.
        Q_EMIT source->pathUpdated(NetworkPath{true, true, false, true});
        QTRY_VERIFY(monitor.isConnected());
        QCOMPARE(monitor.connectionType(), ConnectionType::wifi);
        // mid(1) skips the "Network monitoring started" line logged when the monitor was built.
        QCOMPARE(log->texts("network", LogLevel::Info).mid(1),
                 (QStringList{"Network connected via wifi",
                              "Network reconnected, scheduling refresh in 3s"}));
        // 2.9 seconds is short of the delay, so nothing runs yet; another 0.1 seconds reaches 3.0,
        // and exactly one refresh follows.
        clock->advance(2.9);
        QCOMPARE(refreshes, 0);
        clock->advance(0.1);
        QTRY_COMPARE(refreshes, 1);
    }

    // With no callback, the first reconnect's wait runs out with nothing to call. Later, "first"
    // is set before the disconnect and "second" after the reconnect but within the wait, and only
    // "second" may run. This shows the callback is looked up when the wait ends, not when it is
    // scheduled.
    void refreshHandedOverDuringTheWaitIsTheOneRun() {
        auto clock = std::make_shared<VirtualClock>();
        auto owned = std::make_unique<ManualPathSource>();
        ManualPathSource *source = owned.get();
        NetworkMonitor monitor(std::move(owned), clock, nullptr);
        QStringList runs;
        const auto refreshOf = [&runs](const char *name) {
            // The name is recorded as soon as the callback is called, before the returned task is
            // awaited; the inner lambda only produces a task that completes at once.
            return [&runs, name]() -> QCoro::Task<void> {
                runs << QLatin1String(name);
                return [](QStringList *) -> QCoro::Task<void> { co_return; }(&runs);
            };
        };
        Q_EMIT source->pathUpdated(NetworkPath{false});
        QTRY_VERIFY(!monitor.isConnected());
        Q_EMIT source->pathUpdated(NetworkPath{true});
        QTRY_VERIFY(monitor.isConnected());
        clock->advance(3);
        QVERIFY(runs.isEmpty());

        monitor.setReconnectRefresh(refreshOf("first"));
        Q_EMIT source->pathUpdated(NetworkPath{false});
        QTRY_VERIFY(!monitor.isConnected());
        Q_EMIT source->pathUpdated(NetworkPath{true});
        QTRY_VERIFY(monitor.isConnected());
        monitor.setReconnectRefresh(refreshOf("second"));
        clock->advance(3);
        QTRY_COMPARE(runs, QStringList{"second"});
    }

    // The spies are attached after construction and the records are cleared to drop the start
    // line. Both updates keep the connection up, so the two type changes must emit only
    // connectionTypeChanged, twice, and log nothing.
    void typeChangeAloneIsQuiet() {
        ScopedLogCapture log;
        auto clock = std::make_shared<VirtualClock>();
        auto owned = std::make_unique<ManualPathSource>();
        ManualPathSource *source = owned.get();
        NetworkMonitor monitor(std::move(owned), clock, nullptr);
        QSignalSpy typeSpy(&monitor, &NetworkMonitor::connectionTypeChanged);
        QSignalSpy connectedSpy(&monitor, &NetworkMonitor::isConnectedChanged);
        log->records.clear();
        Q_EMIT source->pathUpdated(NetworkPath{true, false, false, true});
        QTRY_COMPARE(monitor.connectionType(), ConnectionType::wiredEthernet);
        Q_EMIT source->pathUpdated(NetworkPath{true, false, false, false});
        QTRY_COMPARE(monitor.connectionType(), ConnectionType::unknown);
        QCOMPARE(typeSpy.count(), 2);
        QCOMPARE(connectedSpy.count(), 0);
        QVERIFY(log->records.isEmpty());
    }
};

QTEST_GUILESS_MAIN(NetworkMonitorTest)
#include "NetworkMonitorTest.moc"
