// The real tray app with one GitHub account on a loopback server, read over DBusMenu as a panel
// reads it, while the command line snoozes and wakes its entries.
#include "FakeStatusNotifierWatcher.h"
#include "LoopbackHttpServer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril::test;

namespace {

// githubAnswer appends the number to this prefix, so 101 becomes the address ending /pull/101 that
// the tests pass to `snooze`.
const QString kUrl = QStringLiteral("https://github.com/octo/app/pull/");

/// A GitHub search answer with these pull requests, each updated at its given minute.
QByteArray githubAnswer(const QList<QPair<int, int>> &numberAndMinute) {
    // Each pair becomes one node. The minute is zero-padded to two digits in updatedAt, so (101,
    // 1) gives a time ending 10:01:00Z and (101, 30) one ending 10:30:00Z. Changing only the
    // minute is how a test makes an entry look changed.
    QJsonArray nodes;
    for (const auto &[n, minute] : numberAndMinute) {
        nodes.append(QJsonObject{
            {"id", QStringLiteral("PR_%1").arg(n)},
            {"number", n},
            {"title", QStringLiteral("Change %1").arg(n)},
            {"url", kUrl + QString::number(n)},
            {"state", "OPEN"},
            {"isDraft", false},
            {"createdAt", "2026-03-01T00:00:00Z"},
            {"updatedAt", QStringLiteral("2026-03-01T10:%1:00Z").arg(minute, 2, 10, QChar(u'0'))},
            {"author", QJsonObject{{"login", "hubot"}}},
            {"labels", QJsonObject{{"nodes", QJsonArray{}}}}});
    }
    // Nested as data.search.nodes, the shape of a GraphQL search reply.
    const QJsonObject search{{"search", QJsonObject{{"nodes", nodes}}}};
    return QJsonDocument(QJsonObject{{"data", search}}).toJson(QJsonDocument::Compact);
}

// One DBusMenu item as decoded by operator>>: its id, its property map and its decoded children.
struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;

    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
    bool isSubmenu() const {
        return properties.value(QStringLiteral("children-display")) == QLatin1String("submenu");
    }
    // Returns the first child whose label starts with the prefix, or null. The pointer points into
    // children, so it stays valid only while this node is alive and unchanged.
    const MenuNode *child(const QString &start) const {
        for (const MenuNode &c : children) {
            if (c.label().startsWith(start))
                return &c;
        }
        return nullptr;
    }
};

// Decodes the GetLayout item structure: an int id, a string-to-variant map, then an array of
// variants, each wrapping another item of the same shape, decoded recursively.
const QDBusArgument &operator>>(const QDBusArgument &argument, MenuNode &node) {
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        MenuNode childNode;
        child.variant().value<QDBusArgument>() >> childNode;
        node.children.append(childNode);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

// Lists the direct children's labels, with submenus prefixed "> ". The entry's snooze choices and
// the Snoozed section rows are compared in this form.
QStringList labels(const MenuNode &node) {
    QStringList out;
    for (const MenuNode &c : node.children)
        out << (c.isSubmenu() ? QStringLiteral("> ") : QString()) + c.label();
    return out;
}

} // namespace

// The tray process and the loopback server start once in initTestCase and are shared by both test
// functions, which run in order. The second expects the first to have left nothing snoozed, with
// 101 and 102 both listed.
class SnoozeEndToEndTest : public QObject {
    Q_OBJECT

    QDBusConnection m_bus = QDBusConnection::sessionBus();
    // Holds the fake watcher's records of registered tray items as pairs of bus service and object
    // path; the tray's service is taken from the first pair.
    FakeStatusNotifierWatcher m_watcher;
    // Tests enqueue the GitHub replies here before the step that needs them.
    LoopbackHttpServer m_github;
    // Separate config and state directories, shared by the tray and every command, so both sides
    // read and write the same snooze file.
    QTemporaryDir m_config;
    QTemporaryDir m_state;
    QProcess m_app;
    QString m_service;

    // Every process started here, the tray and each command alike, gets the same directories.
    // QUORRIL_GITHUB_API_URL sends its API calls to the loopback server, and QT_QPA_PLATFORM is
    // set to xcb.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_state.path());
        env.insert(QStringLiteral("QUORRIL_GITHUB_API_URL"), m_github.url());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    /// Runs a command to its end while this event loop keeps the server answering.
    QPair<int, QString> command(const QStringList &arguments, const QByteArray &input = {}) {
        // The input is written, then the write channel is closed, so a command reading a token
        // from stdin gets it followed by end of input.
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), arguments);
        process.write(input);
        process.closeWriteChannel();
        // Polling with qWaitFor keeps this process's event loop running, which the loopback server
        // needs to answer the command's requests; a blocking waitForFinished would hold it up.
        // After 60 s the process is killed. Only the exit code and stderr are returned.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60'000))
            process.kill();
        process.waitForFinished(5'000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    // AboutToShow goes first, as a panel sends it before opening, so the tray can fill in the item
    // with this id. GetLayout then asks for the whole subtree (depth -1) with all properties
    // (empty list). A failed call or an unexpected reply gives an empty root with id 0 and no
    // children.
    MenuNode layout(int id = 0) {
        QDBusMessage aboutToShow = QDBusMessage::createMethodCall(
            m_service, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
            QStringLiteral("AboutToShow"));
        aboutToShow << id;
        m_bus.call(aboutToShow);
        QDBusMessage call = QDBusMessage::createMethodCall(m_service, QStringLiteral("/MenuBar"),
                                                           QStringLiteral("com.canonical.dbusmenu"),
                                                           QStringLiteral("GetLayout"));
        call << id << -1 << QStringList();
        const QDBusMessage reply = m_bus.call(call);
        MenuNode root;
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
            reply.arguments().at(1).value<QDBusArgument>() >> root;
        return root;
    }

    // Sends the DBusMenu "clicked" event with a placeholder data variant and a zero timestamp. It
    // checks only that the call was answered; each test then waits for the menu to change.
    void click(int id) {
        QDBusMessage call = QDBusMessage::createMethodCall(m_service, QStringLiteral("/MenuBar"),
                                                           QStringLiteral("com.canonical.dbusmenu"),
                                                           QStringLiteral("Event"));
        call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
        QCOMPARE(m_bus.call(call).type(), QDBusMessage::ReplyMessage);
    }

    // Rows are labelled with the repository taken from the address (octo/app), a middle dot, then
    // the title githubAnswer gave, so lists(101) looks for a row starting "octo/app · Change 101".
    bool lists(int number) {
        return layout().child(QStringLiteral("octo/app \u00B7 Change %1").arg(number)) != nullptr;
    }

    // Gives the label of the "Snoozed (N)" row, or an empty string when the menu has no such row.
    QString snoozedTitle() {
        const MenuNode root = layout();
        const MenuNode *snoozed = root.child(QStringLiteral("Snoozed ("));
        return snoozed ? snoozed->label() : QString();
    }

    // The search answer is queued before the refresh is asked for. The D-Bus call is asynchronous
    // and QTRY polls it, so this event loop keeps serving the loopback server while the tray
    // fetches. A refresh that reports an error fails the test.
    void refreshTrayApp(const QList<QPair<int, int>> &answer) {
        m_github.enqueue(ScriptedResponse::json(200, githubAnswer(answer)));
        const QDBusPendingCall call = m_bus.asyncCall(QDBusMessage::createMethodCall(
            "org.quorril.Quorril", "/org/quorril/Quorril", "org.quorril.Quorril1", "Refresh"));
        QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), 30'000);
        QVERIFY2(!call.isError(), qPrintable(call.error().message()));
    }

private Q_SLOTS:
    // The order matters. The fake watcher must own its well-known name before the tray starts, so
    // the tray can register with it. The first two queued replies are for `accounts add`.
    // Onboarding is marked complete, and the two-entry answer is queued for the tray's first
    // refresh. Setup ends only when both entries are in the menu.
    void initTestCase() {
        QVERIFY(m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                                     QDBusConnection::ExportAllContents));
        QVERIFY(m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        m_github.enqueue(ScriptedResponse::json(200, R"({"login":"me"})"));
        m_github.enqueue(ScriptedResponse::json(200, R"({"data":{"viewer":{"login":"me"}}})"));
        QCOMPARE(
            command({"accounts", "add", "--provider", "github", "--name", "Work", "--token-stdin"},
                    "ghp_snooze_e2e\n")
                .first,
            0);
        QCOMPARE(command({"config", "hasCompletedOnboarding", "true"}).first, 0);

        m_github.enqueue(ScriptedResponse::json(200, githubAnswer({{101, 1}, {102, 2}})));
        m_app.setProcessEnvironment(environment());
        m_app.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"));
        QVERIFY(m_app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!m_watcher.items.isEmpty(), 30'000);
        // The tray's bus name is whatever service the watcher recorded when the tray registered.
        m_service = m_watcher.items.first().first;
        QTRY_VERIFY_WITH_TIMEOUT(lists(101) && lists(102), 30'000);
    }

    void cleanupTestCase() {
        if (m_app.state() == QProcess::NotRunning)
            return;
        m_app.terminate();
        if (!QTest::qWaitFor([this] { return m_app.state() == QProcess::NotRunning; }, 10'000))
            m_app.kill();
        m_app.waitForFinished(5'000);
    }

    // A command-line snooze must reach the running tray within 5 s without a refresh. The header
    // row then counts only 102.
    void snoozedOnTheCommandLineItLeavesTheMenuAndAChangeBringsItBack() {
        QVERIFY(snoozedTitle().isEmpty());
        QCOMPARE(command({"snooze", kUrl + "101"}).first, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!lists(101), 5'000);
        QVERIFY(lists(102));
        QCOMPARE(snoozedTitle(), QStringLiteral("Snoozed (1)"));
        QCOMPARE(layout().children.first().label(), QStringLiteral("1 PR awaiting review"));

        // Refreshed unchanged it stays away; with a new updatedAt it is back.
        refreshTrayApp({{101, 1}, {102, 2}});
        // The entry's absence proves nothing until the refresh has been applied, so there is a
        // fixed one-second wait instead of polling.
        QTest::qWait(1'000);
        QVERIFY(!lists(101));
        // Minute 30 gives 101 a new updatedAt, which is expected to end its until-change snooze,
        // bring it back and remove the Snoozed row.
        refreshTrayApp({{101, 30}, {102, 2}});
        QTRY_VERIFY_WITH_TIMEOUT(lists(101), 30'000);
        QVERIFY(snoozedTitle().isEmpty());
        QCOMPARE(command({"snoozed"}).first, 0);
    }

    // Walks the panel path: open the entry's submenu, choose a snooze there, confirm the shared
    // file, then wake the entry from the Snoozed section.
    void theEntrysSnoozeMenuAndWakeUpWorkFromThePanel() {
        const MenuNode top = layout();
        const MenuNode *entry = top.child(QStringLiteral("octo/app \u00B7 Change 102"));
        QVERIFY(entry);
        const MenuNode details = layout(entry->id);
        // In the entry's own submenu: some panels show no submenu inside a submenu.
        const QStringList choices{"Snooze Until It Changes", "Snooze for a Day",
                                  "Snooze for a Week"};
        // mid(size - 3) takes the last three labels, so the snooze choices must end the entry's
        // submenu.
        QCOMPARE(labels(details).mid(labels(details).size() - 3), choices);
        click(details.child(QStringLiteral("Snooze for a Day"))->id);
        QTRY_VERIFY_WITH_TIMEOUT(!lists(102), 5'000);

        // The file the command line reads has it, with its time.
        QFile file(m_state.filePath(QStringLiteral("quorril/snoozed.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file's top level is an object whose "entries" map is keyed by pull request address;
        // each record holds the title and, for a timed snooze, an ISO until.
        const QJsonObject stored =
            QJsonDocument::fromJson(file.readAll())["entries"][kUrl + "102"].toObject();
        QCOMPARE(stored["title"].toString(), QStringLiteral("Change 102"));
        QVERIFY(QDateTime::fromString(stored["until"].toString(), Qt::ISODate).isValid());

        const MenuNode root = layout();
        const MenuNode *snoozed = root.child(QStringLiteral("Snoozed (1)"));
        QVERIFY(snoozed);
        // The section is read with its own id, so AboutToShow reaches that submenu first. Its
        // first row names the entry and its second row starts "Until ".
        const MenuNode section = layout(snoozed->id);
        const QStringList rows = labels(section);
        QCOMPARE(rows.first(), QStringLiteral("octo/app \u00B7 Change 102"));
        QVERIFY(rows.at(1).startsWith(QStringLiteral("Until ")));
        click(section.child(QStringLiteral("Wake Up"))->id);
        QTRY_VERIFY_WITH_TIMEOUT(lists(102), 5'000);
        QVERIFY(snoozedTitle().isEmpty());
    }
};

QTEST_GUILESS_MAIN(SnoozeEndToEndTest)
#include "SnoozeEndToEndTest.moc"
