// Building the tray menu for 500 pull requests: the view decisions and the QMenu with one
// submenu per pull request. Goal: under 16 ms, one frame.
// Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then
// QT_QPA_PLATFORM=offscreen ./bench/menu_benchmark

#include "GoalReporter.h"
#include "SamplePages.h"
#include "state/ListShaping.h"
#include "views/menubar/MenuContent.h"

#include <QApplication>
#include <QMenu>

using namespace quorril;

namespace {

MenuContentInputs inputsFor(int count, bool groupByRepo) {
    MenuContentInputs inputs;
    inputs.refreshState.prs = sortPullRequests(bench::samplePullRequests(count, 25), true);
    inputs.refreshState.groupedPRs = groupPullRequests(inputs.refreshState.prs, groupByRepo);
    inputs.hasEnabledAccounts = true;
    return inputs;
}

void buildTrayMenu(benchmark::State &state) {
    const MenuContentInputs inputs = inputsFor(500, state.range(0) != 0);
    const MenuContentActions actions{[] {},  [] {}, [] {}, [] {}, [] {}, [](const QUrl &) {},
                                     nullptr};
    QMenu menu;
    for (auto _ : state) {
        buildMenuContent(menu, inputs, actions);
        state.PauseTiming();
        // The replaced items go on the next turn of the event loop, after the menu is shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (menu.actions().size() < 500)
        state.SkipWithError("entries are missing");
}

BENCHMARK(buildTrayMenu)
    ->ArgName("grouped")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter({{"buildTrayMenu", 16.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
