/*
 * Drives TrayAvailability from two sides: the watcher service, registered and dropped on a
 * separate connection, and the callback given at construction, which is read again on recheck().
 * availabilityChanged must fire once for each real change and carry the new value. A watcher that
 * is already present at construction must also be found. An empty bus must not take away a tray
 * that the callback reported.
 */
#include "views/TrayAvailability.h"
#include "FakeStatusNotifierWatcher.h"

#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

/// A panel on a private session bus: its StatusNotifierWatcher comes and goes while the
/// availability follows it.
class TrayAvailabilityTest : public QObject {
    Q_OBJECT

    static constexpr const char *kWatcher = "org.kde.StatusNotifierWatcher";

    /// The panel's own connection, apart from the one the application watches with.
    QDBusConnection panelBus() {
        // connectToBus returns the existing connection when the name is already in use, so
        // startPanel and stopPanel share one connection and its registrations.
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("panel"));
    }

    void startPanel(FakeStatusNotifierWatcher &watcher) {
        QDBusConnection bus = panelBus();
        QVERIFY(bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                   QDBusConnection::ExportAllContents));
        // The object is exported before the name is taken, so it is already there to answer when
        // the name appears.
        QVERIFY(bus.registerService(QLatin1String(kWatcher)));
    }

    void stopPanel() {
        QDBusConnection bus = panelBus();
        bus.unregisterService(QLatin1String(kWatcher));
        bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    }

private Q_SLOTS:
    // Runs after every test, so a registered watcher never carries over into the next test.
    void cleanup() { stopPanel(); }

    void followsAPanelThatStartsAndQuitsLater() {
        TrayAvailability availability(QDBusConnection::sessionBus(), [] { return false; });
        QSignalSpy changes(&availability, &TrayAvailability::availabilityChanged);
        QVERIFY(!availability.isAvailable());
        // Gives the initial bus query time to answer; finding no watcher leaves it unavailable,
        // which is no change and so no signal.
        QTest::qWait(50);
        QCOMPARE(changes.size(), 0);

        FakeStatusNotifierWatcher watcher;
        startPanel(watcher);
        QTRY_VERIFY(availability.isAvailable());
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toBool(), true);

        stopPanel();
        QTRY_VERIFY(!availability.isAvailable());
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.last().first().toBool(), false);
    }

    void aPanelThatIsThereFromTheStartCounts() {
        FakeStatusNotifierWatcher watcher;
        startPanel(watcher);
        TrayAvailability availability(QDBusConnection::sessionBus(), [] { return false; });
        QTRY_VERIFY(availability.isAvailable());
    }

    void anXEmbedTrayCountsWithoutAnyWatcher() {
        bool embedded = false;
        TrayAvailability availability(QDBusConnection::sessionBus(),
                                      [&embedded] { return embedded; });
        QSignalSpy changes(&availability, &TrayAvailability::availabilityChanged);
        QVERIFY(!availability.isAvailable());
        embedded = true;
        // recheck() reads the callback at once, so availability is true without going through the
        // event loop.
        availability.recheck();
        QVERIFY(availability.isAvailable());
        // The bus still has no watcher: its answer does not take the tray away.
        QTest::qWait(50);
        QVERIFY(availability.isAvailable());
        QCOMPARE(changes.size(), 1);
        embedded = false;
        availability.recheck();
        QVERIFY(!availability.isAvailable());
        QCOMPARE(changes.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TrayAvailabilityTest)
#include "TrayAvailabilityTest.moc"
