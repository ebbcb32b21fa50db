// The notification client against servers that the test serves itself on a private session bus,
// handing the name from one to the next.
#include "platform/NotificationBus.h"
#include "FakeNotificationServer.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

class NotificationBusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aServerReplacedDuringTheCheckIsAskedInstead() {
        FakeNotificationServer first({"body"}, QStringLiteral("first"));
        first.holdCapabilityRequests = true;
        QVERIFY(first.start());
        NotificationBus bus(QDBusConnection::sessionBus());
        QList<QStringList> readyWith;
        bus.whenReady([&](const QStringList &capabilities) { readyWith.append(capabilities); });
        QTRY_COMPARE(first.capabilityRequests, 1);

        // The name passes straight to the next server while the first keeps its answer.
        FakeNotificationServer second({"actions", "body"}, QStringLiteral("second"));
        QVERIFY(second.queueForName());
        first.stop();
        QTRY_COMPARE(readyWith, (QList<QStringList>{{"actions", "body"}}));
        QCOMPARE(second.capabilityRequests, 1);

        // The first server's late answer is of a server that is gone: it changes nothing.
        first.answerHeldCapabilityRequests();
        QTest::qWait(100);
        QStringList later;
        bus.whenReady([&](const QStringList &capabilities) { later = capabilities; });
        QCOMPARE(later, (QStringList{"actions", "body"}));
    }

    void aNewServerIsAskedForItsOwnCapabilities() {
        FakeNotificationServer first({"body"}, QStringLiteral("first"));
        QVERIFY(first.start());
        NotificationBus bus(QDBusConnection::sessionBus());
        QStringList readyWith;
        bus.whenReady([&](const QStringList &capabilities) { readyWith = capabilities; });
        QTRY_COMPARE(readyWith, QStringList{"body"});
        // Asked once per server.
        bus.whenReady([&](const QStringList &capabilities) { readyWith = capabilities; });
        QCOMPARE(first.capabilityRequests, 1);

        FakeNotificationServer second({"actions", "body"}, QStringLiteral("second"));
        QSignalSpy changed(&bus, &NotificationBus::serverChanged);
        QVERIFY(second.queueForName());
        first.stop();
        QVERIFY(changed.wait());
        bus.whenReady([&](const QStringList &capabilities) { readyWith = capabilities; });
        QTRY_COMPARE(readyWith, (QStringList{"actions", "body"}));
        QCOMPARE(second.capabilityRequests, 1);
    }
};

QTEST_GUILESS_MAIN(NotificationBusTest)
#include "NotificationBusTest.moc"
