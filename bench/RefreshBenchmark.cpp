// One refresh of N Gitea accounts whose servers each answer after 200 ms. The fetches overlap,
// so ten accounts should take about as long as one.
// Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then ./bench/refresh_benchmark

#include "LoopbackHttpServer.h"
#include "TokenSources.h"
#include "platform/HttpTransport.h"
#include "platform/Log.h"
#include "state/AppState.h"
#include "state/ServiceFactory.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace quorril;
using namespace quorril::test;

namespace {

constexpr int kServerDelayMs = 200;

void refreshAccounts(benchmark::State &bench) {
    const int count = static_cast<int>(bench.range(0));
    QTemporaryDir dir;
    std::vector<std::unique_ptr<LoopbackHttpServer>> servers;
    QList<ProviderAccount> accounts;
    for (int i = 0; i < count; ++i) {
        // One server per account: a real setup talks to different hosts, and Qt limits the
        // connections per host.
        servers.push_back(std::make_unique<LoopbackHttpServer>());
        accounts.append({QUuid::createUuid(), GitProvider::gitea, QStringLiteral("A%1").arg(i),
                         servers.back()->url(QStringLiteral("/api/v1")), true});
    }
    const std::shared_ptr<Clock> clock = SystemClock::shared();
    AppStateDependencies deps{
        std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf"))),
        clock,
        [accounts] { return accounts; },
        sameTokenForEveryKey(QStringLiteral("token")),
        [clock](const ProviderAccount &account, const QString &token) {
            return makeService(account, token, NetworkTransport::shared(), clock);
        },
        [] { return true; },
    };
    AppState state(deps, nullptr, nullptr, /*startRefreshTimer=*/false);
    for (auto _ : bench) {
        for (auto &server : servers)
            server->enqueue(ScriptedResponse{200, {}, QByteArrayLiteral("[]"), kServerDelayMs});
        QCoro::waitFor(state.refresh());
        if (state.refreshState().accountErrors.size() != 0)
            bench.SkipWithError("an account failed");
    }
}

BENCHMARK(refreshAccounts)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

/// Prints the ten-to-one ratio after the table; the program exits with 1 unless it met its goal.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            m_times.push_back(run.GetAdjustedRealTime());
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_times.size() < 2)
            return;
        const double ratio = m_times[1] / m_times[0];
        m_met = ratio <= 1.1;
        std::printf("ratio 10 accounts / 1 account: %.2f (goal <= 1.1)   %s\n", ratio,
                    m_met ? "met" : "MISSED");
    }
    int exitStatus() const { return m_met ? 0 : 1; }

private:
    std::vector<double> m_times;
    bool m_met = false;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Log::installDefaultSinks(false, false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
