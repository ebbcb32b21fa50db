// 10,000 refresh cycles of 5 Gitea accounts, driven by the refresh timer in virtual time against
// loopback servers whose answers change every cycle. Prints the resident memory after cycle 1,000
// and after cycle 10,000: the goal is no growth beyond noise. Exits with status 1 when it is
// missed. Run: build with -DQUORRIL_BUILD_BENCHMARKS=ON, then ./bench/soak_benchmark [CYCLES]

#include "LoopbackHttpServer.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "platform/HttpTransport.h"
#include "state/AppState.h"
#include "state/ServiceFactory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

using namespace quorril;
using namespace quorril::test;

namespace {

// Together with the per-account count, this gives 5 × 20 = 100 pull requests, the number each
// finished cycle is checked against.
constexpr int kAccounts = 5;
constexpr int kPullRequestsPerAccount = 20;
/// Growth between the two readings that still counts as noise.
constexpr double kNoiseMiB = 2.0;

// Reads the VmRSS line, which is in kB, and converts it to MiB; for example "VmRSS:   51200 kB"
// gives 51200 / 1024 = 50.0. It returns -1 when the file can't be opened or has no such line, as
// happens off Linux.
double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Builds one Gitea answer for an account: 20 open pull requests spread over repo0 to repo3 by n %
// 4. Their update times move on 60 s per cycle plus n s, and their titles carry the cycle, so
// every cycle's answer differs from the last.
QByteArray page(int account, int cycle) {
    QJsonArray items;
    for (int n = 1; n <= kPullRequestsPerAccount; ++n) {
        const QString updated = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)
                                    .addSecs(qint64(cycle) * 60 + n)
                                    .toString(Qt::ISODate);
        items.append(QJsonObject{
            {"number", n},
            {"title", QStringLiteral("Change %1 of cycle %2").arg(n).arg(cycle)},
            {"html_url", QStringLiteral("https://gitea.example.org/team%1/repo%2/pulls/%3")
                             .arg(account)
                             .arg(n % 4)
                             .arg(n)},
            {"state", "open"},
            {"created_at", "2026-01-01T00:00:00Z"},
            {"updated_at", updated},
            {"user", QJsonObject{{"login", "author"}}},
            {"labels", QJsonArray{QJsonObject{{"name", "review"}}}},
        });
    }
    return QJsonDocument(items).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // A non-numeric argument reads as 0. The loop then never runs, no early reading is taken, and
    // the goal counts as missed.
    const int cycles = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    // With fewer than 1,000 cycles, the early reading is taken at the last cycle, so both readings
    // come from the same point.
    const int early = std::min(1000, cycles);

    QTemporaryDir dir;
    auto clock = std::make_shared<VirtualClock>();
    auto transport = std::make_shared<NetworkTransport>();
    // The responders capture this by reference, so each request gets the page for the cycle in
    // progress. It is declared before the servers, so it outlives them.
    int cycle = 0;
    std::vector<std::unique_ptr<LoopbackHttpServer>> servers;
    QList<ProviderAccount> accounts;
    for (int i = 0; i < kAccounts; ++i) {
        servers.push_back(std::make_unique<LoopbackHttpServer>());
        servers.back()->setResponder([i, &cycle](const RecordedRequest &) {
            return ScriptedResponse::json(200, page(i, cycle));
        });
        accounts.append({QUuid::createUuid(), GitProvider::gitea, QStringLiteral("Team %1").arg(i),
                         servers.back()->url(QStringLiteral("/api/v1")), true});
    }
    // Preferences live in a throwaway file, every account shares one token, and every service
    // shares one transport and the virtual clock.
    AppStateDependencies deps{
        std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf"))),
        clock,
        [accounts] { return accounts; },
        sameTokenForEveryKey(QStringLiteral("token")),
        [clock, transport](const ProviderAccount &account, const QString &token) {
            return makeService(account, token, transport, clock);
        },
        [] { return true; },
    };
    AppState state(deps);
    // The clock is advanced by this value, so each advance is exactly one refresh interval. It is
    // also used for the virtual-time figure printed at the end.
    const double interval = deps.preferences->refreshInterval();

    double earlyMiB = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    // The timer refreshes at once; every later cycle starts when virtual time reaches it.
    for (cycle = 1; cycle <= cycles; ++cycle) {
        if (cycle > 1)
            clock->advance(interval);
        // The wait lasts until this cycle's refresh has both started and finished.
        // WaitForMoreEvents blocks until an event arrives, so the loop does not spin.
        while (state.refreshGeneration() < cycle || state.refreshState().isRefreshing)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // A cycle that shows anything other than the full set ends the run with status 1 before
        // any memory is read.
        if (state.refreshState().prs.size() != kAccounts * kPullRequestsPerAccount) {
            std::fprintf(stderr, "cycle %d: %lld pull requests, expected %d\n", cycle,
                         static_cast<long long>(state.refreshState().prs.size()),
                         kAccounts * kPullRequestsPerAccount);
            return 1;
        }
        // Deletes objects queued with deleteLater now, since a hand-driven event loop leaves them
        // waiting; otherwise they would show up as growth.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The servers' request log is ours, not the app's: keep it out of the figure.
        for (auto &server : servers)
            server->forgetRequests();
        if (cycle == early)
            earlyMiB = residentMiB();
    }
    const double lateMiB = residentMiB();

    // The first refresh happens at once, so virtual time covers cycles - 1 intervals; for example,
    // 10,000 cycles at 300 s is 2,999,700 s, about 34.7 days.
    std::printf("%d refresh cycles of %d accounts in %.1f s (virtual time %.0f days)\n", cycles,
                kAccounts, elapsed.elapsed() / 1000.0, (cycles - 1) * interval / 86400.0);
    // The connection total is reported for information only; it plays no part in the goal.
    int connections = 0;
    for (const auto &server : servers)
        connections += server->connectionCount();
    std::printf("connections the servers accepted: %d\n", connections);
    // An unreadable figure proves nothing either way.
    const bool met = earlyMiB > 0 && lateMiB > 0 && lateMiB - earlyMiB < kNoiseMiB;
    std::printf("VmRSS after cycle %d: %.1f MiB   after cycle %d: %.1f MiB   growth: %+.1f MiB   "
                "goal: no growth beyond noise (< %.0f MiB)   %s\n",
                early, earlyMiB, cycles, lateMiB, lateMiB - earlyMiB, kNoiseMiB,
                met ? "met" : "MISSED");
    return met ? 0 : 1;
}
