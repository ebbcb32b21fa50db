/*
 * Runs the built quorril binary as a separate process to change settings, and checks that a
 * SettingsWatcher on a shared Preferences reports each change as a list of changed key names, with
 * the new value already readable through that Preferences. A line appended by hand to the file
 * must be seen too. Writes made through the watched Preferences itself must raise no signal. The
 * default settings file is used, and it must not exist when the test starts.
 */
#include "state/SettingsWatcher.h"
#include "state/Preferences.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace quorril;

/// Another program changes the settings file while a watcher looks on.
class SettingsWatcherTest : public QObject {
    Q_OBJECT

    static void runCommandLine(const QStringList &arguments) {
        QProcess process;
        // QUORRIL_BINARY_DIR comes from the build. The command gets up to 30 seconds and must exit
        // with 0.
        process.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
    }

    // Consumes one emission at a time, waiting up to 3 seconds only if none is queued yet.
    // Returning a marker list turns a missing signal into a readable QCOMPARE mismatch instead of
    // calling takeFirst on an empty spy.
    static QStringList nextChange(QSignalSpy &spy) {
        if (spy.isEmpty() && !spy.wait(3000))
            return {QStringLiteral("(no change seen)")};
        return spy.takeFirst().at(0).toStringList();
    }

private Q_SLOTS:
    void changesByOtherProgramsAreSeenOwnWritesAreNot() {
        // The settings folder does not exist yet: the first command creates it.
        auto preferences = std::make_shared<Preferences>();
        QVERIFY(!QFile::exists(preferences->filePath()));
        SettingsWatcher watcher(preferences);
        QSignalSpy spy(&watcher, &SettingsWatcher::preferencesChanged);

        runCommandLine({"config", "groupByRepo", "true"});
        QCOMPARE(nextChange(spy), QStringList{"groupByRepo"});
        QVERIFY(preferences->groupByRepo());

        runCommandLine({"config", "refreshInterval", "300"});
        QCOMPARE(nextChange(spy), QStringList{"refreshInterval"});
        QCOMPARE(preferences->refreshInterval(), 300.0);

        // A hand edit in place, the file not replaced.
        QFile file(preferences->filePath());
        QVERIFY(file.open(QIODevice::Append));
        file.write("filterDrafts=true\n");
        file.close();
        QCOMPARE(nextChange(spy), QStringList{"filterDrafts"});
        QVERIFY(preferences->filterDrafts());

        // Both setters must report success. The 600 ms wait must then time out, proving the
        // watcher stays quiet about the Preferences' own writes.
        QVERIFY(preferences->setSortNewestFirst(false));
        QVERIFY(preferences->setExcludedLabels(QStringLiteral("bug")));
        QVERIFY(!spy.wait(600));
    }
};

QTEST_GUILESS_MAIN(SettingsWatcherTest)
#include "SettingsWatcherTest.moc"
