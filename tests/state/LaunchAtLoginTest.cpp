/*
 * Tests the launch-at-login feature, which writes, reads and removes an autostart desktop entry.
 * init() gives each test a fresh temporary folder. autostartDir() and service() point a
 * LoginItemService at its "autostart" subfolder with the running test binary as the program, so an
 * entry written by one helper is found by another at the same entryPath(). The tests cover reading
 * the status of an existing entry, toggling through LaunchAtLoginManager and its log lines, the
 * failure when the folder cannot be made, the escaping of the Exec line, and how the entry copies
 * an installed launcher or falls back to built-in text. The last test goes through
 * forCurrentUser() and depends on the XDG folders pointing into a temporary folder.
 */
#include "CaptureLogSink.h"
#include "state/LaunchAtLoginManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

// Every test function works inside its own temporary folder, so entries and blocking files never
// leak from one test into the next.
class LaunchAtLoginTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Not created by this helper; writeEntry creates it, and toggleRoundTrips shows that
    // registering an entry is expected to create it too.
    QString autostartDir() const { return m_dir->filePath(QStringLiteral("autostart")); }
    // Built anew on each call from the same folder and program, so every copy agrees on
    // entryPath() and on what counts as our entry.
    LoginItemService service() const {
        return LoginItemService(autostartDir(), QCoreApplication::applicationFilePath());
    }
    // The folder is made first because opening the file would fail without it; a failed QVERIFY
    // here only returns from this helper, and the test then fails on its own checks.
    void writeEntry(const QByteArray &text) {
        QDir().mkpath(autostartDir());
        QFile f(service().entryPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private Q_SLOTS:
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder, so each
    // test starts without an autostart folder.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // An entry is ours only if its Exec in the [Desktop Entry] group equals the test binary quoted
    // as desktopExecQuoted writes it. Hidden=true or X-GNOME-Autostart-enabled=false turns an
    // entry of ours off, and another program's Exec, or ours inside an action group, is not ours
    // at all.
    void statusReadsTheEntry_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("enabled");
        // Quoted with the same function the written entry uses, so the match does not depend on
        // how the binary's path happens to be spelled.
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
    // The manager is built only after the file exists, so the status it reports has to come from
    // reading the entry on disk.
    void statusReadsTheEntry() {
        QFETCH(QByteArray, entry);
        QFETCH(bool, enabled);
        writeEntry(entry);
        QCOMPARE(LaunchAtLoginManager(service()).isLaunchAtLoginEnabled(), enabled);
    }

    // There is no folder at the start, so the first status must be off. Each toggle must flip both
    // the reported status and the presence of the file, and the two toggles together log exactly
    // these two Info lines under "app", in this order.
    void toggleRoundTrips() {
        // Records log output only while this object lives; texts() filters the records by category
        // and level.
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

    // A hidden entry of ours reads as off, so toggling has to turn it on, which the status check
    // confirms by reading it as enabled.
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
        // The write fails because a plain file stands at the folder's path; the status must stay
        // off, and only one Error record with the fixed prefix may appear, with no Info line
        // claiming success.
        manager.toggleLaunchAtLogin();
        QVERIFY(!manager.isLaunchAtLoginEnabled());
        const QStringList errors = log->texts("error", LogLevel::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().startsWith(QStringLiteral("Failed to toggle launch at login: ")));
        QVERIFY(log->texts("app", LogLevel::Info).isEmpty());
    }

    // The Exec line as launchers read it: quoting, then `%` doubled, then the string escapes,
    // which double every backslash once more.
    void execLineIsWrittenEscaped_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("line");
        QTest::newRow("a plain path is written as it is") << "/usr/bin/quorril"
                                                          << "Exec=/usr/bin/quorril";
        QTest::newRow("a path with a space is quoted") << "/home/a b/quorril"
                                                       << "Exec=\"/home/a b/quorril\"";
        QTest::newRow("a percent sign is doubled") << "/opt/100%/quorril"
                                                   << "Exec=/opt/100%%/quorril";
        QTest::newRow("a percent sign inside quotes is doubled too")
            << "/opt/50% off/quorril"
            << "Exec=\"/opt/50%% off/quorril\"";
        // Worked case: /opt/q"u`o$r\il is quoted as "/opt/q\"u\`o\$r\\il", then the string escape
        // doubles every backslash, giving "/opt/q\\"u\\`o\\$r\\\\il" in the file.
        QTest::newRow("quote, backtick, dollar and backslash are escaped twice")
            << "/opt/q\"u`o$r\\il"
            << "Exec=\"/opt/q\\\\\"u\\\\`o\\\\$r\\\\\\\\il\"";
    }
    // The entry is written for the row's program but read through service(), a different program;
    // this relies on the entry path depending only on the folder.
    void execLineIsWrittenEscaped() {
        QFETCH(QString, program);
        QFETCH(QString, line);
        LoginItemService(autostartDir(), program).registerItem();
        QFile written(service().entryPath());
        QVERIFY(written.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(written.readAll()).split(u'\n');
        // filter keeps every line starting with Exec=, so comparing with a one-element list also
        // proves that exactly one Exec line was written.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Exec="))), QStringList{line});
    }

    // Programs whose paths need every kind of escape are recognised as ours once written.
    void statusRecognisesTheWrittenEntry_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "quorril";
        QTest::newRow("space") << "my quorril";
        // Doubled and single percent signs in the name check that reading the entry undoes the
        // doubling exactly once.
        QTest::newRow("percent signs") << "100%%quorril%";
        QTest::newRow("quote, backtick, dollar and backslash") << "q\"u`o$r\\il";
    }
    // A real empty file is made at the program path inside the temporary folder. Its registered
    // entry must read back as enabled, while a service for the test binary sharing the same folder
    // must see the same entry as notFound, because it names another program.
    void statusRecognisesTheWrittenEntry() {
        QFETCH(QString, fileName);
        const QString program = m_dir->filePath(fileName);
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const LoginItemService ours(autostartDir(), program);
        ours.registerItem();
        QCOMPARE(ours.status(), LoginItemService::Status::enabled);
        QCOMPARE(LoginItemService(autostartDir(), QCoreApplication::applicationFilePath()).status(),
                 LoginItemService::Status::notFound);
    }

    // The model's main-group lines are copied in their order, with the \s escape left untouched,
    // while its Exec, Categories, DBusActivatable and action group are dropped. Exec for the given
    // program, Terminal=false and X-GNOME-Autostart-enabled=true are appended after them.
    void entryRepeatsTheInstalledLauncher() {
        const QString model = m_dir->filePath(QStringLiteral("model.desktop"));
        QFile file(model);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\n"
                   "Type=Application\n"
                   "Name=Quorril Nightly\n"
                   "Name[de]=Quorril Nachtbau\n"
                   "Comment=Reviews\\sfor you\n"
                   "Exec=/usr/bin/something-else --flag\n"
                   "Icon=org.quorril.Quorril.Nightly\n"
                   "Categories=Development;\n"
                   "DBusActivatable=true\n"
                   "[Desktop Action Settings]\n"
                   "Name=Settings\n");
        file.close();
        // The third argument is the installed desktop entry to copy from.
        LoginItemService(autostartDir(), QStringLiteral("/opt/quorril/bin/quorril"), model)
            .registerItem();
        QFile written(service().entryPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("[Desktop Entry]\n"
                                               "Type=Application\n"
                                               "Name=Quorril Nightly\n"
                                               "Name[de]=Quorril Nachtbau\n"
                                               "Comment=Reviews\\sfor you\n"
                                               "Icon=org.quorril.Quorril.Nightly\n"
                                               "Exec=/opt/quorril/bin/quorril\n"
                                               "Terminal=false\n"
                                               "X-GNOME-Autostart-enabled=true\n"));
    }

    // No path, a path to no file, and a file without Name all lead to the same built-in text.
    void entryFallsBackToTheBuiltInLauncher_data() {
        QTest::addColumn<QString>("model");
        QTest::newRow("no desktop entry installed") << QString();
        QTest::newRow("installed entry missing") << "/nonexistent/org.quorril.Quorril.desktop";
        QTest::newRow("installed entry without a name") << "nameless";
    }
    void entryFallsBackToTheBuiltInLauncher() {
        QFETCH(QString, model);
        // The marker row is turned into a real file in this test's temporary folder. The file is
        // closed when the block ends, before registerItem reads it.
        if (model == QLatin1String("nameless")) {
            model = m_dir->filePath(QStringLiteral("nameless.desktop"));
            QFile file(model);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The model's Icon is present, yet the expected text uses the built-in Icon, so
            // nothing is taken from a model that has no Name.
            file.write("[Desktop Entry]\nIcon=other\n");
        }
        LoginItemService(autostartDir(), QStringLiteral("/usr/bin/quorril"), model).registerItem();
        QFile written(service().entryPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The translated Comment lines are compared as exact UTF-8 bytes, so any change to the
        // built-in text or its order breaks this check.
        QCOMPARE(written.readAll(),
                 QByteArray("[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=Quorril\n"
                            "Comment=Pull requests and merge requests awaiting your review\n"
                            "Comment[de]=Pull Requests und Merge Requests, die auf Ihr Review "
                            "warten\n"
                            "Comment[es]=Solicitudes de incorporaci\xC3\xB3n de cambios y de "
                            "fusi\xC3\xB3n que esperan tu revisi\xC3\xB3n\n"
                            "Comment[fr]=Demandes de tirage et demandes de fusion qui attendent "
                            "votre revue\n"
                            "Comment[pt_BR]=Solicita\xC3\xA7\xC3\xB5" "es de pull e merge "
                            "requests aguardando sua revis\xC3\xA3o\n"
                            "Icon=org.quorril.Quorril\n"
                            "Exec=/usr/bin/quorril\n"
                            "Terminal=false\n"
                            "X-GNOME-Autostart-enabled=true\n"));
    }

    // The isolated run points XDG_DATA_HOME and XDG_CONFIG_HOME into a temporary folder.
    void currentUserEntryFollowsTheDesktopEntryInTheDataFolders() {
        // The entry is placed under the user data folder's applications subfolder with the app's
        // desktop file name. forCurrentUser() must pick up its Name and Icon, while Exec comes
        // from the running binary and not from the file's own "quorril".
        const QString applications =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/applications");
        QVERIFY(QDir().mkpath(applications));
        QFile file(applications + QStringLiteral("/org.quorril.Quorril.desktop"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nName=Quorril (local)\nIcon=quorril-local\nExec=quorril\n");
        file.close();

        const LoginItemService current = LoginItemService::forCurrentUser();
        current.registerItem();
        QFile written(current.entryPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY2(text.contains(QStringLiteral("\nName=Quorril (local)\nIcon=quorril-local\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nExec=") +
                               desktopExecQuoted(QCoreApplication::applicationFilePath()) + u'\n'),
                 qPrintable(text));
        QCOMPARE(current.status(), LoginItemService::Status::enabled);
        // Removes the entry it wrote from the current user's autostart folder, so a later run does
        // not find it.
        current.unregisterItem();
    }
};

// Runs the tests with a QCoreApplication, which applicationFilePath() needs.
QTEST_GUILESS_MAIN(LaunchAtLoginTest)
#include "LaunchAtLoginTest.moc"
