// The tray item as a host on a private session bus works it, from a connection of its own.
#include "platform/StatusNotifierItem.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QTest>

using namespace quorril;

class StatusNotifierItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anActivationHandsOnTheHostsTokenToTheWindowsItShows_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("a click") << QStringLiteral("Activate");
        QTest::newRow("a middle click") << QStringLiteral("SecondaryActivate");
    }

    void anActivationHandsOnTheHostsTokenToTheWindowsItShows() {
        QFETCH(QString, method);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        StatusNotifierItem item(QDBusConnection::sessionBus(), QStringLiteral("org.example.Item"),
                                QStringLiteral("Item"));
        QVERIFY(item.start());
        // Qt's Wayland windows take the token from the environment when activated.
        QStringList tokensAtActivation;
        connect(&item, &StatusNotifierItem::activated, this,
                [&] { tokensAtActivation << qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); });

        QDBusConnection host =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));
        const auto call = [&](const QString &name, const QVariantList &arguments) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                item.serviceName(), QStringLiteral("/StatusNotifierItem"),
                QStringLiteral("org.kde.StatusNotifierItem"), name);
            message.setArguments(arguments);
            return host.asyncCall(message);
        };
        QDBusPendingCall token = call(QStringLiteral("ProvideXdgActivationToken"),
                                      {QStringLiteral("token-from-the-host")});
        // What matters is the token being in place when the activation comes.
        QTRY_VERIFY(token.isFinished());
        QVERIFY(!token.isError());
        QDBusPendingCall activation = call(method, {0, 0});
        QTRY_VERIFY(activation.isFinished());
        QCOMPARE(tokensAtActivation, QStringList{QStringLiteral("token-from-the-host")});
        QDBusConnection::disconnectFromBus(QStringLiteral("host"));
    }
};

QTEST_GUILESS_MAIN(StatusNotifierItemTest)
#include "StatusNotifierItemTest.moc"
