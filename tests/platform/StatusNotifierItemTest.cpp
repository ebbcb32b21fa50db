// The tray item as a host on a private session bus works it, from a connection of its own.
#include "platform/StatusNotifierItem.h"
#include "platform/ActivationToken.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using namespace quorril;

namespace {

// A solid 16x16 colour makes each animation frame tell apart from the others by its pixel bytes
// alone.
QIcon filled(const QColor &colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

// Plays a tray host against a StatusNotifierItem on the session bus; call() sends item methods
// from a named connection, so each test chooses which peer speaks.
class StatusNotifierItemTest : public QObject {
    Q_OBJECT

    QDBusPendingCall call(const QString &host, const QString &service, const QString &name,
                          const QVariantList &arguments) {
        // Each call targets the item's service at the fixed item path and interface; which peer
        // sends it depends only on the connection chosen below.
        QDBusMessage message =
            QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                           QStringLiteral("org.kde.StatusNotifierItem"), name);
        message.setArguments(arguments);
        // A named connection is made on first use and reused after that, so "host" and "other"
        // stay two distinct peers for the item to tell apart.
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, host).asyncCall(message);
    }

private Q_SLOTS:
    // Dropping both named connections after every test function gives the next test new peers,
    // with nothing carried over.
    void cleanup() {
        QDBusConnection::disconnectFromBus(QStringLiteral("host"));
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
    }

    void anActivationHandsTheActivatingHostsTokenToOneWindow_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("tokenFrom");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a click, with the clicking host's token") << "Activate"
                                                                 << "host"
                                                                 << "token-from-host";
        QTest::newRow("a middle click, with the clicking host's token") << "SecondaryActivate"
                                                                        << "host"
                                                                        << "token-from-host";
        // The token comes from "other" but the click from "host", so the item must hand over
        // nothing.
        QTest::newRow("a token from another peer is not used") << "Activate"
                                                               << "other"
                                                               << "";
    }
    void anActivationHandsTheActivatingHostsTokenToOneWindow() {
        QFETCH(QString, method);
        QFETCH(QString, tokenFrom);
        QFETCH(QString, expected);
        // Cleared first, so the only token seen at activation is one the item supplied.
        qunsetenv("XDG_ACTIVATION_TOKEN");
        StatusNotifierItem item(QDBusConnection::sessionBus(), QStringLiteral("org.example.Item"),
                                QStringLiteral("Item"));
        QVERIFY(item.start());
        // Qt's Wayland windows take the token from the environment when activated.
        QStringList tokensAtActivation;
        connect(&item, &StatusNotifierItem::activated, this, [&] {
            activateWithToken(item.takeActivationToken(), [&] {
                tokensAtActivation << qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
            });
        });

        // The token call is sent and finished before the activation, so the token is stored by the
        // time activated fires.
        QDBusPendingCall token =
            call(tokenFrom, item.serviceName(), QStringLiteral("ProvideXdgActivationToken"),
                 {QStringLiteral("token-from-") + tokenFrom});
        QTRY_VERIFY(token.isFinished());
        QVERIFY(!token.isError());
        // The two zeros are the click's x and y coordinates.
        QDBusPendingCall activation =
            call(QStringLiteral("host"), item.serviceName(), method, {0, 0});
        QTRY_VERIFY(activation.isFinished());
        QCOMPARE(tokensAtActivation, QStringList{expected});
        // Gone once used: no browser started later inherits it, no later window reuses it.
        QVERIFY(qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN"));
        // A second activation with no new token: the take yields nothing, so the list gains an
        // empty entry.
        QDBusPendingCall again = call(QStringLiteral("host"), item.serviceName(), method, {0, 0});
        QTRY_VERIFY(again.isFinished());
        QCOMPARE(tokensAtActivation, (QStringList{expected, QString()}));
    }

    void aSpinningIconIsAnnouncedAFewTimesASecondAndItsLastFrameAlways() {
        StatusNotifierItem item(QDBusConnection::sessionBus(), QStringLiteral("org.example.Item"),
                                QStringLiteral("Item"));
        QSignalSpy announced(&item, &StatusNotifierItem::newIcon);
        const QList<QColor> frames{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        // All five frames are set back to back, without the event loop running in between.
        for (const QColor &frame : frames)
            item.setIcon(filled(frame));
        // The first change is announced at once.
        QCOMPARE(announced.size(), 1);
        // The other four frames collapse into one delayed announcement.
        QTRY_COMPARE(announced.size(), 2);
        // 400 ms with no further signal shows that no trailing repeat follows once the frames
        // stop.
        QTest::qWait(400);
        QCOMPARE(announced.size(), 2);
        // What hosts read when told is the last frame.
        const StatusNotifierPixmap &first = item.pixmaps().first();
        // Only the start of the pixel data is compared; a solid fill makes every pixel of a frame
        // the same.
        QCOMPARE(first.bytes.left(4), QByteArray::fromHex("ff00ffff"));
    }

    void theToolTipIsHeadedByTheTitle() {
        StatusNotifierItem item(QDBusConnection::sessionBus(), QStringLiteral("org.example.Item"),
                                QStringLiteral("Quorril"));
        item.setToolTip(QStringLiteral("3 pull requests awaiting review"));
        // The title is the name given to the constructor; setToolTip only fills the description.
        QCOMPARE(item.toolTip().title, QStringLiteral("Quorril"));
        QCOMPARE(item.toolTip().description, QStringLiteral("3 pull requests awaiting review"));
    }
};

QTEST_MAIN(StatusNotifierItemTest)
#include "StatusNotifierItemTest.moc"
