// Reading 1,000 review requests from each of a GitHub, a GitLab and a Gitea account whose
// servers answer every page after 50 ms. The accounts are read side by side, their pages one
// after another, so the wall time cannot go below the longest account's requests × 50 ms.
// Goal: within 1.2 × that floor.
// Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then ./bench/paging_benchmark

#include "GoalReporter.h"
#include "LoopbackHttpServer.h"
#include "PagedReviewServer.h"
#include "platform/Clock.h"
#include "platform/HttpTransport.h"
#include "platform/Log.h"
#include "services/GitHubService.h"
#include "services/GitLabService.h"
#include "services/GiteaService.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <algorithm>
#include <cstdio>

using namespace quorril;
using namespace quorril::test;

namespace {

constexpr int kEntries = 1000;
constexpr int kPageDelayMs = 50;
constexpr double kGoalRatio = 1.2;

/// Requests per account: GitHub pages of 100, GitLab's /user then pages of 100, Gitea pages
/// of 50.
constexpr int kGitHubRequests = kEntries / 100;
constexpr int kGitLabRequests = 1 + kEntries / 100;
constexpr int kGiteaRequests = kEntries / 50;
constexpr double kFloorMs =
    std::max({kGitHubRequests, kGitLabRequests, kGiteaRequests}) * double(kPageDelayMs);

QCoro::Task<qsizetype> readAllThree(GitServiceProtocol &github, GitServiceProtocol &gitlab,
                                    GitServiceProtocol &gitea) {
    // Started together, as a refresh starts its accounts; each runs until its first request.
    auto first = github.fetchReviewQueue(false, {}, nullptr);
    auto second = gitlab.fetchReviewQueue(false, {}, nullptr);
    auto third = gitea.fetchReviewQueue(false, {}, nullptr);
    const FetchedReviews a = co_await std::move(first);
    const FetchedReviews b = co_await std::move(second);
    const FetchedReviews c = co_await std::move(third);
    co_return a.pullRequests.size() + b.pullRequests.size() + c.pullRequests.size();
}

void readThreeAccounts(benchmark::State &state) {
    LoopbackHttpServer githubServer;
    LoopbackHttpServer gitlabServer;
    LoopbackHttpServer giteaServer;
    servePagedReviews(githubServer, GitProvider::github, {kEntries, 0, kPageDelayMs});
    servePagedReviews(gitlabServer, GitProvider::gitlab, {kEntries, 0, kPageDelayMs});
    servePagedReviews(giteaServer, GitProvider::gitea, {kEntries, 0, kPageDelayMs});
    const std::shared_ptr<HttpTransport> transport = NetworkTransport::shared();
    const std::shared_ptr<Clock> clock = SystemClock::shared();
    GitHubService github(QStringLiteral("token"), githubServer.url(), transport, clock);
    GitLabService gitlab(gitlabServer.url(QStringLiteral("/api/v4")), QStringLiteral("token"),
                         transport, clock);
    GiteaService gitea(giteaServer.url(QStringLiteral("/api/v1")), QStringLiteral("token"),
                       transport, clock);
    for (auto _ : state) {
        const qsizetype read = QCoro::waitFor(readAllThree(github, gitlab, gitea));
        if (read != 3 * kEntries)
            state.SkipWithError("entries were lost");
        githubServer.forgetRequests();
        gitlabServer.forgetRequests();
        giteaServer.forgetRequests();
    }
}

BENCHMARK(readThreeAccounts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// The table, then the wall time against the floor.
class FloorReporter : public bench::GoalReporter {
public:
    FloorReporter()
        : GoalReporter({}) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        GoalReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (!run.error_occurred)
                m_wallMs = run.GetAdjustedRealTime() * 1e3 /
                           benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    void Finalize() override {
        GoalReporter::Finalize();
        if (m_wallMs <= 0)
            return;
        const double ratio = m_wallMs / kFloorMs;
        std::printf("%-28s %8.1f ms wall   floor %.0f ms   ratio %.2f   goal <= %.1f   %s\n",
                    "readThreeAccounts", m_wallMs, kFloorMs, ratio, kGoalRatio,
                    ratio <= kGoalRatio ? "met" : "MISSED");
    }

private:
    double m_wallMs = 0;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Log::installDefaultSinks(false, false);
    benchmark::Initialize(&argc, argv);
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
