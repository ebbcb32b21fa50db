#include "state/Preferences.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;

class PreferencesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString freshPath() const {
        static int n = 0;
        return m_dir.filePath(QStringLiteral("prefs-%1.conf").arg(++n));
    }

    /// A store whose file holds exactly these INI lines under [General].
    Preferences storeWithLines(const QByteArray &lines) {
        const QString path = freshPath();
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write test settings");
        f.write("[General]\n" + lines + "\n");
        f.close();
        return Preferences(path);
    }

private Q_SLOTS:
    void standardLocationFollowsXdgConfigHome() {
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
        QCOMPARE(reread.bytes(QStringLiteral("providerAccounts")),
                 std::optional(QByteArray("[{\"a\":1}]\x00\xff", 12)));
    }

    void aWriteByAnotherProcessIsSeen() {
        const QString path = freshPath();
        const Preferences reader(path);
        QCOMPARE(reader.filterDrafts(), false);
        Preferences(path).setFilterDrafts(true);
        QCOMPARE(reader.filterDrafts(), true);
    }

    void oddStoredValues_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<double>("interval");
        QTest::addColumn<bool>("newestFirst");
        QTest::addColumn<bool>("drafts");
        QTest::newRow("zero interval reads 600")
            << QByteArray("refreshInterval=0") << 600.0 << true << false;
        QTest::newRow("negative interval reads 600")
            << QByteArray("refreshInterval=-30") << 600.0 << true << false;
        QTest::newRow("text interval reads 600")
            << QByteArray("refreshInterval=often") << 600.0 << true << false;
        QTest::newRow("fractional interval stays")
            << QByteArray("refreshInterval=90.5") << 90.5 << true << false;
        QTest::newRow("huge interval has no upper bound")
            << QByteArray("refreshInterval=86400") << 86400.0 << true << false;
        QTest::newRow("sort stored as other text reads newest first")
            << QByteArray("sortNewestFirst=sometimes") << 600.0 << true << false;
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
                              "providerAccounts", "notifyNewReviews"}));
        QVERIFY(!findPreferenceKey(QStringLiteral("refreshinterval")));
        const Preferences prefs(freshPath());
        QCOMPARE(prefs.value(*findPreferenceKey(QStringLiteral("sortNewestFirst"))),
                 QVariant(true));
        QCOMPARE(prefs.value(*findPreferenceKey(QStringLiteral("refreshInterval"))),
                 QVariant(600.0));
    }

    void parseExcludedLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("labels");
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

QTEST_GUILESS_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
