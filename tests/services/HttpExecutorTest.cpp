/*
 * Checks the retrying request executor against a scripted loopback server, or against a transport
 * that fails name lookup. Each case drives performRequest to its end under a virtual clock. The
 * data-driven case then checks four things: how many attempts reached the server, whether a status
 * or a GitServiceError came back, the "network" error log lines in order, and each back-off the
 * clock was asked to sleep. Two more cases cancel a request, one while it is in flight and one
 * during a back-off, and expect a CancelledError at once. Back-offs never pass in real time, so
 * only the transport's own timeouts cost wall-clock time.
 */
#include "services/HttpExecutor.h"
#include "CaptureLogSink.h"
#include "LoopbackHttpServer.h"
#include "TaskOutcome.h"
#include "VirtualClock.h"
#include "platform/UrlLoadingError.h"
#include "services/GitServiceError.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace quorril;
using namespace quorril::test;

// Lets QList<ScriptedResponse> be a QTest data column that QFETCH can read back.
Q_DECLARE_METATYPE(quorril::test::ScriptedResponse)

namespace {
/// Fails every request as a host that cannot be found: no DNS is ever asked in tests.
class HostNotFoundTransport : public HttpTransport {
public:
    // Counts attempts for the no-such-host rows, where no server sees any request.
    int sends = 0;
    QCoro::Task<HttpResult> send(HttpRequest, CancellationPtr) override {
        ++sends;
        throw UrlLoadingError(UrlLoadingError::Kind::cannotFindHost,
                              QStringLiteral("Host not found"));
        // Never reached, but its co_return makes send a coroutine, so the throw above ends up in
        // the returned task rather than escaping the call.
        co_return HttpResult{};
    }
};

// A response with the given status, any extra headers and an empty JSON object as its body.
ScriptedResponse status(int code, HeaderList headers = {}) {
    return ScriptedResponse::json(code, "{}", std::move(headers));
}

// A response the server never answers, so the request can only end by its own timeout.
ScriptedResponse silent() {
    return ScriptedResponse::endingWith(ScriptedResponse::Ending::noAnswer);
}

/// Lets the request run, ending every wait in virtual time as soon as it starts.
bool driveToEnd(const TaskOutcome<HttpResult> &outcome, VirtualClock &clock) {
    // Waits in real time, up to 10 s per round, until the task ends or it blocks in a clock sleep.
    // Advancing 30 s then releases that sleep, since every wait these tests expect is at most 30
    // s. A false return means the task neither ended nor slept within 10 s.
    while (!outcome.done()) {
        if (!QTest::qWaitFor([&] { return outcome.done() || clock.pendingSleeps() > 0; }, 10000))
            return false;
        if (clock.pendingSleeps() > 0)
            clock.advance(30.0);
    }
    return true;
}

// Expects back-off waits of 1.0–1.3 s on the first retry and 2.0–2.6 s on the second, logged with
// one decimal. These match the sleepMin and sleepMax columns below.
const QString kBackoff1 = QStringLiteral("Retry attempt 1/3 after 1\\.[0-3]s");
const QString kBackoff2 = QStringLiteral("Retry attempt 2/3 after 2\\.[0-6]s");
} // namespace

class HttpExecutorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void retriesAndHandsBack_data() {
        // "plain" talks to the loopback server, "refused" to an address nothing listens on, "tls"
        // to a self-signed server, and "no-such-host" to HostNotFoundTransport.
        QTest::addColumn<QString>("target"); // plain, refused, tls or no-such-host
        QTest::addColumn<QList<ScriptedResponse>>("responses");
        // -1 skips the attempt count: refused and TLS rows leave no request for the server to
        // record.
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("finalStatus"); // 0 when it fails
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QStringList>("errorLines"); // patterns, in order
        // sleepMin and sleepMax bound each requested sleep pairwise, in order.
        QTest::addColumn<QList<double>>("sleepMin");
        QTest::addColumn<QList<double>>("sleepMax");

        const QString timeoutText = "Request timed out. Check your connection or try again.";
        // A fixed instant 20 s ahead, used as an X-RateLimit-Reset value. The rows expect a 20.0 s
        // wait, so they rely on the virtual clock reporting that same instant as now.
        const QString in20s = QString::number(
            QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC).toSecsSinceEpoch() + 20);
        using L = QList<ScriptedResponse>;
        using D = QList<double>;

        // Three attempts in all: two back-offs of about 1 s and 2 s, then the 200 is returned.
        QTest::newRow("503, 503, 200: two back-offs, then the 200")
            << "plain" << L{status(503), status(503), status(200)} << 3 << 200 << QString()
            << QStringList{kBackoff1, kBackoff2} << D{1.0, 2.0} << D{1.3, 2.6};
        // Once the attempts run out, the last 503 comes back as a response, not as an error.
        QTest::newRow("503 three times: the third 503 is handed back")
            << "plain" << L{status(503), status(503), status(503)} << 3 << 503 << QString()
            << QStringList{kBackoff1, kBackoff2} << D{1.0, 2.0} << D{1.3, 2.6};
        QTest::newRow("401 is handed back at once without a log")
            << "plain" << L{status(401)} << 1 << 401 << QString() << QStringList{} << D{} << D{};
        QTest::newRow("418 is handed back at once")
            << "plain" << L{status(418)} << 1 << 418 << QString() << QStringList{} << D{} << D{};
        QTest::newRow("301 is handed back at once")
            << "plain" << L{status(301, {{"Location", "http://127.0.0.1:1/"}})} << 1 << 301
            << QString() << QStringList{} << D{} << D{};
        // Retry-After 45 is clamped to 30 s. The wait is logged as a rate limit, not as a
        // back-off.
        QTest::newRow("429 with Retry-After 45 waits the 30 s cap")
            << "plain" << L{status(429, {{"Retry-After", "45"}}), status(200)} << 2 << 200
            << QString() << QStringList{"Rate limited, waiting 30\\.0s before retry"} << D{30.0}
            << D{30.0};
        QTest::newRow("429 with Retry-After 0.5 waits half a second")
            << "plain" << L{status(429, {{"Retry-After", "0.5"}}), status(200)} << 2 << 200
            << QString() << QStringList{"Rate limited, waiting 0\\.5s before retry"} << D{0.5}
            << D{0.5};
        QTest::newRow("429 with a lower-case retry-after is honoured")
            << "plain" << L{status(429, {{"retry-after", "7"}}), status(200)} << 2 << 200
            << QString() << QStringList{"Rate limited, waiting 7\\.0s before retry"} << D{7.0}
            << D{7.0};
        // The wait equals the reset time minus now: 20 s here.
        QTest::newRow("429 with a reset 20 s ahead waits 20 s")
            << "plain" << L{status(429, {{"X-RateLimit-Reset", in20s.toUtf8()}}), status(200)} << 2
            << 200 << QString() << QStringList{"Rate limited, waiting 20\\.0s before retry"}
            << D{20.0} << D{20.0};
        // A reset at epoch 1000 lies in the past, and the wait becomes one second.
        QTest::newRow("429 with a reset already past waits one second")
            << "plain" << L{status(429, {{"X-RateLimit-Reset", "1000"}}), status(200)} << 2 << 200
            << QString() << QStringList{"Rate limited, waiting 1\\.0s before retry"} << D{1.0}
            << D{1.0};
        QTest::newRow("429 without a wait header backs off like a 503")
            << "plain" << L{status(429), status(200)} << 2 << 200 << QString()
            << QStringList{kBackoff1} << D{1.0} << D{1.3};
        // The third attempt is the last, so its Retry-After 5 is ignored and the 429 is returned.
        QTest::newRow("429 on the last attempt is handed back")
            << "plain" << L{status(503), status(503), status(429, {{"Retry-After", "5"}})} << 3
            << 429 << QString() << QStringList{kBackoff1, kBackoff2} << D{1.0, 2.0} << D{1.3, 2.6};
        // A 403 with X-RateLimit-Remaining 0 counts as a rate limit and uses the reset header.
        QTest::newRow("403 with no requests remaining waits for the reset like a 429")
            << "plain"
            << L{status(403,
                        {{"X-RateLimit-Remaining", "0"}, {"X-RateLimit-Reset", in20s.toUtf8()}}),
                 status(200)}
            << 2 << 200 << QString() << QStringList{"Rate limited, waiting 20\\.0s before retry"}
            << D{20.0} << D{20.0};
        // The lower-case header name shows that X-RateLimit-Remaining is matched without regard to
        // case.
        QTest::newRow("403 with no requests remaining and no reset backs off like a 429")
            << "plain" << L{status(403, {{"x-ratelimit-remaining", "0"}}), status(200)} << 2 << 200
            << QString() << QStringList{kBackoff1} << D{1.0} << D{1.3};
        QTest::newRow("403 with Retry-After 60 waits the 30 s cap")
            << "plain" << L{status(403, {{"Retry-After", "60"}}), status(200)} << 2 << 200
            << QString() << QStringList{"Rate limited, waiting 30\\.0s before retry"} << D{30.0}
            << D{30.0};
        // Any remaining count other than 0 leaves the 403 as a final answer.
        QTest::newRow("403 with requests remaining is handed back at once")
            << "plain" << L{status(403, {{"X-RateLimit-Remaining", "4999"}})} << 1 << 403
            << QString() << QStringList{} << D{} << D{};
        QTest::newRow("plain 403 is handed back at once")
            << "plain" << L{status(403)} << 1 << 403 << QString() << QStringList{} << D{} << D{};
        // Each silent attempt ends by timeout, code -1001. The first two are retried with
        // back-offs, and the third is logged as final and surfaces as the timeout text.
        QTest::newRow("no answer three times: timed out")
            << "plain" << L{silent(), silent(), silent()} << 3 << 0 << timeoutText
            << QStringList{"Network error \\(-1001\\): retry 1/3 in 1\\.[0-3]s",
                           "Network error \\(-1001\\): retry 2/3 in 2\\.[0-6]s",
                           "Network error \\(-1001\\) not retryable or max attempts reached"}
            << D{1.0, 2.0} << D{1.3, 2.6};
        QTest::newRow("no answer, then a 200")
            << "plain" << L{silent(), status(200)} << 2 << 200 << QString()
            << QStringList{"Network error \\(-1001\\): retry 1/3 in 1\\.[0-3]s"} << D{1.0}
            << D{1.3};
        // A refused connection, code -1004, is retried like a timeout.
        QTest::newRow("a refused port three times: connection failed")
            << "refused" << L{} << -1 << 0
            << QStringLiteral("Connection failed. The server may be unreachable.")
            << QStringList{"Network error \\(-1004\\): retry 1/3 in 1\\.[0-3]s",
                           "Network error \\(-1004\\): retry 2/3 in 2\\.[0-6]s",
                           "Network error \\(-1004\\) not retryable or max attempts reached"}
            << D{1.0, 2.0} << D{1.3, 2.6};
        // Code -1003 is logged once as not retryable. HostNotFoundTransport's counter proves that
        // only one attempt was made.
        QTest::newRow("a host that cannot be found is not retried")
            << "no-such-host" << L{} << 1 << 0
            << QStringLiteral("Cannot reach server. Check your DNS or network settings.")
            << QStringList{"Network error \\(-1003\\) not retryable or max attempts reached"} << D{}
            << D{};
        // A certificate failure, code -1202, is not retried and sleeps nothing.
        QTest::newRow("a TLS failure is not retried")
            << "tls" << L{} << -1 << 0
            << QStringLiteral("SSL/TLS error. Check your network security settings.")
            << QStringList{"Network error \\(-1202\\) not retryable or max attempts reached"} << D{}
            << D{};
    }
    void retriesAndHandsBack() {
        QFETCH(QString, target);
        QFETCH(QList<ScriptedResponse>, responses);
        QFETCH(int, attempts);
        QFETCH(int, finalStatus);
        QFETCH(QString, errorText);
        QFETCH(QStringList, errorLines);
        QFETCH(QList<double>, sleepMin);
        QFETCH(QList<double>, sleepMax);

        ScopedLogCapture log;
        // Shared with performRequest, which sleeps on it. The test then reads back each requested
        // sleep and advances time.
        auto clock = std::make_shared<VirtualClock>();
        std::optional<LoopbackHttpServer> server;
        if (target == u"tls")
            server.emplace(selfSignedServerConfiguration());
        else
            server.emplace();
        for (const ScriptedResponse &r : responses)
            server->enqueue(r);
        auto hostNotFound = std::make_shared<HostNotFoundTransport>();
        // The real transport is used for every target except no-such-host.
        std::shared_ptr<HttpTransport> transport = std::make_shared<NetworkTransport>();
        if (target == u"no-such-host")
            transport = hostNotFound;

        HttpRequest request;
        // The refused target bypasses the server. Its address is built so that nothing accepts the
        // connection.
        request.url = QUrl(target == u"refused" ? refusedAddress() + "/x" : server->url("/x"));
        // A short timeout only where the server stays silent.
        const bool silentServer =
            std::any_of(responses.begin(), responses.end(), [](const ScriptedResponse &r) {
                return r.ending == ScriptedResponse::Ending::noAnswer;
            });
        // 0.2 s keeps the three real-time timeouts short, since the back-offs between them cost no
        // real time.
        if (silentServer)
            request.timeoutSeconds = 0.2;
        // The null argument means no cancellation. The cancellation cases below pass one in the
        // same position.
        TaskOutcome<HttpResult> outcome(
            performRequest(request, RetryPolicy::defaultPolicy(), transport, clock, nullptr));
        QVERIFY(driveToEnd(outcome, *clock));

        if (attempts >= 0) {
            // Attempts are counted at the server, or at the fake transport when no server is
            // reached.
            const int sent =
                target == u"no-such-host" ? hostNotFound->sends : int(server->requests().size());
            QCOMPARE(sent, attempts);
        }
        // A zero finalStatus marks a row that must end in a GitServiceError with the expected
        // description.
        if (finalStatus) {
            QVERIFY(outcome.value());
            QCOMPARE(outcome.value()->response.statusCode, finalStatus);
        } else {
            const auto error = outcome.error<GitServiceError>();
            QVERIFY(error);
            QCOMPARE(error->description(), errorText);
        }
        // Only Error-level "network" lines are compared, each one matched as a whole, in order.
        const QStringList lines = log->texts("network", LogLevel::Error);
        QCOMPARE(lines.size(), errorLines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpression pattern(QRegularExpression::anchoredPattern(errorLines[i]));
            QVERIFY2(pattern.match(lines[i]).hasMatch(), qPrintable(lines[i]));
        }
        // The i-th sleep is checked against the i-th error line. This holds because in every row
        // the lines that announce a wait come before any final line.
        const QList<double> &sleeps = clock->requestedSleeps();
        QCOMPARE(sleeps.size(), sleepMin.size());
        for (qsizetype i = 0; i < sleeps.size(); ++i) {
            QVERIFY2(sleeps[i] >= sleepMin[i] && sleeps[i] <= sleepMax[i],
                     qPrintable(QString::number(sleeps[i])));
            // The logged seconds are the wait itself, with one decimal.
            QVERIFY(lines[i].contains(QString::number(sleeps[i], 'f', 1) + u's'));
        }
        // No row may log at Info level. Only cancellation does that.
        QVERIFY(log->texts("network", LogLevel::Info).isEmpty());
    }

    // Cancelling while the server is silent must end the task with CancelledError, log one Info
    // line and start no back-off.
    void cancellingInFlightEndsAtOnce() {
        ScopedLogCapture log;
        auto clock = std::make_shared<VirtualClock>();
        LoopbackHttpServer server;
        server.enqueue(silent());
        const CancellationPtr cancellation = Cancellation::create();
        HttpRequest request;
        request.url = QUrl(server.url("/x"));
        TaskOutcome<HttpResult> outcome(performRequest(request, RetryPolicy::defaultPolicy(),
                                                       std::make_shared<NetworkTransport>(), clock,
                                                       cancellation));
        // Waits until the request reached the server, so the cancel lands while it is in flight.
        QTRY_COMPARE(server.requests().size(), 1);
        cancellation->cancel();
        // Long before the request's 60 s timeout.
        QVERIFY(outcome.waitDone(5000));
        QVERIFY(outcome.error<CancelledError>());
        QCOMPARE(log->texts("network", LogLevel::Info), QStringList{"Request cancelled"});
        QVERIFY(log->texts("network", LogLevel::Error).isEmpty());
        QCOMPARE(clock->pendingSleeps(), 0);
    }

    // Cancelling while the executor sleeps after a 503 must end the wait without a retry and
    // without a further log.
    void cancellingDuringABackoffEndsAtOnceWithoutALog() {
        ScopedLogCapture log;
        auto clock = std::make_shared<VirtualClock>();
        LoopbackHttpServer server;
        server.enqueue(status(503));
        const CancellationPtr cancellation = Cancellation::create();
        HttpRequest request;
        request.url = QUrl(server.url("/x"));
        TaskOutcome<HttpResult> outcome(performRequest(request, RetryPolicy::defaultPolicy(),
                                                       std::make_shared<NetworkTransport>(), clock,
                                                       cancellation));
        // The 503 has been received and a back-off sleep is now pending.
        QTRY_COMPARE(clock->pendingSleeps(), 1);
        // The back-off line is already logged. Cancelling must not add to it.
        const QStringList before = log->texts("network", LogLevel::Error);
        cancellation->cancel();
        // The back-off runs in virtual time: only the cancellation can end it.
        QVERIFY(outcome.waitDone(5000));
        QVERIFY(outcome.error<CancelledError>());
        // One request only: the retry never happened.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(log->texts("network", LogLevel::Error), before);
        QVERIFY(log->texts("network", LogLevel::Info).isEmpty());
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// lives in this file.
QTEST_GUILESS_MAIN(HttpExecutorTest)
#include "HttpExecutorTest.moc"
