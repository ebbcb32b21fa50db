#include "CaptureLogSink.h"
#include "state/LaunchAtLoginManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

class LaunchAtLoginTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString autostartDir() const { return m_dir->filePath(QStringLiteral("autostart")); }
    LoginItemService service() const {
        return LoginItemService(autostartDir(), QCoreApplication::applicationFilePath());
    }
    void writeEntry(const QByteArray &text) {
        QDir().mkpath(autostartDir());
        QFile f(service().entryPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void statusReadsTheEntry_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("enabled");
        const QByteArray exec =
            "Exec=" + desktopExecQuoted(QCoreApplication::applicationFilePath()).toUtf8() + "\n";
        QTest::newRow("our entry is on") << "[Desktop Entry]\nType=Application\n" + exec << true;
        QTest::newRow("hidden entry is off") << "[Desktop Entry]\n" + exec + "Hidden=true\n"
                                             << false;
        QTest::newRow("switched-off entry is off")
            << "[Desktop Entry]\n" + exec + "X-GNOME-Autostart-enabled=false\n"
            << false;
        QTest::newRow("another program is off")
            << QByteArray("[Desktop Entry]\nExec=/usr/bin/true\n") << false;
        QTest::newRow("Exec outside the main group does not count")
            << "[Desktop Action x]\n" + exec << false;
    }
    void statusReadsTheEntry() {
        QFETCH(QByteArray, entry);
        QFETCH(bool, enabled);
        writeEntry(entry);
        QCOMPARE(LaunchAtLoginManager(service()).isLaunchAtLoginEnabled(), enabled);
    }

    void toggleRoundTrips() {
        ScopedLogCapture log;
        LaunchAtLoginManager manager(service());
        QVERIFY(!manager.isLaunchAtLoginEnabled());
        manager.toggleLaunchAtLogin();
        QVERIFY(manager.isLaunchAtLoginEnabled());
        QVERIFY(QFile::exists(service().entryPath()));
        manager.toggleLaunchAtLogin();
        QVERIFY(!manager.isLaunchAtLoginEnabled());
        QVERIFY(!QFile::exists(service().entryPath()));
        QCOMPARE(log->texts("app", LogLevel::Info),
                 (QStringList{"Launch at login enabled", "Launch at login disabled"}));
    }

    void switchedOffEntryIsRegisteredAgain() {
        writeEntry("[Desktop Entry]\nExec=" +
                   desktopExecQuoted(QCoreApplication::applicationFilePath()).toUtf8() +
                   "\nHidden=true\n");
        LaunchAtLoginManager manager(service());
        manager.toggleLaunchAtLogin();
        QVERIFY(manager.isLaunchAtLoginEnabled());
    }

    void failureIsLoggedAndChangesNothing() {
        ScopedLogCapture log;
        // A file where the folder should be: the entry cannot be written.
        QFile blocker(autostartDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LaunchAtLoginManager manager(service());
        manager.toggleLaunchAtLogin();
        QVERIFY(!manager.isLaunchAtLoginEnabled());
        const QStringList errors = log->texts("error", LogLevel::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().startsWith(QStringLiteral("Failed to toggle launch at login: ")));
        QVERIFY(log->texts("app", LogLevel::Info).isEmpty());
    }

    void execQuotingRoundTrips_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain path") << "/usr/bin/quorril";
        QTest::newRow("space") << "/home/a b/quorril";
        QTest::newRow("reserved characters") << "/opt/q\"u`o$r\\ril";
        QTest::newRow("percent sign") << "/opt/100%/quorril";
    }
    void execQuotingRoundTrips() {
        QFETCH(QString, program);
        QCOMPARE(desktopExecProgram(desktopExecQuoted(program)), program);
    }
};

QTEST_GUILESS_MAIN(LaunchAtLoginTest)
#include "LaunchAtLoginTest.moc"
