// The real tray app with one GitHub account on a loopback server, in a private D-Bus session
// where the test serves the notification server itself. Each start of the app refreshes once.
#include "FakeNotificationServer.h"
#include "LoopbackHttpServer.h"
#include "state/SeenReviewsStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

const QByteArray kToken = "ghp_notify_e2e";

/// A GitHub search answer with these pull requests; a higher number is more recently updated.
QByteArray githubAnswer(const QList<int> &numbers) {
    QJsonArray nodes;
    for (int n : numbers) {
        nodes.append(QJsonObject{
            {"id", QStringLiteral("PR_%1").arg(n)},
            {"number", n},
            {"title", QStringLiteral("Change %1").arg(n)},
            {"url", QStringLiteral("https://github.com/octo/app/pull/%1").arg(n)},
            {"state", "OPEN"},
            {"isDraft", false},
            {"createdAt", "2026-03-01T00:00:00Z"},
            {"updatedAt", QStringLiteral("2026-03-01T10:%1:00Z").arg(n - 100, 2, 10, QChar(u'0'))},
            {"author", QJsonObject{{"login", "hubot"}}},
            {"labels", QJsonObject{{"nodes", QJsonArray{}}}}});
    }
    const QJsonObject search{{"search", QJsonObject{{"nodes", nodes}}}};
    return QJsonDocument(QJsonObject{{"data", search}}).toJson(QJsonDocument::Compact);
}

QSet<QString> idsOf(const QList<int> &numbers) {
    QSet<QString> ids;
    for (int n : numbers)
        ids.insert(QStringLiteral("PR_%1").arg(n));
    return ids;
}

} // namespace

class NotificationsEndToEndTest : public QObject {
    Q_OBJECT

    LoopbackHttpServer m_github;
    FakeNotificationServer m_notifications{{"actions", "body", "body-markup"}};
    QTemporaryDir m_config;
    QTemporaryDir m_state;
    QString m_log;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_state.path());
        env.insert(QStringLiteral("QUORRIL_GITHUB_API_URL"), m_github.url());
        env.insert(QStringLiteral("QUORRIL_LOG"), QStringLiteral("stderr"));
        return env;
    }

    /// Runs a command to its end while this event loop keeps the servers answering.
    int command(const QStringList &arguments, const QByteArray &input = {}) {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60'000))
            process.kill();
        process.waitForFinished(5'000);
        return process.exitCode();
    }

    /// The ids the app remembers for the one account.
    QSet<QString> remembered() const {
        const SeenResults seen =
            SeenReviewsStore(m_state.filePath(QStringLiteral("quorril/seen-review-requests.json")))
                .load()
                .value_or(SeenResults{});
        return seen.isEmpty() ? QSet<QString>{} : seen.first().ids;
    }

    QProcess m_app;

    void stopTrayApp() {
        if (m_app.state() == QProcess::NotRunning)
            return;
        m_app.terminate();
        // The loop keeps turning: the notification server lives on it.
        if (!QTest::qWaitFor([this] { return m_app.state() == QProcess::NotRunning; }, 10'000))
            m_app.kill();
        m_app.waitForFinished(5'000);
        m_log += QString::fromUtf8(m_app.readAllStandardError());
    }

    void startTrayApp(const QList<int> &numbers) {
        m_github.enqueue(ScriptedResponse::json(200, githubAnswer(numbers)));
        m_app.setProcessEnvironment(environment());
        m_app.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"));
        QVERIFY(m_app.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(remembered(), idsOf(numbers), 30'000);
    }

    /// Asks the running tray app to refresh over D-Bus, the server answering `numbers`, and lets
    /// it remember.
    void refreshTrayApp(const QList<int> &numbers) {
        m_github.enqueue(ScriptedResponse::json(200, githubAnswer(numbers)));
        const QDBusPendingCall call =
            QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
                "org.quorril.Quorril", "/org/quorril/Quorril", "org.quorril.Quorril1", "Refresh"));
        QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), 30'000);
        QVERIFY2(!call.isError(), qPrintable(call.error().message()));
        QTRY_COMPARE_WITH_TIMEOUT(remembered(), idsOf(numbers), 30'000);
    }

    /// Waits until the server has had `notifyCallsAfter` calls in all and the app has logged
    /// the last of them as sent.
    void awaitNotifications(qsizetype notifyCallsAfter) {
        QTRY_COMPARE_WITH_TIMEOUT(m_notifications.calls.size(), notifyCallsAfter, 30'000);
        if (notifyCallsAfter > 0) {
            // Logged once the server has answered the last Notify.
            const qsizetype before = m_log.count(QStringLiteral("Sent notification for"));
            QTRY_VERIFY_WITH_TIMEOUT(
                (m_log += QString::fromUtf8(m_app.readAllStandardError()),
                 m_log.count(QStringLiteral("Sent notification for")) > before),
                30'000);
        }
    }

    /// Starts the tray app with the server answering `numbers` once, lets it refresh, remember
    /// and notify, then stops it.
    void runTrayAppOnce(const QList<int> &numbers, qsizetype notifyCallsAfter) {
        startTrayApp(numbers);
        if (QTest::currentTestFailed())
            return;
        awaitNotifications(notifyCallsAfter);
        stopTrayApp();
    }

private Q_SLOTS:
    void cleanup() { stopTrayApp(); }

    void initTestCase() {
        QVERIFY(m_notifications.start());
        m_github.enqueue(ScriptedResponse::json(200, R"({"login":"me"})"));
        m_github.enqueue(ScriptedResponse::json(200, R"({"data":{"viewer":{"login":"me"}}})"));
        QCOMPARE(
            command({"accounts", "add", "--provider", "github", "--name", "Work", "--token-stdin"},
                    kToken + '\n'),
            0);
        QCOMPARE(command({"config", "hasCompletedOnboarding", "true"}), 0);
    }

    void notifiesWhatArrivedOnceAndNeverRepeatsAfterARestart() {
        // First start: a baseline, nothing is shown. What arrives next while the app runs is
        // shown, and alone: a notification of the baseline would have reached the server first.
        startTrayApp({101, 102});
        if (QTest::currentTestFailed())
            return;
        refreshTrayApp({101, 102, 108});
        if (QTest::currentTestFailed())
            return;
        awaitNotifications(1);
        stopTrayApp();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_notifications.calls[0].summary, QStringLiteral("Change 108"));

        // What arrived while the app was stopped is shown at the next start.
        runTrayAppOnce({101, 102, 103}, 2);
        if (QTest::currentTestFailed())
            return;
        const NotifyCall &one = m_notifications.calls[1];
        QCOMPARE(one.appName, QStringLiteral("Quorril"));
        QCOMPARE(one.summary, QStringLiteral("Change 103"));
        QCOMPARE(one.body, QStringLiteral("octo/app #103 \u00B7 by hubot"));
        QCOMPARE(one.actions, (QStringList{"default", "Open"}));
        QCOMPARE(one.hints.value("desktop-entry").toString(),
                 QStringLiteral("org.quorril.Quorril"));

        // Another restart: 101 and 103 were seen and stay quiet; four new ones make a summary.
        runTrayAppOnce({101, 103, 104, 105, 106, 107}, 3);
        if (QTest::currentTestFailed())
            return;
        const NotifyCall &summary = m_notifications.calls[2];
        QCOMPARE(summary.summary, QStringLiteral("4 new review requests"));
        QCOMPARE(summary.body, QStringLiteral("Change 107\nChange 106\nChange 105\nChange 104"));
        QCOMPARE(summary.replacesId, 0u);

        QVERIFY2(m_log.contains(QStringLiteral("Sent notification for 1 new review request(s)")),
                 qPrintable(m_log));
        QVERIFY(m_log.contains(QStringLiteral("Sent notification for 4 new review request(s)")));
        QVERIFY(!m_log.contains(QString::fromLatin1(kToken)));
        QCOMPARE(m_github.requests().size(), 6);
    }
};

QTEST_GUILESS_MAIN(NotificationsEndToEndTest)
#include "NotificationsEndToEndTest.moc"
