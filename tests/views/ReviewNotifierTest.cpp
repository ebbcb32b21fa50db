// Notifications of new review requests, against a notification server that the test serves
// itself on a private session bus.
#include "views/notifications/ReviewNotifier.h"
#include "CaptureLogSink.h"
#include "FakeNotificationServer.h"
#include "platform/NotificationBus.h"
#include "views/notifications/ReviewNotificationContent.h"

#include <QColor>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

PullRequest pr(int number, const QString &title = {}) {
    return PullRequest(
        PullRequest::Fields{QStringLiteral("PR_%1").arg(number),
                            number,
                            title.isEmpty() ? QStringLiteral("Change %1").arg(number) : title,
                            QStringLiteral("https://git.example.org/team/web/pull/%1").arg(number),
                            QStringLiteral("open"),
                            false,
                            User{QStringLiteral("octocat")},
                            QStringLiteral("2026-03-01T10:00:00Z"),
                            QStringLiteral("2026-03-01T10:00:00Z"),
                            {}});
}

QList<PullRequest> prs(int count) {
    QList<PullRequest> out;
    for (int n = 1; n <= count; ++n)
        out << pr(n);
    // Each call returns a new list in number order, so every test gets fresh requests; a count of
    // zero or less gives an empty list.
    return out;
}

// The full set a server can report here; the other tests pass subsets that drop "actions" or
// "body-markup" to see what the notifier leaves out for them.
const QStringList kAllCapabilities{"actions", "body", "body-markup"};

} // namespace

// Every notifier is built on the session bus, where each test starts its own notification server;
// m_opened collects the URLs the notifier asked to open, in the order asked.
class ReviewNotifierTest : public QObject {
    Q_OBJECT

    QList<QUrl> m_opened;

    // The open callback only records the URL, so a test can check which request an action opened
    // without starting anything outside the process.
    std::unique_ptr<ReviewNotifier> makeNotifier() {
        return std::make_unique<ReviewNotifier>(QDBusConnection::sessionBus(),
                                                [this](const QUrl &url) { m_opened << url; });
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so URLs opened by one test never count
    // in the next.
    void init() { m_opened.clear(); }

    // Up to three requests give one notification each, and four or more give one summary that
    // lists at most five titles and then an "and N more" line. With seven requests, five titles
    // are listed and the rest line says 7 - 5 = 2. The long title keeps its first 35 characters,
    // up to "la", and then an ellipsis.
    void contents_data() {
        QTest::addColumn<QList<PullRequest>>("requests");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QStringList>("summaries");
        QTest::addColumn<QStringList>("bodies");
        QTest::addColumn<bool>("actions");

        QTest::newRow("three new requests make three notifications")
            << prs(3) << kAllCapabilities << QStringList{"Change 1", "Change 2", "Change 3"}
            << QStringList{"team/web #1 \u00B7 by octocat", "team/web #2 \u00B7 by octocat",
                           "team/web #3 \u00B7 by octocat"}
            << true;
        QTest::newRow("four make one summary listing all four")
            << prs(4) << kAllCapabilities << QStringList{"4 new review requests"}
            << QStringList{"Change 1\nChange 2\nChange 3\nChange 4"} << true;
        QTest::newRow("five are listed without a rest line")
            << prs(5) << kAllCapabilities << QStringList{"5 new review requests"}
            << QStringList{"Change 1\nChange 2\nChange 3\nChange 4\nChange 5"} << true;
        QTest::newRow("seven list five and the two more")
            << prs(7) << kAllCapabilities << QStringList{"7 new review requests"}
            << QStringList{"Change 1\nChange 2\nChange 3\nChange 4\nChange 5\nand 2 more"} << true;
        QTest::newRow("a long title is cut as the menu entry cuts it")
            << QList<PullRequest>{pr(1, "Make the login page remember the last used account")}
            << kAllCapabilities << QStringList{"Make the login page remember the la\u2026"}
            << QStringList{"team/web #1 \u00B7 by octocat"} << true;
        QTest::newRow("a server without actions gets none")
            << prs(1) << QStringList{"body"} << QStringList{"Change 1"}
            << QStringList{"team/web #1 \u00B7 by octocat"} << false;
    }
    // Calls the content builder directly, with no bus involved. The order of summaries and bodies
    // must match the row's order. Every content has to agree with the row's action flag.
    void contents() {
        QFETCH(QList<PullRequest>, requests);
        QFETCH(QStringList, capabilities);
        QFETCH(QStringList, summaries);
        QFETCH(QStringList, bodies);
        QFETCH(bool, actions);
        QStringList gotSummaries, gotBodies;
        for (const ReviewNotificationContent &c :
             reviewNotificationContents(requests, capabilities)) {
            gotSummaries << c.summary;
            gotBodies << c.body;
            QCOMPARE(c.hasDefaultAction, actions);
        }
        QCOMPARE(gotSummaries, summaries);
        QCOMPARE(gotBodies, bodies);
    }

    // Checks every argument of the single Notify call. A replaces id of 0 asks the server for a
    // new notification, and an expire timeout of -1 leaves the duration to the server. The urgency
    // hint must travel as a byte (1 is normal urgency), so its type is compared as well as its
    // value.
    void oneRequestIsSentWithExactArguments() {
        FakeNotificationServer server(kAllCapabilities);
        QVERIFY(server.start());
        auto notifier = makeNotifier();
        ScopedLogCapture log;
        notifier->notify({pr(42, "Fix <login> & logout")});
        // The call reaches the server over the bus asynchronously; QTRY_COMPARE keeps the event
        // loop running until it arrives or the wait times out.
        QTRY_COMPARE(server.calls.size(), 1);
        const NotifyCall &call = server.calls.first();
        QCOMPARE(call.appName, QStringLiteral("Quorril"));
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.appIcon, QStringLiteral("org.quorril.Quorril"));
        // The summary is plain text by the protocol: never escaped.
        QCOMPARE(call.summary, QStringLiteral("Fix <login> & logout"));
        QCOMPARE(call.body, QStringLiteral("team/web #42 \u00B7 by octocat"));
        QCOMPARE(call.actions, (QStringList{"default", "Open"}));
        // The hint map's keys come back sorted, so this pins the exact set of three hints with
        // nothing extra.
        QCOMPARE(call.hints.keys(), (QStringList{"desktop-entry", "image-data", "urgency"}));
        QCOMPARE(call.hints.value("desktop-entry"),
                 QVariant(QStringLiteral("org.quorril.Quorril")));
        QCOMPARE(call.hints.value("urgency").typeId(), int(QMetaType::UChar));
        QCOMPARE(call.hints.value("urgency").value<uchar>(), uchar(1));
        QCOMPARE(call.expireTimeout, -1);
        QTRY_COMPARE(log->texts("app", LogLevel::Info),
                     QStringList{"Sent notification for 1 new review request(s)"});
        // No log record may hold a request's URL, whatever its level or category.
        for (const LogRecord &r : log->records)
            QVERIFY2(!r.text.contains(u"https://"), qPrintable(r.text));
    }

    // Both a single notification and a four-request summary must carry the image-data hint. Its
    // signature is width, height, row stride, alpha flag, bits per sample, channel count and the
    // pixel bytes.
    void everyNotificationCarriesTheIconAsPixels() {
        FakeNotificationServer server({"actions", "body"});
        QVERIFY(server.start());
        auto notifier = makeNotifier();
        notifier->notify(prs(1));
        notifier->notify(prs(4));
        QTRY_COMPARE(server.calls.size(), 2);
        // std::as_const keeps the range-for from detaching the Qt list.
        for (const NotifyCall &call : std::as_const(server.calls)) {
            const QDBusArgument hint = call.hints.value("image-data").value<QDBusArgument>();
            QCOMPARE(hint.currentSignature(), QStringLiteral("(iiibiiay)"));
            int width = 0, height = 0, rowStride = 0, bitsPerSample = 0, channels = 0;
            bool hasAlpha = false;
            QByteArray pixels;
            hint.beginStructure();
            hint >> width >> height >> rowStride >> hasAlpha >> bitsPerSample >> channels >> pixels;
            hint.endStructure();
            QCOMPARE(width, 48);
            QCOMPARE(height, 48);
            QVERIFY(hasAlpha);
            QCOMPARE(bitsPerSample, 8);
            QCOMPARE(channels, 4);
            QVERIFY(rowStride >= width * channels);
            // What a server builds from the hint: the rows, and the last without its padding.
            QCOMPARE(pixels.size(), rowStride * (height - 1) + width * channels);
            // QImage wraps the received bytes without copying them; pixels stays alive until the
            // end of the loop body, which is as long as the image.
            const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), width, height,
                               rowStride, QImage::Format_RGBA8888);
            int opaque = 0;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
            }
            // The icon's tile, in its colours and channel order, with clear rounded corners.
            QVERIFY2(opaque > width * height / 2, qPrintable(QString::number(opaque)));
            // The top-left pixel falls in a rounded corner, so it must be fully clear; pixel (24,
            // 7) lies on the tile's upper part and must be opaque and mostly blue, which would
            // fail if the red and blue channels were swapped.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            const QRgb tile = image.pixel(24, 7);
            QCOMPARE(qAlpha(tile), 255);
            QVERIFY2(qBlue(tile) > 200 && qRed(tile) < 100, qPrintable(QColor(tile).name()));
        }
    }

    // The same four requests go to servers with three capability sets. The first title holds
    // markup characters, and only a server that reads markup gets them as entities. rest holds the
    // titles of requests 2 to 4 that follow the first line.
    void serverCapabilitiesShapeWhatIsSent_data() {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("actions");
        const QString rest = QStringLiteral("\nChange 2\nChange 3\nChange 4");
        QTest::newRow("a server that reads markup gets the titles escaped")
            << kAllCapabilities
            << "&lt;b&gt;Bold&lt;/b&gt; &amp; &lt;a href=x&gt;link&lt;/a&gt;" + rest
            << QStringList{"default", "Open"};
        QTest::newRow("a plain-text server gets the titles as they are")
            << QStringList{"actions", "body"} << "<b>Bold</b> & <a href=x>link</a>" + rest
            << QStringList{"default", "Open"};
        QTest::newRow("a server without actions is offered none")
            << QStringList{"body", "body-markup"}
            << "&lt;b&gt;Bold&lt;/b&gt; &amp; &lt;a href=x&gt;link&lt;/a&gt;" + rest
            << QStringList{};
    }
    // Four requests always make one summary, so only its body and actions differ between rows.
    void serverCapabilitiesShapeWhatIsSent() {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, body);
        QFETCH(QStringList, actions);
        FakeNotificationServer server(capabilities);
        QVERIFY(server.start());
        auto notifier = makeNotifier();
        notifier->notify(
            {pr(1, QStringLiteral("<b>Bold</b> & <a href=x>link</a>")), pr(2), pr(3), pr(4)});
        QTRY_COMPARE(server.calls.size(), 1);
        QCOMPARE(server.calls[0].summary, QStringLiteral("4 new review requests"));
        QCOMPARE(server.calls[0].body, body);
        QCOMPARE(server.calls[0].actions, actions);
    }

    // Covers when a summary replaces the previous one, and when it starts a new notification.
    void manyRequestsAreOneSummaryThatALaterBurstReplaces() {
        FakeNotificationServer server({"actions", "body"});
        QVERIFY(server.start());
        auto notifier = makeNotifier();
        ScopedLogCapture log;
        notifier->notify(prs(6));
        QTRY_COMPARE(server.calls.size(), 1);
        QCOMPARE(server.calls[0].summary, QStringLiteral("6 new review requests"));
        QCOMPARE(server.calls[0].body,
                 QStringLiteral("Change 1\nChange 2\nChange 3\nChange 4\nChange 5\nand 1 more"));
        QCOMPARE(server.calls[0].actions, (QStringList{"default", "Open"}));
        QCOMPARE(server.calls[0].replacesId, 0u);
        QTRY_COMPARE(log->texts("app", LogLevel::Info),
                     QStringList{"Sent notification for 6 new review request(s)"});
        // The test takes the server's ids to count up from 1 in call order, so the first summary
        // has id 1.
        const uint first = 1;

        // A second burst while the first summary is still open reuses its id and replaces it
        // rather than stacking a second summary.
        notifier->notify(prs(4));
        QTRY_COMPARE(server.calls.size(), 2);
        QCOMPARE(server.calls[1].replacesId, first);
        QCOMPARE(server.calls[1].summary, QStringLiteral("4 new review requests"));

        // Single notifications never replace the summary.
        notifier->notify(prs(2));
        QTRY_COMPARE(server.calls.size(), 4);
        QCOMPARE(server.calls[2].replacesId, 0u);
        QCOMPARE(server.calls[3].replacesId, 0u);

        // Once the user closed it, the next summary is a new one.
        QSignalSpy closed(notifier->findChild<NotificationBus *>(),
                          &NotificationBus::notificationClosed);
        // The spy is created before the close, so the close signal cannot be missed; once wait()
        // returns, the bus object has seen it, and the notifier no longer holds id 1 when the next
        // summary is sent.
        server.close(first);
        QVERIFY(closed.wait());
        notifier->notify(prs(5));
        QTRY_COMPARE(server.calls.size(), 5);
        QCOMPARE(server.calls[4].replacesId, 0u);
        // Five Notify calls are answered with a single capabilities query, so the answer is kept
        // after the first request.
        QCOMPARE(server.capabilityRequests, 1);
    }

    // Actions only count when the signal comes from the server's own connection and names an id
    // the notifier sent and still holds. A single's default action opens its request, and a
    // summary's default action asks for the list window.
    void actionsActOnlyOnOurOwnNotifications() {
        FakeNotificationServer server(kAllCapabilities);
        QVERIFY(server.start());
        auto notifier = makeNotifier();
        QSignalSpy listWanted(notifier.get(), &ReviewNotifier::listWindowRequested);
        // The bus object is the notifier's child; spying on its actionInvoked shows which signals
        // got past its filtering, apart from what the notifier then does with them.
        auto *bus = notifier->findChild<NotificationBus *>();
        QSignalSpy invoked(bus, &NotificationBus::actionInvoked);
        notifier->notify({pr(7)});
        QTRY_COMPARE(server.calls.size(), 1);
        notifier->notify(prs(4));
        QTRY_COMPARE(server.calls.size(), 2);
        // Ids follow call order, as above: the single was sent first, the summary second.
        const uint single = 1;
        const uint summary = 2;

        // Another client on the bus pretends to be the server.
        QDBusConnection impostor =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
        // Same path, interface and member as the server's real signal, so only the sender tells it
        // apart.
        QDBusMessage fake = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        // The id of our single and the default action key, so the signal would open a request if
        // the sender went unchecked.
        fake << single << QStringLiteral("default");
        QVERIFY(impostor.send(fake));
        // A round trip on the impostor's connection: its signal has been routed by now.
        QVERIFY(impostor.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
        // Drops the named connection so it does not linger into later tests.
        QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));

        // Id 99 was never sent, so the bus drops it; the two signals after it name our single's
        // id.
        server.invokeAction(99, QStringLiteral("default"));
        server.invokeAction(single, QStringLiteral("other"));
        server.invokeAction(single, QStringLiteral("default"));
        // Signals from one connection arrive in order, so once the last one, "default", is seen,
        // the earlier ones from the server have arrived too.
        QTRY_VERIFY(!invoked.isEmpty() &&
                    invoked.last().at(1).toString() == QLatin1String("default"));
        // Through came only "other" and "default" of our id from the server itself.
        QCOMPARE(invoked.size(), 2);
        // Only the default action opens a URL; "other" got through the bus but opened nothing.
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://git.example.org/team/web/pull/7")}));
        QCOMPARE(listWanted.size(), 0);

        // The summary's default action opens no request and asks for the list window instead.
        server.invokeAction(summary, QStringLiteral("default"));
        QVERIFY(listWanted.wait());
        QCOMPARE(m_opened.size(), 1);

        // Closed: forgotten, a late action on it does nothing.
        QSignalSpy closed(bus, &NotificationBus::notificationClosed);
        server.close(single);
        QVERIFY(closed.wait());
        // After the close, the single's id is forgotten, so its action opens nothing. The
        // summary's action sent after it still asks for the list window; because it arrives in
        // order, waiting for it proves the earlier signal was handled.
        server.invokeAction(single, QStringLiteral("default"));
        server.invokeAction(summary, QStringLiteral("default"));
        QVERIFY(listWanted.wait());
        QCOMPARE(m_opened.size(), 1);
    }

    // Without a server, the first notify logs once and later ones stay silent, whether they hold
    // one request or many. A server that starts later is found through serverChanged, and its
    // actions reach the notifier as well.
    void noServerIsLoggedOnceUntilOneAppears() {
        ScopedLogCapture log;
        auto notifier = makeNotifier();
        auto *bus = notifier->findChild<NotificationBus *>();
        const QStringList missing{"No notification server on the session bus, not notifying"};
        notifier->notify({pr(1)});
        QTRY_COMPARE(log->texts("app", LogLevel::Info), missing);
        notifier->notify({pr(2)});
        notifier->notify(prs(5));
        // Lets any queued work from the two later notify calls run, so a second log line would
        // show up before the check.
        QCoreApplication::processEvents();
        QCOMPARE(log->texts("app", LogLevel::Info), missing);

        FakeNotificationServer server({"actions", "body"});
        QSignalSpy changed(bus, &NotificationBus::serverChanged);
        // The spy exists before the server registers, so the change signal cannot be missed.
        QVERIFY(server.start());
        QVERIFY(changed.wait());
        notifier->notify({pr(3)});
        QTRY_COMPARE(server.calls.size(), 1);
        QCOMPARE(server.calls[0].summary, QStringLiteral("Change 3"));
        // A server that came after the notifier is heard too.
        server.invokeAction(1, QStringLiteral("default"));
        // The server numbers from 1, so its first call is this single's id.
        QTRY_COMPARE(m_opened, (QList<QUrl>{QUrl("https://git.example.org/team/web/pull/3")}));
    }
};

// Creates the application object before running the test functions; the tests build QImage values
// and use the event loop for bus traffic.
QTEST_MAIN(ReviewNotifierTest)
#include "ReviewNotifierTest.moc"
