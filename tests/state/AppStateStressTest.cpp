// A thousand refreshes superseding each other against real loopback servers that answer after
// random delays, while accounts come and go. The seed is printed; QUORRIL_STRESS_SEED replays it.
#include "LoopbackHttpServer.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "models/IsoTimestamp.h"
#include "platform/HttpTransport.h"
#include "services/ResponseChecks.h"
#include "state/AppState.h"
#include "state/ServiceFactory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

constexpr int kPullRequestsPerAccount = 2;

/// One account and the server that answers for it.
struct Served {
    ProviderAccount account;
    int serial = 0;
    LoopbackHttpServer *server = nullptr;
};

QString owner(int serial) {
    return QStringLiteral("owner%1").arg(serial);
}

/// Distinct update times, so that the sorted list has one order only.
QString updatedAt(int serial, int number) {
    const QDateTime start(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    return isoTimestampParser().string(start.addSecs(serial * 10 + number));
}

QString title(int epoch, int serial, int number) {
    return QStringLiteral("run %1: %2 #%3").arg(epoch).arg(owner(serial)).arg(number);
}

QByteArray giteaBody(int epoch, int serial) {
    QJsonArray items;
    for (int n = 1; n <= kPullRequestsPerAccount; ++n) {
        items.append(QJsonObject{
            {"number", n},
            {"title", title(epoch, serial, n)},
            {"html_url",
             QStringLiteral("http://example.org/%1/repo/pulls/%2").arg(owner(serial)).arg(n)},
            {"state", "open"},
            {"created_at", updatedAt(serial, 0)},
            {"updated_at", updatedAt(serial, n)},
            {"user", QJsonObject{{"login", "author"}}},
        });
    }
    return QJsonDocument(items).toJson(QJsonDocument::Compact);
}

/// What the client makes of giteaBody for one account.
QList<PullRequest> expectedPullRequests(int epoch, const Served &served) {
    QList<PullRequest> out;
    for (int n = 1; n <= kPullRequestsPerAccount; ++n) {
        out.append(PullRequest({
            QStringLiteral("gitea-%1-%2-repo-%3")
                .arg(shortHostKey(served.account.baseURL), owner(served.serial))
                .arg(n),
            n,
            title(epoch, served.serial, n),
            QStringLiteral("http://example.org/%1/repo/pulls/%2").arg(owner(served.serial)).arg(n),
            QStringLiteral("open"),
            false,
            User{QStringLiteral("author")},
            updatedAt(served.serial, 0),
            updatedAt(served.serial, n),
            {},
        }));
    }
    return out;
}

} // namespace

class AppStateStressTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void supersedingRefreshesEndWithTheLastRunsResult_data() {
        QTest::addColumn<int>("maxPauseMs");
        QTest::newRow("refreshes started back to back") << 0;
        QTest::newRow("refreshes started up to ten milliseconds apart") << 10;
    }

    void supersedingRefreshesEndWithTheLastRunsResult() {
        QFETCH(int, maxPauseMs);
        const quint32 seed = qEnvironmentVariableIsSet("QUORRIL_STRESS_SEED")
                                 ? qEnvironmentVariableIntValue("QUORRIL_STRESS_SEED")
                                 : QRandomGenerator::system()->generate();
        qInfo("seed %u (set QUORRIL_STRESS_SEED to replay)", seed);
        QRandomGenerator random(seed);

        QTemporaryDir dir;
        auto clock = std::make_shared<VirtualClock>();
        auto transport = std::make_shared<NetworkTransport>();
        std::vector<std::unique_ptr<LoopbackHttpServer>> servers;
        QList<LoopbackHttpServer *> idleServers;
        QList<Served> served;
        QMap<QString, QString> tokens;
        int epoch = 0;
        int nextSerial = 0;

        // Each server answers for whichever account holds it now, after a random delay.
        QMap<LoopbackHttpServer *, int> serialOf;
        const auto addAccount = [&] {
            LoopbackHttpServer *server = nullptr;
            if (idleServers.isEmpty()) {
                servers.push_back(std::make_unique<LoopbackHttpServer>());
                server = servers.back().get();
                server->setResponder([&, server](const RecordedRequest &) {
                    ScriptedResponse response =
                        ScriptedResponse::json(200, giteaBody(epoch, serialOf.value(server)));
                    response.delayMs = int(random.bounded(20));
                    return response;
                });
            } else {
                server = idleServers.takeLast();
            }
            const int serial = nextSerial++;
            serialOf.insert(server, serial);
            const ProviderAccount account{QUuid::createUuid(), GitProvider::gitea, owner(serial),
                                          server->url(QStringLiteral("/api/v1")), true};
            tokens.insert(tokenKey(account.id), QStringLiteral("token-of-") + owner(serial));
            served.append({account, serial, server});
        };
        const auto storedAccounts = [&] {
            QList<ProviderAccount> accounts;
            for (const Served &s : served)
                accounts.append(s.account);
            return accounts;
        };

        AppStateDependencies dependencies{
            std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf"))),
            clock,
            storedAccounts,
            tokensFrom([&](const QString &key) {
                return tokens.contains(key)
                           ? TokenLookup{TokenLookup::Outcome::found, tokens.value(key), {}}
                           : TokenLookup{};
            }),
            [&](const ProviderAccount &account, const QString &token) {
                return makeService(account, token, transport, clock);
            },
            [] { return true; },
        };
        for (int i = 0; i < 3; ++i)
            addAccount();
        AppState state(dependencies, nullptr, nullptr, /*startRefreshTimer=*/false);

        // A run that publishes must be the newest one: its answers carry the current number.
        int published = 0;
        QStringList stale;
        connect(&state, &AppState::refreshStateChanged, this, [&] {
            const RefreshState &snapshot = state.refreshState();
            if (snapshot.isRefreshing)
                return;
            ++published;
            for (const PullRequest &pr : snapshot.prs) {
                if (!pr.title().startsWith(QStringLiteral("run %1:").arg(epoch)))
                    stale.append(pr.title());
            }
        });

        std::vector<QCoro::Task<void>> awaited;
        for (int run = 0; run < 1000; ++run) {
            const quint32 change = random.bounded(100);
            if (change < 12 && served.size() < 6) {
                addAccount();
            } else if (change < 24 && !served.isEmpty()) {
                ProviderAccount &account = served[random.bounded(int(served.size()))].account;
                account.isEnabled = !account.isEnabled;
            } else if (change < 34 && !served.isEmpty()) {
                const Served gone = served.takeAt(random.bounded(int(served.size())));
                tokens.remove(tokenKey(gone.account.id));
                idleServers.append(gone.server);
            }
            // As the settings window does after every change to the stored accounts; the
            // refresh this starts is superseded at once.
            if (change < 34)
                state.reloadAccounts();
            ++epoch;
            awaited.push_back(state.refresh());
            QTest::qWait(int(random.bounded(maxPauseMs + 1)));
        }

        // The last run: at least one account enabled, so that it has something to show.
        if (std::none_of(served.begin(), served.end(),
                         [](const Served &s) { return s.account.isEnabled; })) {
            addAccount();
            state.reloadAccounts();
        }
        ++epoch;
        awaited.push_back(state.refresh());
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(awaited.begin(), awaited.end(),
                        [](const QCoro::Task<void> &t) { return t.isReady(); }),
            30000);

        qInfo("%d of %d runs published a list", published, int(awaited.size()));
        QCOMPARE(stale, QStringList());

        QList<PullRequest> expected;
        for (const Served &s : served) {
            if (s.account.isEnabled)
                expected += expectedPullRequests(epoch, s);
        }
        expected = sortPullRequests(expected, true);
        const RefreshState &snapshot = state.refreshState();
        QVERIFY(!snapshot.isRefreshing);
        QVERIFY(!state.hasActiveRefreshTask());
        QCOMPARE(snapshot.lastError, std::nullopt);
        QCOMPARE(snapshot.accountErrors.size(), 0);
        QCOMPARE(snapshot.prs, expected);
        QCOMPARE(snapshot.groupedPRs, groupPullRequests(expected, false));
        for (const Served &s : served) {
            if (s.account.isEnabled)
                QVERIFY(snapshot.accountLastFetch.contains(s.account.id));
        }
        QCOMPARE(clock->pendingSleeps(), 0);
    }
};

QTEST_GUILESS_MAIN(AppStateStressTest)
#include "AppStateStressTest.moc"
