// Sorting 10,000 pull requests by last update and grouping them by repository, as every
// refresh does. Goal: under 10 ms.
// Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then ./bench/list_shaping_benchmark

#include "GoalReporter.h"
#include "SamplePages.h"
#include "state/ListShaping.h"

using namespace quorril;

namespace {

void sortAndGroup(benchmark::State &state) {
    const QList<PullRequest> pullRequests = bench::samplePullRequests(10000, 200);
    for (auto _ : state) {
        const GroupedPullRequests groups =
            groupPullRequests(sortPullRequests(pullRequests, true), true);
        benchmark::DoNotOptimize(groups.constData());
    }
}

BENCHMARK(sortAndGroup)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter({{"sortAndGroup", 10.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
