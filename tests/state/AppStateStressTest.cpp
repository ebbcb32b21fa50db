// A thousand refreshes superseding each other against real loopback servers that answer after
// random delays, while accounts come and go. The seed is printed; QUORRIL_STRESS_SEED replays the
// same changes and delays (the network's own timing aside).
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

constexpr int kPullRequestsPerAccount = 2;
constexpr int kRuns = 1000;
/// Delays are drawn per run for this many account slots; accounts share a slot by serial.
constexpr int kDelaySlots = 8;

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

/// The token handed out to a run: it tells the server which account and which run asked, so that
/// an answer reaching a superseded run carries that run's number, not the current one.
QString stampedToken(int serial, int epoch) {
    return QStringLiteral("token-of-%1-run-%2").arg(owner(serial)).arg(epoch);
}

struct Stamp {
    int serial = -1;
    int epoch = -1;
};

Stamp stampOf(const RecordedRequest &request) {
    static const QRegularExpression pattern(
        QStringLiteral("^token token-of-owner(\\d+)-run-(\\d+)$"));
    const QRegularExpressionMatch match =
        pattern.match(QString::fromLatin1(request.header("Authorization")));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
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
            /*requestedDirectly=*/true,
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
        // The servers' delays are drawn before anything runs: drawn as answers go out, they would
        // interleave with the changes below in an order the timing decides, and a seed would
        // not replay.
        QList<int> delays;
        for (int i = 0; i < (kRuns + 2) * kDelaySlots; ++i)
            delays.append(int(random.bounded(20)));

        QTemporaryDir dir;
        auto clock = std::make_shared<VirtualClock>();
        auto transport = std::make_shared<NetworkTransport>();
        std::vector<std::unique_ptr<LoopbackHttpServer>> servers;
        QList<LoopbackHttpServer *> idleServers;
        QList<Served> served;
        int epoch = 0;
        int nextSerial = 0;

        // Each server answers for the account and run named by the token that asked, after that
        // run's delay.
        QMap<QString, int> serialOfKey;
        // By run: the accounts it asked tokens for, and those whose server has heard from it.
        QMap<int, QSet<int>> askedBy;
        QMap<int, QSet<int>> heardFrom;
        const auto addAccount = [&] {
            LoopbackHttpServer *server = nullptr;
            if (idleServers.isEmpty()) {
                servers.push_back(std::make_unique<LoopbackHttpServer>());
                server = servers.back().get();
                server->setResponder([&](const RecordedRequest &request) {
                    const Stamp stamp = stampOf(request);
                    if (stamp.epoch < 0)
                        return ScriptedResponse::json(401, R"({"message":"unknown token"})");
                    heardFrom[stamp.epoch].insert(stamp.serial);
                    ScriptedResponse response =
                        ScriptedResponse::json(200, giteaBody(stamp.epoch, stamp.serial));
                    response.delayMs =
                        delays.value(stamp.epoch * kDelaySlots + stamp.serial % kDelaySlots);
                    return response;
                });
            } else {
                server = idleServers.takeLast();
            }
            const int serial = nextSerial++;
            const ProviderAccount account{QUuid::createUuid(), GitProvider::gitea, owner(serial),
                                          server->url(QStringLiteral("/api/v1")), true};
            serialOfKey.insert(tokenKey(account.id), serial);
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
            // Asked as a run starts, so `epoch` is that run's number. (Asked later, the stamp would
            // name a newer run: the checks below would be weaker, never wrong.)
            tokensFrom([&](const QString &key) {
                if (!serialOfKey.contains(key))
                    return TokenLookup{};
                const int serial = serialOfKey.value(key);
                askedBy[epoch].insert(serial);
                return TokenLookup{TokenLookup::Outcome::found, stampedToken(serial, epoch), {}};
            }),
            [&](const ProviderAccount &account, const QString &token) {
                return makeService(account, token, transport, clock);
            },
            [] { return true; },
        };
        for (int i = 0; i < 3; ++i)
            addAccount();
        AppState state(dependencies, nullptr, nullptr, /*startRefreshTimer=*/false);

        // A run that publishes must be the newest one: its answers carry the current number, and
        // it publishes only once every server it asked has heard from it. A superseded run whose
        // requests were cancelled unanswered would publish before then, with an emptied list.
        int published = 0;
        QStringList stale;
        QStringList early;
        connect(&state, &AppState::refreshStateChanged, this, [&] {
            const RefreshState &snapshot = state.refreshState();
            if (snapshot.isRefreshing)
                return;
            ++published;
            for (const PullRequest &pr : snapshot.prs) {
                if (!pr.title().startsWith(QStringLiteral("run %1:").arg(epoch)))
                    stale.append(pr.title());
            }
            // With no account left enabled the list empties at once, whoever asked what.
            if (std::none_of(served.begin(), served.end(),
                             [](const Served &s) { return s.account.isEnabled; }))
                return;
            for (int serial : askedBy.value(epoch) - heardFrom.value(epoch))
                early.append(QStringLiteral("run %1 without %2").arg(epoch).arg(owner(serial)));
        });

        std::vector<QCoro::Task<void>> awaited;
        for (int run = 0; run < kRuns; ++run) {
            const quint32 change = random.bounded(100);
            if (change < 12 && served.size() < 6) {
                addAccount();
            } else if (change < 24 && !served.isEmpty()) {
                ProviderAccount &account = served[random.bounded(int(served.size()))].account;
                account.isEnabled = !account.isEnabled;
            } else if (change < 34 && !served.isEmpty()) {
                const Served gone = served.takeAt(random.bounded(int(served.size())));
                serialOfKey.remove(tokenKey(gone.account.id));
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
        QCOMPARE(early, QStringList());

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
