/*
 * Tests the GitLab service against a loopback HTTP server that replays scripted responses in order
 * and records each request it receives. Each test builds a Fixture and queues the responses in the
 * order the service asks for them: the current user first, then one or more merge-request pages.
 * It then starts a fetch, waits on the TaskOutcome, and checks three things: the recorded request
 * targets, the returned value or GitServiceError, and the captured log lines. A virtual clock
 * takes the place of real sleeps, so retry back-offs end by advancing time instead of waiting.
 * Each _data slot feeds rows to the slot of the same name through matching QFETCH column names.
 */
#include "services/GitLabService.h"
#include "CaptureLogSink.h"
#include "Fixtures.h"
#include "LoopbackHttpServer.h"
#include "PagedReviewServer.h"
#include "TaskOutcome.h"
#include "VirtualClock.h"
#include "services/GitServiceError.h"

#include <QJsonDocument>
#include <QTest>
#include <QUrl>

using namespace quorril;
using namespace quorril::test;

namespace {
// User response whose numeric id 42 must reappear as reviewer_id=42 in every merge-request query.
const QByteArray kUser = R"({"id":42,"username":"me","name":"Me"})";
// A single opened merge request with only the fields conversion needs; used as a page body where
// only the number of pages or items matters.
const QByteArray kOneMergeRequest =
    R"([{"iid":1,"project_id":2,"title":"t","web_url":"https://h/g/p/-/merge_requests/1",)"
    R"("state":"opened","created_at":"a","updated_at":"b","author":{"username":"u"}}])";
// Exact first-page query with no filters, in the parameter order the service must produce; tests
// append filter parameters or swap page=1 for later page numbers.
const QByteArray kMergeRequestsPrefix =
    "merge_requests?scope=all&state=opened&reviewer_id=42&per_page=100&page=1";

// Holds the log capture, the shared virtual clock and the server for one test; m_service is
// declared last, so the service is destroyed before the server and clock.
struct Fixture {
    ScopedLogCapture log;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    LoopbackHttpServer server;

    // Every service gets a fresh transport but the fixture's own clock, so any sleep it asks for
    // shows up in clock->requestedSleeps().
    GitLabService service(const QString &base) {
        return GitLabService(base, QStringLiteral("glpat-secret"),
                             std::make_shared<NetworkTransport>(), clock);
    }
    // Replaces any earlier service and starts the plain pull-request fetch; the service stays in
    // m_service while the returned task runs.
    TaskOutcome<QList<PullRequest>> fetch(const QString &base, bool filterDrafts = false,
                                          QStringList labels = {}) {
        m_service.emplace(service(base));
        return TaskOutcome<QList<PullRequest>>(
            m_service->fetchPullRequests(filterDrafts, std::move(labels), nullptr));
    }
    // Like fetch, but runs the review-queue fetch with draft filtering off, whose result also
    // reports pages read, truncation and the server's total count.
    TaskOutcome<FetchedReviews> fetchQueue(const QString &base, QStringList labels = {}) {
        m_service.emplace(service(base));
        return TaskOutcome<FetchedReviews>(
            m_service->fetchReviewQueue(false, std::move(labels), nullptr));
    }
    /// Lets the task run, moving virtual time past every back-off, until it ends.
    template<class T>
    bool runAdvancingClock(const TaskOutcome<T> &outcome) {
        // Waits until the task ends or asks for a sleep; each pending sleep is released by
        // advancing the clock 30.0, and false is returned if neither happens within 10000 ms of
        // real time.
        while (!outcome.done()) {
            if (!QTest::qWaitFor([&] { return outcome.done() || clock->pendingSleeps() > 0; },
                                 10000))
                return false;
            if (clock->pendingSleeps() > 0)
                clock->advance(30.0);
        }
        return true;
    }

private:
    // Engaged by fetch or fetchQueue; emplace destroys the previous service before building the
    // new one.
    std::optional<GitLabService> m_service;
};
} // namespace

// Each private slot is one QtTest case, and every _data slot supplies rows to its partner.
class GitLabServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows give the base path, the filters and the two exact targets expected: the user request
    // and the first merge-request page.
    void bothRequestsAreExact_data() {
        QTest::addColumn<QString>("basePath");
        QTest::addColumn<bool>("filterDrafts");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QByteArray>("userTarget");
        QTest::addColumn<QByteArray>("mergeRequestsTarget");
        QTest::newRow("no filters")
            << "/api/v4" << false << QStringList{} << QByteArray("/api/v4/user")
            << "/api/v4/" + kMergeRequestsPrefix;
        // The draft filter adds wip=no. Commas between labels stay literal, but the comma inside
        // "a,b" becomes %2C and the space in "wont fix" becomes %20.
        QTest::newRow("drafts and labels with a space and a comma")
            << "/api/v4" << true << QStringList{"wont fix", "a,b"} << QByteArray("/api/v4/user")
            << "/api/v4/" + kMergeRequestsPrefix + "&wip=no&not[labels]=wont%20fix,a%2Cb";
        // Empty labels are dropped, and when none remain no not[labels] parameter is sent at all.
        QTest::newRow("only empty labels add no label parameter")
            << "/api/v4" << false << QStringList{"", ""} << QByteArray("/api/v4/user")
            << "/api/v4/" + kMergeRequestsPrefix;
        // Both UTF-8 bytes of each non-ASCII letter are escaped, and so are '+', '%' and '&'.
        QTest::newRow("non-ASCII and query characters are percent-encoded")
            << "/api/v4" << false << QStringList{"größe", "c++", "50%", "R&D"}
            << QByteArray("/api/v4/user")
            << "/api/v4/" + kMergeRequestsPrefix +
                   "&not[labels]=gr%C3%B6%C3%9Fe,c%2B%2B,50%25,R%26D";
        // The base path is joined with a slash without trimming, so a trailing slash gives a
        // doubled slash in both targets.
        QTest::newRow("a trailing slash in the base is kept")
            << "/api/v4/" << false << QStringList{} << QByteArray("/api/v4//user")
            << "/api/v4//" + kMergeRequestsPrefix;
    }
    // Two responses are queued (the user, then an empty list), so exactly two requests are
    // expected, each a bodyless GET with bearer authorization and a JSON content type.
    void bothRequestsAreExact() {
        QFETCH(QString, basePath);
        QFETCH(bool, filterDrafts);
        QFETCH(QStringList, labels);
        QFETCH(QByteArray, userTarget);
        QFETCH(QByteArray, mergeRequestsTarget);
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, kUser));
        f.server.enqueue(ScriptedResponse::json(200, "[]"));
        auto outcome = f.fetch(f.server.url(basePath), filterDrafts, labels);
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());

        QCOMPARE(f.server.requests().size(), 2);
        QCOMPARE(f.server.requests()[0].target, userTarget);
        QCOMPARE(f.server.requests()[1].target, mergeRequestsTarget);
        for (const RecordedRequest &request : f.server.requests()) {
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer glpat-secret"));
            QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
            QVERIFY(request.body.isEmpty());
        }
    }

    // Each row holds labels that a naive query string would split, truncate or misread.
    void eachExcludedLabelArrivesWhole_data() {
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("an ampersand does not start a new parameter") << QStringList{"R&D"};
        QTest::newRow("plus signs are not read as spaces") << QStringList{"c++"};
        QTest::newRow("a semicolon does not split the query") << QStringList{"a;b"};
        QTest::newRow("a hash does not start a fragment") << QStringList{"#1"};
        QTest::newRow("an equals sign stays inside the value") << QStringList{"x=y"};
        QTest::newRow("non-ASCII letters arrive as UTF-8") << QStringList{"größe"};
        QTest::newRow("a comma inside a label keeps it one label") << QStringList{"a,b"};
        QTest::newRow("all of them together, in order")
            << QStringList{"R&D", "c++", "a;b", "#1", "x=y", "größe", "a,b", "50% done"};
    }
    // Decodes the label parameter as a server would and expects the original labels back in order,
    // with no stray parameters.
    void eachExcludedLabelArrivesWhole() {
        QFETCH(QStringList, labels);
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, kUser));
        f.server.enqueue(ScriptedResponse::json(200, "[]"));
        auto outcome = f.fetch(f.server.url("/api/v4"), false, labels);
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(f.server.requests().size(), 2);

        // Read the query back as a server does: split at '&' and '=', '+' is a space, then
        // percent-decode; the label list is split at plain commas.
        const QByteArray target = f.server.requests()[1].target;
        // A literal '#' would turn the rest of the target into a fragment that is never sent.
        QVERIFY(!target.contains('#'));
        const QByteArray query = target.mid(target.indexOf('?') + 1);
        QStringList names;
        QStringList received;
        for (const QByteArray &pair : query.split('&')) {
            const qsizetype equals = pair.indexOf('=');
            // A label fragment escaping into its own pair would have no name or no '=', and would
            // fail here or in the names check below.
            QVERIFY(equals > 0);
            names << QString::fromUtf8(pair.left(equals));
            if (pair.left(equals) != "not[labels]")
                continue;
            // Example: "a%2Cb" holds no plain comma, so it stays one label and decodes to "a,b";
            // "c%2B%2B" keeps no literal '+', so the space replacement leaves it and decoding
            // gives "c++".
            for (QByteArray label : pair.mid(equals + 1).split(',')) {
                label.replace('+', ' ');
                received << QUrl::fromPercentEncoding(label);
            }
        }
        // Exactly these parameter names in this order; an '&' or '=' leaking out of a label would
        // add or rename one.
        QCOMPARE(names,
                 (QStringList{"scope", "state", "reviewer_id", "per_page", "page", "not[labels]"}));
        QCOMPARE(received, labels);
    }

    // Rows give the server's total, the pages expected and whether the result must be marked
    // truncated; at 100 per page, ten pages hold 1000.
    void readsEveryPageUpToTen_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("truncated");
        // 250 arrives as pages of 100, 100 and 50.
        QTest::newRow("250 merge requests in three pages") << 250 << 3 << false;
        QTest::newRow("exactly ten full pages are complete") << 1000 << 10 << false;
        // 1001 would need an eleventh page, which is never requested.
        QTest::newRow("one more than ten pages hold is marked cut") << 1001 << 10 << true;
        QTest::newRow("a total of a billion still stops at ten pages")
            << 1'000'000'000 << 10 << true;
    }
    // The served reviews are numbered from 1, so the last one read must carry the number
    // min(total, 1000).
    void readsEveryPageUpToTen() {
        QFETCH(int, total);
        QFETCH(int, pages);
        QFETCH(bool, truncated);
        Fixture f;
        servePagedReviews(f.server, GitProvider::gitlab, {total, 0, 0});
        // The label "a,b" must reappear as a%2Cb on every page, not only the first.
        auto outcome = f.fetchQueue(f.server.url("/api/v4"), {"a,b"});
        QVERIFY(outcome.waitDone(60000));
        QVERIFY(outcome.value());
        const FetchedReviews &fetched = *outcome.value();

        QCOMPARE(fetched.pullRequests.size(), std::min(total, 1000));
        QCOMPARE(fetched.pullRequests.last().number(), std::min(total, 1000));
        QCOMPARE(fetched.pagesRead, pages);
        QCOMPARE(fetched.truncated, truncated);
        // The total count is the server's figure, not the number read: a billion is reported even
        // though only 1000 were fetched.
        QCOMPARE(fetched.totalCount, std::optional<qint64>(total));
        const QList<RecordedRequest> &requests = f.server.requests();
        // One user request plus one request per page read.
        QCOMPARE(requests.size(), 1 + pages);
        for (int page = 1; page <= pages; ++page) {
            // The target of page N is the first-page query with page=1 replaced by page=N.
            QCOMPARE(requests[page].target,
                     "/api/v4/" +
                         QByteArray(kMergeRequestsPrefix)
                             .replace("&page=1", "&page=" + QByteArray::number(page)) +
                         "&not[labels]=a%2Cb");
        }
    }

    // Without X-Next-Page, the rel="next" entry of the Link header is followed; a rel="first"
    // entry listed before it is ignored, and a page whose only link is rel="prev" ends paging.
    void followsTheLinkHeaderWithoutXNextPage() {
        Fixture f;
        // The next link uses id_after paging and holds a literal comma; the test expects it to be
        // requested exactly as given, not re-encoded.
        const QByteArray next =
            f.server.url("/api/v4/merge_requests?id_after=9&per_page=100&not[labels]=a,b").toUtf8();
        f.server.enqueue(ScriptedResponse::json(200, kUser));
        f.server.enqueue(ScriptedResponse::json(
            200, kOneMergeRequest,
            {{"Link", "<" + f.server.url("/api/v4/first").toUtf8() + ">; rel=\"first\", <" + next +
                          ">; rel=\"next\""}}));
        f.server.enqueue(ScriptedResponse::json(200, kOneMergeRequest,
                                                {{"Link", "<" + next + ">; rel=\"prev\""}}));
        auto outcome = f.fetchQueue(f.server.url("/api/v4"));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->pagesRead, 2);
        QCOMPARE(outcome.value()->pullRequests.size(), 2);
        QVERIFY(!outcome.value()->truncated);
        QCOMPARE(f.server.requests().size(), 3);
        QCOMPARE(f.server.requests()[2].target,
                 QByteArray("/api/v4/merge_requests?id_after=9&per_page=100&not[labels]=a,b"));
    }

    // Each row scripts headers and a body per merge-request page; {root} and {port} are filled
    // with the server's address when the test runs. The fetch must stop, fail with the description
    // and log one line under category "error".
    void badPagingFailsTheAccount_data() {
        QTest::addColumn<QList<HeaderList>>("pageHeaders"); // {root} stands for the server root
        QTest::addColumn<QList<QByteArray>>("bodies");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("errorLine");
        const QByteArray one = kOneMergeRequest;
        const QString stopped = "GitLab: Paging stopped - ";
        const QString invalid = "Invalid response from API: ";
        // An X-Next-Page equal to the current page would repeat it endlessly and is rejected.
        QTest::newRow("a next page that repeats the page")
            << QList<HeaderList>{{{"X-Next-Page", "1"}}} << QList<QByteArray>{one}
            << invalid + "page 1 does not follow page 1."
            << stopped + "page 1 does not follow page 1";
        QTest::newRow("a next page that goes backwards")
            << QList<HeaderList>{{{"X-Next-Page", "2"}}, {{"X-Next-Page", "1"}}}
            << QList<QByteArray>{one, one} << invalid + "page 1 does not follow page 2."
            << stopped + "page 1 does not follow page 2";
        QTest::newRow("a next page that is no number")
            << QList<HeaderList>{{{"X-Next-Page", "two"}}} << QList<QByteArray>{one}
            << invalid + "the next page is not a page number."
            << stopped + "the next page is not a page number";
        QTest::newRow("a link to another host")
            << QList<HeaderList>{{{"Link", "<http://localhost:{port}/api/v4/"
                                           "merge_requests?page=2>; rel=\"next\""}}}
            << QList<QByteArray>{one} << invalid + "the next-page link leads to another server."
            << stopped + "the next-page link leads to another server";
        // https on the same host and port counts as another server, because the scheme differs.
        QTest::newRow("a link to another scheme")
            << QList<HeaderList>{{{"Link", "<https://127.0.0.1:{port}/api/v4/"
                                           "merge_requests?page=2>; rel=\"next\""}}}
            << QList<QByteArray>{one} << invalid + "the next-page link leads to another server."
            << stopped + "the next-page link leads to another server";
        // A next link equal to the first page's own URL is rejected as a repeat.
        QTest::newRow("a link back to the first page")
            << QList<HeaderList>{{{"Link",
                                   "<{root}/api/v4/" + kMergeRequestsPrefix + ">; rel=\"next\""}}}
            << QList<QByteArray>{one} << invalid + "the next-page link repeats an earlier page."
            << stopped + "the next-page link repeats an earlier page";
        // A link from page 1 to page 3 is rejected because page 2 would be skipped.
        QTest::newRow("a link that skips a page")
            << QList<HeaderList>{{{"Link", "<{root}/api/v4/merge_requests?per_page=100&page=3>; "
                                           "rel=\"next\""}}}
            << QList<QByteArray>{one} << invalid + "page 3 does not follow page 1."
            << stopped + "page 3 does not follow page 1";
        // A later page that fails to parse gives the general invalid-response message, with no
        // paging detail.
        QTest::newRow("a second page that is not JSON")
            << QList<HeaderList>{{{"X-Next-Page", "2"}}, {}} << QList<QByteArray>{one, "<html>"}
            << "Invalid response from API."
            << "GitLab: Invalid response format";
        QTest::newRow("a second page cut short")
            << QList<HeaderList>{{{"X-Next-Page", "2"}}, {}} << QList<QByteArray>{one, one.left(30)}
            << "Invalid response from API."
            << "GitLab: Invalid response format";
    }
    // Placeholders are filled per page, then each page is queued behind the user response.
    void badPagingFailsTheAccount() {
        QFETCH(QList<HeaderList>, pageHeaders);
        QFETCH(QList<QByteArray>, bodies);
        QFETCH(QString, description);
        QFETCH(QString, errorLine);
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, kUser));
        for (qsizetype i = 0; i < bodies.size(); ++i) {
            HeaderList headers = pageHeaders[i];
            for (auto &[name, value] : headers) {
                value.replace("{root}", f.server.url().toUtf8());
                value.replace("{port}", QByteArray::number(f.server.port()));
            }
            f.server.enqueue(ScriptedResponse::json(200, bodies[i], headers));
        }
        auto outcome = f.fetchQueue(f.server.url("/api/v4"));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), description);
        QCOMPARE(f.log->texts("error", LogLevel::Error), QStringList{errorLine});
        // Nothing went anywhere else: a followed link would have reached this server again.
        QTest::qWait(20);
        QCOMPARE(f.server.requests().size(), 1 + bodies.size());
    }

    // The second page answers 503 three times. Five requests means the user, page 1 and three
    // attempts at page 2, and two back-off sleeps lie between those three attempts.
    // runAdvancingClock is needed because the task would otherwise wait on the virtual clock
    // forever.
    void aFailingSecondPageFailsTheFetchAfterItsRetries() {
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, kUser));
        f.server.enqueue(ScriptedResponse::json(200, kOneMergeRequest, {{"X-Next-Page", "2"}}));
        for (int i = 0; i < 3; ++i)
            f.server.enqueue(ScriptedResponse::json(503, "{}"));
        auto outcome = f.fetchQueue(f.server.url("/api/v4"));
        QVERIFY(f.runAdvancingClock(outcome));
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), QStringLiteral("HTTP error: 503"));
        QCOMPARE(f.server.requests().size(), 5);
        QCOMPARE(f.clock->requestedSleeps().size(), 2);
    }

    // Converts a stored response of four merge requests and checks fields, fallbacks and log
    // lines.
    void convertsTheMergeRequests() {
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, kUser));
        f.server.enqueue(ScriptedResponse::json(200, readFixture("gitlab-merge-requests.json")));
        const QString base = f.server.url("/api/v4");
        auto outcome = f.fetch(base);
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        const QList<PullRequest> &mrs = *outcome.value();
        // The expected id prefix built from the loopback host and the first two digits of the
        // server's port; the project id and iid follow it in the id.
        const QString hostKey = "127.0.0.1-" + QString::number(f.server.port()).left(2);

        QCOMPARE(mrs.size(), 4);
        // Full expected value of the first record: id, iid, title, web URL, state, draft flag,
        // author with avatar, timestamps, label names and the final flag.
        QCOMPARE(mrs[0],
                 PullRequest(PullRequest::Fields{
                     "gitlab-" + hostKey + "-3472-17", 17, "Draft: Move CI to the new runners",
                     "https://gitlab.example.com/platform/build-tools/-/merge_requests/17",
                     "opened", true,
                     User{"jdoe",
                          "https://gitlab.example.com/uploads/-/system/user/avatar/12/avatar.png"},
                     "2026-02-25T08:12:44.120Z", "2026-03-01T15:03:10.532Z",
                     QStringList{"ci", "infra"}, true}));
        // Asked of me myself; checks and earlier reviews are not asked for.
        QVERIFY(!mrs[0].checks() && !mrs[0].yourLastReview() && mrs[0].requestedTeams().isEmpty());
        // The test expects the waiting time to start at creation.
        QCOMPARE(mrs[0].waitingSince(), mrs[0].createdAt());
        QCOMPARE(mrs[1].repositoryName(), QStringLiteral("acme/backend"));
        QVERIFY(!mrs[1].isDraft());
        QCOMPARE(mrs[2].number(), 5);
        QVERIFY(mrs[2].labels().isEmpty()); // labels given as objects

        // Without an author object, as a deleted account's may come: listed all the same.
        QCOMPARE(mrs[3].number(), 6);
        QCOMPARE(mrs[3].user(), User{"ghost"});

        // No network errors; the info lines give the filter settings at the start and the count at
        // the end, and the user id is logged at debug level.
        QVERIFY(f.log->texts("network", LogLevel::Error).isEmpty());
        QCOMPARE(f.log->texts("network", LogLevel::Info),
                 (QStringList{"GitLab: Starting MR fetch (filterDrafts: false, excludedLabels: 0)",
                              "GitLab: Fetched 4 MRs"}));
        QVERIFY(f.log->contains("network", LogLevel::Debug, "GitLab: Current user ID: 42"));
    }

    // Rows show that an explicit draft flag outweighs a "Draft:" title but not a "WIP:" title,
    // that work_in_progress counts only without a draft field, and that the prefix match is
    // case-sensitive.
    void theDraftDecision_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("isDraft");
        QTest::newRow("draft false outweighs a Draft: title")
            << QByteArray(R"("draft":false)") << "Draft: x" << false;
        QTest::newRow("a WIP: title is a draft even with draft false")
            << QByteArray(R"("draft":false)") << "WIP: x" << true;
        QTest::newRow("without draft fields a Draft: title is a draft")
            << QByteArray() << "Draft: x" << true;
        QTest::newRow("the prefix is case-sensitive") << QByteArray() << "draft: x" << false;
        QTest::newRow("work_in_progress stands in for a missing draft")
            << QByteArray(R"("work_in_progress":true)") << "x" << true;
        QTest::newRow("draft wins over work_in_progress")
            << QByteArray(R"("draft":false,"work_in_progress":true)") << "x" << false;
    }
    // Builds one element in memory and calls the static converter directly, with no server
    // involved.
    void theDraftDecision() {
        QFETCH(QByteArray, fields);
        QFETCH(QString, title);
        QFETCH(bool, isDraft);
        // An empty fields value adds no comma, so the JSON stays valid.
        QJsonObject element =
            QJsonDocument::fromJson(
                R"({"iid":1,"project_id":2,"web_url":"https://h/g/p/-/merge_requests/1",)"
                R"("state":"opened","created_at":"a","updated_at":"b","author":{"username":"u"})" +
                (fields.isEmpty() ? QByteArray() : "," + fields) + "}")
                .object();
        // The title is inserted after parsing, so titles need no JSON escaping.
        element.insert(QStringLiteral("title"), title);
        const auto mr = GitLabService::convertMergeRequest(element, QStringLiteral("h"));
        QVERIFY(mr);
        QCOMPARE(mr->isDraft(), isDraft);
    }

    // Statuses and bodies are queued in order; a failing user request stops before any
    // merge-request request, so the request count equals the number of statuses.
    void failuresCarryTheirDescription_data() {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QList<QByteArray>>("bodies");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("errorLines"); // category "error"
        const QString invalid = "Invalid response from API.";
        // A user id given as a string is rejected; only a numeric id is accepted.
        QTest::newRow("a user id given as text")
            << QList<int>{200} << QList<QByteArray>{R"({"id":"42"})"} << invalid
            << QStringList{"GitLab: Invalid user response format"};
        QTest::newRow("a user response that is not JSON")
            << QList<int>{200} << QList<QByteArray>{"oops"} << invalid
            << QStringList{"GitLab: Invalid user response format"};
        // A 401 gives the token message and logs nothing under "error".
        QTest::newRow("401 on the user request")
            << QList<int>{401} << QList<QByteArray>{"{}"}
            << "Unauthorized. Please check your access token." << QStringList{};
        QTest::newRow("merge requests not an array")
            << QList<int>{200, 200} << QList<QByteArray>{kUser, R"({"message":"x"})"} << invalid
            << QStringList{"GitLab: Invalid response format"};
        // A non-object element fails the whole response instead of being skipped.
        QTest::newRow("a number among the merge requests")
            << QList<int>{200, 200} << QList<QByteArray>{kUser, "[1]"} << invalid
            << QStringList{"GitLab: Invalid response format"};
        QTest::newRow("404 on the merge-request request")
            << QList<int>{200, 404} << QList<QByteArray>{kUser, "{}"} << "HTTP error: 404"
            << QStringList{};
    }
    void failuresCarryTheirDescription() {
        QFETCH(QList<int>, statuses);
        QFETCH(QList<QByteArray>, bodies);
        QFETCH(QString, description);
        QFETCH(QStringList, errorLines);
        Fixture f;
        for (qsizetype i = 0; i < statuses.size(); ++i)
            f.server.enqueue(ScriptedResponse::json(statuses[i], bodies[i]));
        auto outcome = f.fetch(f.server.url("/api/v4"));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), description);
        QCOMPARE(f.log->texts("error", LogLevel::Error), errorLines);
        QCOMPARE(f.server.requests().size(), statuses.size());
    }

    // Both responses report zero remaining, but only the merge-request response triggers the
    // error, after both requests were sent; with no reset header the log reads "reset: nil".
    void onlyTheMergeRequestResponseIsCheckedForItsRateLimit() {
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, kUser, {{"RateLimit-Remaining", "0"}}));
        f.server.enqueue(ScriptedResponse::json(
            200, "[]", {{"RateLimit-Remaining", "0"}, {"RateLimit-Limit", "600"}}));
        auto outcome = f.fetch(f.server.url("/api/v4"));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), QStringLiteral("API rate limit exceeded. Try again later."));
        QCOMPARE(f.server.requests().size(), 2);
        QCOMPARE(f.log->texts("error", LogLevel::Error),
                 QStringList{"GitLab: Rate limit exceeded, reset: nil"});
    }

    // The space in the host makes the base unparseable, so the fetch fails before any request and
    // logs nothing under "error".
    void anUnparsableBaseIsAnInvalidURL() {
        Fixture f;
        auto outcome = f.fetch(QStringLiteral("https://git lab.example.com/api/v4"));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), QStringLiteral("Invalid API URL."));
        QVERIFY(f.log->texts("error", LogLevel::Error).isEmpty());
    }
};

// Runs every slot without a GUI; the moc include supplies the meta-object code for the class
// defined in this file.
QTEST_GUILESS_MAIN(GitLabServiceTest)
#include "GitLabServiceTest.moc"
