// Claiming the application's bus name in a private D-Bus session, inside this process.
#include "app/SingleInstance.h"
#include "app/DBusFace.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

using namespace quorril;

namespace {

// Both names come from the constants that the face and the claim code use, converted from Latin-1.
const QString kName = QString::fromLatin1(kDBusServiceName);
const QString kPath = QString::fromLatin1(kDBusObjectPath);

QDBusConnection sessionConnection(const QString &connectionName) {
    // Each named connection gets its own unique bus name, apart from m_observer. This lets the
    // observer see from outside who owns the service name.
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

    QDBusConnection m_observer = QDBusConnection::sessionBus();

    bool nameOwned() { return m_observer.interface()->isServiceRegistered(kName); }

private Q_SLOTS:
    // Runs before each test. Without a session bus, every claim below would fail for an unrelated
    // reason.
    void init() { QVERIFY2(m_observer.isConnected(), "needs a private session bus"); }

    void aClaimExportsTheFaceUnderTheName() {
        QDBusConnection bus = sessionConnection(QStringLiteral("claimant"));
        DBusFace face(bus);
        const InstanceClaimResult claim = claimSingleInstance(bus, face);
        QCOMPARE(claim.outcome, InstanceClaim::claimed);
        QCOMPARE(m_observer.interface()->serviceOwner(kName).value(), bus.baseService());
        QCOMPARE(bus.objectRegisteredAt(kPath), &face);

        // Releasing the name, unregistering the face and disconnecting leave the bus free for the
        // next test.
        QVERIFY(bus.interface()->unregisterService(kName));
        face.unregisterObject();
        QCOMPARE(bus.objectRegisteredAt(kPath), nullptr);
        QDBusConnection::disconnectFromBus(bus.name());
    }

    void aFaceThatCannotBeExportedLeavesTheNameFree() {
        // Something else already sits at the face's path on this connection.
        QDBusConnection bus = sessionConnection(QStringLiteral("occupied"));
        // The squatter takes the face's path before the claim, so exporting the face must fail.
        QObject squatter;
        QVERIFY(bus.registerObject(kPath, &squatter));
        DBusFace face(bus);

        const InstanceClaimResult claim = claimSingleInstance(bus, face);
        QCOMPARE(claim.outcome, InstanceClaim::unavailable);
        // Owning the name without the face would make every later start report a stranger.
        QVERIFY(!nameOwned());
        // A failed claim must not remove what was already registered at the path.
        QCOMPARE(bus.objectRegisteredAt(kPath), &squatter);
        QDBusConnection::disconnectFromBus(bus.name());
    }

    void aNameHeldElsewhereLeavesNothingExported() {
        // The observer holds the name first, so the claimant meets a foreign owner.
        QVERIFY(m_observer.registerService(kName));
        QDBusConnection bus = sessionConnection(QStringLiteral("latecomer"));
        DBusFace face(bus);

        const InstanceClaimResult claim = claimSingleInstance(bus, face, 200);
        QCOMPARE(claim.outcome, InstanceClaim::foreignOwner);
        // Nothing is exported when the name cannot be had.
        QCOMPARE(bus.objectRegisteredAt(kPath), nullptr);
        QVERIFY(m_observer.unregisterService(kName));
        QDBusConnection::disconnectFromBus(bus.name());
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
