// The real application in a private D-Bus session and X display: one instance per session,
// its D-Bus face and `quorril status` reading it.
#include "FakeStatusNotifierWatcher.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <optional>

namespace {

// The built program's path, joined at compile time from a literal.
const QString kBinary = QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril");
// The bus name, object path and interface of the application's face. kProperties is the standard
// interface that Get, GetAll and Set calls go to.
const QString kName = QStringLiteral("org.quorril.Quorril");
const QString kPath = QStringLiteral("/org/quorril/Quorril");
const QString kInterface = QStringLiteral("org.quorril.Quorril1");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
/// The sample data's five pull requests, counted as the menu lists them.
const QString kSummary = QStringLiteral("5 pull requests awaiting review");
// The line the follower prints whenever no instance owns the name: empty text and the class none.
const QString kNoneLine =
    QStringLiteral(R"({"alt":"none","class":"none","text":"","tooltip":"Quorril is not running"})");

// A default Result, with status -1 and empty text, is what run returns when the child timed out
// and was killed.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Picks the X11 platform plugin and sets QUORRIL_LOG to stderr, because the tests search standard
// error for log lines.
QProcessEnvironment environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QUORRIL_LOG"), QStringLiteral("stderr"));
    return env;
}

/// Runs quorril to its end while this event loop keeps answering on the bus.
Result run(const QStringList &arguments, const QProcessEnvironment &env = environment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(kBinary, arguments);
    // A blocking wait could not answer calls from the child, such as those to the fake watcher or
    // to a name this process holds. On a thirty second timeout the child is killed and a default
    // Result is returned.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30'000)) {
        process.kill();
        process.waitForFinished(5'000);
        return {};
    }
    // A crash reports -1 instead of whatever exitCode holds.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Collects each record's id as a string, keeping the records' order.
QStringList ids(const QJsonArray &records) {
    QStringList out;
    for (const QJsonValue &record : records)
        out << record[QStringLiteral("id")].toString();
    return out;
}

} // namespace

/// Records the face's PropertiesChanged signals.
class ChangeRecorder : public QObject {
    Q_OBJECT
public:
    QList<QVariantMap> changes;

public Q_SLOTS:
    void propertiesChanged(const QString &interface, const QVariantMap &changed,
                           const QStringList &) {
        // Only changes on the face's own interface are kept, and the list of invalidated names is
        // ignored.
        if (interface == kInterface)
            changes << changed;
    }
};

/// Calls the new owner of the name the moment the bus announces it, as a second start does.
class FirstCaller : public QObject {
    Q_OBJECT
public:
    explicit FirstCaller(QDBusConnection bus)
        : m_bus(std::move(bus)) {}
    std::optional<QDBusPendingCall> call;

public Q_SLOTS:
    // Sends the Get for Count straight to the unique name in newOwner, not to kName, the moment
    // the owner appears. It does this once only: other names, a release with an empty newOwner,
    // and every later announcement are ignored.
    void nameOwnerChanged(const QString &name, const QString &, const QString &newOwner) {
        if (name != kName || newOwner.isEmpty() || call)
            return;
        QDBusMessage get = QDBusMessage::createMethodCall(newOwner, kPath, kProperties, "Get");
        get << kInterface << QStringLiteral("Count");
        call = m_bus.asyncCall(get);
    }

private:
    QDBusConnection m_bus;
};

// Test functions run in declaration order and share one instance, the follower and the fake
// watcher. faceShowsTheTrayState starts the instance that later tests read, and
// statusFollowsAcrossRestarts stops it.
class DBusFaceTest : public QObject {
    Q_OBJECT

    QDBusConnection m_bus = QDBusConnection::sessionBus();
    // Registered as the tray host in initTestCase and kept for the whole run.
    quorril::test::FakeStatusNotifierWatcher m_watcher;
    QProcess m_app;
    // The 'status --waybar --follow' process, started before any test and read a little at a time.
    QProcess m_follow;
    QStringList m_followLines;

    // Appends whatever the follower wrote since the last read, then returns every line seen so
    // far.
    QStringList followLines() {
        m_followLines += QString::fromUtf8(m_follow.readAllStandardOutput())
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return m_followLines;
    }

    // True whenever any connection holds kName, including this test process itself.
    bool isRunning() { return m_bus.interface()->isServiceRegistered(kName); }

    void startApp() {
        // FirstCaller is connected before launch, so it sees the name appear and calls at once.
        // That first Get must come back as a reply, not as an error.
        FirstCaller first(m_bus);
        QVERIFY(m_bus.connect("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameOwnerChanged", &first,
                              SLOT(nameOwnerChanged(QString, QString, QString))));
        m_app.setProcessEnvironment(environment());
        // Runs on the sample data, whose five entries the later checks count.
        m_app.start(kBinary, {"-mockData"});
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(isRunning(), 20'000);
        // The object is exported before the name is taken, so even the first call finds it.
        QTRY_VERIFY_WITH_TIMEOUT(first.call && first.call->isFinished(), 20'000);
        QVERIFY2(first.call->reply().type() == QDBusMessage::ReplyMessage,
                 qPrintable(first.call->error().message()));
    }

    // terminate asks the process to end. The helper then waits for the process to exit and for the
    // bus to drop the name.
    void stopApp() {
        m_app.terminate();
        QTRY_VERIFY_WITH_TIMEOUT(m_app.state() == QProcess::NotRunning, 10'000);
        QTRY_VERIFY(!isRunning());
    }

    /// Calls without blocking this event loop: the application calls back into the watcher.
    QDBusMessage callApp(const QDBusMessage &call) {
        const QDBusPendingCall pending = m_bus.asyncCall(call);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 30'000))
            return {};
        return pending.reply();
    }

    QVariantMap properties() {
        QDBusMessage call = QDBusMessage::createMethodCall(kName, kPath, kProperties, "GetAll");
        call << kInterface;
        // GetAll returns one map of names to values. A failed call gives an empty map, which the
        // QTRY loops simply poll again.
        return qdbus_cast<QVariantMap>(callApp(call).arguments().value(0));
    }

    bool listWindowShown() {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--onlyvisible", "--name", "^(\\([0-9]+\\) )?Quorril$"});
        search.waitForFinished(5'000);
        return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
    }

private Q_SLOTS:
    void initTestCase() {
        // The private session bus has to exist already. The watcher takes its name before anything
        // starts, and the follower starts before any instance, so its first line is kNoneLine.
        QVERIFY2(m_bus.isConnected(), "needs a private session bus");
        // A tray host: the list window does not open at start.
        QVERIFY(m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                                     QDBusConnection::ExportAllContents));
        QVERIFY(m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        m_follow.start(kBinary, {"status", "--waybar", "--follow"});
        QVERIFY(m_follow.waitForStarted());
    }

    // Kills whatever is still running, so a failed test does not leave children behind.
    void cleanupTestCase() {
        for (QProcess *p : {&m_app, &m_follow}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5'000);
            }
        }
    }

    // Exit 3 means no instance is running. 2 is the usage status, printed with the usage line, and
    // --json together with --waybar is refused that way too.
    void statusWithoutTheApplication() {
        Result r = run({"status"});
        QCOMPARE(r.status, 3);
        QCOMPARE(r.err, QStringLiteral("Quorril is not running\n"));
        QCOMPARE(r.out, QString());
        r = run({"status", "--frobnicate"});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith(u"Usage: quorril status [--json | --waybar] [--follow]\n"),
                 qPrintable(r.err));
        r = run({"status", "--json", "--waybar"});
        QCOMPARE(r.status, 2);
        // So far the follower has printed only the none line.
        QTRY_COMPARE(followLines(), QStringList{kNoneLine});
    }

    // The test process takes the name itself, so the started app finds an owner that does not
    // answer as Quorril. It must exit 1 before its launching log line.
    void aForeignOwnerOfTheNameIsReported() {
        QVERIFY(m_bus.registerService(kName));
        const Result r = run({"-mockData"});
        // The name is released right after the run, so later tests can start the real instance.
        QVERIFY(m_bus.unregisterService(kName));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(u"the session bus name org.quorril.Quorril belongs to another "
                                "program that does not answer as Quorril"),
                 qPrintable(r.err));
        QVERIFY(!r.err.contains(u"Quorril app launching"));
    }

    void faceShowsTheTrayState() {
        startApp();
        // Waits until PullRequests holds a JSON array of objects and refreshing has ended, then
        // reads the rest.
        QTRY_VERIFY_WITH_TIMEOUT(properties().value("PullRequests").toString().startsWith(u"[{"),
                                 20'000);
        QTRY_COMPARE(properties().value("Refreshing"), QVariant(false));
        const QVariantMap face = properties();
        // Compared as unsigned because Count has D-Bus type u.
        QCOMPARE(face.value("Count"), QVariant(5u));
        QCOMPARE(face.value("Summary"), QVariant(kSummary));
        QCOMPARE(face.value("ErrorText"), QVariant(QString()));

        const Result list = run({"list", "--demo", "--json"});
        QCOMPARE(list.status, 0);
        const QJsonArray listed =
            QJsonDocument::fromJson(list.out.toUtf8())["pullRequests"].toArray();
        const QJsonArray published =
            QJsonDocument::fromJson(face.value("PullRequests").toString().toUtf8()).array();
        // The face publishes the same ids in the same order as 'list --demo --json', and its first
        // record has the same keys.
        QCOMPARE(ids(published), ids(listed));
        QCOMPARE(published.first().toObject().keys(), listed.first().toObject().keys());

        QDBusMessage introspect = QDBusMessage::createMethodCall(
            kName, kPath, "org.freedesktop.DBus.Introspectable", "Introspect");
        // The introspection data must show the interface, the two read-only properties and the
        // three methods.
        const QString xml = callApp(introspect).arguments().value(0).toString();
        for (const char *part : {R"(<interface name="org.quorril.Quorril1">)",
                                 R"(<property name="Count" type="u" access="read"/>)",
                                 R"(<property name="PullRequests" type="s" access="read"/>)",
                                 R"(<method name="Refresh")", R"(<method name="ShowWindow")",
                                 R"(<method name="ShowSettings")"})
            QVERIFY2(xml.contains(QLatin1String(part)), part);

        // Read-only: a caller cannot write what the face publishes.
        QDBusMessage set = QDBusMessage::createMethodCall(kName, kPath, kProperties, "Set");
        set << kInterface << QStringLiteral("Summary")
            << QVariant::fromValue(QDBusVariant(QStringLiteral("forged")));
        // Set must be refused with an error, and the summary must stay unchanged.
        QCOMPARE(callApp(set).type(), QDBusMessage::ErrorMessage);
        QCOMPARE(properties().value("Summary"), QVariant(kSummary));
    }

    // Refreshing the same sample data must first announce only Refreshing true and finish with
    // Refreshing false. No signal in between may carry Count, Summary or ErrorText.
    void aRefreshAnnouncesOnlyWhatChanged() {
        ChangeRecorder recorder;
        QVERIFY(m_bus.connect(kName, kPath, kProperties, "PropertiesChanged", &recorder,
                              SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        const QDBusMessage reply =
            callApp(QDBusMessage::createMethodCall(kName, kPath, kInterface, "Refresh"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.changes.isEmpty() &&
                                     recorder.changes.last().value("Refreshing") == false,
                                 20'000);
        QCOMPARE(recorder.changes.first(), (QVariantMap{{"Refreshing", true}}));
        for (const QVariantMap &change : recorder.changes) {
            for (const char *same : {"Count", "Summary", "ErrorText"})
                QVERIFY2(!change.contains(QLatin1String(same)), same);
        }
    }

    // Plain status prints the summary. --json prints exactly six keys, with a null error when
    // there is none. --waybar gives class ok and the count as text.
    void statusReadsTheFace() {
        Result r = run({"status"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, kSummary + QLatin1Char('\n'));

        r = run({"status", "--json"});
        QCOMPARE(r.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(json.keys(), (QStringList{"accounts", "count", "error", "pullRequests",
                                           "refreshing", "summary"}));
        QCOMPARE(json["count"].toInt(), 5);
        QCOMPARE(json["refreshing"].toBool(), false);
        QCOMPARE(json["summary"].toString(), kSummary);
        QVERIFY(json["error"].isNull());
        QCOMPARE(json["pullRequests"].toArray().size(), 5);

        r = run({"status", "--waybar"});
        QCOMPARE(r.status, 0);
        const QJsonObject waybar = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(waybar["class"].toString(), QStringLiteral("ok"));
        QCOMPARE(waybar["text"].toString(), QStringLiteral("5"));
        const QStringList tooltip = waybar["tooltip"].toString().split(u'\n');
        // The tooltip has the summary, then one title per pull request: 1 + 5 lines, starting with
        // the first record's title.
        QCOMPARE(tooltip.size(), 6);
        QCOMPARE(tooltip.first(), kSummary);
        QCOMPARE(tooltip.at(1), json["pullRequests"][0]["title"].toString());

        // The follower saw the start and the refresh: a refreshing line, then the list.
        QTRY_COMPARE(followLines().last(), r.out.trimmed());
        // The first line is still the none line printed before the instance started.
        const QStringList lines = followLines();
        QCOMPARE(lines.first(), kNoneLine);
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
            return line.startsWith(QStringLiteral(R"({"alt":"refreshing","class":"refreshing")"));
        }));
    }

    // A second start while the instance runs exits 0 and says so on standard error. It makes the
    // running instance show its list window, hidden until now because a tray host exists, and the
    // first instance keeps running.
    void aSecondStartShowsTheWindowAndLeaves() {
        QVERIFY(!listWindowShown());
        const Result r = run({"-mockData"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QStringLiteral("Quorril is already running\n"));
        QTRY_VERIFY_WITH_TIMEOUT(listWindowShown(), 10'000);
        QCOMPARE(m_app.state(), QProcess::Running);
    }

    // The follower keeps running across a stop, a start and another stop. It prints the none line
    // each time no instance owns the name, and the summary once one does.
    void statusFollowsAcrossRestarts() {
        const qsizetype before = followLines().size();
        stopApp();
        QTRY_COMPARE(followLines().last(), kNoneLine);
        QVERIFY(followLines().size() > before);
        startApp();
        QTRY_VERIFY_WITH_TIMEOUT(followLines().last().contains(kSummary), 20'000);
        stopApp();
        QTRY_COMPARE(followLines().last(), kNoneLine);
        QCOMPARE(m_follow.state(), QProcess::Running);
    }

    // With an unreachable bus address, the app still launches and logs that the name was not
    // claimed. It keeps running until it is terminated.
    void withoutASessionBusTheTrayRunsAndSaysWhy() {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=/nonexistent/quorril-bus"));
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(kBinary, {"-mockData"});
        QString log;
        // The comma expression appends new standard error before each check, so the log builds up
        // while the macro polls.
        QTRY_VERIFY_WITH_TIMEOUT((log += QString::fromUtf8(app.readAllStandardError()),
                                  log.contains(u"Quorril app launching")),
                                 20'000);
        QVERIFY2(log.contains(u"[app] default: Bus name org.quorril.Quorril not claimed, running "
                              "without it: "),
                 qPrintable(log));
        QCOMPARE(app.state(), QProcess::Running);
        app.terminate();
        app.waitForFinished(10'000);
    }
};

// main runs on a QCoreApplication, whose event loop qWaitFor and the QTRY macros keep turning.
QTEST_GUILESS_MAIN(DBusFaceTest)
#include "DBusFaceTest.moc"
