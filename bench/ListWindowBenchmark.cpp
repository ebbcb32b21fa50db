// The list window with 1,000 pull requests: opening it (rows, model, layout and the first
// paint) and narrowing it by one keystroke in the search (filter, layout, repaint).
// Goals: open under 50 ms; a keystroke under 16 ms, one frame.
// Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then
// QT_QPA_PLATFORM=offscreen ./bench/list_window_benchmark

#include "GoalReporter.h"
#include "SamplePages.h"
#include "TokenSources.h"
#include "platform/Clock.h"
#include "state/AppState.h"
#include "views/listwindow/ListWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;

namespace {

constexpr int kEntries = 1000;

class SampleEntries : public GitServiceProtocol {
public:
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList, CancellationPtr) override {
        co_return bench::samplePullRequests(kEntries, 25);
    }
};

/// An application state holding the sample entries, grouped by repository or not.
struct Fixture {
    QTemporaryDir dir;
    std::shared_ptr<Preferences> preferences;
    std::unique_ptr<AppState> state;

    explicit Fixture(bool grouped) {
        preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf")));
        preferences->setGroupByRepo(grouped);
        ProviderAccount account;
        account.id = QUuid::createUuid();
        account.name = QStringLiteral("Work");
        state = std::make_unique<AppState>(
            AppStateDependencies{preferences, SystemClock::shared(),
                                 [account] { return QList<ProviderAccount>{account}; },
                                 quorril::test::noTokens(),
                                 [](const ProviderAccount &, const QString &) {
                                     return std::shared_ptr<GitServiceProtocol>();
                                 },
                                 [] { return true; }},
            std::make_shared<SampleEntries>(), nullptr, false);
        state->startManualRefresh();
        QTest::qWaitFor([this] { return state->refreshState().prs.size() == kEntries; }, 10000);
    }
};

MenuContentActions noActions() {
    return {[] {}, [] {}, [] {}, [] {}, [] {}, [](const QUrl &) {}, nullptr};
}

void openListWindow(benchmark::State &state) {
    Fixture fixture(state.range(0) != 0);
    for (auto _ : state) {
        ListWindow window(
            *fixture.state, [] { return true; }, noActions());
        window.show();
        // The first paint: every visible row drawn once.
        window.grab();
        state.PauseTiming();
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void filterKeystroke(benchmark::State &state) {
    Fixture fixture(state.range(0) != 0);
    ListWindow window(
        *fixture.state, [] { return true; }, noActions());
    window.show();
    auto *search = window.findChild<QLineEdit *>(QStringLiteral("search"));
    auto *list = window.findChild<QListView *>(QStringLiteral("entries"));
    // Typing one more letter and taking it back: "number 1" narrows to "number 12", and back.
    const QString queries[] = {QStringLiteral("number 1"), QStringLiteral("number 12")};
    int next = 0;
    for (auto _ : state) {
        search->setText(queries[next]);
        next = 1 - next;
        list->viewport()->grab();
    }
    if (list->model()->rowCount() == 0)
        state.SkipWithError("the search matched nothing");
}

BENCHMARK(openListWindow)
    ->ArgName("grouped")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(filterKeystroke)
    ->ArgName("grouped")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
    // The window keeps its size in the state folder: never the user's own.
    QTemporaryDir home;
    qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::GoalReporter reporter({{"openListWindow", 50.0}, {"filterKeystroke", 16.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
