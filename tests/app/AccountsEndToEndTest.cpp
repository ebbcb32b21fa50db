/*
 * Runs the built quorril executable as a child process against in-process loopback HTTP servers,
 * with a fresh configuration directory for each test. Each test queues scripted answers on the
 * servers in the order the program will ask for them, runs a command, and then checks the exit
 * status, the printed text and the requests each server recorded. Stored accounts and the
 * onboarding flag are read back by running the program again. The servers are created once in
 * initTestCase, so recorded requests and unused answers carry over between tests, and counts are
 * compared as before/after differences.
 */
#include "LoopbackHttpServer.h"
#include "ProviderAnswers.h"
#include "RunToEnd.h"
#include "accounts/TokenVault.h"
#include "models/ProviderAccount.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

// Registers ScriptedResponse with the meta-type system so QList<ScriptedResponse> can serve as a
// QTest data column.
Q_DECLARE_METATYPE(quorril::test::ScriptedResponse)

namespace {

// A default-built Result has status -1; run() returns one when the child times out, and it also
// reports -1 when the child crashes.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// A 200 JSON answer whose body defaults to an empty object.
ScriptedResponse ok(QByteArray body = "{}") {
    return ScriptedResponse::json(200, std::move(body));
}

// Joins method, target and Authorization header with spaces, giving strings like "GET /user Bearer
// <token>", so one comparison checks the path, the query and the auth scheme.
QString requestLine(const RecordedRequest &r) {
    return QString::fromUtf8(r.method + ' ' + r.target + ' ' + r.header("Authorization"));
}

} // namespace

/// The real executable against three loopback servers playing GitHub, GitLab and Gitea, with
/// the real keyring: accounts come in through `accounts add`, then `list` fetches from all.
class AccountsEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LoopbackHttpServer> m_github;
    std::unique_ptr<LoopbackHttpServer> m_gitlab;
    std::unique_ptr<LoopbackHttpServer> m_gitea;
    // Replaced in init() before every test, so each test starts with no accounts and with
    // onboarding not completed.
    std::unique_ptr<QTemporaryDir> m_config;

    /// Runs quorril while this event loop keeps the servers answering.
    Result run(const QStringList &arguments, const QByteArray &input = {}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the program's configuration at the temporary directory; the settings file then
        // appears under quorril/quorril.conf, which the first test reads directly.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
        // GitHub accounts are added without --base-url, so their API root is redirected through
        // the environment; the other providers take their address from the arguments.
        env.insert(QStringLiteral("QUORRIL_GITHUB_API_URL"), m_github->url());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUORRIL_BINARY_DIR "/src/quorril"), arguments);
        // All input is written and the write channel closed, so the program reads to end of file;
        // this is what lets a token without a trailing newline arrive whole.
        process.write(input);
        process.closeWriteChannel();
        // qWaitFor processes this thread's events while it polls, which is what lets the servers
        // here answer the child. After 60 seconds the child is killed and an empty Result is
        // returned.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60'000)) {
            process.kill();
            process.waitForFinished(5'000);
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Sums the requests recorded by all three servers. The servers persist across tests, so
    // callers only use differences of this value.
    qsizetype requestCount() const {
        return m_github->requests().size() + m_gitlab->requests().size() +
               m_gitea->requests().size();
    }

    // Reads accounts back through the program's own JSON listing; output that fails to decode
    // counts as no accounts.
    QList<ProviderAccount> storedAccounts() {
        const Result r = run({"accounts", "--json"});
        return decodeAccountList(r.out.toUtf8()).value_or(QList<ProviderAccount>{});
    }

    // trimmed() drops the trailing newline, so the result is the bare "true" or "false".
    QString onboardingCompleted() {
        return run({"config", "hasCompletedOnboarding"}).out.trimmed();
    }

    // Pull-request numbers in output order, used to check the merged ordering across accounts.
    static QList<int> numbers(const QJsonObject &list) {
        QList<int> out;
        for (const QJsonValue &pr : list[QStringLiteral("pullRequests")].toArray())
            out << pr[QStringLiteral("number")].toInt();
        return out;
    }

    /// Each account's name with its status and error text.
    static QStringList statuses(const QJsonObject &list) {
        QStringList out;
        for (const QJsonValue &a : list[QStringLiteral("accounts")].toArray()) {
            // A missing error field becomes an empty string, so a successful account reads as
            // "Work success " with a trailing space.
            out << a[QStringLiteral("name")].toString() + u' ' +
                       a[QStringLiteral("status")].toString() + u' ' +
                       a[QStringLiteral("error")].toString();
        }
        return out;
    }

private Q_SLOTS:
    // Created once for the whole test case, so any answer left unconsumed here would be served in
    // a later test.
    void initTestCase() {
        m_github = std::make_unique<LoopbackHttpServer>();
        m_gitlab = std::make_unique<LoopbackHttpServer>();
        m_gitea = std::make_unique<LoopbackHttpServer>();
    }
    void init() { m_config = std::make_unique<QTemporaryDir>(); }

    void addedAccountsOfAllThreeKindsAreListedMerged() {
        // A fresh configuration reports that onboarding has not been completed.
        QCOMPARE(onboardingCompleted(), u"false"_qs);
        // Adding a GitHub account makes two calls, a REST user lookup and then a GraphQL query,
        // and they consume these answers in that order.
        m_github->enqueue(ok(R"({"login":"me"})"));
        m_github->enqueue(ok(R"({"data":{"viewer":{"login":"me"}}})"));
        Result r =
            run({"accounts", "add", "--provider", "github", "--name", "Work", "--token-stdin"},
                "ghp_work\n");
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY(r.out.startsWith(u"Added Work (GitHub) "));
        // As after the first-run form: the tray opens no first-run window.
        QCOMPARE(onboardingCompleted(), u"true"_qs);

        // GitLab validation also makes two calls: a user lookup, then a merge-request probe that
        // filters by a reviewer id.
        m_gitlab->enqueue(ok(kGitLabUser));
        m_gitlab->enqueue(ok("[]"));
        const QString gitlabBase = m_gitlab->url(QStringLiteral("/api/v4"));
        r = run({"accounts", "add", "--provider", "gitlab", "--name", "Lab", "--base-url",
                 gitlabBase, "--token-stdin"},
                "glpat-lab\n");
        QVERIFY2(r.status == 0, qPrintable(r.err));

        m_gitea->enqueue(ok(R"({"id":1,"login":"me"})"));
        m_gitea->enqueue(ok("[]"));
        const QString giteaBase = m_gitea->url(QStringLiteral("/api/v1"));
        // printf without a newline: nothing is cut from the token.
        r = run({"accounts", "add", "--provider", "gitea", "--name", "Forge", "--base-url",
                 giteaBase, "--token-stdin"},
                "tea-token");
        QVERIFY2(r.status == 0, qPrintable(r.err));

        // Indices 0 and 1 assume the servers had recorded nothing before, which holds because this
        // slot runs first.
        const QStringList validation = {
            requestLine(m_github->requests()[0]), requestLine(m_github->requests()[1]),
            requestLine(m_gitlab->requests()[0]), requestLine(m_gitlab->requests()[1]),
            requestLine(m_gitea->requests()[0]),  requestLine(m_gitea->requests()[1])};
        // GitHub and GitLab send the token with the Bearer scheme while Gitea uses "token", and
        // each probe asks for a single item.
        QCOMPARE(validation,
                 QStringList({"GET /user Bearer ghp_work", "POST /graphql Bearer ghp_work",
                              "GET /api/v4/user Bearer glpat-lab",
                              "GET /api/v4/merge_requests?scope=all&state=opened&reviewer_id=7"
                              "&per_page=1 Bearer glpat-lab",
                              "GET /api/v1/user token tea-token",
                              "GET /api/v1/user/repos?page=1&limit=1 token tea-token"}));

        const QList<ProviderAccount> accounts = storedAccounts();
        QCOMPARE(accounts.size(), 3);
        QCOMPARE(accounts[0].provider, GitProvider::github);
        // The GitHub account stores the root address taken from the environment, because no
        // address was typed.
        QCOMPARE(accounts[0].baseURL, m_github->url());
        QCOMPARE(accounts[1].baseURL, gitlabBase);
        QCOMPARE(accounts[2].baseURL, giteaBase);
        for (const ProviderAccount &a : accounts)
            QVERIFY(a.isEnabled);
        // The tokens are read straight from the keyring in this process, using the ids the program
        // assigned.
        TokenVault vault(LibsecretStore::shared());
        QCOMPARE(runToEnd(vault.getToken(tokenKey(accounts[0].id))), u"ghp_work"_qs);
        QCOMPARE(runToEnd(vault.getToken(tokenKey(accounts[1].id))), u"glpat-lab"_qs);
        QCOMPARE(runToEnd(vault.getToken(tokenKey(accounts[2].id))), u"tea-token"_qs);
        QFile settings(m_config->filePath(QStringLiteral("quorril/quorril.conf")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray stored = settings.readAll();
        // The settings file must not contain any of the tokens in plain text.
        for (const char *token : {"ghp_work", "glpat-lab", "tea-token"})
            QVERIFY2(!stored.contains(token), token);

        // Every server answers: one list, newest first across the three providers.
        m_github->enqueue(ok(kGitHubSearch));
        // Listing fetches the GitLab user again before its merge requests, so GitLab needs two
        // answers while GitHub and Gitea need one each.
        m_gitlab->enqueue(ok(kGitLabUser));
        m_gitlab->enqueue(ok(kGitLabMergeRequests));
        m_gitea->enqueue(ok(kGiteaSearch));
        r = run({"list", "--json"});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QJsonObject list = QJsonDocument::fromJson(r.out.toUtf8()).object();
        // The numbers alternate between providers, so the sort runs over all results together, not
        // account by account.
        QCOMPARE(numbers(list), QList<int>({101, 201, 301, 302, 102, 202}));
        QCOMPARE(statuses(list), QStringList({"Work success ", "Lab success ", "Forge success "}));
        QVERIFY(list[QStringLiteral("lastError")].isNull());
        // GitHub's listing goes through GraphQL, and Gitea's uses issue search for
        // review-requested pulls with a page size of 50.
        QCOMPARE(requestLine(m_github->requests().last()), u"POST /graphql Bearer ghp_work"_qs);
        QCOMPARE(requestLine(m_gitea->requests().last()),
                 u"GET /api/v1/repos/issues/search?type=pulls&review_requested=true&page=1"
                 "&limit=50 token tea-token"_qs);

        // The Gitea server now refuses the token; the other two still deliver.
        m_github->enqueue(ok(kGitHubSearch));
        m_gitlab->enqueue(ok(kGitLabUser));
        m_gitlab->enqueue(ok(kGitLabMergeRequests));
        m_gitea->enqueue(ScriptedResponse::json(401, R"({"message":"token is required"})"));
        r = run({"list", "--json"});
        // Exit status 1 marks that at least one account failed, yet the output still carries the
        // other accounts' pull requests and per-account statuses.
        QCOMPARE(r.status, 1);
        list = QJsonDocument::fromJson(r.out.toUtf8()).object();
        // Only Forge's pull requests are missing; the results of the two working accounts are
        // unchanged.
        QCOMPARE(numbers(list), QList<int>({101, 201, 102, 202}));
        QCOMPARE(statuses(list),
                 QStringList({"Work success ", "Lab success ",
                              "Forge error Unauthorized. Please check your access token."}));
    }

    void anEnterpriseServerIsAddedAndListedAtItsOwnHost() {
        // m_github is the public root the environment points at: it must hear nothing.
        LoopbackHttpServer enterprise;
        const qsizetype publicBefore = m_github->requests().size();
        enterprise.enqueue(
            ScriptedResponse::json(200, R"({"login":"me"})", {{"X-OAuth-Scopes", "repo"}}));
        enterprise.enqueue(ok(R"({"data":{"viewer":{"login":"me"}}})"));
        // The REST root is typed with a trailing slash after /api/v3.
        Result r = run({"accounts", "add", "--provider", "github-enterprise", "--name", "Office",
                        "--base-url", enterprise.url(QStringLiteral("/api/v3/")), "--token-stdin"},
                       "ghe_office\n");
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY(r.out.startsWith(u"Added Office (GitHub Enterprise Server) "));

        r = run({"accounts", "--json"});
        const QJsonObject stored =
            QJsonDocument::fromJson(r.out.toUtf8()).array().first().toObject();
        QCOMPARE(stored["provider"].toString(), u"GitHub Enterprise Server"_qs);
        // The REST root typed is kept as the server's address.
        QCOMPARE(stored["baseURL"].toString(), enterprise.url());

        // Two pages: the cursor of the first goes back to the same host.
        const QString node =
            R"({"id":"E_%1","number":%1,"title":"t","url":"https://github.example.com/o/r/pull/%1",)"
            R"("state":"OPEN","createdAt":"2026-03-01T00:00:00Z","updatedAt":"2026-03-0%1T00:00:00Z",)"
            R"("author":{"login":"a"}})";
        // The first page reports hasNextPage with cursor c1 and the second ends the search. The
        // node number also sets the updatedAt day, so the second page's pull request is newer and
        // is listed first.
        enterprise.enqueue(ok(R"({"data":{"search":{"issueCount":2,)"
                              R"("pageInfo":{"hasNextPage":true,"endCursor":"c1"},"nodes":[)" +
                              node.arg(1).toUtf8() + "]}}}"));
        enterprise.enqueue(ok(R"({"data":{"search":{"issueCount":2,)"
                              R"("pageInfo":{"hasNextPage":false,"endCursor":"c2"},"nodes":[)" +
                              node.arg(2).toUtf8() + "]}}}"));
        r = run({"list", "--json"});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QJsonObject list = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(numbers(list), QList<int>({2, 1}));
        QCOMPARE(statuses(list), QStringList{"Office success "});
        QCOMPARE(list["accounts"].toArray().first()["provider"].toString(),
                 u"GitHub Enterprise Server"_qs);

        QStringList sent;
        for (const RecordedRequest &request : enterprise.requests())
            sent << requestLine(request);
        // GraphQL goes to /api/graphql on the same host as the /api/v3 REST root. Of the three
        // POSTs, one comes from the add command and two are the pages fetched by the list command.
        QCOMPARE(sent, QStringList({"GET /api/v3/user Bearer ghe_office",
                                    "POST /api/graphql Bearer ghe_office",
                                    "POST /api/graphql Bearer ghe_office",
                                    "POST /api/graphql Bearer ghe_office"}));
        // The second page request sends the first page's endCursor as its cursor variable.
        QCOMPARE(QJsonDocument::fromJson(enterprise.requests().last().body)["variables"]["cursor"]
                     .toString(),
                 u"c1"_qs);
        QCOMPARE(m_github->requests().size(), publicBefore);
    }

    void refusedOrMalformedAddsStoreNothing_data() {
        // Usage errors exit with 2 and validation failures with 1, and requests is the expected
        // number of calls summed over all servers.
        QTest::addColumn<QStringList>("arguments"); // GITLAB and GITEA stand for their bases
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<ScriptedResponse>>("githubAnswers");
        QTest::addColumn<QList<ScriptedResponse>>("gitlabAnswers");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requests");

        using R = QList<ScriptedResponse>;
        const QStringList github = {"accounts", "add", "--provider", "github", "--name", "Work"};
        const QStringList gitea = {"accounts", "add", "--provider", "gitea", "--name", "Forge"};
        // The generic message used when the server rejects the input in a way other than a 401 on
        // the token check.
        const QString fallback = "Invalid token or server URL. Please check and try again.";

        // A 401 on GitHub's first call stops validation at one request and prints a token-specific
        // message.
        QTest::newRow("a token GitHub answers with 401 prints the validation message")
            << github + QStringList{"--token-stdin"} << QByteArray("ghp_bad\n")
            << R{ScriptedResponse::json(401, "{}")} << R{} << 1
            << "Invalid token. Please check your access token." << 1;
        // GitLab's user lookup succeeds but its probe returns 404, so two requests go out and the
        // generic message is printed.
        QTest::newRow("a GitLab probe 404 prints the fallback")
            << QStringList{"accounts", "add",        "--provider", "gitlab",       "--name",
                           "Lab",      "--base-url", "GITLAB",     "--token-stdin"}
            << QByteArray("glpat\n") << R{} << R{ok(kGitLabUser), ScriptedResponse::json(404, "{}")}
            << 1 << fallback << 2;
        // A non-HTTP scheme is refused before any request, yet it exits with 1 like a validation
        // failure, not 2.
        QTest::newRow("an ftp server is refused without a request")
            << gitea + QStringList{"--base-url", "ftp://127.0.0.1/api/v1", "--token-stdin"}
            << QByteArray("tea\n") << R{} << R{} << 1 << fallback << 0;
        QTest::newRow("Gitea without --base-url")
            << gitea + QStringList{"--token-stdin"} << QByteArray("tea\n") << R{} << R{} << 2
            << "Gitea accounts need --base-url" << 0;
        const QStringList enterprise = {"accounts",          "add",    "--provider",
                                        "github-enterprise", "--name", "Office"};
        QTest::newRow("an Enterprise Server without --base-url")
            << enterprise + QStringList{"--token-stdin"} << QByteArray("ghe\n") << R{} << R{} << 2
            << "GitHub Enterprise Server accounts need --base-url" << 0;
        // GITLAB becomes a /api/v4 address, which an Enterprise Server refuses with the same
        // message as a missing --base-url.
        QTest::newRow("an Enterprise Server address with another path is refused unsent")
            << enterprise + QStringList{"--base-url", "GITLAB", "--token-stdin"}
            << QByteArray("ghe\n") << R{} << R{} << 2
            << "GitHub Enterprise Server accounts need --base-url" << 0;
        QTest::newRow("an unknown provider, with the four there are")
            << QStringList{"accounts", "add", "--provider",   "bitbucket",
                           "--name",   "B",   "--token-stdin"}
            << QByteArray("x\n") << R{} << R{} << 2
            << "unknown provider 'bitbucket' (github, gitlab, gitea or github-enterprise)" << 0;
        QTest::newRow("without --token-stdin")
            << github << QByteArray("ghp_x\n") << R{} << R{} << 2 << "needs --token-stdin" << 0;
        // A lone newline leaves an empty token once the newline is stripped.
        QTest::newRow("an empty token") << github + QStringList{"--token-stdin"} << QByteArray("\n")
                                        << R{} << R{} << 2 << "no token on standard input" << 0;
        QTest::newRow("a blank name")
            << QStringList{"accounts", "add", "--provider",   "github",
                           "--name",   "  ",  "--token-stdin"}
            << QByteArray("ghp_x\n") << R{} << R{} << 2 << "non-blank --name" << 0;
        // The token given on the command line must not be echoed back; the test body checks that
        // it is absent from standard error.
        QTest::newRow("a token given as an argument is refused and not echoed")
            << github + QStringList{"--token", "ghp_secret"} << QByteArray() << R{} << R{} << 2
            << "standard input only" << 0;
        QTest::newRow("a stray argument is refused and not echoed")
            << github + QStringList{"--token-stdin", "ghp_secret"} << QByteArray("ghp_x\n") << R{}
            << R{} << 2 << "unexpected argument" << 0;
    }
    void refusedOrMalformedAddsStoreNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QList<ScriptedResponse>, githubAnswers);
        QFETCH(QList<ScriptedResponse>, gitlabAnswers);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, requests);

        for (const ScriptedResponse &a : githubAnswers)
            m_github->enqueue(a);
        for (const ScriptedResponse &a : gitlabAnswers)
            m_gitlab->enqueue(a);
        // Replaces the placeholders with the real server bases, which are known only at run time.
        arguments.replaceInStrings(QStringLiteral("GITLAB"), m_gitlab->url("/api/v4"));
        arguments.replaceInStrings(QStringLiteral("GITEA"), m_gitea->url("/api/v1"));
        // Taken after the answers are queued, so the difference below counts only this command's
        // requests.
        const qsizetype before = requestCount();

        const Result r = run(arguments, input);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!r.err.contains(u"ghp_secret"_qs));
        QCOMPARE(requestCount() - before, qsizetype(requests));
        // In every row nothing is stored and onboarding stays incomplete.
        QVERIFY(storedAccounts().isEmpty());
        QCOMPARE(onboardingCompleted(), u"false"_qs);
    }
};

QTEST_GUILESS_MAIN(AccountsEndToEndTest)
#include "AccountsEndToEndTest.moc"
