/*
 * Exercises the demo service, which answers with fixed sample pull requests after a simulated
 * half-second wait. A VirtualClock replaces real time: the service's sleep registers with the
 * clock and ends only when a test advances it. Each test steps the clock and then reads the
 * FetchRun or TaskOutcome that the fetch fills in. The sample times are tied to the clock's start,
 * so refreshes later on give identical data. Ordering and grouping are checked with the shared
 * list-shaping functions the menu uses.
 */
#include "services/DemoGitHubService.h"
#include "CaptureLogSink.h"
#include "TaskOutcome.h"
#include "VirtualClock.h"
#include "models/IsoTimestamp.h"
#include "platform/Errors.h"
#include "state/ListShaping.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <optional>

using namespace quorril;
using namespace quorril::test;

namespace {
// Collects the ids in list order, so comparisons check both membership and order.
QStringList ids(const QList<PullRequest> &list) {
    QStringList out;
    for (const auto &p : list)
        out << p.id();
    return out;
}

/// Runs a fetch in virtual time; the result or the error is stored when the fetch ends.
struct FetchRun {
    // Stays empty when the fetch is cancelled, so a value here means the fetch succeeded.
    std::optional<QList<PullRequest>> result;
    bool cancelled = false;
    bool finished = false;
};

// Takes a raw FetchRun pointer, so the run and the returned task must both outlive the fetch;
// every test keeps them in locals.
QCoro::Task<void> runFetch(DemoGitHubService *service, bool drafts, QStringList labels,
                           CancellationPtr cancellation, FetchRun *run) {
    try {
        // Only CancelledError is caught; any other failure leaves finished false.
        run->result = co_await service->fetchPullRequests(drafts, labels, cancellation);
    } catch (const CancelledError &) {
        run->cancelled = true;
    }
    // Set on both the success path and the cancelled path, so tests can tell a waiting fetch from
    // an ended one.
    run->finished = true;
}
} // namespace

class DemoGitHubServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aSourceWithoutPagingGivesOneCompletePage() {
        auto clock = std::make_shared<VirtualClock>();
        const QDateTime start = clock->now();
        DemoGitHubService service(clock);
        TaskOutcome<FetchedReviews> outcome(
            service.fetchReviewQueue(true, {}, Cancellation::create()));
        // Waits until the service has registered its sleep, so the advance below is the one that
        // releases it.
        QTRY_COMPARE(clock->pendingSleeps(), 1);
        clock->advance(0.5);
        QVERIFY(outcome.waitDone());
        QVERIFY(outcome.value());
        const QList<PullRequest> kept = DemoGitHubService::samples(start);
        // The draft at index 2 is removed by the drafts filter, and the record describes a single
        // page read.
        QCOMPARE(*outcome.value(),
                 (FetchedReviews{
                     {kept[0], kept[1], kept[3], kept[4]}, false, std::nullopt, 1, std::nullopt}));
    }

    void aLaterRefreshIsNoChangeToTheSamples() {
        // Times that moved with each refresh would end every snooze until a change at once.
        auto clock = std::make_shared<VirtualClock>();
        DemoGitHubService service(clock);
        FetchRun first;
        auto firstTask = runFetch(&service, false, {}, Cancellation::create(), &first);
        // Ends the first fetch; the following advance puts an hour between the two fetches.
        clock->advance(0.5);
        clock->advance(3600);
        FetchRun second;
        auto secondTask = runFetch(&service, false, {}, Cancellation::create(), &second);
        clock->advance(0.5);
        QVERIFY(first.result && second.result);
        // Equal lists show that the sample times did not move with the clock.
        QCOMPARE(*second.result, *first.result);
    }

    void samplesAreReturnedAfterHalfASecond() {
        auto clock = std::make_shared<VirtualClock>();
        const QDateTime now = clock->now();
        DemoGitHubService service(clock);
        FetchRun run;
        auto task = runFetch(&service, false, {}, Cancellation::create(), &run);
        // One millisecond short of the delay leaves the fetch pending; the next millisecond ends
        // it.
        clock->advance(0.499);
        QVERIFY(!run.finished);
        clock->advance(0.001);
        QVERIFY(run.finished);
        // Exactly one sleep, of half a second, was asked for.
        QCOMPARE(clock->requestedSleeps(), QList<double>{0.5});

        QVERIFY(run.result);
        const QList<PullRequest> &prs = *run.result;
        QCOMPARE(ids(prs),
                 (QStringList{"demo-pr-1", "demo-pr-2", "demo-pr-3", "demo-pr-4", "demo-pr-5"}));
        QCOMPARE(prs[1].htmlURL(),
                 QStringLiteral("https://github.com/example/awesome-app/pull/123"));
        QCOMPARE(prs[1].number(), 456);
        QCOMPARE(prs[1].repositoryName(), QStringLiteral("example/awesome-app"));
        QCOMPARE(prs[2].isDraft(), true);
        QCOMPARE(prs[4].user().login, QStringLiteral("qa-engineer5"));
        QCOMPARE(prs[3].labels(), (QStringList{"ui", "enhancement"}));
        // Ages in seconds, taken back from the clock's start: 172800 is two days and 3600 is one
        // hour.
        const QList<qint64> createdAgo{172800, 432000, 86400, 259200, 345600};
        const QList<qint64> updatedAgo{3600, 7200, 1800, 5400, 10800};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(prs[i].createdAt(), isoTimestampParser().string(now.addSecs(-createdAgo[i])));
            QCOMPARE(prs[i].updatedAt(), isoTimestampParser().string(now.addSecs(-updatedAgo[i])));
        }
        // Times are written in UTC, with a Z suffix.
        QVERIFY(prs[0].updatedAt().endsWith(u'Z'));
    }

    void filters_data() {
        QTest::addColumn<bool>("filterDrafts");
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("drafts hidden leaves four")
            << true << QStringList{}
            << QStringList{"demo-pr-1", "demo-pr-2", "demo-pr-4", "demo-pr-5"};
        // Going by what remains, only demo-pr-1 and demo-pr-4 carry enhancement.
        QTest::newRow("enhancement excluded leaves 2, 3, 5")
            << false << QStringList{"enhancement"}
            << QStringList{"demo-pr-2", "demo-pr-3", "demo-pr-5"};
        // The draft demo-pr-3 goes first; bug and testing then remove demo-pr-2 and demo-pr-5.
        QTest::newRow("drafts, bug and testing out leaves 1 and 4")
            << true << QStringList{"bug", "testing"} << QStringList{"demo-pr-1", "demo-pr-4"};
    }
    void filters() {
        QFETCH(bool, filterDrafts);
        QFETCH(QStringList, excluded);
        QFETCH(QStringList, expected);
        ScopedLogCapture capture;
        auto clock = std::make_shared<VirtualClock>();
        const QDateTime now = clock->now();
        DemoGitHubService service(clock);
        FetchRun run;
        auto task = runFetch(&service, filterDrafts, excluded, Cancellation::create(), &run);
        clock->advance(0.5);
        QVERIFY(run.result);
        QCOMPARE(ids(*run.result), expected);
        // The debug line counts only before and after the drafts filter: it reads 5 -> 4 even when
        // the labels remove more.
        if (filterDrafts)
            QVERIFY(capture->contains(QStringLiteral("network"), LogLevel::Debug,
                                      QStringLiteral("Filtered drafts: 5 -> 4")));
    }

    void sortedAndGroupedLikeTheMenu() {
        // A fixed time makes the order independent of when the test runs.
        const QList<PullRequest> samples =
            DemoGitHubService::samples(QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC));
        // Most recently updated comes first: ages of 1800, 3600, 5400, 7200 and 10800 seconds give
        // 3, 1, 4, 2, 5.
        QCOMPARE(ids(sortPullRequests(samples, true)),
                 (QStringList{"demo-pr-3", "demo-pr-1", "demo-pr-4", "demo-pr-2", "demo-pr-5"}));
        const GroupedPullRequests groups = groupPullRequests(samples, true);
        QCOMPARE(groups.first().name, QStringLiteral("example/awesome-app"));
        // Within the group the sorted order holds: 1, updated 3600 s ago, before 2, updated 7200 s
        // ago.
        QCOMPARE(ids(groups.first().pullRequests), (QStringList{"demo-pr-1", "demo-pr-2"}));
    }

    void cancellingDuringTheWaitFailsWithCancellation() {
        auto clock = std::make_shared<VirtualClock>();
        DemoGitHubService service(clock);
        auto cancellation = Cancellation::create();
        FetchRun run;
        auto task = runFetch(&service, false, {}, cancellation, &run);
        // Cancelled 0.2 s into the 0.5 s wait, with no further advance.
        clock->advance(0.2);
        cancellation->cancel();
        QTRY_VERIFY(run.finished);
        QVERIFY(run.cancelled);
        QVERIFY(!run.result.has_value());
        // No sleep remains on the clock: cancelling withdrew the pending wait instead of leaving
        // it to run out.
        QCOMPARE(clock->pendingSleeps(), 0);
    }
};

QTEST_GUILESS_MAIN(DemoGitHubServiceTest)
#include "DemoGitHubServiceTest.moc"
