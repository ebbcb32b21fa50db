// `quorril list` for N Gitea accounts whose servers each answer after 200 ms, with the tokens in
// a real gnome-keyring-daemon. The tokens come in one keyring exchange and the fetches overlap,
// so ten accounts should take about as long as one.
// Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then ./bench/keyring_list_benchmark. It runs
// itself again in a private D-Bus session with a keyring of its own, never the user's.

#include "LoopbackHttpServer.h"
#include "RunToEnd.h"
#include "app/CommandLine.h"
#include "platform/Log.h"
#include "state/ServiceFactory.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace quorril;
using namespace quorril::test;

namespace {

constexpr int kServerDelayMs = 200;
constexpr const char *kIsolatedMarker = "QUORRIL_BENCH_ISOLATED";

void listAccounts(benchmark::State &bench) {
    const int count = static_cast<int>(bench.range(0));
    QTemporaryDir dir;
    auto preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf")));
    auto vault = std::make_shared<TokenVault>(LibsecretStore::shared());
    auto accounts = std::make_shared<AccountManager>(preferences, vault);
    std::vector<std::unique_ptr<LoopbackHttpServer>> servers;
    for (int i = 0; i < count; ++i) {
        // One server per account: a real setup talks to different hosts, and Qt limits the
        // connections per host.
        servers.push_back(std::make_unique<LoopbackHttpServer>());
        const ProviderAccount account{QUuid::createUuid(), GitProvider::gitea,
                                      QStringLiteral("A%1").arg(i),
                                      servers.back()->url(QStringLiteral("/api/v1")), true};
        accounts->addAccount(account);
        runToEnd(vault->saveToken(QStringLiteral("token-%1").arg(i), tokenKey(account.id)));
    }
    const std::shared_ptr<HttpTransport> transport = NetworkTransport::shared();
    const std::shared_ptr<Clock> clock = SystemClock::shared();
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    const CommandLineContext context{
        preferences,
        clock,
        &out,
        &err,
        accounts,
        vault,
        [transport, clock](const ProviderAccount &account, const QString &token) {
            return makeService(account, token, transport, clock);
        },
        transport,
        nullptr,
        false};
    for (auto _ : bench) {
        for (auto &server : servers)
            server->enqueue(ScriptedResponse{200, {}, QByteArrayLiteral("[]"), kServerDelayMs});
        const int status = QCoro::waitFor(runCommandLine({QStringLiteral("list")}, context));
        if (status != kExitSuccess)
            bench.SkipWithError(qPrintable(QStringLiteral("list failed: ") + errText));
        outText.clear();
    }
}

/// The keyring part alone: one read of N tokens.
void readTokens(benchmark::State &bench) {
    const int count = static_cast<int>(bench.range(0));
    const TokenVault vault(LibsecretStore::shared());
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        keys.append(tokenKey(QUuid::createUuid()));
        runToEnd(vault.saveToken(QStringLiteral("token-%1").arg(i), keys.last()));
    }
    for (auto _ : bench) {
        const TokenLookups found = QCoro::waitFor(vault.getTokens(keys));
        if (found.size() != count)
            bench.SkipWithError("a token is missing");
    }
}

BENCHMARK(listAccounts)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

BENCHMARK(readTokens)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Prints the ten-to-one ratios after the table; the program exits with 1 unless the ratio of
/// the whole command met its goal.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            m_times.push_back(run.GetAdjustedRealTime());
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_times.size() >= 2) {
            const double ratio = m_times[1] / m_times[0];
            m_met = ratio <= 1.10;
            std::printf("ratio 10 accounts / 1 account through the keyring: %.2f (goal <= 1.10)   "
                        "%s\n",
                        ratio, m_met ? "met" : "MISSED");
        }
        if (m_times.size() >= 4)
            std::printf("keyring read of 10 tokens: %.2f ms, of 1 token: %.2f ms\n", m_times[3],
                        m_times[2]);
    }
    int exitStatus() const { return m_met ? 0 : 1; }

private:
    std::vector<double> m_times;
    bool m_met = false;
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty(kIsolatedMarker)) {
        // The keyring and the settings of this run must not be the user's.
        setenv(kIsolatedMarker, "1", 1);
        std::vector<char *> args{const_cast<char *>(QUORRIL_ISOLATED_RUNNER),
                                 const_cast<char *>("--keyring"), const_cast<char *>("--")};
        args.insert(args.end(), argv, argv + argc);
        args.push_back(nullptr);
        execv(QUORRIL_ISOLATED_RUNNER, args.data());
        std::perror("run-isolated.sh");
        return 1;
    }
    QCoreApplication app(argc, argv);
    Log::installDefaultSinks(false, false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
