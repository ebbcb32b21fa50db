/*
 * Tests the Gitea service with the same setup: a loopback server replaying scripted responses, a
 * per-test Fixture and a TaskOutcome to wait on. Unlike GitLab, there is no user request; a single
 * search for review-requested pulls is paged with limit=50 and the X-Total-Count header. Drafts
 * and labels are filtered on the client after parsing, so the query never carries filter
 * parameters. Conversion rules for drafts and for the repository taken from the address are tested
 * directly through the static convertPullRequest.
 */
#include "services/GiteaService.h"
#include "CaptureLogSink.h"
#include "Fixtures.h"
#include "LoopbackHttpServer.h"
#include "PagedReviewServer.h"
#include "TaskOutcome.h"
#include "VirtualClock.h"
#include "services/GitServiceError.h"

#include <QJsonDocument>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {
// Holds the log capture, the shared clock and the server; m_service, declared last, is destroyed
// first.
struct Fixture {
    ScopedLogCapture log;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    LoopbackHttpServer server;

    TaskOutcome<QList<PullRequest>> fetch(const QString &base, bool filterDrafts = false,
                                          QStringList labels = {}) {
        // A new service with its own transport and the fixture's clock replaces any earlier one
        // and stays alive while the task runs.
        m_service.emplace(base, QStringLiteral("gitea-secret"),
                          std::make_shared<NetworkTransport>(), clock);
        return TaskOutcome<QList<PullRequest>>(
            m_service->fetchPullRequests(filterDrafts, std::move(labels), nullptr));
    }
    // Review-queue fetch with draft filtering off; its result also carries pages read, truncation
    // and the total count.
    TaskOutcome<FetchedReviews> fetchQueue(const QString &base, QStringList labels = {}) {
        m_service.emplace(base, QStringLiteral("gitea-secret"),
                          std::make_shared<NetworkTransport>(), clock);
        return TaskOutcome<FetchedReviews>(
            m_service->fetchReviewQueue(false, std::move(labels), nullptr));
    }

private:
    std::optional<GiteaService> m_service;
};

/// A page of `count` pull requests numbered from `first`.
QByteArray giteaPage(int first, int count) {
    // Builds a JSON array of pull requests numbered first through first+count-1, e.g.
    // giteaPage(51, 50) holds 51 to 100; the number also appears in html_url.
    QByteArrayList elements;
    for (int n = first; n < first + count; ++n) {
        elements << QStringLiteral(
                        R"({"number":%1,"title":"t","html_url":"https://h/o/r/pulls/%1",)"
                        R"("state":"open","created_at":"a","updated_at":"b",)"
                        R"("user":{"login":"u"}})")
                        .arg(n)
                        .toUtf8();
    }
    // A count of 0 gives "[]".
    return "[" + elements.join(',') + "]";
}

// Numbers in result order, for comparing which pull requests were kept.
QList<qint64> numbers(const QList<PullRequest> &prs) {
    QList<qint64> out;
    for (const PullRequest &pr : prs)
        out.append(pr.number());
    return out;
}
} // namespace

class GiteaServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Drafts are filtered and "bug" is excluded, yet the target carries no filter parameters, and
    // authorization uses the token scheme rather than Bearer.
    void theRequestIsExact() {
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, "[]"));
        auto outcome = f.fetch(f.server.url("/api/v1"), true, {"bug"});
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(f.server.requests().size(), 1);
        const RecordedRequest &request = f.server.requests()[0];
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(
            request.target,
            QByteArray(
                "/api/v1/repos/issues/search?type=pulls&review_requested=true&page=1&limit=50"));
        QCOMPARE(request.header("Authorization"), QByteArray("token gitea-secret"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(request.body.isEmpty());
    }

    // The record for #40 lacks required fields and is skipped with one network error line; the
    // rest are kept in the order 31, 32, 8, 9.
    void convertsTheSearchResult() {
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, readFixture("gitea-issues-search.json")));
        auto outcome = f.fetch(f.server.url("/api/v1"));
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        const QList<PullRequest> &prs = *outcome.value();
        const QString hostKey = "127.0.0.1-" + QString::number(f.server.port()).left(2);

        QCOMPARE(numbers(prs), (QList<qint64>{31, 32, 8, 9}));
        // The id joins "gitea", the host key, owner, repository and number; the label keeps its
        // case, "Bug".
        QCOMPARE(prs[0], PullRequest(PullRequest::Fields{
                             "gitea-" + hostKey + "-forge-engine-31", 31, "Speed up the indexer",
                             "https://gitea.example.org/forge/engine/pulls/31", "open", false,
                             User{"alice", "https://gitea.example.org/avatars/5f1e"},
                             "2026-02-26T14:00:00+01:00", "2026-03-01T09:00:00+01:00",
                             QStringList{"Bug"}, true}));
        QVERIFY(!prs[0].checks() && !prs[0].yourLastReview() && prs[0].requestedTeams().isEmpty());
        QCOMPARE(prs[0].waitingSince(), prs[0].createdAt());
        QVERIFY(prs[1].isDraft()); // WIP: title
        QVERIFY(prs[2].isDraft()); // [WIP] title
        QCOMPARE(prs[2].labels(), QStringList{"ui"});
        QVERIFY(prs[3].isDraft()); // flagged only under pull_request
        QVERIFY(prs[3].labels().isEmpty());
        QCOMPARE(prs[3].repositoryName(), QStringLiteral("forge/web"));

        QCOMPARE(f.log->texts("network", LogLevel::Error),
                 QStringList{"Gitea: Skipped PR due to missing fields (PR #40)"});
    }

    // Rows show filtering on parsed results: excluding "bug" removes 31 with its label "Bug", so
    // the label match ignores case. The debug line always reports 4 parsed, and the info line
    // reports the kept count.
    void theReviewFilterAppliesAfterParsing_data() {
        QTest::addColumn<bool>("filterDrafts");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<qint64>>("kept");
        QTest::newRow("no filter") << false << QStringList{} << QList<qint64>{31, 32, 8, 9};
        QTest::newRow("drafts left out") << true << QStringList{} << QList<qint64>{31};
        QTest::newRow("the label bug leaves out Bug")
            << false << QStringList{"bug"} << QList<qint64>{32, 8, 9};
    }
    void theReviewFilterAppliesAfterParsing() {
        QFETCH(bool, filterDrafts);
        QFETCH(QStringList, labels);
        QFETCH(QList<qint64>, kept);
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, readFixture("gitea-issues-search.json")));
        auto outcome = f.fetch(f.server.url("/api/v1"), filterDrafts, labels);
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(numbers(*outcome.value()), kept);
        QVERIFY(f.log->contains("network", LogLevel::Debug, "Gitea: Parsed 4 PRs from response"));
        QVERIFY(f.log->contains("network", LogLevel::Info,
                                QStringLiteral("Gitea: Fetched %1 PRs").arg(kept.size())));
    }

    // Rows give the total, the most the server sends per page (0 for no cap), the pages expected
    // and truncation; the query always asks for limit=50.
    void readsEveryPageUpToTwenty_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("serverPageCap");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("truncated");
        // 120 arrives as 50, 50 and 20.
        QTest::newRow("120 pull requests in three pages, the last one short")
            << 120 << 0 << 3 << false;
        // After two full pages of 50, the total of 100 is reached and no third request is made.
        QTest::newRow("a total reached on a full page asks no further") << 100 << 0 << 2 << false;
        // A cap of 30 gives 30, 30, 30 and 10, so four pages are read while the query still says
        // limit=50.
        QTest::newRow("a server that sends 30 at most is read in pages of 30")
            << 100 << 30 << 4 << false;
        // 1001 at 50 per page would need 21 pages; reading stops at 20 with 1000 read.
        QTest::newRow("one more than twenty pages hold is marked cut") << 1001 << 0 << 20 << true;
        QTest::newRow("a total of a billion still stops at twenty pages")
            << 1'000'000'000 << 0 << 20 << true;
    }
    void readsEveryPageUpToTwenty() {
        QFETCH(int, total);
        QFETCH(int, serverPageCap);
        QFETCH(int, pages);
        QFETCH(bool, truncated);
        Fixture f;
        servePagedReviews(f.server, GitProvider::gitea, {total, serverPageCap, 0});
        auto outcome = f.fetchQueue(f.server.url("/api/v1"));
        QVERIFY(outcome.waitDone(60000));
        QVERIFY(outcome.value());
        const FetchedReviews &fetched = *outcome.value();

        // Example: total 100 with cap 30 gives pageSize 30 and read = min(100, 4 * 30) = 100.
        const int pageSize = serverPageCap > 0 ? serverPageCap : 50;
        const int read = std::min(total, pages * pageSize);
        QCOMPARE(fetched.pullRequests.size(), read);
        QCOMPARE(fetched.pullRequests.last().number(), read);
        QCOMPARE(fetched.pagesRead, pages);
        QCOMPARE(fetched.truncated, truncated);
        QCOMPARE(fetched.totalCount, std::optional<qint64>(total));
        // No user request here, so there is exactly one request per page.
        QCOMPARE(f.server.requests().size(), pages);
        for (int page = 1; page <= pages; ++page) {
            QCOMPARE(f.server.requests()[page - 1].target,
                     QStringLiteral("/api/v1/repos/issues/search?type=pulls&review_requested=true"
                                    "&page=%1&limit=50")
                         .arg(page)
                         .toUtf8());
        }
        QVERIFY(f.log->contains("network", LogLevel::Debug,
                                QStringLiteral("Gitea: Parsed %1 PRs from response").arg(read)));
    }

    // Page 1 holds 50 non-draft pulls and page 2 only a WIP pull; the total of 51 makes the
    // service read page 2, and the draft filter then drops 1 of 51.
    void theReviewFilterSeesEveryPage() {
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, giteaPage(1, 50), {{"X-Total-Count", "51"}}));
        f.server.enqueue(ScriptedResponse::json(
            200,
            R"([{"number":51,"title":"WIP: last","html_url":"https://h/o/r/pulls/51",)"
            R"("state":"open","created_at":"a","updated_at":"b","user":{"login":"u"}}])",
            {{"X-Total-Count", "51"}}));
        auto outcome = f.fetch(f.server.url("/api/v1"), true);
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        QCOMPARE(outcome.value()->size(), 50);
        QVERIFY(f.log->contains("network", LogLevel::Debug, "Filtered drafts: 51 -> 50"));
    }

    // The first page is full and reports 120 in total, so a second page is requested and fails.
    void aBadSecondPageFailsTheAccount_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("errorLines");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << "Invalid response from API."
                                  << QStringList{"Gitea: Invalid response format"};
        QTest::newRow("cut short")
            << 200 << giteaPage(51, 50).left(100) << "Invalid response from API."
            << QStringList{"Gitea: Invalid response format"};
        // A 404 logs nothing under "error".
        QTest::newRow("404") << 404 << QByteArray("{}") << "HTTP error: 404" << QStringList{};
    }
    void aBadSecondPageFailsTheAccount() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        QFETCH(QStringList, errorLines);
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(200, giteaPage(1, 50), {{"X-Total-Count", "120"}}));
        f.server.enqueue(ScriptedResponse::json(status, body, {{"X-Total-Count", "120"}}));
        auto outcome = f.fetchQueue(f.server.url("/api/v1"));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), description);
        QCOMPARE(f.log->texts("error", LogLevel::Error), errorLines);
        // Exactly two requests: the failure ends the fetch without reading another page.
        QCOMPARE(f.server.requests().size(), 2);
    }

    // Rows show that the top-level draft field is checked first, then pull_request.draft, and then
    // a "Draft:" title only when neither flag exists, while a "[WIP]" title counts even with draft
    // false.
    void theDraftDecision_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("isDraft");
        QTest::newRow("draft true whatever the title")
            << QByteArray(R"("draft":true)") << "x" << true;
        QTest::newRow("draft false with a [WIP] title")
            << QByteArray(R"("draft":false)") << "[WIP] x" << true;
        QTest::newRow("draft false outweighs a Draft: title")
            << QByteArray(R"("draft":false)") << "Draft: x" << false;
        QTest::newRow("no flag and a Draft: title") << QByteArray() << "Draft: x" << true;
        QTest::newRow("the flag under pull_request")
            << QByteArray(R"("pull_request":{"draft":true})") << "x" << true;
        QTest::newRow("false under pull_request outweighs a Draft: title")
            << QByteArray(R"("pull_request":{"draft":false})") << "Draft: x" << false;
        QTest::newRow("the top-level flag wins over pull_request")
            << QByteArray(R"("draft":false,"pull_request":{"draft":true})") << "x" << false;
    }
    // Builds one element and converts it directly; the title is set after parsing so it needs no
    // escaping.
    void theDraftDecision() {
        QFETCH(QByteArray, fields);
        QFETCH(QString, title);
        QFETCH(bool, isDraft);
        QJsonObject element =
            QJsonDocument::fromJson(R"({"number":1,"html_url":"https://h/o/r/pulls/1",)"
                                    R"("state":"open","created_at":"a","updated_at":"b",)"
                                    R"("user":{"login":"u"})" +
                                    (fields.isEmpty() ? QByteArray() : "," + fields) + "}")
                .object();
        element.insert(QStringLiteral("title"), title);
        const auto pr = GiteaService::convertPullRequest(element, QStringLiteral("h"));
        QVERIFY(pr);
        QCOMPARE(pr->isDraft(), isDraft);
    }

    // An empty id means the record is skipped. Owner and name are the first two non-empty path
    // segments after decoding, and the host part comes from the argument, not the address.
    void theRepositoryComesFromTheAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("id"); // empty: the record is skipped
        QTest::newRow("owner and name are the first two segments") << "https://h/o/r/pulls/7"
                                                                   << "gitea-h-o-r-7";
        // The first two segments are taken even under a sub-path, giving owner "git" and name "o".
        QTest::newRow("a server under a sub-path counts from the root")
            << "https://h/git/o/r/pulls/7"
            << "gitea-h-git-o-7";
        QTest::newRow("escaped segments are decoded, empty ones skipped")
            << "https://h//%C3%A9quipe/r%20x/pulls/7" << QString::fromUtf8("gitea-h-équipe-r x-7");
        // %25 is decoded once to '%', and the result is not decoded again.
        QTest::newRow("a percent sign in the owner is taken as it is")
            << "https://h/a%251/r/pulls/7"
            << "gitea-h-a%1-r-7";
        // The number in the id comes from the element's number field, not from the address.
        QTest::newRow("three segments are enough") << "https://h/o/r/7"
                                                   << "gitea-h-o-r-7";
        QTest::newRow("two segments are not") << "https://h/o/r" << QString();
        // The path "a/o/r/pulls" has no leading slash; the row expects "a" to be skipped and the
        // id still to end in 7 from the number field.
        QTest::newRow("an address without a root path skips its first segment") << "x:a/o/r/pulls"
                                                                                << "gitea-h-o-r-7";
        // A space in the path makes the address unparseable, so the record is skipped.
        QTest::newRow("an address that does not parse") << "https://h/o r/p/7" << QString();
        QTest::newRow("an empty address") << QString() << QString();
    }
    void theRepositoryComesFromTheAddress() {
        QFETCH(QString, address);
        QFETCH(QString, id);
        QJsonObject element = QJsonDocument::fromJson(R"({"number":7,"title":"t",)"
                                                      R"("state":"open","created_at":"a",)"
                                                      R"("updated_at":"b","user":{"login":"u"}})")
                                  .object();
        element.insert(QStringLiteral("html_url"), address);
        const auto pr = GiteaService::convertPullRequest(element, QStringLiteral("h"));
        // A skipped record is compared as an empty id.
        QCOMPARE(pr ? pr->id() : QString(), id);
    }

    void failuresCarryTheirDescription_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("errorLines");
        QTest::newRow("not an array")
            << 200 << QByteArray(R"({"ok":true})") << "Invalid response from API."
            << QStringList{"Gitea: Invalid response format"};
        // A 403 gives the permissions message and logs nothing under "error".
        QTest::newRow("403") << 403 << QByteArray("{}")
                             << "Access forbidden. Check token permissions." << QStringList{};
    }
    void failuresCarryTheirDescription() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, description);
        QFETCH(QStringList, errorLines);
        Fixture f;
        f.server.enqueue(ScriptedResponse::json(status, body));
        auto outcome = f.fetch(f.server.url("/api/v1"));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), description);
        QCOMPARE(f.log->texts("error", LogLevel::Error), errorLines);
    }

    // Unlike GitLab, an unparseable base is also logged under "error".
    void anUnparsableBaseIsLoggedAndAnInvalidURL() {
        Fixture f;
        auto outcome = f.fetch(QStringLiteral("gitea example"));
        QVERIFY(outcome.waitDone());
        const auto error = outcome.error<GitServiceError>();
        QVERIFY(error);
        QCOMPARE(error->description(), QStringLiteral("Invalid API URL."));
        QCOMPARE(f.log->texts("error", LogLevel::Error), QStringList{"Gitea: Invalid URL"});
    }
};

// Runs every slot without a GUI; the moc include supplies the meta-object code for the class
// defined in this file.
QTEST_GUILESS_MAIN(GiteaServiceTest)
#include "GiteaServiceTest.moc"
