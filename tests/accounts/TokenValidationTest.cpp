/*
 * Drives validateToken against a loopback HTTP server that answers each request with the next
 * queued scripted response. The rows cover GitHub, GitLab, Gitea and GitHub Enterprise. Each data
 * row fixes the provider, base address, token and responses, and then the expected validity,
 * message and exact request list. RecordingTransport passes requests to the real network transport
 * and keeps each one, so the Authorization header is checked as sent, while the server's log
 * supplies method, target and body. A VirtualClock lets retry back-off pass instantly. The
 * Enterprise test uses a second server and checks that the shared public server hears nothing.
 */
#include "accounts/TokenValidation.h"
#include "CaptureLogSink.h"
#include "LoopbackHttpServer.h"
#include "TaskOutcome.h"
#include "VirtualClock.h"
#include "services/GitServiceError.h"

#include <QTest>

using namespace quorril;
using namespace quorril::test;

// These declarations let the QTest data columns below hold providers and scripted responses.
Q_DECLARE_METATYPE(quorril::GitProvider)
Q_DECLARE_METATYPE(quorril::test::ScriptedResponse)

namespace {

/// The real transport, remembering every request it was handed.
class RecordingTransport : public HttpTransport {
public:
    // Holds requests in the order they were sent. The test pairs them index by index with the
    // server's recorded requests.
    QList<HttpRequest> sent;
    QCoro::Task<HttpResult> send(HttpRequest request, CancellationPtr cancellation) override {
        // Records a copy before the request is moved into the real transport, so the recorded
        // headers stay intact.
        sent.append(request);
        return m_inner.send(std::move(request), std::move(cancellation));
    }

private:
    NetworkTransport m_inner;
};

// A JSON response with the given status code, with "{}" as the body unless one is given.
ScriptedResponse status(int code, QByteArray body = "{}") {
    return ScriptedResponse::json(code, std::move(body));
}

/// A 403 that announces a rate limit instead of refusing the token.
ScriptedResponse rateLimited403(HeaderList headers) {
    // The given headers make the difference here: the rows use X-RateLimit-Remaining 0 or
    // Retry-After, and a plain 403 without them is read differently.
    return ScriptedResponse::json(403, "{}", std::move(headers));
}

/// A response cut off halfway: once data has arrived, Qt does not resend on its own.
ScriptedResponse cutOff() {
    // The body needs some length so the server can stop partway through it. In the rows, each
    // cut-off response uses up one attempt, and three in a row exhaust the attempts.
    ScriptedResponse r = status(200, R"({"login":"me","padding":"0123456789"})");
    r.ending = ScriptedResponse::Ending::closeMidBody;
    return r;
}

// This full message is expected whenever GitHub's probe fails with 401 or 403, and when an
// Enterprise token lists scopes without repo.
const QString kRepoScope = QStringLiteral(
    "Missing required 'repo' scope. Please create a Classic Personal Access Token with 'repo' "
    "scope.");
// The numeric id 42 is what reappears as reviewer_id=42 in the GitLab probe URL. A row where the
// id is a string fails before any probe is sent.
const QByteArray kGitLabUser = R"({"id":42,"username":"me"})";
// The exact GraphQL body of the GitHub probe, compared byte for byte with what the server
// received.
const QByteArray kViewerBody = R"({"query":"{\n  viewer {\n    login\n  }\n}"})";

} // namespace

class TokenValidationTest : public QObject {
    Q_OBJECT

    // GitHub's root is read once from the environment, so one server plays every provider.
    std::unique_ptr<LoopbackHttpServer> m_server;

private Q_SLOTS:
    void initTestCase() {
        // The server is created first because its URL is the value of the variable set next.
        // GitHub rows reach this server only through that variable.
        m_server = std::make_unique<LoopbackHttpServer>();
        qputenv("QUORRIL_GITHUB_API_URL", m_server->url().toUtf8());
    }

    void answersAndMessages_data() {
        QTest::addColumn<GitProvider>("provider");
        QTest::addColumn<QString>("base"); // SERVER stands for the loopback root
        QTest::addColumn<QString>("token");
        QTest::addColumn<QList<ScriptedResponse>>("responses");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");      // null: no message, the form's fallback
        QTest::addColumn<QStringList>("requests"); // method, target and Authorization value

        using R = QList<ScriptedResponse>;
        // Cut-off rows expect this description after the "Validation failed: " or "Permission
        // validation failed: " prefix, depending on the stage that failed.
        const QString connectionLost =
            GitServiceError(GitServiceError::Kind::connectionFailed).description();

        // For GitHub the base is not used: the request still lands on the loopback server through
        // the environment variable. A 401 on the identity call ends validation with no probe.
        QTest::newRow("GitHub identity 401 is an invalid token and sends no probe")
            << GitProvider::github << "https://ignored.example"
            << "ghp_x" << R{status(401)} << false
            << "Invalid token. Please check your access token."
            << QStringList{"GET /user Bearer ghp_x"};
        QTest::newRow("GitHub probe 403 asks for the repo scope in full")
            << GitProvider::github << ""
            << "ghp_x" << R{status(200), status(403)} << false << kRepoScope
            << QStringList{"GET /user Bearer ghp_x", "POST /graphql Bearer ghp_x"};
        QTest::newRow("GitHub probe 401 asks for the repo scope too")
            << GitProvider::github << ""
            << "ghp_x" << R{status(200), status(401)} << false << kRepoScope
            << QStringList{"GET /user Bearer ghp_x", "POST /graphql Bearer ghp_x"};
        // Only the probe's HTTP status counts here, so an errors array in a 200 body still passes.
        QTest::newRow("GitHub identity and probe 200 pass, a GraphQL error body included")
            << GitProvider::github << ""
            << "ghp_x" << R{status(200), status(200, R"({"errors":[{"message":"no"}]})")} << true
            << QString() << QStringList{"GET /user Bearer ghp_x", "POST /graphql Bearer ghp_x"};
        QTest::newRow("GitLab probe 403 names read_api")
            << GitProvider::gitlab << "SERVER/api/v4"
            << "glpat" << R{status(200, kGitLabUser), status(403)} << false
            << "Missing required 'read_api' scope"
            << QStringList{"GET /api/v4/user Bearer glpat",
                           "GET /api/v4/merge_requests?scope=all&state=opened&reviewer_id=42"
                           "&per_page=1 Bearer glpat"};
        // A null message column stands for "no message". The test maps it to a placeholder on both
        // sides before comparing.
        QTest::newRow("GitLab probe 404 fails without message")
            << GitProvider::gitlab << "SERVER/api/v4"
            << "glpat" << R{status(200, kGitLabUser), status(404)} << false << QString()
            << QStringList{"GET /api/v4/user Bearer glpat",
                           "GET /api/v4/merge_requests?scope=all&state=opened&reviewer_id=42"
                           "&per_page=1 Bearer glpat"};
        QTest::newRow("GitLab user id as a string fails without message or probe")
            << GitProvider::gitlab << "SERVER/api/v4"
            << "glpat" << R{status(200, R"({"id":"42"})")} << false << QString()
            << QStringList{"GET /api/v4/user Bearer glpat"};
        QTest::newRow("GitLab identity and probe 200 pass")
            << GitProvider::gitlab << "SERVER/api/v4"
            << "glpat" << R{status(200, kGitLabUser), status(200, "[]")} << true << QString()
            << QStringList{"GET /api/v4/user Bearer glpat",
                           "GET /api/v4/merge_requests?scope=all&state=opened&reviewer_id=42"
                           "&per_page=1 Bearer glpat"};
        QTest::newRow("Gitea probe 403 names read:repository")
            << GitProvider::gitea << "SERVER/api/v1"
            << "tea" << R{status(200), status(403)} << false
            << "Missing required 'read:repository' scope"
            << QStringList{"GET /api/v1/user token tea",
                           "GET /api/v1/user/repos?page=1&limit=1 token tea"};
        // The token goes out untrimmed, so the Authorization value is "token", one separating
        // space, then " tea " with its own spaces. That gives two spaces after "token".
        QTest::newRow("Gitea over plain http with a spaced token, sent as typed, passes")
            << GitProvider::gitea << "SERVER/api/v1"
            << " tea " << R{status(200), status(200)} << true << QString()
            << QStringList{"GET /api/v1/user token  tea ",
                           "GET /api/v1/user/repos?page=1&limit=1 token  tea "};
        // The trailing slash is kept, and appending "/user" to it yields "//user" in the target.
        QTest::newRow("Gitea base with a trailing slash is used as typed")
            << GitProvider::gitea << "SERVER/api/v1/"
            << "tea" << R{status(401)} << false << "Invalid token. Please check your access token."
            << QStringList{"GET /api/v1//user token tea"};
        // Three identical requests for three queued 500s show the number of attempts made before
        // the error is reported.
        QTest::newRow("identity 500 three times is a server error once the retries are spent")
            << GitProvider::gitea << "SERVER/api/v1"
            << "tea" << R{status(500), status(500), status(500)} << false
            << "Server error (HTTP 500)"
            << QStringList{"GET /api/v1/user token tea", "GET /api/v1/user token tea",
                           "GET /api/v1/user token tea"};
        // Unlike a 403 on the probe, a 403 on the identity call without rate-limit headers is
        // reported as a server error.
        QTest::newRow("identity 403 is a server error")
            << GitProvider::gitlab << "SERVER/api/v4"
            << "glpat" << R{status(403)} << false << "Server error (HTTP 403)"
            << QStringList{"GET /api/v4/user Bearer glpat"};
        const HeaderList exhausted{{"X-RateLimit-Remaining", "0"}};
        const HeaderList retryAfter{{"Retry-After", "5"}};
        const QString rateLimit = GitServiceError::rateLimited(std::nullopt).description();
        // The prefix tells which stage failed: "Validation failed: " for the identity call,
        // "Permission validation failed: " for the probe.
        QTest::newRow("identity 403 with no requests remaining is a rate limit after the retries")
            << GitProvider::github << ""
            << "ghp_x"
            << R{rateLimited403(exhausted), rateLimited403(exhausted), rateLimited403(exhausted)}
            << false << "Validation failed: " + rateLimit
            << QStringList{"GET /user Bearer ghp_x", "GET /user Bearer ghp_x",
                           "GET /user Bearer ghp_x"};
        QTest::newRow("GitHub probe 403 with no requests remaining does not blame the repo scope")
            << GitProvider::github << ""
            << "ghp_x"
            << R{status(200), rateLimited403(exhausted), rateLimited403(exhausted),
                 rateLimited403(exhausted)}
            << false << "Permission validation failed: " + rateLimit
            << QStringList{"GET /user Bearer ghp_x", "POST /graphql Bearer ghp_x",
                           "POST /graphql Bearer ghp_x", "POST /graphql Bearer ghp_x"};
        // The first probe attempt is rate limited and the retry gets 200. The token passes, and
        // the probe URL appears twice.
        QTest::newRow("GitLab probe 403 with Retry-After does not blame the read_api scope")
            << GitProvider::gitlab << "SERVER/api/v4"
            << "glpat" << R{status(200, kGitLabUser), rateLimited403(retryAfter), status(200, "[]")}
            << true << QString()
            << QStringList{"GET /api/v4/user Bearer glpat",
                           "GET /api/v4/merge_requests?scope=all&state=opened&reviewer_id=42"
                           "&per_page=1 Bearer glpat",
                           "GET /api/v4/merge_requests?scope=all&state=opened&reviewer_id=42"
                           "&per_page=1 Bearer glpat"};
        QTest::newRow("Gitea probe 403 with Retry-After on every attempt is a rate limit")
            << GitProvider::gitea << "SERVER/api/v1"
            << "tea"
            << R{status(200), rateLimited403(retryAfter), rateLimited403(retryAfter),
                 rateLimited403(retryAfter)}
            << false << "Permission validation failed: " + rateLimit
            << QStringList{"GET /api/v1/user token tea",
                           "GET /api/v1/user/repos?page=1&limit=1 token tea",
                           "GET /api/v1/user/repos?page=1&limit=1 token tea",
                           "GET /api/v1/user/repos?page=1&limit=1 token tea"};
        QTest::newRow("a connection cut off on every identity attempt is a validation failure")
            << GitProvider::gitea << "SERVER/api/v1"
            << "tea" << R{cutOff(), cutOff(), cutOff()} << false
            << "Validation failed: " + connectionLost
            << QStringList{"GET /api/v1/user token tea", "GET /api/v1/user token tea",
                           "GET /api/v1/user token tea"};
        QTest::newRow("a connection cut off on every probe attempt is a permission failure")
            << GitProvider::gitea << "SERVER/api/v1"
            << "tea" << R{status(200), cutOff(), cutOff(), cutOff()} << false
            << "Permission validation failed: " + connectionLost
            << QStringList{"GET /api/v1/user token tea",
                           "GET /api/v1/user/repos?page=1&limit=1 token tea",
                           "GET /api/v1/user/repos?page=1&limit=1 token tea",
                           "GET /api/v1/user/repos?page=1&limit=1 token tea"};
        // Refused rows queue no response and expect no request, so the count check below also
        // proves nothing was sent.
        QTest::newRow("ftp is refused without message or request")
            << GitProvider::gitea << "ftp://127.0.0.1/api/v1"
            << "tea" << R{} << false << QString() << QStringList{};
        // The scheme is compared case-sensitively, so "HTTP" is refused like any other scheme.
        QTest::newRow("a scheme in capitals is not exactly http")
            << GitProvider::gitea << "HTTP://127.0.0.1/api/v1"
            << "tea" << R{} << false << QString() << QStringList{};
        QTest::newRow("a base that does not parse is refused without message")
            << GitProvider::gitlab << "http://exa mple/api"
            << "glpat" << R{} << false << QString() << QStringList{};
        QTest::newRow("Gitea without a base is refused without message")
            << GitProvider::gitea << ""
            << "tea" << R{} << false << QString() << QStringList{};
    }
    void answersAndMessages() {
        QFETCH(GitProvider, provider);
        QFETCH(QString, base);
        QFETCH(QString, token);
        QFETCH(QList<ScriptedResponse>, responses);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        QFETCH(QStringList, requests);

        ScopedLogCapture log;
        auto clock = std::make_shared<VirtualClock>();
        auto transport = std::make_shared<RecordingTransport>();
        // Responses are queued in order, and the server pops one per request it receives.
        for (const ScriptedResponse &r : responses)
            m_server->enqueue(r);
        // The server's log accumulates across rows, so only the requests after this index belong
        // to the current row.
        const qsizetype before = m_server->requests().size();
        base.replace(QStringLiteral("SERVER"), m_server->url());

        TaskOutcome<TokenValidation> outcome(
            validateToken(provider, base, token, transport, clock));
        // Back-off waits pass in virtual time as soon as they start.
        while (!outcome.done()) {
            // The loop waits until the validation either finishes or starts a back-off sleep. Each
            // pending sleep is then passed by moving virtual time forward 30 s, repeating until
            // done. A 10 s stretch with neither outcome fails the test.
            QVERIFY(QTest::qWaitFor([&] { return outcome.done() || clock->pendingSleeps() > 0; },
                                    10000));
            if (clock->pendingSleeps() > 0)
                clock->advance(30.0);
        }

        // A value rather than an error means failures are reported inside the TokenValidation
        // result, not thrown.
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->isValid, valid);
        const QString none = QStringLiteral("(no message)");
        // Mapping an absent message to "(no message)" on both sides means an optional that holds
        // an empty string would not match a row that expects no message.
        QCOMPARE(outcome.value()->message.value_or(none), message.isNull() ? none : message);

        // The server trims header values, so the Authorization value is read as sent.
        QCOMPARE(m_server->requests().size() - before, qsizetype(transport->sent.size()));
        QStringList received;
        for (qsizetype i = 0; i < transport->sent.size(); ++i) {
            const RecordedRequest &r = m_server->requests()[before + i];
            const HttpRequest &sent = transport->sent[i];
            QByteArray authorization;
            // The last Authorization header wins. A request without one contributes an empty
            // value.
            for (const auto &[name, value] : sent.headers) {
                if (name == "Authorization")
                    authorization = value;
            }
            received << QString::fromUtf8(r.method + ' ' + r.target + ' ' + authorization);
            // Every request carries a 10 s timeout and a 10 s total limit.
            QCOMPARE(sent.timeoutSeconds, 10.0);
            QCOMPARE(sent.totalLimitSeconds, 10.0);
            // Only the GitHub probe is a POST, so only it has a body and content type to check.
            if (r.method == "POST") {
                QCOMPARE(r.body, kViewerBody);
                QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
            }
        }
        QCOMPARE(received, requests);
        // Only the executor's retry lines; validation itself logs nothing.
        for (const LogRecord &record : log->records)
            QVERIFY2(record.text.startsWith(u"Retry attempt") ||
                         record.text.startsWith(u"Rate limited, waiting") ||
                         record.text.startsWith(u"Network error"),
                     qPrintable(record.text));
    }

    void anEnterpriseServerIsAskedAtItsOwnHostOnly_data() {
        QTest::addColumn<QString>("base"); // SERVER stands for the Enterprise Server
        QTest::addColumn<QList<ScriptedResponse>>("responses");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("requests");

        using R = QList<ScriptedResponse>;
        // Enterprise uses /api/v3 for REST and /api/graphql for the probe, on the server's own
        // host.
        const QStringList both = {"GET /api/v3/user Bearer ghe", "POST /api/graphql Bearer ghe"};
        // A classic token whose X-OAuth-Scopes lists repo still goes on to the probe.
        const ScriptedResponse classic =
            ScriptedResponse::json(200, "{}", {{"X-OAuth-Scopes", "read:org, repo, workflow"}});
        QTest::newRow("the server's address, a classic token with repo")
            << "SERVER" << R{classic, status(200)} << true << QString() << both;
        QTest::newRow("the REST root with a trailing slash is read as the server")
            << "SERVER/api/v3/" << R{status(200), status(200)} << true << QString() << both;
        QTest::newRow("the API root is read as the server")
            << "SERVER/api" << R{status(200), status(200)} << true << QString() << both;
        // "repo:status" does not count as "repo": the scope list is refused after a single
        // identity request.
        QTest::newRow("scopes without repo are refused before the probe")
            << "SERVER"
            << R{ScriptedResponse::json(200, "{}", {{"X-OAuth-Scopes", "read:org, repo:status"}})}
            << false << kRepoScope << QStringList{"GET /api/v3/user Bearer ghe"};
        // With no X-OAuth-Scopes header, the probe's 403 decides the outcome.
        QTest::newRow("a token that names no scopes is left to the probe")
            << "SERVER" << R{status(200), status(403)} << false << kRepoScope << both;
        QTest::newRow("identity 401 is an invalid token")
            << "SERVER/api/v3" << R{status(401)} << false
            << "Invalid token. Please check your access token."
            << QStringList{"GET /api/v3/user Bearer ghe"};
        const QString address =
            "Enter the server's address, for example https://github.example.com";
        // Any path other than the accepted roots is refused with the address message, and nothing
        // is sent.
        QTest::newRow("another path is refused before anything is sent")
            << "SERVER/api/graphql" << R{} << false << address << QStringList{};
        QTest::newRow("no address at all") << "" << R{} << false << address << QStringList{};
    }
    void anEnterpriseServerIsAskedAtItsOwnHostOnly() {
        QFETCH(QString, base);
        QFETCH(QList<ScriptedResponse>, responses);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        QFETCH(QStringList, requests);

        // m_server is the public root here: it must hear nothing.
        LoopbackHttpServer enterprise;
        for (const ScriptedResponse &r : responses)
            enterprise.enqueue(r);
        // The public server's request count before the call. The comparison at the end shows the
        // environment-configured root was never contacted.
        const qsizetype publicBefore = m_server->requests().size();
        base.replace(QStringLiteral("SERVER"), enterprise.url());

        // None of these rows scripts a response that triggers a retry, so the fresh clock is never
        // advanced.
        TaskOutcome<TokenValidation> outcome(
            validateToken(GitProvider::githubEnterprise, base, QStringLiteral("ghe"),
                          std::make_shared<NetworkTransport>(), std::make_shared<VirtualClock>()));
        QVERIFY(outcome.waitDone());

        QCOMPARE(outcome.value()->isValid, valid);
        QCOMPARE(outcome.value()->message.value_or(QString()), message);
        QStringList received;
        for (const RecordedRequest &r : enterprise.requests()) {
            received << QString::fromUtf8(r.method + ' ' + r.target + ' ' +
                                          r.header("Authorization"));
            if (r.method == "POST")
                QCOMPARE(r.body, kViewerBody);
        }
        QCOMPARE(received, requests);
        QCOMPARE(m_server->requests().size(), publicBefore);
    }
};

QTEST_GUILESS_MAIN(TokenValidationTest)
#include "TokenValidationTest.moc"
