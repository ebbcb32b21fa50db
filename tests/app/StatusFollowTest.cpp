// `quorril status --follow` on a session bus of its own that goes away under it.
#include <QProcess>
#include <QTest>

namespace {

const QString kBinary = QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril");

} // namespace

class StatusFollowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The same check runs twice: once with --waybar, and once with no format flag at all.
    void theFollowerEndsWhenTheSessionBusGoesAway_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("waybar lines") << QStringLiteral("--waybar");
        QTest::newRow("plain lines") << QString();
    }
    // A throwaway dbus-daemon stays in the foreground (--nofork) so it can be killed, and
    // --print-address=1 prints its address on stdout. The follower is given only this bus. No tray
    // runs on it, so the follower's first line must report that Quorril is not running.
    void theFollowerEndsWhenTheSessionBusGoesAway() {
        QFETCH(QString, format);
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        QVERIFY(daemon.waitForStarted());
        QVERIFY(daemon.waitForReadyRead(10'000));
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        QVERIFY2(address.startsWith(u"unix:"), qPrintable(address));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        QProcess follower;
        follower.setProcessEnvironment(env);
        QStringList arguments{"status", "--follow"};
        if (!format.isEmpty())
            arguments << format;
        follower.start(kBinary, arguments);
        QVERIFY(follower.waitForStarted());
        // Its first line says it is connected and watching.
        QTRY_VERIFY_WITH_TIMEOUT(follower.canReadLine(), 20'000);
        QVERIFY(follower.readLine().contains("Quorril is not running"));

        // Killing the bus must make the follower end by itself. It must exit normally with code 1,
        // print one line on stderr and add nothing to stdout after the line already read.
        daemon.kill();
        QVERIFY(daemon.waitForFinished(10'000));
        QTRY_COMPARE_WITH_TIMEOUT(follower.state(), QProcess::NotRunning, 20'000);
        QCOMPARE(follower.exitStatus(), QProcess::NormalExit);
        QCOMPARE(follower.exitCode(), 1);
        QCOMPARE(follower.readAllStandardError(),
                 QByteArray("quorril: lost the connection to the session bus\n"));
        QCOMPARE(follower.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(StatusFollowTest)
#include "StatusFollowTest.moc"
