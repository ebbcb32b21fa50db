// `quorril snooze`, `wake` and `snoozed` through the real executable, with its own folders.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Used both as an address the commands accept and as one of the entries `list --demo` reports.
// listLeavesSnoozedEntriesOutAndNamesThem expects a refresh to attach the title "Update
// dependencies to latest versions" to it.
const QString kDemoDraft = QStringLiteral("https://github.com/example/backend-api/pull/789");
} // namespace

// init replaces the temporary home before every test function and every data row, so snooze
// records written by one row are never seen by the next.
class SnoozeCommandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

    // XDG_CONFIG_HOME and XDG_STATE_HOME point into the temporary home, so the binary reads and
    // writes settings and the snooze file only there;
    // anUnreadableFileIsAWarningAndRewrittenOnTheNextChange relies on the file landing at
    // state/quorril/snoozed.json. A run longer than 60 s aborts the whole test binary through
    // qFatal rather than failing one check. Output is read only after the process has ended.
    Result run(const QStringList &arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_home->filePath(QStringLiteral("state")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), arguments);
        if (!process.waitForFinished(60'000))
            qFatal("quorril did not finish");
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Reads the stored records through the binary itself rather than the file. A nonzero exit
    // yields an empty array, the same result as having no records.
    QJsonArray snoozed() {
        const Result r = run({"snoozed", "--json"});
        if (r.status != 0)
            return {};
        return QJsonDocument::fromJson(r.out.toUtf8()).array();
    }

private Q_SLOTS:
    // Resetting the pointer deletes the previous QTemporaryDir and the files under it before the
    // new one is made.
    void init() { m_home = std::make_unique<QTemporaryDir>(); }

    // Each row pairs bad arguments with a phrase the error output must contain. Zero, negative,
    // unparseable and over-a-year durations all expect the same list of units, as does --for with
    // no value after it, whether the address comes before or after the option.
    void badInputIsAUsageErrorNamingTheAcceptedForms_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");

        const QString web = QStringLiteral("http:// or https://");
        const QString units = QStringLiteral("m (minutes), h (hours), d (days) or w (weeks)");
        QTest::newRow("no address") << QStringList{"snooze"} << "address";
        QTest::newRow("a file address") << QStringList{"snooze", "file:///etc/passwd"} << web;
        QTest::newRow("a bare word") << QStringList{"snooze", "789"} << web;
        QTest::newRow("an address without a host") << QStringList{"wake", "https://"} << web;
        QTest::newRow("zero") << QStringList{"snooze", kDemoDraft, "--for", "0d"} << units;
        QTest::newRow("negative") << QStringList{"snooze", kDemoDraft, "--for", "-2h"} << units;
        QTest::newRow("unparseable") << QStringList{"snooze", kDemoDraft, "--for=soon"} << units;
        QTest::newRow("over a year") << QStringList{"snooze", "--for", "53w", kDemoDraft} << units;
        QTest::newRow("--for without a value")
            << QStringList{"snooze", kDemoDraft, "--for"} << units;
        QTest::newRow("two addresses")
            << QStringList{"snooze", kDemoDraft, kDemoDraft} << "unexpected argument";
        QTest::newRow("snoozed with an extra word")
            << QStringList{"snoozed", "all"} << "unexpected argument";
    }
    // Every row expects exit status 2. The final check goes through snoozed(), so it also confirms
    // that a rejected command left a file the binary can still read.
    void badInputIsAUsageErrorNamingTheAcceptedForms() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const Result r = run(arguments);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
        // Nothing was written.
        QVERIFY(snoozed().isEmpty());
    }

    // A snooze without --for is an until-change snooze: its stored until and title are both null,
    // because nothing has listed the address yet. The second snooze uses --for 2h, so the two
    // records can be told apart by untilChange.
    void snoozeWakeAndListRoundTrip() {
        Result r = run({"snooze", "https://git.example.org/o/r/pulls/7"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QStringLiteral("until it changes")), qPrintable(r.out));
        // Nothing has listed it: the command says what will happen to it.
        QVERIFY2(r.out.contains(QStringLiteral("has not listed it yet")), qPrintable(r.out));
        QCOMPARE(run({"snooze", kDemoDraft, "--for", "2h"}).status, 0);

        const QJsonArray records = snoozed();
        QCOMPARE(records.size(), 2);
        QJsonObject byTime, byChange;
        for (const QJsonValue &v : records)
            (v["untilChange"].toBool() ? byChange : byTime) = v.toObject();
        QCOMPARE(byChange["url"].toString(), QStringLiteral("https://git.example.org/o/r/pulls/7"));
        QVERIFY(byChange["until"].isNull());
        QVERIFY(byChange["title"].isNull());
        const QDateTime until = QDateTime::fromString(byTime["until"].toString(), Qt::ISODate);
        const qint64 ahead = QDateTime::currentDateTimeUtc().secsTo(until);
        // 2h is 7200 s. The deadline is set before now is taken, so at most 7200 s remain. More
        // than 7100 leaves up to 100 s for the runs in between, so an until about 7150 s ahead
        // passes.
        QVERIFY2(ahead > 7100 && ahead <= 7200, qPrintable(byTime["until"].toString()));

        QCOMPARE(run({"wake", kDemoDraft}).status, 0);
        QCOMPARE(snoozed().size(), 1);
        // Waking an address that is no longer snoozed gives status 1, not the usage status 2.
        r = run({"wake", kDemoDraft});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("is not snoozed")), qPrintable(r.err));
        // One record is left, and its plain listing is expected to take a single line.
        QCOMPARE(run({"snoozed"}).out.trimmed().split(u'\n').size(), 1);
    }

    // Snoozing the demo address, then running `list --demo`, is expected to leave 4 entries in
    // pullRequests and name the snoozed one under "snoozed". The last check reads the record back
    // through `snoozed`, showing that the title learned during the list was written to the file as
    // well as shown.
    void listLeavesSnoozedEntriesOutAndNamesThem() {
        QCOMPARE(run({"snooze", kDemoDraft}).status, 0);
        const Result r = run({"list", "--demo", "--json"});
        QCOMPARE(r.status, 0);
        const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QStringList urls;
        for (const QJsonValue &v : root["pullRequests"].toArray())
            urls << v["url"].toString();
        QCOMPARE(urls.size(), 4);
        QVERIFY(!urls.contains(kDemoDraft));
        const QJsonArray listed = root["snoozed"].toArray();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0]["url"].toString(), kDemoDraft);
        // The refresh taught it the title.
        QCOMPARE(listed[0]["title"].toString(),
                 QStringLiteral("Update dependencies to latest versions"));
        QVERIFY(listed[0]["until"].isNull());
        QCOMPARE(listed[0]["untilChange"].toBool(), true);
        QCOMPARE(snoozed().at(0)["title"].toString(),
                 QStringLiteral("Update dependencies to latest versions"));
    }

    // Invalid JSON is written where the snooze file lives before any command has run. `snoozed`
    // still exits 0, warns on stderr and reports nothing. The next snooze replaces the file, after
    // which reading it gives no warning and exactly one record.
    void anUnreadableFileIsAWarningAndRewrittenOnTheNextChange() {
        QDir().mkpath(m_home->filePath(QStringLiteral("state/quorril")));
        QFile file(m_home->filePath(QStringLiteral("state/quorril/snoozed.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{not json");
        file.close();
        Result r = run({"snoozed"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.contains(QStringLiteral("unreadable")), qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("Nothing is snoozed.\n"));
        QCOMPARE(run({"snooze", kDemoDraft}).status, 0);
        r = run({"snoozed", "--json"});
        QVERIFY(r.err.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).array().size(), 1);
    }
};

QTEST_GUILESS_MAIN(SnoozeCommandTest)
#include "SnoozeCommandTest.moc"
