/*
 * Runs the built quorril program as a child process, once per command, and checks its exit status
 * and its standard output and error for the list, config, help and version commands. Before each
 * test function and each data row, init makes a fresh temporary folder, and run hands it to the
 * child as XDG_CONFIG_HOME. Settings written by one config call are therefore seen by later calls
 * in the same test, and the next test starts again from defaults. Data-driven tests pair a _data
 * method that builds rows with a body that fetches each row and drives the program with it.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Exit code of one run, plus everything it wrote to standard output and standard error, decoded as
// UTF-8.
struct Result {
    int status = -1;
    QString out;
    QString err;
};
} // namespace

/// Drives the real executable with its own configuration folder.
class CommandLineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;

    // Keeps the system environment but points XDG_CONFIG_HOME at this test's folder, so it needs
    // init to have created m_config. It blocks up to sixty seconds and aborts the whole test
    // program on timeout instead of returning a partial result.
    Result run(const QStringList &arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
        process.setProcessEnvironment(env);
        // QUORRIL_BINARY_DIR has to be a string literal, because it is joined with the relative
        // path at compile time.
        process.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), arguments);
        if (!process.waitForFinished(60'000))
            qFatal("quorril did not finish");
        // The pipes are read only after the child has ended, so each holds all that it wrote.
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    /// The numbers of the listed pull requests, in the printed order.
    QStringList listedNumbers(const QString &text) {
        QStringList numbers;
        for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
            // Takes the text between the first '#' and the next space, so '
            // example/awesome-app#123  Add new authentication flow' gives '123'.
            const qsizetype hash = line.indexOf(u'#');
            // Lines with no '#' give -1 and are skipped, so group header lines such as
            // 'example/backend-api' add no number. If no space follows the '#', the length becomes
            // negative and mid takes the rest of the line.
            if (hash > 0)
                numbers << line.mid(hash + 1, line.indexOf(u' ', hash) - hash - 1);
        }
        return numbers;
    }

private Q_SLOTS:
    // Replacing the pointer deletes the previous test's folder, so every test and every data row
    // begins with default settings.
    void init() { m_config = std::make_unique<QTemporaryDir>(); }

    // Each row gives the config invocations to apply first and the pull request numbers the demo
    // list must print, in that order. The oldest-first row is the exact reverse of the default
    // row.
    void demoListFollowsThePreferences_data() {
        QTest::addColumn<QList<QStringList>>("configCommands");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("newest first by default")
            << QList<QStringList>{} << QStringList{"789", "123", "321", "456", "654"};
        QTest::newRow("oldest first") << QList<QStringList>{{"sortNewestFirst", "false"}}
                                      << QStringList{"654", "456", "321", "123", "789"};
        // Hiding drafts drops only 789, which the JSON test shows is the draft.
        QTest::newRow("drafts hidden leaves four") << QList<QStringList>{{"filterDrafts", "true"}}
                                                   << QStringList{"123", "321", "456", "654"};
        // Both labels go in one value, separated by a comma and a space. Excluding them removes
        // 456 and 654 on top of the draft.
        QTest::newRow("drafts hidden and two labels excluded leaves samples 1 and 4")
            << QList<QStringList>{{"filterDrafts", "true"}, {"excludedLabels", "bug, testing"}}
            << QStringList{"123", "321"};
    }
    void demoListFollowsThePreferences() {
        QFETCH(QList<QStringList>, configCommands);
        QFETCH(QStringList, numbers);
        // Each row's settings are written by separate config runs before the list runs, and each
        // of those runs must exit 0.
        for (const QStringList &c : configCommands)
            QCOMPARE(run(QStringList{"config"} + c).status, 0);
        const Result r = run({"list", "--demo"});
        QCOMPARE(r.status, 0);
        QCOMPARE(listedNumbers(r.out), numbers);
    }

    // With groupByRepo set, each repository line comes first, and its pull requests follow it
    // indented by two spaces.
    void groupedListHasAHeaderPerRepository() {
        QCOMPARE(run({"config", "groupByRepo", "true"}).status, 0);
        const Result r = run({"list", "--demo"});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        // The group for awesome-app comes first, even though 789 of backend-api leads the
        // ungrouped default list. Inside the group, 123 still comes before 456, as in the default
        // order.
        QCOMPARE(lines.first(), QStringLiteral("example/awesome-app"));
        QVERIFY(lines[1].startsWith(
            QStringLiteral("  example/awesome-app#123  Add new authentication flow")));
        QVERIFY(lines[2].startsWith(QStringLiteral("  example/awesome-app#456")));
        QCOMPARE(lines[3], QStringLiteral("example/backend-api"));
        // The first entry under backend-api is the only draft, so it carries the [draft] mark.
        QVERIFY(lines[4].contains(QStringLiteral("[draft]")));
        // The count takes in every non-empty line, headers included.
        QCOMPARE(lines.size(), 5 + 4);
    }

    // Under the default newest-first order the first record is 789, so its fields are checked
    // value by value.
    void jsonCarriesTheListFields() {
        const Result r = run({"list", "--demo", "--json"});
        QCOMPARE(r.status, 0);
        QJsonParseError error{};
        // If the text does not parse, object() gives an empty object, so the parse error is
        // checked on its own line.
        const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray prs = root[QStringLiteral("pullRequests")].toArray();
        QCOMPARE(prs.size(), 5);
        const QJsonObject first = prs[0].toObject();
        QCOMPARE(first[QStringLiteral("id")].toString(), QStringLiteral("demo-pr-3"));
        QCOMPARE(first[QStringLiteral("number")].toInt(), 789);
        QCOMPARE(first[QStringLiteral("url")].toString(),
                 QStringLiteral("https://github.com/example/backend-api/pull/789"));
        QCOMPARE(first[QStringLiteral("isDraft")].toBool(), true);
        QCOMPARE(first[QStringLiteral("author")].toString(), QStringLiteral("maintainer3"));
        QCOMPARE(first[QStringLiteral("repository")].toString(),
                 QStringLiteral("example/backend-api"));
        QCOMPARE(first[QStringLiteral("labels")].toArray().size(), 2);
        // Only the type of these four fields is checked; their values are not pinned.
        for (const char *key : {"title", "state", "createdAt", "updatedAt"})
            QVERIFY2(first[QLatin1String(key)].isString(), key);
        // The sample asked only through a team, its checks running.
        QCOMPARE(first[QStringLiteral("requestedDirectly")], QJsonValue(false));
        QCOMPARE(first[QStringLiteral("requestedTeams")], QJsonValue(QJsonArray{"Platform"}));
        QCOMPARE(first[QStringLiteral("checks")], QJsonValue("pending"));
        // When yourLastReview is null, the test expects waitingSince to equal createdAt.
        QVERIFY(first[QStringLiteral("yourLastReview")].isNull());
        QCOMPARE(first[QStringLiteral("waitingSince")], first[QStringLiteral("createdAt")]);
        const QJsonArray groups = root[QStringLiteral("groups")].toArray();
        // Without groupByRepo, all five ids share one group.
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0].toObject()[QStringLiteral("ids")].toArray().size(), 5);
        // The test only requires accounts to be an array, so it holds with or without configured
        // accounts.
        QVERIFY(root[QStringLiteral("accounts")].isArray());
        QVERIFY(root[QStringLiteral("lastError")].isNull());
    }

    // All these calls share one config folder, so each value written here is seen by the reads
    // that follow. The first read of each key pins its default. Asking for one key prints its bare
    // value and a newline, while bare config prints key=value lines.
    void configReadsAndWrites() {
        QCOMPARE(run({"config", "refreshInterval"}).out, QStringLiteral("600\n"));
        QCOMPARE(run({"config", "refreshInterval", "300"}).status, 0);
        QCOMPARE(run({"config", "refreshInterval"}).out, QStringLiteral("300\n"));
        QCOMPARE(run({"config", "excludedLabels", "a, b"}).status, 0);
        const Result all = run({"config"});
        QVERIFY(all.out.contains(QStringLiteral("excludedLabels=a, b\n")));
        QVERIFY(all.out.contains(QStringLiteral("refreshInterval=300\n")));
        // The full listing never includes providerAccounts, which a later test shows is refused as
        // a setting.
        QVERIFY(!all.out.contains(QStringLiteral("providerAccounts")));

        QCOMPARE(run({"config", "notifyNewReviews"}).out, QStringLiteral("true\n"));
        QCOMPARE(run({"config", "notifyNewReviews", "false"}).status, 0);
        QVERIFY(run({"config"}).out.contains(QStringLiteral("notifyNewReviews=false\n")));

        QCOMPARE(run({"config", "trayIconStyle"}).out, QStringLiteral("auto\n"));
        QCOMPARE(run({"config", "trayIconStyle", "light"}).status, 0);
        QVERIFY(run({"config"}).out.contains(QStringLiteral("trayIconStyle=light\n")));

        QCOMPARE(run({"config", "teamRequests"}).out, QStringLiteral("show\n"));
        QCOMPARE(run({"config", "teamRequests", "apart"}).status, 0);
        // Values are stored as given, including the space after the comma and the * pattern.
        QCOMPARE(run({"config", "excludedRepositories", "acme/docs, */website"}).status, 0);
        QCOMPARE(run({"config", "hideBots", "true"}).status, 0);
        // This key is only read, to pin its default, and it is later checked in the full listing.
        QCOMPARE(run({"config", "sortWaitingLongestFirst"}).out, QStringLiteral("false\n"));
        QCOMPARE(run({"config", "menuEntryLimit"}).out, QStringLiteral("10\n"));
        QCOMPARE(run({"config", "menuEntryLimit", "25"}).status, 0);
        QCOMPARE(run({"config", "menuEntryLimit"}).out, QStringLiteral("25\n"));
        const QString after = run({"config"}).out;
        for (const char *line :
             {"teamRequests=apart\n", "excludedRepositories=acme/docs, */website\n",
              "hideBots=true\n", "sortWaitingLongestFirst=false\n"})
            QVERIFY2(after.contains(QLatin1String(line)), line);
    }

    // Every row must end with exit status 2 and show the given text somewhere on standard error.
    // The text is matched as a substring, so some rows pin the whole message and others only a
    // part.
    void badInvocationsExitWithUsageStatus_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown key")
            << QStringList{"config", "colour", "red"} << "unknown setting 'colour'";
        QTest::newRow("account list is not a setting")
            << QStringList{"config", "providerAccounts"} << "unknown setting";
        QTest::newRow("Boolean of another type")
            << QStringList{"config", "groupByRepo", "yes"} << "groupByRepo takes true or false";
        QTest::newRow("interval that is not a number")
            << QStringList{"config", "refreshInterval", "soon"} << "takes a number of seconds";
        // Zero gets the same message as text that is not a number.
        QTest::newRow("interval of zero")
            << QStringList{"config", "refreshInterval", "0"} << "takes a number of seconds";
        // The message names the allowed range and quotes the refused value exactly as given.
        QTest::newRow("interval under a minute names the range")
            << QStringList{"config", "refreshInterval", "0.001"}
            << "refreshInterval takes a number of seconds from 60 to 86400, not '0.001'";
        // Scientific notation far above the range gets the range message too.
        QTest::newRow("interval over a day")
            << QStringList{"config", "refreshInterval", "1e20"} << "from 60 to 86400";
        // Choices are case-sensitive: 'Dark' is refused even though dark is one of the choices.
        QTest::newRow("tray icon style that is not a choice")
            << QStringList{"config", "trayIconStyle", "Dark"}
            << "trayIconStyle takes auto, light, dark, not 'Dark'";
        QTest::newRow("team requests mode that is not a choice")
            << QStringList{"config", "teamRequests", "mine"}
            << "teamRequests takes show, apart, hide, not 'mine'";
        QTest::newRow("an entry limit under three names the range")
            << QStringList{"config", "menuEntryLimit", "2"}
            << "menuEntryLimit takes a whole number from 3 to 50, not '2'";
        // A fraction is refused even when it falls inside the allowed range.
        QTest::newRow("an entry limit that is a fraction")
            << QStringList{"config", "menuEntryLimit", "12.5"} << "takes a whole number";
        // Booleans accept only the words true and false, not 1 or yes.
        QTest::newRow("hideBots takes a Boolean")
            << QStringList{"config", "hideBots", "1"} << "hideBots takes true or false";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command";
        QTest::newRow("unknown list option")
            << QStringList{"list", "--xml"} << "unexpected argument";
    }
    void badInvocationsExitWithUsageStatus() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result r = run(arguments);
        QCOMPARE(r.status, 2);
        // The child's standard error is used as the failure message, so a mismatch shows what the
        // program actually said.
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }

    // A plain file named quorril sits where the settings folder would go, so saving has to fail.
    // The expected result is exit status 1, not the usage status 2, with an error naming
    // quorril/quorril.conf inside this test's folder.
    void aSettingThatCannotBeWrittenFails() {
        // A regular file where the settings folder should be.
        QFile blocker(m_config->filePath(QStringLiteral("quorril")));
        // Opening for writing creates the empty file, and closing leaves it in place.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Result r = run({"config", "groupByRepo", "true"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("quorril: Could not save settings: cannot write %1\n")
                            .arg(m_config->filePath(QStringLiteral("quorril/quorril.conf"))));
    }

    // Log lines appear on standard error only with --verbose, tagged as '[refresh] level: text'.
    void verbosePrintsLogLinesOnStandardError() {
        const Result quiet = run({"list", "--demo"});
        QVERIFY(!quiet.err.contains(QStringLiteral("Starting PR refresh")));
        const Result verbose = run({"list", "--demo", "--verbose"});
        QCOMPARE(verbose.status, 0);
        QVERIFY2(verbose.err.contains(QStringLiteral("[refresh] info: Starting PR refresh")),
                 qPrintable(verbose.err));
        QVERIFY(verbose.err.contains(
            QStringLiteral("[refresh] debug: Fetching PRs in demo/test mode")));
        // Comparing the parsed numbers shows that --verbose does not change the listing on
        // standard output.
        QCOMPARE(listedNumbers(verbose.out), listedNumbers(quiet.out));
    }

    // Help must show the list syntax, and version output only needs to start with the program name
    // and a space.
    void helpAndVersion() {
        const Result help = run({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("list [--json] [--demo]")));
        const Result version = run({"--version"});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(QStringLiteral("quorril ")));
    }
};

// Builds main around a QCoreApplication rather than a GUI application.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
