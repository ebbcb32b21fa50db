// One rebuild of the tray menu with a queue of 500 pull requests, grouped by repository: the
// menu tree with every entry's details (at most `menuEntryLimit` entries) and its export to
// panels, and with `drawn` also the menu Qt draws, as in an XEmbed tray.
// Goal: well under 16 ms, one frame.
// Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then
// QT_QPA_PLATFORM=offscreen ./bench/menu_benchmark

#include "GoalReporter.h"
#include "SamplePages.h"
#include "platform/DBusMenuExporter.h"
#include "state/ListShaping.h"
#include "views/Symbols.h"
#include "views/menubar/MenuContent.h"
#include "views/menubar/TrayMenu.h"

#include <QApplication>
#include <QMenu>

using namespace quorril;

namespace {

MenuContentInputs inputsFor(int count, int limit, bool groupByRepo) {
    MenuContentInputs inputs;
    inputs.refreshState.prs = sortPullRequests(bench::samplePullRequests(count, 25), true);
    inputs.refreshState.groupedPRs = groupPullRequests(inputs.refreshState.prs, groupByRepo);
    inputs.hasEnabledAccounts = true;
    inputs.menuEntryLimit = limit;
    return inputs;
}

void rebuildTrayMenu(benchmark::State &state) {
    const int limit = int(state.range(0));
    const bool drawn = state.range(1) != 0;
    const MenuContentInputs inputs = inputsFor(500, limit, true);
    MenuContentActions actions;
    actions.snooze = [](const QString &, SnoozeLength) {};
    // Not on a bus: the export's work is the same, without the calls.
    DBusMenuExporter exporter(QDBusConnection(QStringLiteral("none")), QStringLiteral("/MenuBar"));
    exporter.setIconSource([](const QString &symbol) { return symbolIcon(symbol); });
    QMenu menu;
    for (auto _ : state) {
        const MenuNode tree = trayMenu(inputs, actions);
        exporter.setMenu(tree);
        if (drawn)
            renderMenu(menu, tree);
        state.PauseTiming();
        // The replaced items go on the next turn of the event loop, after the menu is shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (exporter.idOfKeyPath({QStringLiteral("refresh")}) < 0 ||
        (drawn && menu.findChildren<QMenu *>().size() < limit))
        state.SkipWithError("entries are missing");
}

BENCHMARK(rebuildTrayMenu)
    ->ArgNames({"limit", "drawn"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter({{"rebuildTrayMenu", 16.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
