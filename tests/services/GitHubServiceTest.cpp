/*
 * Tests the GitHub GraphQL client against a loopback HTTP server that replays queued responses and
 * records every request, while a VirtualClock takes the back-off sleeps. Fixture bundles the log
 * capture, the clock and the server, and builds services pointed at that server. Tests queue
 * answers, start a fetch wrapped in TaskOutcome and wait for it. They then inspect the result or
 * the GitServiceError, the recorded requests and the captured log lines. Parsing cases call the
 * static parseSearchPage and graphQLDocument directly on JSON spliced together by small helpers.
 */
#include "services/GitHubService.h"
#include "CaptureLogSink.h"
#include "Fixtures.h"
#include "LoopbackHttpServer.h"
#include "PagedReviewServer.h"
#include "TaskOutcome.h"
#include "VirtualClock.h"
#include "services/GitServiceError.h"
#include "views/EntryDetails.h"
#include "views/menubar/ErrorMessages.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {
// issueCount is fixed at 500 on every page; nodes and pageInfo are spliced in as raw JSON, so each
// caller controls paging exactly.
QByteArray searchPage(const QByteArray &nodes, const QByteArray &pageInfo) {
    return R"({"data":{"search":{"issueCount":500,"pageInfo":)" + pageInfo + R"(,"nodes":)" +
           nodes + "}}}";
}

// The smallest node the parser reads: createdAt and updatedAt need not be timestamps for the node
// to be kept.
const QByteArray kOneNode =
    R"([{"number":3,"title":"t","url":"https://github.com/a/b/pull/3",)"
    R"("state":"OPEN","createdAt":"x","updatedAt":"y","author":{"login":"z"}}])";

/// A search answer with one pull request: `viewer` is the root's viewer (empty: none at all),
/// `author` its author and `extra` more members of the node, each after a comma.
QByteArray detailsAnswer(const QByteArray &viewer, const QByteArray &extra,
                         const QByteArray &author = R"({"login":"z"})") {
    // An empty viewer leaves the key out altogether, unlike "null", which sends a viewer that is
    // present but null.
    const QByteArray root = viewer.isEmpty() ? QByteArray() : R"("viewer":)" + viewer + ',';
    // Only createdAt is a real timestamp here, because waitingSince falls back to it; extra and
    // the author are spliced in raw.
    return R"({"data":{)" + root +
           R"("search":{"nodes":[{"number":3,"title":"t","url":"https://github.com/a/b/pull/3",)"
           R"("state":"OPEN","createdAt":"2026-03-01T10:00:00Z","updatedAt":"y","author":)" +
           author + extra + "}]}}}";
}

QByteArray userRequest(const QByteArray &login) {
    // The typename makes this a User request, which the parser compares with the viewer's login.
    return R"({"requestedReviewer":{"__typename":"User","login":")" + login + R"("}})";
}
QByteArray teamRequest(const QByteArray &name) {
    // A Team request carries a name, which ends up in requestedTeams.
    return R"({"requestedReviewer":{"__typename":"Team","name":")" + name + R"("}})";
}
QByteArray requests(const QList<QByteArray> &nodes) {
    // Starts with a comma, so it can be appended straight after the author.
    return R"(,"reviewRequests":{"nodes":[)" + nodes.join(',') + "]}";
}
QByteArray latestReview(const QByteArray &state) {
    // The submission time is fixed, which is why every expected review text ends with the same
    // time.
    return R"(,"viewerLatestReview":{"state":")" + state +
           R"(","submittedAt":"2026-03-03T10:00:00Z"})";
}
QByteArray rollup(const QByteArray &state) {
    // A single commit whose rollup state is the given word.
    return R"(,"commits":{"nodes":[{"commit":{"statusCheckRollup":{"state":")" + state +
           R"("}}}]})";
}

/// "STATE at" of a last review, or empty.
QString reviewText(const std::optional<LastReview> &review) {
    // State text and time joined by one space, hence the leading space in the expected suffix
    // built in readsWhatAReviewerAsksFirst_data.
    return review ? reviewStateText(review->state) + u' ' + review->at : QString();
}

/// The `first:` a recorded search asked for, and the cursor it sent.
int askedFirst(const RecordedRequest &request) {
    // Static, so the pattern is compiled once; a query with no match gives an empty capture and so
    // 0.
    static const QRegularExpression pattern(QStringLiteral("first: (\\d+), after"));
    const QString query = QJsonDocument::fromJson(request.body).object().value("query").toString();
    return pattern.match(query).captured(1).toInt();
}
QJsonValue sentCursor(const RecordedRequest &request) {
    // Null for a first page, which sends its cursor as JSON null.
    return QJsonDocument::fromJson(request.body)
        .object()
        .value("variables")
        .toObject()
        .value("cursor");
}

// Each test builds its own fixture; the capture, clock and server last as long as the test, and
// every service made from it shares them.
struct Fixture {
    ScopedLogCapture log;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    LoopbackHttpServer server;

    // The default token is a fixed test value; passing std::nullopt builds a service that has no
    // token at all.
    GitHubService service(std::optional<QString> token = QStringLiteral("ghp_secret")) {
        // The shared clock receives the service's back-off sleeps, so tests advance it instead of
        // waiting in real time.
        return GitHubService(std::move(token), server.url(), std::make_shared<NetworkTransport>(),
                             clock);
    }
};
} // namespace

class GitHubServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theDocumentVariesOnlyInItsQueryAndPageSize() {
        // The fields asked are checked against GitHub's schema and by what is read from them;
        // here, what a caller changes lands in the search's arguments and nowhere else.
        const QString base =
            GitHubService::graphQLDocument(QStringLiteral("is:pr is:open review-requested:@me"));
        // The default page size is 100, and the cursor is the only GraphQL variable.
        QVERIFY2(base.contains(QStringLiteral(
                     R"(search(query: "is:pr is:open review-requested:@me", type: ISSUE, )"
                     R"(first: 100, after: $cursor))")),
                 qPrintable(base));
        QString other = GitHubService::graphQLDocument(QStringLiteral("is:pr label:x"), 37);
        QVERIFY2(
            other.contains(QStringLiteral(R"(query: "is:pr label:x", type: ISSUE, first: 37,)")),
            qPrintable(other));
        // Putting the default query and size back must reproduce the default document exactly, so
        // nothing else in it depends on them.
        other.replace(QStringLiteral(R"(query: "is:pr label:x", type: ISSUE, first: 37,)"),
                      QStringLiteral(R"(query: "is:pr is:open review-requested:@me", )"
                                     R"(type: ISSUE, first: 100,)"));
        QCOMPARE(other, base);
    }

    void readsWhatAReviewerAsksFirst_data() {
        QTest::addColumn<QByteArray>("viewer");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QByteArray>("author");
        QTest::addColumn<int>("direct"); // -1: unknown
        QTest::addColumn<QStringList>("teams");
        QTest::addColumn<QString>("review");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<QString>("waitingSince");
        QTest::addColumn<bool>("bot");
        const QByteArray me = R"({"login":"me"})";
        const QByteArray someone = R"({"login":"z"})";
        const QString opened = "2026-03-01T10:00:00Z";
        const QString reviewed = " 2026-03-03T10:00:00Z";
        // Rows about who was asked share an ordinary author, no review, no checks, and the
        // creation time as the waiting time.
        auto row = [&](const char *name, const QByteArray &viewer, const QByteArray &extra,
                       int direct, const QStringList &teams = {}) {
            QTest::newRow(name) << viewer << extra << someone << direct << teams << QString()
                                << QString() << opened << false;
        };
        // The viewer's login matches a User request, so the request is direct.
        row("asked myself", me, requests({userRequest("me")}), 1);
        // Team requests alone give false, not unknown, because the viewer is known and the list is
        // short enough to be complete.
        row("asked through two teams only", me, requests({teamRequest("Core"), teamRequest("Web")}),
            0, {"Core", "Web"});
        // Other users and teams around mine change nothing: direct is true, and only the team is
        // listed.
        row("asked myself and through a team, among others", me,
            requests({userRequest("other"), teamRequest("Core"), userRequest("me")}), 1, {"Core"});
        // "Me" matches the viewer "me".
        row("logins compare without regard to case", me, requests({userRequest("Me")}), 1);
        // Without a viewer, direct stays unknown, but team names are still read.
        row("without the viewer's login, being asked myself stays unknown", QByteArray(),
            requests({userRequest("me"), teamRequest("Core")}), -1, {"Core"});
        // A viewer present as JSON null counts the same as one that is missing.
        row("a null viewer is no login either", "null", requests({userRequest("me")}), -1);
        // A null request list gives unknown, not false.
        row("a null reviewRequests leaves who was asked unknown", me, R"(,"reviewRequests":null)",
            -1);
        row("a team without a name is left out, and it still is not me", me,
            R"(,"reviewRequests":{"nodes":[{"requestedReviewer":{"__typename":"Team","name":null}}]})",
            0);
        row("unknown kinds, nulls and a Bot named like me are ignored one by one", me,
            R"(,"reviewRequests":{"nodes":[{"requestedReviewer":{"__typename":"Mannequin",)"
            R"("login":"me"}},null,{"requestedReviewer":null},3,)"
            R"({"requestedReviewer":{"__typename":"Bot","login":"me"}},)"
            R"({"requestedReviewer":{"__typename":"Team","name":"Core"}}]})",
            0, {"Core"});
        QList<QByteArray> twenty;
        QStringList twentyNames;
        for (int i = 0; i < 20; ++i) {
            twenty << teamRequest("T" + QByteArray::number(i));
            twentyNames << QStringLiteral("T%1").arg(i);
        }
        row("a full list of twenty without me may go on, so it is unknown", me, requests(twenty),
            -1, twentyNames);
        QList<QByteArray> tenThousand = twenty;
        for (int i = 20; i < 10000; ++i)
            tenThousand << teamRequest("T" + QByteArray::number(i));
        tenThousand << userRequest("me");
        row("10,000 requests: the twenty asked for are read, the rest ignored", me,
            requests(tenThousand), -1, twentyNames);

        // Review rows carry no review requests, so direct is unknown in all of them.
        auto reviewRow = [&](const char *name, const QByteArray &extra, const QString &review) {
            QTest::newRow(name) << me << extra << someone << -1 << QStringList() << review
                                << QString() << opened << false;
        };
        reviewRow("re-requested after I requested changes", latestReview("CHANGES_REQUESTED"),
                  "CHANGES_REQUESTED" + reviewed);
        reviewRow("re-requested after I approved", latestReview("APPROVED"), "APPROVED" + reviewed);
        reviewRow("re-requested after I commented", latestReview("COMMENTED"),
                  "COMMENTED" + reviewed);
        reviewRow("re-requested after my review was dismissed", latestReview("DISMISSED"),
                  "DISMISSED" + reviewed);
        // A pending review is not submitted, so it counts as no review.
        reviewRow("a pending review of mine is none", latestReview("PENDING"), QString());
        reviewRow("an unknown review state is none", latestReview("REJECTED"), QString());
        // A state without its time is dropped entirely.
        reviewRow("a review without its time is none",
                  R"(,"viewerLatestReview":{"state":"APPROVED","submittedAt":null})", QString());
        reviewRow("a null latest review is none", R"(,"viewerLatestReview":null)", QString());

        auto checksRow = [&](const char *name, const QByteArray &extra, const QString &checks) {
            QTest::newRow(name) << me << extra << someone << -1 << QStringList() << QString()
                                << checks << opened << false;
        };
        // ERROR maps to failure and EXPECTED to pending; any state outside these, like NEUTRAL,
        // gives no checks value.
        checksRow("checks that succeeded", rollup("SUCCESS"), "success");
        checksRow("checks that failed", rollup("FAILURE"), "failure");
        checksRow("checks that errored fail", rollup("ERROR"), "failure");
        checksRow("checks still running", rollup("PENDING"), "pending");
        checksRow("checks expected but not started are running", rollup("EXPECTED"), "pending");
        checksRow("an unknown check state is unknown", rollup("NEUTRAL"), QString());
        // A commit without a rollup, an empty commit list and null commits all leave checks
        // unknown.
        checksRow("a commit without checks is unknown",
                  R"(,"commits":{"nodes":[{"commit":{"statusCheckRollup":null}}]})", QString());
        checksRow("no commits is unknown", R"(,"commits":{"nodes":[]})", QString());
        checksRow("null commits are unknown", R"(,"commits":null)", QString());

        auto waitingRow = [&](const char *name, const QByteArray &extra, const QString &since) {
            QTest::newRow(name) << me << extra << someone << -1 << QStringList() << QString()
                                << QString() << since << false;
        };
        // The time of the last review request replaces the creation time.
        waitingRow("waiting since the last review request",
                   R"(,"timelineItems":{"nodes":[{"createdAt":"2026-03-05T08:00:00Z"}]})",
                   "2026-03-05T08:00:00Z");
        // A node without createdAt is ignored, so the waiting time falls back to the creation
        // time.
        waitingRow("a timeline node of another type leaves the creation time",
                   R"(,"timelineItems":{"nodes":[{}]})", opened);
        waitingRow("no timeline leaves the creation time", R"(,"timelineItems":null)", opened);

        // Only the Bot type marks the author as a bot; the next row's unknown type does not.
        QTest::newRow("an author of the Bot type is a bot")
            << me << QByteArray() << QByteArray(R"({"__typename":"Bot","login":"dependabot"})")
            << -1 << QStringList() << QString() << QString() << opened << true;
        QTest::newRow("an author of an unknown type is no bot")
            << me << QByteArray() << QByteArray(R"({"__typename":"Droid","login":"r2"})") << -1
            << QStringList() << QString() << QString() << opened << false;
    }
    void readsWhatAReviewerAsksFirst() {
        QFETCH(QByteArray, viewer);
        QFETCH(QByteArray, extra);
        QFETCH(QByteArray, author);
        QFETCH(int, direct);
        QFETCH(QStringList, teams);
        QFETCH(QString, review);
        QFETCH(QString, checks);
        QFETCH(QString, waitingSince);
        QFETCH(bool, bot);
        // parseSearchPage works on the raw answer, with no server involved.
        const auto page = GitHubService::parseSearchPage(detailsAnswer(viewer, extra, author));
        QCOMPARE(page.pullRequests.size(), 1);
        const PullRequest &pr = page.pullRequests.first();
        // -1 maps to an empty optional; 0 and 1 map to false and true.
        QCOMPARE(pr.requestedDirectly(),
                 direct < 0 ? std::optional<bool>() : std::optional<bool>(direct == 1));
        QCOMPARE(pr.requestedTeams(), teams);
        QCOMPARE(reviewText(pr.yourLastReview()), review);
        // checksStateText gives the lower-case words used in the checks rows.
        QCOMPARE(pr.checks() ? checksStateText(*pr.checks()) : QString(), checks);
        QCOMPARE(pr.waitingSince(), waitingSince);
        QCOMPARE(pr.user().isBot, bot);
        // Every detail survives the stored form.
        QCOMPARE(PullRequest::fromJson(pr.toJson()), std::optional(pr));
    }

    void waitingSinceCountsOnlyRequestsOfMeOrMyTeam_data() {
        QTest::addColumn<QByteArray>("requested");     // the node's review requests
        QTest::addColumn<QList<QByteArray>>("events"); // reviewer JSON of each event, oldest first
        QTest::addColumn<QString>("since");
        // A capital M, so matching the viewer "me" needs the login compared without regard to
        // case.
        const QByteArray me = R"({"__typename":"User","login":"Me"})";
        const QByteArray colleague = R"({"__typename":"User","login":"colleague"})";
        // This team reviewer carries no name; what counts is that it is a Team.
        const QByteArray team = R"({"__typename":"Team"})";
        const QByteArray direct = requests({userRequest("me"), userRequest("colleague")});
        const QByteArray viaTeam = requests({teamRequest("core"), userRequest("colleague")});
        const QString opened = "2026-03-01T10:00:00Z";
        // Event i happens on day i + 2 of March.
        QTest::newRow("a colleague asked later leaves my time alone")
            << direct << QList<QByteArray>{me, colleague} << "2026-03-02T08:00:00Z";
        // Three events: the last of mine is event 2, two days after my first, and the colleague's
        // event between them is ignored.
        QTest::newRow("asked again myself, the later time")
            << direct << QList<QByteArray>{me, colleague, me} << "2026-03-04T08:00:00Z";
        QTest::newRow("asked through a team: the team's last request")
            << viaTeam << QList<QByteArray>{team, me, colleague} << "2026-03-02T08:00:00Z";
        QTest::newRow("a team the token cannot read counts as the team")
            << viaTeam << QList<QByteArray>{QByteArray("null"), colleague}
            << "2026-03-02T08:00:00Z";
        // A single colleague event and nothing of mine: the waiting time is the creation time.
        QTest::newRow("no request of mine among a few: since it was opened")
            << direct << QList<QByteArray>{colleague} << opened;
        QList<QByteArray> full(10, colleague);
        // Ten colleague events, which the row treats as all that are read: a request of mine may
        // lie before them, so the earliest read, event 0, is used.
        QTest::newRow("none of mine among all asked: the earliest read, mine is older")
            << direct << full << "2026-03-02T08:00:00Z";
    }
    void waitingSinceCountsOnlyRequestsOfMeOrMyTeam() {
        QFETCH(QByteArray, requested);
        QFETCH(QList<QByteArray>, events);
        QFETCH(QString, since);
        QList<QByteArray> nodes;
        // Zero-padded, so every generated time is a valid ISO timestamp.
        for (qsizetype i = 0; i < events.size(); ++i)
            nodes << "{\"createdAt\":\"2026-03-" +
                         QByteArray::number(i + 2).rightJustified(2, '0') +
                         "T08:00:00Z\",\"requestedReviewer\":" + events[i] + "}";
        const QByteArray timeline = R"(,"timelineItems":{"nodes":[)" + nodes.join(',') + "]}";
        // The viewer is "me", against which the "Me" events are matched.
        const auto page = GitHubService::parseSearchPage(
            detailsAnswer(R"({"login":"me"})", requested + timeline));
        QCOMPARE(page.pullRequests.size(), 1);
        QCOMPARE(page.pullRequests.first().waitingSince(), since);
    }

    void theDocumentIsValidAgainstGitHubsSchema() {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        // The schema check runs as an external script under node, so the test is skipped where
        // node is absent.
        if (node.isEmpty())
            QSKIP("node is not installed (scripts/install-deps.sh installs node-graphql)");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Returns an empty name when the file cannot be written, which the check below catches.
        auto write = [&dir](const QString &name, const QString &text) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            file.write(text.toUtf8());
            return file.fileName();
        };
        // Labels with a space and with quotes exercise the escaping, and page size 37 a
        // non-default first.
        const QString document = GitHubService::graphQLDocument(
            GitHubService::searchQuery(true, {"wont fix", "say \"hi\""}), 37);
        QString misspelt = document;
        // A copy with one field misspelt is the control that must fail.
        misspelt.replace(QStringLiteral("statusCheckRollup"), QStringLiteral("statusCheckRolup"));
        const QStringList files{write("document.graphql", document),
                                write("misspelt.graphql", misspelt)};
        QVERIFY(!files.contains(QString()));
        auto check = [&](const QString &file) {
            QProcess process;
            process.start(
                node, {QStringLiteral(QUORRIL_SOURCE_DIR "/tests/services/github_schema_check.mjs"),
                       QStringLiteral(QUORRIL_FIXTURES_DIR "/github-schema.graphql.gz"), file});
            // Waits up to two minutes for the script.
            process.waitForFinished(120000);
            return std::pair(process.exitCode(), QString::fromUtf8(process.readAllStandardError()));
        };
        const auto [status, errors] = check(files[0]);
        // Exit status 77 skips the test with the script's own message.
        if (status == 77)
            QSKIP(qPrintable(errors.trimmed() +
                             QStringLiteral(" (scripts/install-deps.sh installs it)")));
        QVERIFY2(status == 0, qPrintable(errors));
        // The check is real: a field GitHub does not have fails it.
        const auto [badStatus, badErrors] = check(files[1]);
        // The control must give status 1 and name the unknown field.
        QCOMPARE(badStatus, 1);
        QVERIFY2(badErrors.contains(QStringLiteral("statusCheckRolup")), qPrintable(badErrors));
    }

    void theRequestCarriesTheQuery_data() {
        QTest::addColumn<bool>("filterDrafts");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("queryLiteral"); // as it stands inside the document
        QTest::newRow("no filters")
            << false << QStringList{} << "is:pr is:open review-requested:@me";
        // Each label is quoted for the search syntax, and the whole query is then escaped as a
        // GraphQL string, so every quote appears as \" in the document.
        QTest::newRow("drafts and two labels, one with a space")
            << true << QStringList{"bug", "wont fix"}
            << "is:pr is:open review-requested:@me -draft:true -label:\\\"bug\\\" -label:\\\"wont "
               "fix\\\"";
        // Escaped twice: the label's quote becomes \" in the search query, and escaping that for
        // GraphQL gives \\\" in the document.
        QTest::newRow("a quote inside a label is escaped twice")
            << false << QStringList{"say \"hi\""}
            << "is:pr is:open review-requested:@me -label:\\\"say \\\\\\\"hi\\\\\\\"\\\"";
        // The query travels in a JSON body, so nothing is percent-encoded, and a comma stays
        // inside its label's quotes.
        QTest::newRow("query characters, a comma and non-ASCII stay as they are")
            << false << QStringList{"R&D", "c++", "a;b", "#1", "x=y", "größe", "a,b"}
            << "is:pr is:open review-requested:@me -label:\\\"R&D\\\" -label:\\\"c++\\\" "
               "-label:\\\"a;b\\\" -label:\\\"#1\\\" -label:\\\"x=y\\\" "
               "-label:\\\"größe\\\" -label:\\\"a,b\\\"";
        // An empty label is skipped instead of producing an empty -label term.
        QTest::newRow("an empty label adds nothing")
            << false << QStringList{"", "ui"}
            << "is:pr is:open review-requested:@me -label:\\\"ui\\\"";
    }
    void theRequestCarriesTheQuery() {
        QFETCH(bool, filterDrafts);
        QFETCH(QStringList, labels);
        QFETCH(QString, queryLiteral);
        Fixture f;
        // The answer has no pageInfo, and the single recorded request below shows nothing more is
        // asked.
        f.server.enqueue(ScriptedResponse::json(200, R"({"data":{"search":{"nodes":[]}}})"));
        GitHubService service = f.service();
        TaskOutcome<QList<PullRequest>> outcome(
            service.fetchPullRequests(filterDrafts, labels, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());

        QCOMPARE(f.server.requests().size(), 1);
        const RecordedRequest &request = f.server.requests()[0];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/graphql"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer ghp_secret"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // Only query and variables are sent; the first page's cursor is JSON null.
        QCOMPARE(body.keys(), (QStringList{"query", "variables"}));
        QCOMPARE(body.value("variables").toObject(), (QJsonObject{{"cursor", QJsonValue()}}));
        const QString document = body.value("query").toString();
        QVERIFY2(document.contains(QStringLiteral("search(query: \"") + queryLiteral +
                                   QStringLiteral("\", type: ISSUE, first: 100, after: $cursor)")),
                 qPrintable(document));
        // The token travels only in the Authorization header, never in the target.
        QVERIFY(!request.target.contains("ghp_secret"));
    }

    void readsEveryPageUpToTheSearchCap_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("servedPerPage"); // 0: as many as asked
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastFirst");
        QTest::addColumn<int>("read");
        QTest::addColumn<bool>("truncated");
        // 250 results are served as 100, 100 and 50; the third page still asks for 100.
        QTest::newRow("250 results in three pages, the last one short")
            << 250 << 0 << 3 << 100 << 250 << false;
        // Exactly 1,000 results fill ten full pages, and the total equals what was read, so
        // nothing is marked cut.
        QTest::newRow("exactly 1,000 results are complete")
            << 1000 << 0 << 10 << 100 << 1000 << false;
        // The cap ends the read after ten pages; since the total exceeds what was read, the result
        // is marked cut.
        QTest::newRow("1,234 results stop at 1,000 and are marked cut")
            << 1234 << 0 << 10 << 100 << 1000 << true;
        // Pages of 99 leave 990 read after ten; the eleventh asks for only 10, so 990 + 10 stays
        // at the cap.
        QTest::newRow("short pages of 99 make the eleventh page ask for the last 10 only")
            << 1234 << 99 << 11 << 10 << 1000 << true;
    }
    void readsEveryPageUpToTheSearchCap() {
        QFETCH(int, total);
        QFETCH(int, servedPerPage);
        QFETCH(int, pages);
        QFETCH(int, lastFirst);
        QFETCH(int, read);
        QFETCH(bool, truncated);
        Fixture f;
        servePagedReviews(f.server, GitProvider::github, {total, servedPerPage, 0});
        GitHubService service = f.service();
        TaskOutcome<FetchedReviews> outcome(service.fetchReviewQueue(false, {}, nullptr));
        // Up to eleven pages are served, so the wait is raised to a minute.
        QVERIFY(outcome.waitDone(60000));
        QVERIFY(outcome.value());
        const FetchedReviews &fetched = *outcome.value();

        QCOMPARE(fetched.pullRequests.size(), read);
        // The first and last numbers show the read starts at 1 and stops exactly at the count
        // read.
        QCOMPARE(fetched.pullRequests.first().number(), 1);
        QCOMPARE(fetched.pullRequests.last().number(), read);
        QCOMPARE(fetched.pagesRead, pages);
        QCOMPARE(fetched.truncated, truncated);
        // totalCount reports the server's count even when the read was cut.
        QCOMPARE(fetched.totalCount, std::optional<qint64>(total));

        const QList<RecordedRequest> &requests = f.server.requests();
        QCOMPARE(requests.size(), pages);
        // No page asks past the 1,000th result.
        for (const RecordedRequest &request : requests) {
            // This server's cursor is "cursor:N", N being the results already served; the first
            // page's null cursor gives 0.
            const int before = sentCursor(request).toString().section(u':', 1).toInt();
            QVERIFY2(before + askedFirst(request) <= 1000,
                     qPrintable(QStringLiteral("%1 + %2").arg(before).arg(askedFirst(request))));
        }
        QCOMPARE(askedFirst(requests.last()), lastFirst);
        // Each page goes on from the cursor the previous one ended with.
        QVERIFY(sentCursor(requests[0]).isNull());
        // The served size of the first page decides the cursor the second page sends.
        const int firstPage = servedPerPage > 0 ? servedPerPage : 100;
        QCOMPARE(sentCursor(requests[1]).toString(), QStringLiteral("cursor:%1").arg(firstPage));
        // The last info line reports the count read.
        QCOMPARE(f.log->texts("network", LogLevel::Info).last(),
                 QStringLiteral("GitHub: Fetched %1 PRs").arg(read));
    }

    void aCountAboveOneLastPageIsNoCutBelowTheSearchCap() {
        // GitHub's count may include pull requests the search does not give (private ones
        // the token cannot see): only a read that reached the cap can have been cut.
        Fixture f;
        // One node, no further page, and an issueCount of 500.
        f.server.enqueue(ScriptedResponse::json(
            200, searchPage(kOneNode, R"({"hasNextPage":false,"endCursor":"A"})")));
        GitHubService service = f.service();
        TaskOutcome<FetchedReviews> outcome(service.fetchReviewQueue(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->pullRequests.size(), 1);
        QCOMPARE(outcome.value()->totalCount, std::optional<qint64>(500));
        QVERIFY(!outcome.value()->truncated);
    }

    void fetchPullRequestsGivesWhatThePagesHeld() {
        Fixture f;
        servePagedReviews(f.server, GitProvider::github, {130, 0, 0});
        GitHubService service = f.service();
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->size(), 130);
        QCOMPARE(f.server.requests().size(), 2);
    }

    void badPagingFailsTheAccount_data() {
        QTest::addColumn<QList<QByteArray>>("pages");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("errorLine");
        // More results are announced, always with cursor A.
        const QByteArray more = R"({"hasNextPage":true,"endCursor":"A"})";
        // The second page repeats A, so paging stops without a third request.
        QTest::newRow("a cursor that repeats")
            << QList<QByteArray>{searchPage(kOneNode, more), searchPage(kOneNode, more)}
            << "Invalid response from API: the next-page cursor repeats an earlier one."
            << "GitHub: Paging stopped - the next-page cursor repeats an earlier one";
        // A, then B, then A: every earlier cursor is remembered, not only the previous one.
        QTest::newRow("a cursor that goes back to an earlier page")
            << QList<QByteArray>{searchPage(kOneNode, more),
                                 searchPage(kOneNode, R"({"hasNextPage":true,"endCursor":"B"})"),
                                 searchPage(kOneNode, more)}
            << "Invalid response from API: the next-page cursor repeats an earlier one."
            << "GitHub: Paging stopped - the next-page cursor repeats an earlier one";
        // hasNextPage true with a null cursor fails the fetch.
        QTest::newRow("a next page without a cursor")
            << QList<QByteArray>{searchPage(kOneNode, R"({"hasNextPage":true,"endCursor":null})")}
            << "Invalid response from API: the next page has no cursor."
            << "GitHub: Paging stopped - the next page has no cursor";
        // An empty page that claims more fails instead of being followed.
        QTest::newRow("an empty page that announces more")
            << QList<QByteArray>{searchPage("[]", more)}
            << "Invalid response from API: an empty page announces more results."
            << "GitHub: Paging stopped - an empty page announces more results";
        // A second page that is not JSON fails the whole fetch; the first page's node is not
        // returned.
        QTest::newRow("a second page that is not JSON")
            << QList<QByteArray>{searchPage(kOneNode, more), "<html>busy</html>"}
            << "Invalid response from API."
            << "GitHub: Failed to parse JSON response";
        // The first 40 bytes of a valid page are JSON cut short.
        QTest::newRow("a second page cut short")
            << QList<QByteArray>{searchPage(kOneNode, more), searchPage(kOneNode, more).left(40)}
            << "Invalid response from API."
            << "GitHub: Failed to parse JSON response";
    }
    void badPagingFailsTheAccount() {
        QFETCH(QList<QByteArray>, pages);
        QFETCH(QString, description);
        QFETCH(QString, errorLine);
        Fixture f;
        for (const QByteArray &page : pages)
            f.server.enqueue(ScriptedResponse::json(200, page));
        GitHubService service = f.service();
        TaskOutcome<FetchedReviews> outcome(service.fetchReviewQueue(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), description);
        // Exactly one line under the error category, with the given text.
        QCOMPARE(f.log->texts("error", LogLevel::Error), QStringList{errorLine});
        // One request per queued page: paging stopped at the bad page, neither before nor after
        // it.
        QCOMPARE(f.server.requests().size(), pages.size());
    }

    void convertsTheSearchResult() {
        Fixture f;
        // Rate-limit headers on a successful answer only produce a debug line.
        f.server.enqueue(ScriptedResponse::json(
            200, readFixture("github-search.json"),
            {{"X-RateLimit-Limit", "5000"}, {"X-RateLimit-Remaining", "4990"}}));
        GitHubService service = f.service();
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        const QList<PullRequest> &prs = *outcome.value();

        // Four are read; a node missing required fields is skipped and logged as PR #-1.
        QCOMPARE(prs.size(), 4);
        // Fields in order: id, number, title, URL, state, draft, author, created, updated, labels.
        QCOMPARE(prs[0], PullRequest(PullRequest::Fields{
                             "PR_kwDOAbc123", 1347, "Add retry to the uploader",
                             "https://github.com/octo-org/hello-world/pull/1347", "open", false,
                             User{"octocat", "https://avatars.githubusercontent.com/u/583231?v=4"},
                             "2026-02-20T09:15:00Z", "2026-03-01T17:42:10Z",
                             QStringList{"enhancement", "area/net"}}));
        // Matches the owner and name found in the URL.
        QCOMPARE(prs[0].repositoryName(), QStringLiteral("octo-org/hello-world"));
        // The author's account was deleted: listed as GitHub shows it.
        QCOMPARE(prs[1].number(), 45);
        QCOMPARE(prs[1].user(), User{"ghost"});
        // A draft stays when drafts are not filtered; a label without a name is left out.
        QCOMPARE(prs[2].number(), 12);
        QVERIFY(prs[2].isDraft());
        QCOMPARE(prs[2].labels(), QStringList{"wip"});
        // No id, no isDraft, labels null.
        QCOMPARE(prs[3].id(), QStringLiteral("github-pr-7"));
        QVERIFY(!prs[3].isDraft());
        QVERIFY(prs[3].labels().isEmpty());

        QCOMPARE(f.log->texts("network", LogLevel::Error),
                 (QStringList{"GitHub: Skipped PR due to missing fields (PR #-1)"}));
        // The start line reports the filters, and the end line the count read.
        QCOMPARE(f.log->texts("network", LogLevel::Info),
                 (QStringList{"GitHub: Starting PR fetch (filterDrafts: false, excludedLabels: 0)",
                              "GitHub: Fetched 4 PRs"}));
        // Remaining requests first, then the limit, both from the headers.
        QVERIFY(f.log->contains("network", LogLevel::Debug, "GitHub: Rate limit 4990/5000"));
    }

    // An empty errors array is ignored; a drafts filter and a label go through as well.
    void anEmptyErrorsArrayIsNoError() {
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(
            200, "{\"errors\":[],\"data\":{\"search\":{\"nodes\":[{\"number\":3,\"title\":\"t\","
                 "\"url\":\"https://github.com/a/b/pull/3\",\"state\":\"OPEN\",\"createdAt\":\"x\","
                 "\"updatedAt\":\"y\",\"author\":{\"login\":\"z\"}}]}}}"));
        GitHubService service = f.service();
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(true, {"bug"}, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->size(), 1);
    }

    void aPartialAnswerKeepsWhatItCanRead_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<HeaderList>("headers");
        QTest::addColumn<QString>("requested"); // the first entry's "Requested from" line
        QTest::addColumn<QList<HiddenPart>>("hidden");
        // A missing-scope error at a requestedReviewer inside node 0's review requests.
        const QByteArray scopes =
            R"({"type":"INSUFFICIENT_SCOPES","path":["search","nodes",0,"reviewRequests","nodes",)"
            "0,\"requestedReviewer\"],\"message\":\"Your token has not been granted the required "
            R"(scopes to execute this query. The name field requires one of the following )"
            "scopes: read:org\"}";
        // A single sign-on refusal, marked by saml_failure, at node 1.
        const QByteArray sso =
            R"({"type":"FORBIDDEN","path":["search","nodes",1],"extensions":{"saml_failure":true},)"
            R"("message":"Resource protected by organization SAML enforcement."})";
        const QByteArray teamNull = R"({"requestedReviewer":null})";
        // The first reviewer is withheld as null, the second is a colleague; with me not listed,
        // this reads as a request from a team.
        const QByteArray teamEntry =
            R"({"number":3,"title":"t","url":"https://github.com/a/b/pull/3","state":"OPEN",)"
            R"("createdAt":"x","updatedAt":"y","author":{"login":"z"},"reviewRequests":{"nodes":[)" +
            teamNull + "," + userRequest("colleague") + "]}}";
        const QByteArray directEntry =
            R"({"number":4,"title":"u","url":"https://github.com/a/b/pull/4","state":"OPEN",)"
            R"("createdAt":"x","updatedAt":"y","author":{"login":"z"},"reviewRequests":{"nodes":[)" +
            userRequest("me") + "]}}";
        // Wraps the given nodes and errors in a full answer with viewer "me" and an issueCount of
        // 2.
        const auto answer = [](const QByteArray &nodes, const QByteArray &errors) {
            return R"({"errors":[)" + errors +
                   R"(],"data":{"viewer":{"login":"me"},"search":{)"
                   R"("issueCount":2,"nodes":[)" +
                   nodes + "]}}}";
        };

        // Both entries stay, and hidden names the missing team names once.
        QTest::newRow("a team's name without read:org: the entry stays, from a team unknown")
            << answer(teamEntry + "," + directEntry, scopes) << HeaderList{}
            << "Requested from a team" << QList<HiddenPart>{{HiddenPart::Kind::teamNames}};
        // The null node with the sign-on error is dropped, and the two readable entries stay.
        QTest::newRow("an organisation's single sign-on withholds one entry, the others stay")
            << answer(directEntry + ",null," + teamEntry, sso) << HeaderList{}
            << "Requested from you" << QList<HiddenPart>{{HiddenPart::Kind::singleSignOn}};
        // The organisation is taken from the header's URL, not from the error.
        QTest::newRow("the single sign-on header names the organisation")
            << answer(directEntry + ",null," + teamEntry, sso)
            << HeaderList{{"X-GitHub-SSO",
                           "required; "
                           "url=https://github.com/orgs/acme/sso?authorization_request=1"}}
            << "Requested from you" << QList<HiddenPart>{{HiddenPart::Kind::singleSignOn, "acme"}};
        // Scope errors at nodes 0 and 2 plus one sign-on error: each kind is reported once.
        QTest::newRow("both at once, each told once")
            << answer(teamEntry + ",null," + teamEntry,
                      scopes + "," + sso + "," +
                          QByteArray(scopes).replace("\"nodes\",0,", "\"nodes\",2,"))
            << HeaderList{} << "Requested from a team"
            << QList<HiddenPart>{{HiddenPart::Kind::teamNames}, {HiddenPart::Kind::singleSignOn}};
    }
    void aPartialAnswerKeepsWhatItCanRead() {
        QFETCH(QByteArray, body);
        QFETCH(HeaderList, headers);
        QFETCH(QString, requested);
        QFETCH(QList<HiddenPart>, hidden);
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, body, headers));
        GitHubService service = f.service();
        TaskOutcome<FetchedReviews> outcome(service.fetchReviewQueue(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        const FetchedReviews &fetched = *outcome.value();
        QCOMPARE(fetched.pullRequests.size(), 2);
        QCOMPARE(requestedFromText(fetched.pullRequests.first()), std::optional(requested));
        QCOMPARE(fetched.hidden, hidden);
        // A partial answer of these kinds logs no error line.
        QVERIFY(f.log->texts("error", LogLevel::Error).isEmpty());
    }

    void aPartialAnswerOfAnyOtherKindFailsTheFetch_data() {
        QTest::addColumn<QByteArray>("errors");
        QTest::addColumn<QByteArray>("nodes");
        const QByteArray node =
            R"({"number":3,"title":"t","url":"https://github.com/a/b/pull/3",)"
            R"("state":"OPEN","createdAt":"x","updatedAt":"y","author":{"login":"z"}})";
        // The scope error points outside reviewRequests, so it is not the accepted kind.
        QTest::newRow("a missing scope outside the review requests")
            << QByteArray(R"({"type":"INSUFFICIENT_SCOPES","path":["search","nodes",0,"commits"]})")
            << node;
        // FORBIDDEN with the node still present is no withheld entry.
        QTest::newRow("a forbidden node that came back all the same")
            << QByteArray(R"({"type":"FORBIDDEN","path":["search","nodes",0]})") << node;
        // A null node whose error is NOT_FOUND, not a sign-on refusal.
        QTest::newRow("a null node for another reason")
            << QByteArray(R"({"type":"NOT_FOUND","path":["search","nodes",1]})") << node + ",null";
        QTest::newRow("an error without a path")
            << QByteArray(R"({"type":"FORBIDDEN","message":"Something went wrong"})") << node;
        QTest::newRow("an error about the search itself")
            << QByteArray(R"({"type":"FORBIDDEN","path":["search"]})") << node;
        // One accepted error does not excuse an unknown one beside it.
        QTest::newRow("a known kind beside an unknown one")
            << QByteArray(R"({"type":"INSUFFICIENT_SCOPES","path":["search","nodes",0,)"
                          R"("reviewRequests"]},{"type":"MAX_NODE_LIMIT_EXCEEDED"})")
            << node;
    }
    void aPartialAnswerOfAnyOtherKindFailsTheFetch() {
        QFETCH(QByteArray, errors);
        QFETCH(QByteArray, nodes);
        // parseSearchPage throws at once, with no network involved.
        QVERIFY_THROWS_EXCEPTION(GitServiceError,
                                 GitHubService::parseSearchPage(R"({"errors":[)" + errors +
                                                                R"(],"data":{"search":{"nodes":[)" +
                                                                nodes + "]}}}"));
    }

    void failuresCarryTheirDescription_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("errorLine"); // category "error", empty for none
        // Bad JSON, a wrong shape and missing data share this description; only the log line tells
        // them apart.
        const QString invalid = "Invalid response from API.";
        QTest::newRow("a body that is not JSON")
            << 200 << QByteArray("<html>") << invalid << "GitHub: Failed to parse JSON response";
        QTest::newRow("a top-level array")
            << 200 << QByteArray("[]") << invalid << "GitHub: Failed to parse JSON response";
        // An error without a message gets a fixed text.
        QTest::newRow("a GraphQL error without a message")
            << 200 << QByteArray(R"({"errors":[{"type":"X"}]})")
            << "Network error: Unknown GraphQL error"
            << "GitHub: GraphQL error - Unknown GraphQL error";
        // A GraphQL error wins even when data is present.
        QTest::newRow("a GraphQL error wins over data")
            << 200
            << QByteArray(
                   R"({"errors":[{"message":"Something went wrong"}],"data":{"search":{"nodes":[]}}})")
            << "Network error: Something went wrong"
            << "GitHub: GraphQL error - Something went wrong";
        QTest::newRow("no data") << 200 << QByteArray(R"({"x":1})") << invalid
                                 << "GitHub: Invalid response format";
        // A null node with no error explaining it makes the page invalid.
        QTest::newRow("a null among the nodes")
            << 200 << QByteArray(R"({"data":{"search":{"nodes":[null]}}})") << invalid
            << "GitHub: Invalid response format";
        // HTTP status failures carry a description but log nothing under the error category.
        QTest::newRow("401") << 401 << QByteArray("{}")
                             << "Unauthorized. Please check your access token." << QString();
        QTest::newRow("403") << 403 << QByteArray("{}")
                             << "Access forbidden. Check token permissions." << QString();
        QTest::newRow("404") << 404 << QByteArray("{}") << "HTTP error: 404" << QString();
    }
    void failuresCarryTheirDescription() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        QFETCH(QString, errorLine);
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(status, body));
        GitHubService service = f.service();
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), description);
        QCOMPARE(f.log->texts("error", LogLevel::Error),
                 errorLine.isEmpty() ? QStringList{} : QStringList{errorLine});
    }

    void noRequestsRemainingIsARateLimit() {
        Fixture f;
        // The reset is 600 seconds ahead, which the description shows as 10 minutes.
        const qint64 reset = QDateTime::currentSecsSinceEpoch() + 600;
        // Status 200, yet no remaining requests turns the answer into a rate-limit error;
        // lower-case header names are read as well.
        f.server.enqueue(ScriptedResponse::json(
            200, readFixture("github-search.json"),
            {{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset", QByteArray::number(reset)}}));
        GitHubService service = f.service();
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), GitServiceError::Kind::rateLimited);
        QCOMPARE(error->description(),
                 QStringLiteral("API rate limit exceeded. Retry in 10 minutes."));
        QVERIFY(f.log->contains("network", LogLevel::Error, "GitHub: Low rate limit remaining: 0"));
    }

    void aForbiddenAnswerIsARateLimitWhenItAnnouncesOne_data() {
        QTest::addColumn<HeaderList>("headers");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("isTokenProblem");
        const QByteArray reset = QByteArray::number(QDateTime::currentSecsSinceEpoch() + 600);
        // No remaining requests and a reset time: a rate limit, with no retry.
        QTest::newRow("403 with no requests remaining until a reset 10 minutes off: no retry")
            << HeaderList{{"x-ratelimit-remaining", "0"}, {"x-ratelimit-reset", reset}} << 1
            << "API rate limit exceeded. Retry in 10 minutes." << false;
        // Retry-After makes the 403 retried: three attempts, two sleeps, then a rate-limit error
        // without a time.
        QTest::newRow("403 with Retry-After is retried, then a rate limit")
            << HeaderList{{"Retry-After", "60"}, {"x-ratelimit-remaining", "4000"}} << 3
            << "API rate limit exceeded. Try again later." << false;
        // A 403 without rate-limit headers is reported as a token problem and not retried.
        QTest::newRow("plain 403 is not retried and stays a token problem")
            << HeaderList{} << 1 << "Access forbidden. Check token permissions." << true;
    }
    void aForbiddenAnswerIsARateLimitWhenItAnnouncesOne() {
        QFETCH(HeaderList, headers);
        QFETCH(int, attempts);
        QFETCH(QString, description);
        QFETCH(bool, isTokenProblem);
        Fixture f;
        // Three answers are queued, enough for the most attempts any row expects.
        for (int i = 0; i < 3; ++i)
            f.server.enqueue(ScriptedResponse::json(403, "{}", headers));
        GitHubService service = f.service();
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, nullptr));
        // Waits until the fetch ends or sleeps, then advances 30 s to end the back-off, once for
        // each retry.
        while (!outcome.done()) {
            QVERIFY(QTest::qWaitFor([&] { return outcome.done() || f.clock->pendingSleeps() > 0; },
                                    10000));
            if (f.clock->pendingSleeps() > 0)
                f.clock->advance(30.0);
        }
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), description);
        // isTokenError classifies the description, so rate limits must not read as token problems.
        QCOMPARE(isTokenError(error->description()), isTokenProblem);
        QCOMPARE(f.server.requests().size(), attempts);
        // One sleep between each pair of attempts.
        QCOMPARE(f.clock->requestedSleeps().size(), attempts - 1);
    }

    void withoutATokenNothingIsSent() {
        Fixture f;
        GitHubService service = f.service(std::nullopt);
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(),
                 QStringLiteral(
                     "Access token not found. Please restart the app to configure your token."));
        QCOMPARE(f.log->texts("error", LogLevel::Error),
                 QStringList{"GitHub: No token configured"});
        // A short wait, so a stray request would have arrived by now.
        QTest::qWait(20);
        QVERIFY(f.server.requests().isEmpty());
    }

    void anUnparsableRootIsAnInvalidURL() {
        ScopedLogCapture log;
        // A space in the host makes the root unparsable; this failure logs nothing under the error
        // category.
        GitHubService service("t", "http://exa mple", std::make_shared<NetworkTransport>(),
                              std::make_shared<VirtualClock>());
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), QStringLiteral("Invalid API URL."));
        QVERIFY(log->texts("error", LogLevel::Error).isEmpty());
    }

    void anEnterpriseServerIsSearchedAtItsOwnGraphQLEndpoint() {
        Fixture f;
        // The paged server answers at the enterprise GraphQL path.
        servePagedReviews(f.server, GitProvider::githubEnterprise, {130, 0, 0});
        // The REST root as typed; the search goes to the server's /api/graphql.
        GitHubService service = GitHubService::enterpriseServer(
            QStringLiteral("ghe_secret"), f.server.url(QStringLiteral("/api/v3/")),
            std::make_shared<NetworkTransport>(), f.clock);
        // The drafts filter and the label are checked on every page.
        TaskOutcome<FetchedReviews> outcome(service.fetchReviewQueue(true, {"wip"}, nullptr));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->pullRequests.size(), 130);

        const QList<RecordedRequest> &requests = f.server.requests();
        QCOMPARE(requests.size(), 2);
        for (const RecordedRequest &request : requests) {
            QCOMPARE(request.method, QByteArray("POST"));
            QCOMPARE(request.target, QByteArray("/api/graphql"));
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer ghe_secret"));
            const QString query =
                QJsonDocument::fromJson(request.body).object().value("query").toString();
            QVERIFY(query.contains(u"-draft:true -label:\\\"wip\\\""));
        }
        // The second page goes on from the first page's 100 results.
        QCOMPARE(sentCursor(requests[1]).toString(), QStringLiteral("cursor:100"));
        // The log prefix names the enterprise server instead of GitHub.
        QCOMPARE(f.log->texts("network", LogLevel::Info).last(),
                 QStringLiteral("GitHub Enterprise Server: Fetched 130 PRs"));
    }

    void anAddressThatIsNoEnterpriseServerSendsNothing() {
        Fixture f;
        // An address already ending in /api/graphql is refused as a REST root, and no request is
        // sent.
        GitHubService service = GitHubService::enterpriseServer(
            QStringLiteral("ghe_secret"), f.server.url(QStringLiteral("/api/graphql")),
            std::make_shared<NetworkTransport>(), f.clock);
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, nullptr));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), GitServiceError::Kind::invalidURL);
        QVERIFY(f.server.requests().isEmpty());
    }

    void cancellingWhileBackingOffEndsTheFetch() {
        Fixture f;
        // A 503 makes the service back off; one answer is enough, since the retry never comes.
        f.server.enqueue(ScriptedResponse::json(503, "{}"));
        GitHubService service = f.service();
        const CancellationPtr cancellation = Cancellation::create();
        TaskOutcome<QList<PullRequest>> outcome(service.fetchPullRequests(false, {}, cancellation));
        // Waits until the back-off sleep is registered before cancelling.
        QTRY_COMPARE(f.clock->pendingSleeps(), 1);
        cancellation->cancel();
        // The back-off runs in virtual time: only the cancellation can end it.
        QVERIFY(outcome.waitDone(5000));
        // The fetch ends with a CancelledError, not a GitServiceError.
        QVERIFY(outcome.error<CancelledError>());
    }
};

QTEST_GUILESS_MAIN(GitHubServiceTest)
#include "GitHubServiceTest.moc"
