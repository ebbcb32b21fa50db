/*
 * Tests AppState's refresh cycle against a virtual clock and scripted fakes, checking the
 * published RefreshState, client call counts and captured log lines. deps() wires the preferences,
 * the shared clock, the stored account list, a token reader that records each batch of keys, a
 * per-account client factory and a connectivity flag into AppStateDependencies. Each of these
 * reads the fixture's fields at call time, so a test changes their answers by editing the fields.
 * Nothing in the fakes finishes until a test advances the virtual clock, so each advance marks
 * exactly how far the refreshes, retries and timer ticks have gone. init resets every fixture
 * field before each test and each data row.
 */
#include "state/AppState.h"
#include "CaptureLogSink.h"
#include "VirtualClock.h"
#include "platform/Errors.h"
#include "services/GitServiceError.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

// Builds an open, non-draft pull request by "me" with the id doubling as its title and the number
// fixed at 1. The URL comes from repo and id, so two calls with the same id and repo give the same
// URL. `minute` becomes the two-digit minute of updatedAt, so 9 gives "09". The tests expect
// merged lists newest first, e.g. f2 (9), s (5), f1 (1).
PullRequest pr(const QString &id, const QString &repo, int minute) {
    return PullRequest(PullRequest::Fields{
        id,
        1,
        id,
        QStringLiteral("https://example.org/%1/pull/%2").arg(repo, id),
        QStringLiteral("open"),
        false,
        User{QStringLiteral("me")},
        QStringLiteral("2026-03-01T10:00:00Z"),
        QStringLiteral("2026-03-01T10:%1:00Z").arg(minute, 2, 10, QLatin1Char('0')),
        {}});
}

/// The same pull request as another account's client returns it.
PullRequest retitled(const PullRequest &p, const QString &title) {
    // Keeps every field but the title, so id and URL still match the original. The tests use the
    // title to see which account's copy of a shared pull request survived.
    return PullRequest(PullRequest::Fields{p.id(), p.number(), title, p.htmlURL(), p.state(),
                                           p.isDraft(), p.user(), p.createdAt(), p.updatedAt(),
                                           p.labels()});
}

// Collects the titles in list order, so a comparison checks order as well as contents.
QStringList titles(const QList<PullRequest> &list) {
    QStringList out;
    for (const auto &p : list)
        out << p.title();
    return out;
}

// Collects the ids in list order, so a comparison checks the sort AppState applied.
QStringList ids(const QList<PullRequest> &list) {
    QStringList out;
    for (const auto &p : list)
        out << p.id();
    return out;
}

/// The keyring's answer, after `delay` virtual seconds.
QCoro::Task<TokenLookups> answerAfter(std::shared_ptr<Clock> clock, double delay,
                                      CancellationPtr cancellation, TokenLookups answers) {
    // With no delay the sleep is skipped, so the answer comes without the clock having to move.
    if (delay > 0)
        co_await clock->sleep(delay, cancellation);
    co_return answers;
}

/// A client that answers after `delay` virtual seconds with the next scripted outcome.
class ScriptedClient : public GitServiceProtocol {
public:
    // Every fetch waits `delay` virtual seconds on the shared clock, so results arrive only when a
    // test advances the clock that far.
    ScriptedClient(std::shared_ptr<Clock> clock, double delay)
        : m_clock(std::move(clock))
        , m_delay(delay) {}

    using Outcome = std::variant<QList<PullRequest>, GitServiceError, CancelledError>;
    // Call n takes entry n, and calls past the end repeat the last entry. For example, {list,
    // error} gives the list once and the error on every later call. An empty script yields an
    // empty list.
    QList<Outcome> script;
    // Counts fetches started, not finished. It is incremented before the sleep, so a fetch
    // cancelled while waiting still counts.
    int calls = 0;

    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList,
                                                      CancellationPtr cancellation) override {
        // The index is taken before the wait, so fetches started in turn get consecutive script
        // entries whatever order they finish in.
        const int call = calls++;
        // The sleep is handed the run's cancellation, so a superseding refresh can cut this wait
        // short, as supersededAccountsRunWritesNothing expects.
        co_await m_clock->sleep(m_delay, cancellation);
        const Outcome outcome = script.isEmpty()
                                    ? Outcome{QList<PullRequest>{}}
                                    : script[std::min<qsizetype>(call, script.size() - 1)];
        // Scripted failures are thrown, so AppState meets them as exceptions from the awaited
        // task.
        if (const auto *error = std::get_if<GitServiceError>(&outcome))
            throw *error;
        // A scripted CancelledError lets a test fake a cancelled fetch without superseding the
        // run.
        if (const auto *cancelled = std::get_if<CancelledError>(&outcome))
            throw *cancelled;
        co_return std::get<QList<PullRequest>>(outcome);
    }

private:
    std::shared_ptr<Clock> m_clock;
    double m_delay;
};

/// A client whose every fetch fails at once with a plain error of this text.
class FailingClient : public GitServiceProtocol {
public:
    // Throws a plain std::runtime_error rather than a GitServiceError, so AppState has only the
    // exception's text to show.
    explicit FailingClient(std::string text)
        : m_text(std::move(text)) {}
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList, CancellationPtr) override {
        // The co_return makes this a coroutine, so the throw surfaces through the returned task
        // when it is awaited rather than from the call itself.
        throw std::runtime_error(m_text);
        co_return {};
    }

private:
    std::string m_text;
};

} // namespace

// Qt Test runs each private slot as a test, calling init before and cleanup after each one (and
// each data row).
class AppStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared with AppState and every fake, so one advance() drives the timer, the keyring wait and
    // all client sleeps together.
    std::shared_ptr<VirtualClock> m_clock;
    // Backed by a file in the per-test temporary directory, so settings such as demo mode do not
    // carry over between tests.
    std::shared_ptr<Preferences> m_prefs;
    // Returned as it stands whenever AppState asks for stored accounts. Tests edit it and then
    // call reloadAccounts or applyStoredChanges for the change to take effect.
    QList<ProviderAccount> m_stored;
    // Keyed by tokenKey(account id). A missing key answers with a default TokenLookup, which
    // AppState reports as "No token found".
    QMap<QString, TokenLookup> m_tokens;
    /// The keys of every read of the token source, one entry per read.
    QList<QStringList> m_tokenReads;
    /// How long the keyring takes to answer, in virtual seconds.
    double m_keyringDelay = 0;
    // Keyed by account id. makeService hands back the matching client, or a null pointer for an id
    // not added here.
    QMap<QUuid, std::shared_ptr<ScriptedClient>> m_clients;
    // Answers AppState's connectivity check. When false, noRetryWhileDisconnected expects no
    // transient retries.
    bool m_connected = true;

    // The lambdas capture this, so every call sees the fixture's current accounts, tokens, clients
    // and connectivity, not a snapshot taken here.
    AppStateDependencies deps() {
        return AppStateDependencies{m_prefs,
                                    m_clock,
                                    [this] { return m_stored; },
                                    [this](QStringList keys, CancellationPtr cancellation) {
                                        // One entry per read with the keys in the order asked,
                                        // which lets tests count reads and check that each refresh
                                        // batches all its accounts.
                                        m_tokenReads.append(keys);
                                        TokenLookups answers;
                                        for (const QString &key : keys)
                                            answers.insert(key, m_tokens.value(key));
                                        // The answers are built before the delay, so changing
                                        // m_tokens during a keyring wait does not change a read
                                        // already under way.
                                        return answerAfter(m_clock, m_keyringDelay,
                                                           std::move(cancellation), answers);
                                    },
                                    [this](const ProviderAccount &account,
                                           const QString &) -> std::shared_ptr<GitServiceProtocol> {
                                        // The token argument is ignored; the client is chosen only
                                        // by account id.
                                        return m_clients.value(account.id);
                                    },
                                    [this] { return m_connected; }};
    }

    // Adds an enabled GitLab account on a fixed server, a token "secret-"+name unless `withToken`
    // is false, and a ScriptedClient with the given delay. m_stored keeps insertion order, so
    // tests use m_stored[0] for the first account added.
    ProviderAccount addAccount(const QString &name, double delay, bool withToken = true) {
        ProviderAccount account{QUuid::createUuid(), GitProvider::gitlab, name,
                                QStringLiteral("https://gitlab.example.org/api/v4"), true};
        m_stored.append(account);
        if (withToken)
            m_tokens.insert(
                tokenKey(account.id),
                TokenLookup{TokenLookup::Outcome::found, QStringLiteral("secret-") + name, {}});
        // Each account gets its own client and call counter, so tests can check per account
        // whether a fetch happened.
        m_clients.insert(account.id, std::make_shared<ScriptedClient>(m_clock, delay));
        return account;
    }

private Q_SLOTS:
    // A fresh clock per test restarts virtual time at its origin, so every test's timings count
    // from construction.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_clock = std::make_shared<VirtualClock>();
        // The file is created lazily inside the new temporary directory, so each test starts from
        // default preferences.
        m_prefs = std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("q.conf")));
        m_stored.clear();
        m_tokens.clear();
        m_tokenReads.clear();
        m_keyringDelay = 0;
        m_clients.clear();
        m_connected = true;
    }
    // Delivers events still queued by the test's AppState before the next init replaces the
    // fixture.
    void cleanup() { QCoreApplication::processEvents(); }

    // The client passed to the constructor stands in for per-account fetching. Construction starts
    // a refresh at once and a timer at the default 600 s. The fetch takes 1 s, so at t=1 the list
    // appears. The next tick falls at 600 s: after 599 more seconds there is still one call, and
    // one further second gives the second.
    void timerRefreshesAtOnceThenEveryInterval() {
        ScopedLogCapture log;
        auto client = std::make_shared<ScriptedClient>(m_clock, 1);
        client->script = {QList<PullRequest>{pr("a", "o/r", 1)}};
        AppState state(deps(), client);
        QVERIFY(log->contains("app", LogLevel::Default,
                              "AppState initialized with 0 accounts, demoMode: false"));
        QVERIFY(log->contains("refresh", LogLevel::Info,
                              "Starting refresh timer with interval: 600.000000s"));
        // The refresh is marked running straight after construction, before the clock has moved.
        QVERIFY(state.refreshState().isRefreshing);
        m_clock->advance(1);
        QCOMPARE(client->calls, 1);
        QCOMPARE(ids(state.refreshState().prs), QStringList{"a"});
        QVERIFY(!state.refreshState().isRefreshing);
        QVERIFY(!state.hasActiveRefreshTask());
        QVERIFY(log->contains("refresh", LogLevel::Info, "Demo/test refresh completed: 1 PRs"));
        m_clock->advance(599);
        QCOMPARE(client->calls, 1);
        m_clock->advance(1);
        QCOMPARE(client->calls, 2);
    }

    // With no accounts and no injected client, refresh must leave the state untouched and log
    // nothing. The log is cleared after construction, so only the refresh's own output is checked.
    void guardWithoutAccountsChangesNothing() {
        ScopedLogCapture log;
        AppState state(deps());
        const RefreshState before = state.refreshState();
        log->records.clear();
        auto task = state.refresh();
        QCOMPARE(state.refreshState(), before);
        QVERIFY(!state.refreshState().isRefreshing);
        QVERIFY(log->records.isEmpty());
    }

    // Demo mode publishes five entries after half a virtual second. Turning it off with no
    // accounts empties both the list and the grouping, and writes the preference back.
    void switchingDemoOffWithoutAccountsEmptiesTheList() {
        m_prefs->setDemoMode(true);
        AppState state(deps());
        m_clock->advance(0.5);
        QCOMPARE(state.refreshState().prs.size(), 5);
        state.setDemoMode(false);
        QVERIFY(state.refreshState().prs.isEmpty());
        QCOMPARE(state.refreshState().groupedPRs, groupPullRequests({}, false));
        QCOMPARE(m_prefs->isDemoMode(), false);
        QVERIFY(!state.hasEnabledAccounts());
    }

    // The first run's fetch takes 10 s. At 5 s a manual refresh bumps the generation to 2 and
    // cancels it. The second fetch is call 1, so it gets script entry 1, "new", and ends at 15 s.
    // Only one "finished" line is logged, so the superseded run is expected not to log its own.
    void newerRunSupersedesTheOlder() {
        ScopedLogCapture log;
        auto client = std::make_shared<ScriptedClient>(m_clock, 10);
        client->script = {QList<PullRequest>{pr("old", "o/r", 1)},
                          QList<PullRequest>{pr("new", "o/r", 2)}};
        AppState state(deps(), client);
        m_clock->advance(5);
        auto second = state.manualRefresh();
        QCOMPARE(state.refreshGeneration(), 2);
        // QTRY_VERIFY spins the event loop, since the cancellation is reported asynchronously.
        QTRY_VERIFY(log->contains("refresh", LogLevel::Info, "Refresh cancelled"));
        QVERIFY(state.refreshState().isRefreshing);
        QVERIFY(state.hasActiveRefreshTask());
        m_clock->advance(10);
        QCOMPARE(ids(state.refreshState().prs), QStringList{"new"});
        QVERIFY(!state.refreshState().isRefreshing);
        QVERIFY(!state.hasActiveRefreshTask());
        QCOMPARE(log->texts("refresh", LogLevel::Debug)
                     .count("Refresh finished, isRefreshing set to false"),
                 1);
    }

    // The one scripted error repeats on every call. Trace: the first fetch fails at 0, then three
    // retries follow 15 s apart, which makes 4 calls. The retry count is back to 0 afterwards, and
    // a further 15 s brings no fifth call.
    void failuresWhileConnectedRetryThreeTimes() {
        ScopedLogCapture log;
        auto client = std::make_shared<ScriptedClient>(m_clock, 0);
        client->script = {GitServiceError::httpError(500)};
        AppState state(deps(), client);
        // Advancing by zero lets work due now run, here the client's zero-second sleep.
        m_clock->advance(0);
        QCOMPARE(state.refreshState().lastError, std::optional<QString>("HTTP error: 500"));
        QVERIFY(log->contains("error", LogLevel::Error, "Refresh task error: HTTP error: 500"));
        m_clock->advance(15);
        m_clock->advance(15);
        m_clock->advance(15);
        QCOMPARE(log->texts("refresh", LogLevel::Info).filter("Scheduling transient retry"),
                 (QStringList{"Scheduling transient retry 1/3 in 15s",
                              "Scheduling transient retry 2/3 in 15s",
                              "Scheduling transient retry 3/3 in 15s"}));
        QCOMPARE(client->calls, 4);
        QCOMPARE(state.transientRetryCount(), 0);
        m_clock->advance(15);
        QCOMPARE(client->calls, 4);
    }

    // A noInternet failure while disconnected must not be retried, even after 60 s.
    void noRetryWhileDisconnected() {
        ScopedLogCapture log;
        m_connected = false;
        auto client = std::make_shared<ScriptedClient>(m_clock, 0);
        client->script = {GitServiceError(GitServiceError::Kind::noInternet)};
        AppState state(deps(), client);
        m_clock->advance(60);
        QVERIFY(log->texts("refresh", LogLevel::Info).filter("transient").isEmpty());
        QCOMPARE(client->calls, 1);
    }

    // The first fetch ran at 0. At 100 s the interval becomes 300 and the timer restarts, which
    // cancels the old 600 s wait, logged as an error. The new timer refreshes at once and then
    // every 300 s.
    void restartingTheTimerInterruptsTheOldWait() {
        ScopedLogCapture log;
        auto client = std::make_shared<ScriptedClient>(m_clock, 0);
        AppState state(deps(), client);
        m_clock->advance(100);
        m_prefs->setRefreshInterval(300);
        state.restartRefreshTimer();
        QTRY_VERIFY(log->contains("refresh", LogLevel::Info, "Refresh timer cancelled"));
        QVERIFY(log->contains("refresh", LogLevel::Info, "Restarting refresh timer"));
        QVERIFY(log->contains("refresh", LogLevel::Info,
                              "Starting refresh timer with interval: 300.000000s"));
        QVERIFY(log->contains("error", LogLevel::Error,
                              "Refresh timer sleep interrupted: Operation cancelled"));
        // The second call is the restarted timer's immediate refresh.
        QCOMPARE(client->calls, 2);
        m_clock->advance(300);
        QCOMPARE(client->calls, 3);
        m_clock->advance(300);
        QCOMPARE(client->calls, 4);
    }

    // Turning on repo grouping and refreshing to identical results keeps the old grouping. Only
    // regroup applies the flag, giving two groups for o/x and o/y.
    void equalResultsKeepTheGrouping() {
        auto client = std::make_shared<ScriptedClient>(m_clock, 0);
        client->script = {QList<PullRequest>{pr("a", "o/x", 1), pr("b", "o/y", 2)}};
        AppState state(deps(), client);
        m_clock->advance(0);
        const GroupedPullRequests before = state.refreshState().groupedPRs;
        m_prefs->setGroupByRepo(true);
        auto again = state.refresh();
        m_clock->advance(0);
        QCOMPARE(state.refreshState().groupedPRs, before);
        state.regroup();
        QCOMPARE(state.refreshState().groupedPRs.size(), 2);
    }

    // The locked account shows the keyring's own error text and the account with no token shows
    // "No token found". Neither reaches its client, while the fine account is fetched.
    void aLockedKeyringIsItsOwnErrorWhileAMissingTokenStaysMissing() {
        ScopedLogCapture log;
        const ProviderAccount locked = addAccount("Locked", 1, false);
        const ProviderAccount missing = addAccount("Missing", 1, false);
        const ProviderAccount fine = addAccount("Fine", 1);
        const QString lockedText = QString::fromLatin1(kKeyringLockedError);
        m_tokens.insert(tokenKey(locked.id),
                        TokenLookup{TokenLookup::Outcome::unavailable, {}, lockedText});
        AppState state(deps());
        m_clock->advance(1);

        const RefreshState &s = state.refreshState();
        QCOMPARE(s.accountErrors.value(locked.id), lockedText);
        QCOMPARE(s.accountErrors.value(missing.id), "No token found");
        QVERIFY(!s.accountErrors.contains(fine.id));
        // No calls shows that a failed token lookup skips the client entirely.
        QCOMPARE(m_clients[locked.id]->calls, 0);
        QCOMPARE(m_clients[fine.id]->calls, 1);
        QCOMPARE(log->texts("error", LogLevel::Error),
                 QStringList({"Keyring unavailable for account Locked (GitLab): " + lockedText,
                              "No token found for account: Missing (GitLab)"}));

        // Every refresh reads the tokens of all its accounts in one call.
        const QStringList keys{tokenKey(locked.id), tokenKey(missing.id), tokenKey(fine.id)};
        // One read holding all three keys in account order, even though two of them fail.
        QCOMPARE(m_tokenReads, QList<QStringList>{keys});
        auto again = state.manualRefresh();
        m_clock->advance(1);
        QCOMPARE(m_tokenReads, (QList<QStringList>{keys, keys}));
    }

    // The keyring takes 30 s, so at 10 s the first run is still waiting and the account shows
    // loading. The manual refresh cancels that run and starts a second read at 10 s. That read
    // answers at 40 s, and the client's 1 s fetch ends at 41 s.
    void aRefreshWaitingForTheKeyringIsCancelledWhenSuperseded() {
        ScopedLogCapture log;
        m_keyringDelay = 30;
        const ProviderAccount work = addAccount("Work", 1);
        AppState state(deps());
        m_clock->advance(10);
        QVERIFY(state.refreshState().isRefreshing);
        QCOMPARE(state.accountStatus(work.id).kind, AccountStatus::Kind::loading);

        auto superseding = state.manualRefresh();
        // A single pass of the event loop is enough for the cancellation to be logged here.
        QCoreApplication::processEvents();
        QVERIFY(log->contains("refresh", LogLevel::Info, "Refresh cancelled"));
        m_clock->advance(31);
        QCOMPARE(m_tokenReads.size(), 2);
        // One call only: the superseded run never got past the keyring to its client.
        QCOMPARE(m_clients[work.id]->calls, 1);
        QCOMPARE(state.accountStatus(work.id).kind, AccountStatus::Kind::success);
        QVERIFY(!state.refreshState().isRefreshing);
    }

    // Four accounts with different delays run side by side. Broken fails at 5 s, Lost has no token
    // and Slow ends the run at 20 s. The merged list is sorted newest first: f2 (minute 9), s (5),
    // f1 (1).
    void accountsAreFetchedTogetherAndMerged() {
        ScopedLogCapture log;
        const ProviderAccount slow = addAccount("Slow", 20);
        const ProviderAccount fast = addAccount("Fast", 1);
        const ProviderAccount broken = addAccount("Broken", 5);
        const ProviderAccount tokenless = addAccount("Lost", 1, false);
        m_clients[slow.id]->script = {QList<PullRequest>{pr("s", "o/s", 5)}};
        m_clients[fast.id]->script = {QList<PullRequest>{pr("f1", "o/f", 1), pr("f2", "o/f", 9)}};
        m_clients[broken.id]->script = {GitServiceError(GitServiceError::Kind::unauthorized)};
        AppState state(deps());
        // At 1 s Fast's status still reads loading while the other accounts are out.
        m_clock->advance(1);
        QCOMPARE(state.accountStatus(fast.id).kind, AccountStatus::Kind::loading);
        m_clock->advance(19);
        const RefreshState &s = state.refreshState();
        QCOMPARE(ids(s.prs), (QStringList{"f2", "s", "f1"}));
        QCOMPARE(s.accountErrors.value(broken.id), "Unauthorized. Please check your access token.");
        QCOMPARE(s.accountErrors.value(tokenless.id), "No token found");
        QVERIFY(!s.accountErrors.contains(fast.id));
        // Only Fast and Slow succeeded, so only they have a fetch time.
        QCOMPARE(s.accountLastFetch.keys().size(), 2);
        // Fast's time is its own finish at 1 s, 19 s before now, so each account records when its
        // own fetch ended rather than when the run did.
        QCOMPARE(s.accountLastFetch.value(fast.id), m_clock->now().addSecs(-19));
        // Per-account failures go to accountErrors and leave the run-wide lastError empty.
        QVERIFY(!s.lastError);
        QCOMPARE(state.accountStatus(slow.id).kind, AccountStatus::Kind::success);
        // Broken and Lost make two erroring accounts, so the summary gives a count instead of a
        // message.
        QCOMPARE(state.accountErrorSummary(), std::optional<QString>("2 accounts have errors"));
        QVERIFY(
            log->contains("error", LogLevel::Error, "No token found for account: Lost (GitLab)"));
        QVERIFY(log->contains("error", LogLevel::Error,
                              "Error fetching PRs from Broken (GitLab): Unauthorized. Please check "
                              "your access token."));
        // The "Fetched" lines come in finish order, Fast at 1 s before Slow at 20 s.
        QCOMPARE(
            log->texts("refresh", LogLevel::Info).filter("Fetched"),
            (QStringList{"Fetched 2 PRs from Fast (GitLab)", "Fetched 1 PRs from Slow (GitLab)"}));
        QVERIFY(log->contains("refresh", LogLevel::Info,
                              "Refresh completed: 3 total PRs from all accounts"));
        QVERIFY(log->texts("refresh", LogLevel::Info).filter("transient").isEmpty());
    }

    // A answers at 1 s and B at 10 s. At 2 s A's result is in but B is still waiting when a new
    // refresh cancels that run.
    void supersededAccountsRunWritesNothing() {
        ScopedLogCapture log;
        const ProviderAccount a = addAccount("A", 1);
        const ProviderAccount b = addAccount("B", 10);
        m_clients[a.id]->script = {QList<PullRequest>{pr("a", "o/a", 1)}};
        m_clients[b.id]->script = {QList<PullRequest>{pr("b", "o/b", 2)}};
        AppState state(deps());
        m_clock->advance(2);
        int partialSnapshots = 0;
        // Counts every published state that has stopped refreshing with exactly one entry. A
        // publish of A's list alone by the superseded run would count here.
        connect(&state, &AppState::refreshStateChanged, this, [&] {
            if (!state.refreshState().isRefreshing && state.refreshState().prs.size() == 1)
                ++partialSnapshots;
        });
        auto newer = state.refresh();
        QTRY_VERIFY(log->contains("refresh", LogLevel::Info, "Fetch cancelled for B (GitLab)"));
        QVERIFY(state.refreshState().isRefreshing);
        // In the new run both clients repeat their last script entry, so by 12 s the list is b
        // (minute 2) then a.
        m_clock->advance(10);
        QCOMPARE(partialSnapshots, 0);
        QCOMPARE(ids(state.refreshState().prs), (QStringList{"b", "a"}));
        QVERIFY(!state.refreshState().isRefreshing);
    }

    // A starts disabled and B fails at 0. Reloading with A enabled and B disabled drops B's error,
    // logs both changes and starts a new refresh.
    void reloadAccountsClearsStaleState() {
        ScopedLogCapture log;
        ProviderAccount a = addAccount("A", 0);
        ProviderAccount b = addAccount("B", 0);
        m_clients[a.id]->script = {GitServiceError::httpError(502)};
        m_clients[b.id]->script = {GitServiceError::httpError(503)};
        m_stored[0].isEnabled = false;
        AppState state(deps());
        m_clock->advance(0);
        QVERIFY(state.refreshState().accountErrors.contains(b.id));
        // Enable A and disable B: B's error goes with it.
        m_stored[0].isEnabled = true;
        m_stored[1].isEnabled = false;
        state.reloadAccounts();
        QVERIFY(state.refreshState().accountErrors.isEmpty());
        QVERIFY(log->contains("app", LogLevel::Info,
                              "Cleared stale errors for 1 newly enabled account(s)"));
        QVERIFY(
            log->contains("app", LogLevel::Info, "Cleared state for 1 newly disabled account(s)"));
        QVERIFY(log->contains("app", LogLevel::Info, "Accounts reloaded: 2 -> 2"));
        QVERIFY(state.refreshState().isRefreshing);
    }

    // B is disabled at construction and then enabled only in m_stored. The refresh still fetches
    // it and records its error, but the summary counts only accounts the state holds as enabled.
    // That leaves A's one error, shown as its text rather than a count.
    void summaryCountsEnabledAccountsWithAnErrorText() {
        const ProviderAccount a = addAccount("A", 0);
        const ProviderAccount b = addAccount("B", 0);
        m_clients[a.id]->script = {GitServiceError::httpError(500)};
        m_clients[b.id]->script = {GitServiceError::httpError(502)};
        m_stored[1].isEnabled = false;
        AppState state(deps());
        // Enabled behind the state's back: fetched, yet disabled for the state until reloaded.
        m_stored[1].isEnabled = true;
        auto run = state.refresh();
        m_clock->advance(0);
        QVERIFY(state.refreshState().accountErrors.contains(b.id));
        QCOMPARE(state.accountErrorSummary(), std::optional<QString>("HTTP error: 500"));
        QVERIFY(state.hasAccountErrors());

        // A now succeeds. B keeps failing from its repeated script but is not counted, so there is
        // no summary.
        m_clients[a.id]->script = {QList<PullRequest>{}};
        auto again = state.refresh();
        m_clock->advance(0);
        QCOMPARE(state.accountErrorSummary(), std::nullopt);
        QVERIFY(!state.hasAccountErrors());
        QCOMPARE(state.accountStatus(a.id).kind, AccountStatus::Kind::success);
    }

    // The client's error has empty text: it is stored under the account (an empty string, not the
    // "absent" default) and the status is error. The summary and hasAccountErrors both ignore it.
    void emptyErrorTextIsNoSummary() {
        const ProviderAccount a = addAccount("A", 0);
        AppStateDependencies d = deps();
        d.makeService = [](const ProviderAccount &, const QString &) {
            return std::make_shared<FailingClient>("");
        };
        AppState state(d);
        m_clock->advance(0);
        QCOMPARE(state.refreshState().accountErrors.value(a.id, QStringLiteral("absent")),
                 QString());
        QCOMPARE(state.accountStatus(a.id).kind, AccountStatus::Kind::error);
        QCOMPARE(state.accountErrorSummary(), std::nullopt);
        QVERIFY(!state.hasAccountErrors());
    }

    // A network error whose text mentions cancelling is still an error, so cancellation must be
    // recognised by its type rather than its wording.
    void errorMentioningCancelIsStillAnError() {
        ScopedLogCapture log;
        const ProviderAccount a = addAccount("A", 0);
        m_clients[a.id]->script = {
            GitServiceError::networkError(QStringLiteral("The proxy cancelled the request"))};
        AppState state(deps());
        m_clock->advance(0);
        QCOMPARE(state.refreshState().accountErrors.value(a.id),
                 "Network error: The proxy cancelled the request");
        QVERIFY(log->texts("refresh", LogLevel::Info).filter("Fetch cancelled").isEmpty());
    }

    // The first fetch fails with 502 and the second is cancelled. The cancelled fetch drops the
    // earlier error and leaves the account out of failedAccounts.
    void aCancelledFetchClearsTheAccountsEarlierError() {
        ScopedLogCapture log;
        const ProviderAccount a = addAccount("A", 0);
        m_clients[a.id]->script = {GitServiceError::httpError(502), CancelledError()};
        AppState state(deps());
        m_clock->advance(0);
        QVERIFY(state.refreshState().accountErrors.contains(a.id));

        auto again = state.refresh();
        m_clock->advance(0);
        QTRY_VERIFY(log->contains("refresh", LogLevel::Info, "Fetch cancelled for A (GitLab)"));
        // Polled, since the run may end only after the cancellation is processed on the event
        // loop.
        QTRY_VERIFY(!state.refreshState().isRefreshing);
        QVERIFY(!state.refreshState().accountErrors.contains(a.id));
        QVERIFY(state.refreshState().failedAccounts.isEmpty());
        QCOMPARE(state.accountErrorSummary(), std::nullopt);
    }

    // Each fetch takes 10 s. The manual refresh at 5 s cancels the timer's run and ends at 15 s.
    // The timer keeps its schedule, so ticks fall at 605 s and 1205 s, each fetch finishing 10 s
    // later. Hence 3 calls at 605 s and 4 by 1225 s.
    void timerKeepsTickingAfterAManualRefreshSupersedesItsRun() {
        auto client = std::make_shared<ScriptedClient>(m_clock, 10);
        AppState state(deps(), client);
        m_clock->advance(5);
        auto manual = state.manualRefresh();
        m_clock->advance(10);
        QCOMPARE(client->calls, 2);
        QVERIFY(!state.refreshState().isRefreshing);
        // The timer's own run ended when superseded at 5 s; its next tick is due at 605 s.
        m_clock->advance(590);
        QCOMPARE(client->calls, 3);
        m_clock->advance(620);
        QCOMPARE(client->calls, 4);
    }

    // Switching demo on starts a refresh. Switching it off at 0.1 s ends that refresh at once, and
    // nothing from the demo run is published afterwards.
    void demoOffDuringItsRefreshPublishesNothing() {
        AppState state(deps());
        state.setDemoMode(true);
        QVERIFY(state.refreshState().isRefreshing);
        m_clock->advance(0.1);
        state.setDemoMode(false);
        QVERIFY(!state.refreshState().isRefreshing);
        QVERIFY(!state.hasActiveRefreshTask());
        m_clock->advance(5);
        QVERIFY(state.refreshState().prs.isEmpty());
        QVERIFY(!state.refreshState().isRefreshing);
    }

    // The second run starts at 10 s and its fetch would end at 20 s. Removing the account at 15 s
    // and reloading bumps the generation and clears the list. When the fetch's time passes at 25 s
    // it must publish nothing.
    void removingTheLastAccountDuringItsRefreshPublishesNothing() {
        const ProviderAccount a = addAccount("A", 10);
        m_clients[a.id]->script = {QList<PullRequest>{pr("a", "o/a", 1)}};
        AppState state(deps());
        m_clock->advance(10);
        QCOMPARE(ids(state.refreshState().prs), QStringList{"a"});
        auto running = state.refresh();
        m_clock->advance(5);
        const qint64 generation = state.refreshGeneration();
        m_stored.clear();
        state.reloadAccounts();
        QVERIFY(state.refreshGeneration() > generation);
        QVERIFY(state.refreshState().prs.isEmpty());
        QVERIFY(!state.refreshState().isRefreshing);
        m_clock->advance(10);
        QVERIFY(state.refreshState().prs.isEmpty());
        QVERIFY(!state.refreshState().isRefreshing);
        QVERIFY(!state.hasActiveRefreshTask());
    }

    // Each changed key gets its own reaction. filterDrafts refetches, groupByRepo only regroups
    // without a call, and refreshInterval restarts the timer, which refreshes at once (call 3) and
    // again after 120 s (call 4). An unrelated key does nothing.
    void storedChangesActAsTheSettingsWindowWould() {
        ScopedLogCapture log;
        auto client = std::make_shared<ScriptedClient>(m_clock, 0);
        client->script = {QList<PullRequest>{pr("a", "o/x", 1), pr("b", "o/y", 2)}};
        AppState state(deps(), client);
        m_clock->advance(0);
        QCOMPARE(client->calls, 1);

        m_prefs->setFilterDrafts(true);
        state.applyStoredChanges({"filterDrafts"});
        m_clock->advance(0);
        QCOMPARE(client->calls, 2);

        m_prefs->setGroupByRepo(true);
        state.applyStoredChanges({"groupByRepo"});
        QCOMPARE(state.refreshState().groupedPRs.size(), 2);
        QCOMPARE(client->calls, 2);

        m_prefs->setRefreshInterval(120);
        state.applyStoredChanges({"refreshInterval"});
        QVERIFY(log->contains("refresh", LogLevel::Info,
                              "Starting refresh timer with interval: 120.000000s"));
        m_clock->advance(0);
        QCOMPARE(client->calls, 3);
        m_clock->advance(120);
        QCOMPARE(client->calls, 4);

        state.applyStoredChanges({"hasCompletedOnboarding"});
        m_clock->advance(0);
        QCOMPARE(client->calls, 4);
    }

    // The state starts with no accounts. An account added to m_stored takes effect only once
    // "providerAccounts" is applied, which also fetches it. "isDemoMode" then switches the list to
    // the five demo entries.
    void storedAccountsAndDemoModeAreTakenIn() {
        AppState state(deps());
        QVERIFY(state.accounts().isEmpty());
        const ProviderAccount a = addAccount("A", 0);
        m_clients[a.id]->script = {QList<PullRequest>{pr("a", "o/a", 1)}};
        state.applyStoredChanges({"providerAccounts"});
        QCOMPARE(state.accounts().size(), 1);
        m_clock->advance(0);
        QCOMPARE(ids(state.refreshState().prs), QStringList{"a"});

        m_prefs->setDemoMode(true);
        state.applyStoredChanges({"isDemoMode"});
        QVERIFY(state.isDemoMode());
        m_clock->advance(1);
        QCOMPARE(state.refreshState().prs.size(), 5);
    }

    // Each row names the way the second fetch of the account fails.
    void aFailedAccountKeepsItsLastEntries_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("a server error") << "server";
        QTest::newRow("a rate limit") << "rate";
        QTest::newRow("a token gone from the keyring") << "token";
        QTest::newRow("a locked keyring") << "locked";
        QTest::newRow("a cancelled fetch") << "cancelled";
    }
    // The first fetch ends at 1 s with b, a. The chosen failure hits the timer's tick at 600 s and
    // is over by 601 s; token failures end before the client is asked. The old entries must stay,
    // stamped with the time of their last good fetch.
    void aFailedAccountKeepsItsLastEntries() {
        QFETCH(QString, failure);
        const ProviderAccount work = addAccount("Work", 1);
        const PullRequest a = pr("a", "o/r", 1);
        const PullRequest b = pr("b", "o/r", 2);
        m_clients[work.id]->script = {QList<PullRequest>{a, b}};
        AppState state(deps());
        m_clock->advance(1);
        const QDateTime fetchedAt = m_clock->now();
        QCOMPARE(ids(state.refreshState().prs), (QStringList{"b", "a"}));

        if (failure == "server")
            m_clients[work.id]->script = {GitServiceError::httpError(500)};
        else if (failure == "rate")
            m_clients[work.id]->script = {GitServiceError::rateLimited(std::nullopt)};
        else if (failure == "token")
            m_tokens.remove(tokenKey(work.id));
        else if (failure == "locked")
            m_tokens[tokenKey(work.id)] = TokenLookup{
                TokenLookup::Outcome::unavailable, {}, QString::fromLatin1(kKeyringLockedError)};
        else
            m_clients[work.id]->script = {CancelledError()};
        // Covers the tick at 600 s plus the client's 1 s delay.
        m_clock->advance(601);

        const RefreshState &kept = state.refreshState();
        QVERIFY(!kept.isRefreshing);
        QCOMPARE(ids(kept.prs), (QStringList{"b", "a"}));
        QCOMPARE(ids(kept.groupedPRs.value(0).pullRequests), (QStringList{"b", "a"}));
        // A rate limit is a wait, told as a notice, not an error.
        const bool error = failure != "cancelled" && failure != "rate";
        QCOMPARE(kept.accountErrors.contains(work.id), error);
        QCOMPARE(kept.failedAccounts, error ? QStringList{"Work (GitLab)"} : QStringList{});
        // Keyed by pull request URL, each entry holding the time of the last successful fetch:
        // here 1 s for both.
        QCOMPARE(kept.notUpdatedSince,
                 (QMap<QString, QDateTime>{{a.htmlURL(), fetchedAt}, {b.htmlURL(), fetchedAt}}));

        // The next success replaces what was kept, and nothing is stale any more.
        m_tokens[tokenKey(work.id)] = TokenLookup{TokenLookup::Outcome::found, "secret", {}};
        m_clients[work.id]->script = {QList<PullRequest>{pr("c", "o/r", 3)}};
        // Asked by the user: an account waiting for its rate limit is asked as well.
        state.startManualRefresh();
        m_clock->advance(1);
        QTRY_COMPARE(ids(state.refreshState().prs), QStringList{"c"});
        QVERIFY(state.refreshState().notUpdatedSince.isEmpty());
        QVERIFY(state.refreshState().accountErrors.isEmpty());
        QVERIFY(state.refreshState().failedAccounts.isEmpty());
    }

    void keptEntriesGoWithTheirAccount_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("removed") << "removed";
        QTest::newRow("disabled") << "disabled";
        QTest::newRow("edited to another server") << "edited";
        QTest::newRow("renamed") << "renamed";
    }
    // Work's first fetch succeeds and the manual refresh gets 503, so w is kept from the first
    // run. Whichever edit is made to Work, once reloaded and refreshed its kept entry is gone and
    // nothing is stale.
    void keptEntriesGoWithTheirAccount() {
        QFETCH(QString, change);
        const ProviderAccount work = addAccount("Work", 0);
        const ProviderAccount home = addAccount("Home", 0);
        m_clients[work.id]->script = {QList<PullRequest>{pr("w", "o/w", 1)},
                                      GitServiceError::httpError(503)};
        m_clients[home.id]->script = {QList<PullRequest>{pr("h", "o/h", 2)}};
        AppState state(deps());
        m_clock->advance(0);
        auto failing = state.manualRefresh();
        m_clock->advance(0);
        // h (minute 2) is fresh and w (minute 1) is kept from the first run.
        QCOMPARE(ids(state.refreshState().prs), (QStringList{"h", "w"}));

        if (change == "removed")
            m_stored.removeAt(0);
        else if (change == "disabled")
            m_stored[0].isEnabled = false;
        else if (change == "edited")
            m_stored[0].baseURL = QStringLiteral("https://git.example.net/api/v4");
        else
            m_stored[0].name = QStringLiteral("Office");
        // Checked before the reload, to show that edits to m_stored alone leave the state as it
        // was.
        QCOMPARE(state.refreshState().failedAccounts, QStringList{"Work (GitLab)"});
        state.reloadAccounts();
        if (change == "removed" || change == "disabled")
            QVERIFY(state.refreshState().failedAccounts.isEmpty());
        m_clock->advance(0);
        QCOMPARE(ids(state.refreshState().prs), QStringList{"h"});
        QVERIFY(state.refreshState().notUpdatedSince.isEmpty());
    }

    void theSamePullRequestIsListedOnceForTheFirstAccount_data() {
        QTest::addColumn<bool>("workEnabled");
        QTest::addColumn<bool>("workFails");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("stale");
        QTest::newRow("both fetched: the first account keeps it though the second answers first")
            << true << false << QStringList{"mine", "shared via Work"} << false;
        QTest::newRow("the first account disabled: the second keeps it")
            << false << false << QStringList{"mine", "shared via Home"} << false;
        QTest::newRow("the first account failed: the fresh copy wins over the kept one")
            << true << true << QStringList{"mine", "shared via Home"} << false;
    }
    // Work is added first (5 s fetch) and Home second (1 s). The first run ends at 5 s. Then Work
    // is enabled or disabled and reloaded, and the reload's run ends at 10 s. Both accounts return
    // the same shared URL, which must be listed once. `mine` (minute 2) sorts before the shared
    // entry (minute 1).
    void theSamePullRequestIsListedOnceForTheFirstAccount() {
        QFETCH(bool, workEnabled);
        QFETCH(bool, workFails);
        QFETCH(QStringList, expected);
        QFETCH(bool, stale);
        const ProviderAccount work = addAccount("Work", 5);
        const ProviderAccount home = addAccount("Home", 1);
        const PullRequest shared = pr("x", "team/app", 1);
        const PullRequest mine = retitled(pr("m", "me/app", 2), "mine");
        m_clients[work.id]->script = {QList<PullRequest>{retitled(shared, "shared via Work")}};
        if (workFails)
            m_clients[work.id]->script << GitServiceError::httpError(500);
        m_clients[home.id]->script = {
            QList<PullRequest>{retitled(shared, "shared via Home"), mine}};
        AppState state(deps());
        m_clock->advance(5);
        m_stored[0].isEnabled = workEnabled;
        state.reloadAccounts();
        m_clock->advance(5);
        const RefreshState &s = state.refreshState();
        QCOMPARE(titles(s.prs), expected);
        // Two entries in one group means the shared pull request counts once.
        QCOMPARE(s.groupedPRs.value(0).pullRequests.size(), 2);
        QCOMPARE(s.notUpdatedSince.contains(shared.htmlURL()), stale);
    }

    // The same account stored twice under different ids, with the same token and the same list.
    // Each pull request must still be listed once and the log must count 2.
    void theSameAccountAddedTwiceListsEachPullRequestOnce() {
        ScopedLogCapture log;
        const ProviderAccount first = addAccount("Work", 1);
        ProviderAccount again = first;
        again.id = QUuid::createUuid();
        m_stored << again;
        m_tokens.insert(tokenKey(again.id), m_tokens.value(tokenKey(first.id)));
        const QList<PullRequest> list{pr("a", "o/r", 1), pr("b", "o/r", 2)};
        m_clients[first.id]->script = {list};
        m_clients.insert(again.id, std::make_shared<ScriptedClient>(m_clock, 1));
        m_clients[again.id]->script = {list};
        AppState state(deps());
        m_clock->advance(1);
        QCOMPARE(ids(state.refreshState().prs), (QStringList{"b", "a"}));
        QVERIFY(log->contains("refresh", LogLevel::Info,
                              "Refresh completed: 2 total PRs from all accounts"));
    }
};

// Runs the tests under QCoreApplication, whose event loop processEvents and the QTRY macros depend
// on.
QTEST_GUILESS_MAIN(AppStateTest)
#include "AppStateTest.moc"
