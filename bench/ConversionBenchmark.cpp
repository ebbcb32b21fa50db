// Converting one full page (100 pull requests with 10 labels each) per provider: bytes in,
// records out. Goal: well under 1 ms each.
// Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then ./bench/conversion_benchmark

#include "GoalReporter.h"
#include "SamplePages.h"
#include "services/GitHubService.h"
#include "services/GitLabService.h"
#include "services/GiteaService.h"

using namespace quorril;

namespace {

// Each conversion must return exactly kPage records; a shorter list ends the run with
// SkipWithError, and GoalReporter then counts that benchmark's goal as missed.
constexpr int kPage = 100;
constexpr int kLabels = 10;

void convertGitHubPage(benchmark::State &state) {
    // The body is built once, outside the timed loop, so each iteration measures only the parse of
    // 100 entries carrying 10 labels each.
    const QByteArray body = bench::gitHubPage(kPage, kLabels);
    for (auto _ : state) {
        const QList<PullRequest> pullRequests = GitHubService::parseResponse(body);
        if (pullRequests.size() != kPage)
            state.SkipWithError("records were lost");
        // DoNotOptimize keeps the parsed list observable, so the compiler cannot drop the
        // conversion whose result is otherwise unused.
        benchmark::DoNotOptimize(pullRequests.constData());
    }
}

void convertGitLabPage(benchmark::State &state) {
    const QByteArray body = bench::gitLabPage(kPage, kLabels);
    // The GitLab and Gitea parsers take a host key beside the body; the GitHub parser does not.
    const QString hostKey = QStringLiteral("gitlab.com");
    for (auto _ : state) {
        const QList<PullRequest> pullRequests = GitLabService::parseMergeRequests(body, hostKey);
        if (pullRequests.size() != kPage)
            state.SkipWithError("records were lost");
        benchmark::DoNotOptimize(pullRequests.constData());
    }
}

void convertGiteaPage(benchmark::State &state) {
    const QByteArray body = bench::giteaPage(kPage, kLabels);
    const QString hostKey = QStringLiteral("gitea.exampl");
    for (auto _ : state) {
        const QList<PullRequest> pullRequests = GiteaService::parsePullRequests(body, hostKey);
        if (pullRequests.size() != kPage)
            state.SkipWithError("records were lost");
        benchmark::DoNotOptimize(pullRequests.constData());
    }
}

// Five repetitions with aggregates only, so GoalReporter judges the median CPU time in
// microseconds, converted to milliseconds, against the goal.
BENCHMARK(convertGitHubPage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(convertGitLabPage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(convertGiteaPage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    // Goals are keyed by function name without arguments; 1.0 means one millisecond of CPU per
    // page.
    bench::GoalReporter reporter(
        {{"convertGitHubPage", 1.0}, {"convertGitLabPage", 1.0}, {"convertGiteaPage", 1.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Exits with 1 if any of the three missed its goal or failed to run, so a script sees the
    // miss.
    return reporter.exitStatus();
}
