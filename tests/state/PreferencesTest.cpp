/*
 * Tests Preferences, a QSettings-backed store of user settings in an INI file. The tests cover
 * defaults, persistence across instances, reload of changes made by another writer, failed writes,
 * and how odd stored values are clamped or replaced by defaults. They also cover the key table,
 * the enum-like settings read from text, the change notifier, and parseExcludedLabels. Each test
 * gets its own file in a temporary folder through freshPath, so no test sees another's values.
 * storeWithLines writes raw INI text before opening a store, so reading is tested on hand-written
 * values rather than ones Preferences wrote itself.
 */
#include "state/Preferences.h"

#include "CaptureLogSink.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;

class PreferencesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString freshPath() const {
        // The counter is static, so it is shared by every call for the whole run and each call
        // gets a new name, prefs-1.conf, prefs-2.conf and so on.
        static int n = 0;
        return m_dir.filePath(QStringLiteral("prefs-%1.conf").arg(++n));
    }

    /// A store whose file holds exactly these INI lines under [General].
    Preferences storeWithLines(const QByteArray &lines) {
        const QString path = freshPath();
        QFile f(path);
        // Without the file, every check that follows would test defaults instead of the written
        // lines, so the run stops here.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write test settings");
        // QSettings keeps top-level keys of an INI file under [General], so the keys must sit
        // there to be read as plain names such as refreshInterval.
        f.write("[General]\n" + lines + "\n");
        f.close();
        return Preferences(path);
    }

private Q_SLOTS:
    void standardLocationFollowsXdgConfigHome() {
        // The expected path is built from XDG_CONFIG_HOME as the test environment sets it, with
        // quorril/quorril.conf appended.
        QCOMPARE(Preferences::standardFilePath(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/quorril/quorril.conf"));
    }

    void freshInstallationReadsDefaults() {
        const Preferences prefs(freshPath());
        QCOMPARE(prefs.refreshInterval(), 600.0);
        QCOMPARE(prefs.sortNewestFirst(), true);
        QCOMPARE(prefs.filterDrafts(), false);
        QCOMPARE(prefs.groupByRepo(), false);
        QCOMPARE(prefs.excludedLabels(), QString());
        QCOMPARE(prefs.isDemoMode(), false);
        QCOMPARE(prefs.hasCompletedOnboarding(), false);
        QCOMPARE(prefs.notifyNewReviews(), true);
        // An empty file has no providerAccounts entry, so bytes returns no value at all rather
        // than an empty array.
        QVERIFY(!prefs.bytes(QLatin1String(PreferenceKeys::providerAccounts)).has_value());
    }

    void valuesSurviveAnotherInstance() {
        const QString path = freshPath();
        {
            Preferences prefs(path);
            prefs.setDemoMode(true);
            prefs.setRefreshInterval(300);
            prefs.setSortNewestFirst(false);
            prefs.setFilterDrafts(true);
            prefs.setGroupByRepo(true);
            prefs.setExcludedLabels(QStringLiteral("bug, wontfix"));
            prefs.setHasCompletedOnboarding(true);
            prefs.setNotifyNewReviews(false);
            prefs.setExcludedRepositories(QStringLiteral("acme/docs, sandbox/*"));
            prefs.setHideBots(true);
            prefs.setTeamRequests(TeamRequests::apart);
            prefs.setSortWaitingLongestFirst(true);
            // The explicit length keeps all bytes, including the NULs and 0xff, which would be
            // lost if the literal were read as a C string.
            prefs.setBytes(QStringLiteral("providerAccounts"),
                           QByteArray("[{\"a\":1}]\x00\xff", 12));
        }
        const Preferences reread(path);
        QCOMPARE(reread.isDemoMode(), true);
        QCOMPARE(reread.refreshInterval(), 300.0);
        QCOMPARE(reread.sortNewestFirst(), false);
        QCOMPARE(reread.filterDrafts(), true);
        QCOMPARE(reread.groupByRepo(), true);
        QCOMPARE(reread.excludedLabels(), QStringLiteral("bug, wontfix"));
        QCOMPARE(reread.hasCompletedOnboarding(), true);
        QCOMPARE(reread.notifyNewReviews(), false);
        // Stored as the labels are: QSettings reads the comma back as a list.
        QCOMPARE(reread.excludedRepositories(), QStringLiteral("acme/docs, sandbox/*"));
        QCOMPARE(reread.hideBots(), true);
        QCOMPARE(reread.teamRequests(), TeamRequests::apart);
        QCOMPARE(reread.sortWaitingLongestFirst(), true);
        QCOMPARE(reread.bytes(QStringLiteral("providerAccounts")),
                 std::optional(QByteArray("[{\"a\":1}]\x00\xff", 12)));
    }

    void anotherProcessWriteIsSeenAfterReload() {
        const QString path = freshPath();
        Preferences reader(path);
        // An own write comes first, so the reload below must tell the other writer's keys apart
        // from a key this instance just wrote.
        QVERIFY(reader.setGroupByRepo(true));
        QCOMPARE(reader.filterDrafts(), false);
        // Written the way QSettings in another process writes: a new file renamed over the old.
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nfilterDrafts=true\ngroupByRepo=true\nrefreshInterval=120\n");
        QVERIFY(file.commit());
        // Before reload the instance still answers from what it last read, not from the replaced
        // file.
        QCOMPARE(reader.filterDrafts(), false);
        // Only keys whose value differs are returned. groupByRepo was already true here, so it is
        // not listed, and the keys come back in table order.
        QCOMPARE(reader.reload(), (QStringList{"filterDrafts", "refreshInterval"}));
        QCOMPARE(reader.filterDrafts(), true);
        QCOMPARE(reader.refreshInterval(), 120.0);
        // A second reload with no new writes reports nothing.
        QCOMPARE(reader.reload(), QStringList());
    }

    void ownWritesAreNotChanges() {
        Preferences prefs(freshPath());
        QVERIFY(prefs.setExcludedLabels(QStringLiteral("bug")));
        QVERIFY(prefs.setBytes(QStringLiteral("providerAccounts"), "[]"));
        QVERIFY(prefs.setDemoMode(true));
        // Values this instance wrote itself are already known to it, so reload finds no
        // difference.
        QCOMPARE(prefs.reload(), QStringList());
    }

    void failedWriteIsReportedAndNotKept() {
        // A regular file where the settings folder should be: even root cannot write there.
        const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString path = blocker + QStringLiteral("/quorril.conf");
        // Captures log output for the rest of the test, so the error lines can be counted below.
        test::ScopedLogCapture log;
        Preferences prefs(path);
        // The setter returns false on failure and the value is not kept in memory either, so the
        // getter still gives the default.
        QVERIFY(!prefs.setFilterDrafts(true));
        QCOMPARE(prefs.filterDrafts(), false);
        QVERIFY(!prefs.setBytes(QStringLiteral("providerAccounts"), "[]"));
        QVERIFY(!prefs.bytes(QStringLiteral("providerAccounts")));
        const QString message = QStringLiteral("Could not save settings: cannot write ") + path;
        QCOMPARE(prefs.writeFailureMessage(), message);
        // Each failed write logs the same message once under the "error" category, and there are
        // two failed writes.
        QCOMPARE(log->texts(QStringLiteral("error"), LogLevel::Error),
                 (QStringList{message, message}));
    }

    void outOfBoundsIntervalIsLoggedOnce() {
        test::ScopedLogCapture log;
        // 1e20 is far above the one-day ceiling of 86400 seconds, so it is read as 86400.
        const Preferences prefs = storeWithLines("refreshInterval=1e20");
        QCOMPARE(prefs.refreshInterval(), 86400.0);
        QCOMPARE(prefs.refreshInterval(), 86400.0);
        // The interval is read twice, but the out-of-range value produces only one Info line.
        QCOMPARE(log->texts(QStringLiteral("refresh"), LogLevel::Info).size(), 1);
    }

    void oddStoredValues_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<double>("interval");
        QTest::addColumn<bool>("newestFirst");
        QTest::addColumn<bool>("drafts");
        // Zero, negative, unparsable and infinite intervals fall back to the 600-second default.
        // Finite values above a day are cut to 86400, values from 60 to a day are kept as they
        // are, and positive values under a minute are raised to 60.
        QTest::newRow("zero interval reads 600")
            << QByteArray("refreshInterval=0") << 600.0 << true << false;
        QTest::newRow("negative interval reads 600")
            << QByteArray("refreshInterval=-30") << 600.0 << true << false;
        QTest::newRow("text interval reads 600")
            << QByteArray("refreshInterval=often") << 600.0 << true << false;
        QTest::newRow("fractional interval within bounds stays")
            << QByteArray("refreshInterval=90.5") << 90.5 << true << false;
        QTest::newRow("a day is the longest interval")
            << QByteArray("refreshInterval=86400") << 86400.0 << true << false;
        QTest::newRow("1e20 interval reads a day")
            << QByteArray("refreshInterval=1e20") << 86400.0 << true << false;
        QTest::newRow("a thousandth of a second reads a minute")
            << QByteArray("refreshInterval=0.001") << 60.0 << true << false;
        QTest::newRow("infinite interval reads 600")
            << QByteArray("refreshInterval=inf") << 600.0 << true << false;
        QTest::newRow("sort stored as other text reads newest first")
            << QByteArray("sortNewestFirst=sometimes") << 600.0 << true << false;
        // sortNewestFirst accepts only the texts true and false, so "0" falls back to its default
        // of true. filterDrafts accepts "1" as true, and other text reads false.
        QTest::newRow("sort stored as 0 is not a Boolean")
            << QByteArray("sortNewestFirst=0") << 600.0 << true << false;
        QTest::newRow("sort stored false reads oldest first")
            << QByteArray("sortNewestFirst=false") << 600.0 << false << false;
        QTest::newRow("drafts stored as text true")
            << QByteArray("filterDrafts=true") << 600.0 << true << true;
        QTest::newRow("drafts stored as 1")
            << QByteArray("filterDrafts=1") << 600.0 << true << true;
        QTest::newRow("drafts stored as odd text reads false")
            << QByteArray("filterDrafts=yes please") << 600.0 << true << false;
    }
    void oddStoredValues() {
        QFETCH(QByteArray, lines);
        QFETCH(double, interval);
        QFETCH(bool, newestFirst);
        QFETCH(bool, drafts);
        const Preferences prefs = storeWithLines(lines);
        QCOMPARE(prefs.refreshInterval(), interval);
        QCOMPARE(prefs.sortNewestFirst(), newestFirst);
        QCOMPARE(prefs.filterDrafts(), drafts);
    }

    void tableCoversEveryKey() {
        QStringList names;
        for (const PreferenceKey &k : preferenceKeys())
            names << QLatin1String(k.key);
        QCOMPARE(names,
                 (QStringList{"isDemoMode", "refreshInterval", "sortNewestFirst", "filterDrafts",
                              "groupByRepo", "excludedLabels", "hasCompletedOnboarding",
                              "providerAccounts", "notifyNewReviews", "trayIconStyle",
                              "excludedRepositories", "hideBots", "teamRequests",
                              "sortWaitingLongestFirst", "menuEntryLimit"}));
        // Lookup is case-sensitive: the lowercase spelling finds nothing.
        QVERIFY(!findPreferenceKey(QStringLiteral("refreshinterval")));
        const Preferences prefs(freshPath());
        // value returns the default as a QVariant when the file has no entry for the key.
        QCOMPARE(prefs.value(*findPreferenceKey(QStringLiteral("sortNewestFirst"))),
                 QVariant(true));
        QCOMPARE(prefs.value(*findPreferenceKey(QStringLiteral("refreshInterval"))),
                 QVariant(600.0));
    }

    void menuEntryLimitIsHeldWithinItsBounds_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("limit");
        // The limit defaults to 10 and is held between 3 and 50. A fractional value is rounded
        // (12.6 gives 13), and text or infinity falls back to 10.
        QTest::newRow("absent reads ten") << QByteArray() << 10;
        QTest::newRow("a stored limit within bounds stays")
            << QByteArray("menuEntryLimit=25") << 25;
        QTest::newRow("text reads ten") << QByteArray("menuEntryLimit=many") << 10;
        QTest::newRow("under three reads three") << QByteArray("menuEntryLimit=0") << 3;
        QTest::newRow("over fifty reads fifty") << QByteArray("menuEntryLimit=500") << 50;
        QTest::newRow("a fraction rounds") << QByteArray("menuEntryLimit=12.6") << 13;
        QTest::newRow("infinity reads ten") << QByteArray("menuEntryLimit=inf") << 10;
    }
    void menuEntryLimitIsHeldWithinItsBounds() {
        QFETCH(QByteArray, lines);
        QFETCH(int, limit);
        QCOMPARE(storeWithLines(lines).menuEntryLimit(), limit);
    }

    void trayIconStyleReadsOnlyItsThreeTexts_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("reads");
        QTest::newRow("absent is auto") << QByteArray() << "auto";
        QTest::newRow("light") << QByteArray("trayIconStyle=light") << "light";
        QTest::newRow("dark") << QByteArray("trayIconStyle=dark") << "dark";
        // Matching is case-sensitive. A stored list such as "light, dark", which QSettings reads
        // back as a list because of the comma, is not one of the texts and reads as auto.
        QTest::newRow("another case is not a style") << QByteArray("trayIconStyle=Dark") << "auto";
        QTest::newRow("an unknown text is auto") << QByteArray("trayIconStyle=purple") << "auto";
        QTest::newRow("a number is auto") << QByteArray("trayIconStyle=1") << "auto";
        QTest::newRow("a list is auto") << QByteArray("trayIconStyle=light, dark") << "auto";
    }
    void trayIconStyleReadsOnlyItsThreeTexts() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, reads);
        const Preferences prefs = storeWithLines(lines);
        QCOMPARE(trayIconStyleText(prefs.trayIconStyle()), reads);
        // The generic value call gives the same text as trayIconStyleText of the typed getter.
        QCOMPARE(prefs.value(*findPreferenceKey(QStringLiteral("trayIconStyle"))), QVariant(reads));
    }

    void teamRequestsReadsOnlyItsThreeTexts_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("reads");
        QTest::newRow("absent is show") << QByteArray() << "show";
        QTest::newRow("apart") << QByteArray("teamRequests=apart") << "apart";
        QTest::newRow("hide") << QByteArray("teamRequests=hide") << "hide";
        // Only the exact lowercase texts apart and hide are accepted. Anything else, including a
        // Boolean text, reads as the default show.
        QTest::newRow("another case is show") << QByteArray("teamRequests=Hide") << "show";
        QTest::newRow("a Boolean is show") << QByteArray("teamRequests=true") << "show";
    }
    void teamRequestsReadsOnlyItsThreeTexts() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, reads);
        const Preferences prefs = storeWithLines(lines);
        QCOMPARE(teamRequestsText(prefs.teamRequests()), reads);
        QCOMPARE(prefs.value(*findPreferenceKey(QStringLiteral("teamRequests"))), QVariant(reads));
    }

    void trayIconStyleSurvivesAnotherInstance() {
        const QString path = freshPath();
        // Each Preferences here is a temporary, so the read on the next line comes from a fresh
        // instance opening the file.
        QVERIFY(Preferences(path).setTrayIconStyle(TrayIconStyle::light));
        QCOMPARE(Preferences(path).trayIconStyle(), TrayIconStyle::light);
        const auto key = findPreferenceKey(QStringLiteral("trayIconStyle"));
        // choices lists the accepted texts in this order, auto first as the default.
        QCOMPARE(key->choices, (QStringList{"auto", "light", "dark"}));
    }

    void notifierTellsOwnWritesAndOtherProcessesChanges() {
        const QString path = freshPath();
        Preferences prefs(path);
        QSignalSpy changed(&prefs.notifier(), &PreferencesNotifier::changed);
        QVERIFY(prefs.setTrayIconStyle(TrayIconStyle::dark));
        // Writing the value it already has changes nothing.
        QVERIFY(prefs.setTrayIconStyle(TrayIconStyle::dark));
        QVERIFY(prefs.setGroupByRepo(true));
        QCOMPARE(changed.size(), 2);
        // Each signal carries the list of changed keys, one per write here.
        QCOMPARE(changed.at(0).at(0).toStringList(), QStringList{"trayIconStyle"});
        QCOMPARE(changed.at(1).at(0).toStringList(), QStringList{"groupByRepo"});

        // A second instance writes the file, and this instance only notices on reload, which emits
        // the same key list it returns.
        QVERIFY(Preferences(path).setTrayIconStyle(TrayIconStyle::light));
        QCOMPARE(prefs.reload(), QStringList{"trayIconStyle"});
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(2).at(0).toStringList(), QStringList{"trayIconStyle"});
        // An empty reload returns nothing and emits no signal, so the count stays at 3.
        QCOMPARE(prefs.reload(), QStringList());
        QCOMPARE(changed.size(), 3);
    }

    void parseExcludedLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("labels");
        // Pieces are split at commas and trimmed of spaces, tabs, no-break and ideographic spaces,
        // but not newlines. Empty pieces are dropped, while case, duplicates and inner spaces are
        // kept.
        QTest::newRow("blanks and an empty piece")
            << " bug ,wontfix,, dependencies " << QStringList{"bug", "wontfix", "dependencies"};
        QTest::newRow("only commas and blanks") << " , ,\t," << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("case and duplicates stay") << "Bug,bug" << QStringList{"Bug", "bug"};
        QTest::newRow("no-break space and tab are trimmed")
            << QString::fromUtf8("\u00a0ui\t,\u3000docs") << QStringList{"ui", "docs"};
        QTest::newRow("newlines are not trimmed") << "\nbug\n" << QStringList{"\nbug\n"};
        QTest::newRow("inner spaces stay") << "needs review" << QStringList{"needs review"};
    }
    void parseExcludedLabels() {
        QFETCH(QString, text);
        QFETCH(QStringList, labels);
        QCOMPARE(quorril::parseExcludedLabels(text), labels);
    }
};

// Runs the test object without a GUI application. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
