// The snooze step inside the state: what the views read, the file it keeps, and the timer that
// wakes entries between refreshes.
#include "TokenSources.h"
#include "VirtualClock.h"
#include "services/ReviewFilter.h"
#include "state/AppState.h"
#include "state/SnoozeStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;
using namespace std::chrono_literals;

namespace {

// Every entry's address ends in its name, which snoozedNames reads back as the last path segment.
QString address(const QString &name) {
    return QStringLiteral("https://example.org/o/r/pull/") + name;
}

// All entries are created at 09:00, and minute sets the update time to 10:MM. Raising it makes the
// entry count as changed and moves it up the list, which the tests expect newest first: c(30),
// b(20), a(10).
PullRequest pr(const QString &name, int minute) {
    return PullRequest(PullRequest::Fields{
        name,
        1,
        QStringLiteral("Title ") + name,
        address(name),
        QStringLiteral("open"),
        false,
        User{QStringLiteral("me")},
        QStringLiteral("2026-03-01T09:00:00Z"),
        QStringLiteral("2026-03-01T10:%1:00Z").arg(minute, 2, 10, QLatin1Char('0')),
        {}});
}

/// Answers at once with what the test last set.
class ListClient : public GitServiceProtocol {
public:
    // Returned as set, ignoring the draft and label arguments.
    QList<PullRequest> answer;
    // Counts fetches; the tests wait on it to know that a refresh reached this client.
    int calls = 0;
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList, CancellationPtr) override {
        ++calls;
        // A copy: GCC 12 moves a member named in co_return.
        QList<PullRequest> copy = answer;
        co_return copy;
    }
};

/// Answers with what the test last set, leaving out drafts and labels as a server would.
class FilteringClient : public GitServiceProtocol {
public:
    QList<PullRequest> answer;
    int calls = 0;
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool filterDrafts, QStringList labels,
                                                      CancellationPtr) override {
        ++calls;
        // The draft flag and labels arrive as fetch arguments, so the rows that set them take the
        // entry out of the answer itself instead of hiding it in the state.
        QList<PullRequest> copy = applyReviewFilters(answer, filterDrafts, labels);
        co_return copy;
    }
};

QStringList names(const QList<PullRequest> &list) {
    QStringList out;
    for (const PullRequest &p : list)
        out << p.id();
    return out;
}

QStringList snoozedNames(const AppState &state) {
    QStringList out;
    // Lists snoozed entries by the last segment of their address, e.g. "b" for .../pull/b.
    for (const SnoozedEntry &e : state.refreshState().snoozed)
        out << e.url.section(u'/', -1);
    return out;
}

} // namespace

class AppStateSnoozeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Virtual time: nothing moves on it until a test calls advance, which lets timed snoozes be
    // tested without waiting.
    std::shared_ptr<VirtualClock> m_clock;
    std::shared_ptr<Preferences> m_prefs;
    std::shared_ptr<ListClient> m_client;

    // The same file the state reads and writes, so tests can check it or write to it directly with
    // SnoozeStore.
    QString snoozeFile() const { return m_dir->filePath(QStringLiteral("snoozed.json")); }

    /// In test mode with the list client; `live` as the tray runs it: timers and a watched file.
    std::unique_ptr<AppState> makeState(bool live) {
        // No stored accounts, no tokens and a service factory that returns nothing, so the only
        // source of entries is m_client, handed to the constructor.
        AppStateDependencies deps{
            m_prefs,
            m_clock,
            [] { return QList<ProviderAccount>{}; },
            [](QStringList, CancellationPtr) -> QCoro::Task<TokenLookups> { co_return {}; },
            [](const ProviderAccount &, const QString &) {
                return std::shared_ptr<GitServiceProtocol>();
            },
            [] { return true; },
            snoozeFile()};
        auto state = std::make_unique<AppState>(std::move(deps), m_client, nullptr, live);
        // In live mode no refresh is started here. The wait below then needs the state to fetch on
        // its own, and fails otherwise.
        if (!live)
            state->startManualRefresh();
        // Both conditions are needed: isRefreshing is also false before any refresh starts, so the
        // call count shows that one has run.
        const bool refreshed = QTest::qWaitFor(
            [&] { return !state->refreshState().isRefreshing && m_client->calls > 0; });
        // Null when the wait times out, which each test catches with QVERIFY(state).
        return refreshed ? std::move(state) : nullptr;
    }

private Q_SLOTS:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_clock = std::make_shared<VirtualClock>();
        m_prefs = std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("q.conf")));
        m_client = std::make_shared<ListClient>();
        // Listed newest first; a test may replace the answer before its next refresh.
        m_client->answer = {pr("c", 30), pr("b", 20), pr("a", 10)};
    }

    void aSnoozedEntryIsNeitherListedNorCountedUntilWokenByHand() {
        auto state = makeState(false);
        QVERIFY(state);
        QCOMPARE(state->refreshState().prs.size(), 3);
        // No duration: the entry stays aside until woken by hand or, as the next test shows, until
        // a refresh sees that it changed.
        state->snooze(address("b"), std::nullopt);
        QCOMPARE(names(state->refreshState().prs), (QStringList{"c", "a"}));
        // The grouped view drops it too, not only the flat list.
        QCOMPARE(state->refreshState().groupedPRs.first().pullRequests.size(), 2);
        QCOMPARE(snoozedNames(*state), QStringList{"b"});
        QCOMPARE(state->refreshState().snoozed.first().title, QStringLiteral("Title b"));
        QVERIFY(state->isSnoozed(address("b")));
        // Kept in the file, so the next start and the command line see it.
        QCOMPARE(SnoozeStore(snoozeFile()).load()->keys(), QStringList{address("b")});

        state->wake(address("b"));
        QCOMPARE(names(state->refreshState().prs), (QStringList{"c", "b", "a"}));
        QVERIFY(state->refreshState().snoozed.isEmpty());
        // Waking the last entry leaves the file loading as an empty set rather than failing to
        // load.
        QCOMPARE(SnoozeStore(snoozeFile()).load(), std::optional(SnoozedEntries{}));
    }

    void untilItChangesWakesAtTheRefreshThatSeesAChange() {
        auto state = makeState(false);
        QVERIFY(state);
        state->snooze(address("b"), std::nullopt);
        state->startManualRefresh();
        // A second refresh with the same answer: b's update time is unchanged, so it stays hidden.
        QTRY_COMPARE(m_client->calls, 2);
        QCOMPARE(names(state->refreshState().prs), (QStringList{"c", "a"}));

        // b's update time moves from 10:20 to 10:45. The next refresh wakes it, and as the newest
        // entry it heads the list.
        m_client->answer = {pr("c", 30), pr("b", 45), pr("a", 10)};
        state->startManualRefresh();
        QTRY_COMPARE(m_client->calls, 3);
        QCOMPARE(names(state->refreshState().prs), (QStringList{"b", "c", "a"}));
        QVERIFY(state->refreshState().snoozed.isEmpty());
    }

    void aSnoozeOutlivesTheFiltersThatHideItsEntry_data() {
        // Each row is one preference that hides entry b; the test turns that one on.
        QTest::addColumn<std::function<void(Preferences &)>>("hide");
        QTest::newRow("bots hidden") << std::function([](Preferences &p) { p.setHideBots(true); });
        QTest::newRow("its repository excluded")
            << std::function([](Preferences &p) { p.setExcludedRepositories("o/r2"); });
        QTest::newRow("team-only requests hidden")
            << std::function([](Preferences &p) { p.setTeamRequests(TeamRequests::hide); });
        QTest::newRow("drafts left out by the server")
            << std::function([](Preferences &p) { p.setFilterDrafts(true); });
        QTest::newRow("its label left out by the server")
            << std::function([](Preferences &p) { p.setExcludedLabels("wip"); });
    }
    void aSnoozeOutlivesTheFiltersThatHideItsEntry() {
        QFETCH(std::function<void(Preferences &)>, hide);
        // An account's entry that every filter of the table hides: a bot's team-only draft
        // labelled "wip" in o/r2.
        PullRequest::Fields fields{"b",
                                   2,
                                   "Title b",
                                   "https://example.org/o/r2/pull/2",
                                   "open",
                                   true,
                                   User{"deploy[bot]"},
                                   "2026-03-01T09:00:00Z",
                                   "2026-03-01T10:20:00Z",
                                   {"wip"}};
        // Requested only through the team "core", so hiding team-only requests hides it.
        fields.requestedDirectly = false;
        fields.requestedTeams = {"core"};
        const PullRequest hidden(fields);
        auto client = std::make_shared<FilteringClient>();
        client->answer = {pr("a", 10), hidden};
        // One enabled account whose service is always the filtering client, so the preferences
        // reach it as fetch arguments.
        const ProviderAccount account{QUuid::createUuid(), GitProvider::github, "Work",
                                      "https://api.github.com", true};
        AppStateDependencies deps{
            m_prefs,
            m_clock,
            [account] { return QList<ProviderAccount>{account}; },
            sameTokenForEveryKey("token"),
            [client](const ProviderAccount &, const QString &) { return client; },
            [] { return true; },
            snoozeFile()};
        // No direct client here: unlike in makeState, fetches go through the account.
        AppState state(std::move(deps), nullptr, nullptr, false);
        // Waits for a new fetch and for the refresh to end; returns false on timeout.
        const auto refresh = [&] {
            const int before = client->calls;
            state.startManualRefresh();
            return QTest::qWaitFor(
                [&] { return client->calls > before && !state.refreshState().isRefreshing; });
        };
        QVERIFY(refresh());
        // Snoozed while still visible. It has no duration, so only a change or its absence from
        // the server ends it.
        state.snooze(hidden.htmlURL(), std::nullopt);
        QCOMPARE(names(state.refreshState().prs), QStringList{"a"});

        hide(*m_prefs);
        // Two refreshes with the filter on, and the snooze still stands. Being hidden by a filter,
        // or left out of a server-side row's answer, does not drop it.
        QVERIFY(refresh());
        QVERIFY(refresh());
        QVERIFY(state.isSnoozed(hidden.htmlURL()));

        // The filter lifted, the entry is still put aside.
        m_prefs->setHideBots(false);
        m_prefs->setExcludedRepositories("");
        m_prefs->setTeamRequests(TeamRequests::show);
        m_prefs->setFilterDrafts(false);
        m_prefs->setExcludedLabels("");
        QVERIFY(refresh());
        QCOMPARE(names(state.refreshState().prs), QStringList{"a"});
        // The snoozed address ends in "/pull/2", hence the name "2".
        QCOMPARE(snoozedNames(state), QStringList{"2"});

        // Gone from the server, it is forgotten.
        client->answer = {pr("a", 10)};
        QVERIFY(refresh());
        // The entry dropped out of the answer with no filter on, so its snooze is dropped too.
        QVERIFY(!state.isSnoozed(hidden.htmlURL()));
    }

    void theDemoKeepsItsSnoozesApart() {
        // An address outside the demo, snoozed for a day before demo mode starts.
        const QString real = QStringLiteral("https://github.com/work/app/pull/7");
        AppStateDependencies deps{
            m_prefs,
            m_clock,
            [] { return QList<ProviderAccount>{}; },
            [](QStringList, CancellationPtr) -> QCoro::Task<TokenLookups> { co_return {}; },
            [](const ProviderAccount &, const QString &) {
                return std::shared_ptr<GitServiceProtocol>();
            },
            [] { return true; },
            snoozeFile()};
        AppState state(std::move(deps), nullptr, nullptr, false);
        // The samples come after half a second of virtual time.
        const auto settle = [&] {
            return QTest::qWaitFor([&] {
                // Advances one virtual second whenever something waits on the clock, so the demo's
                // delayed samples arrive without real waiting.
                if (m_clock->pendingSleeps() > 0)
                    m_clock->advance(1.0);
                // Also requires that no refresh task is still running, so the mode switch has
                // finished.
                return !state.refreshState().isRefreshing && !state.hasActiveRefreshTask();
            });
        };
        state.snooze(real, kSnoozeDay);
        QVERIFY(state.isSnoozed(real));

        state.setDemoMode(true);
        QVERIFY(settle());
        QVERIFY(!state.refreshState().prs.isEmpty());
        // In demo mode the real snooze is out of view: it is neither reported nor listed.
        QVERIFY(!state.isSnoozed(real));
        QVERIFY(state.refreshState().snoozed.isEmpty());
        const QString sample = state.refreshState().prs.first().htmlURL();
        state.snooze(sample, kSnoozeDay);
        QCOMPARE(snoozedNames(state), QStringList{sample.section(u'/', -1)});
        // The sample's snooze is not written; the file still holds only the real address.
        QCOMPARE(SnoozeStore(snoozeFile()).load()->keys(), QStringList{real});

        state.setDemoMode(false);
        QVERIFY(settle());
        QVERIFY(state.isSnoozed(real));
        QVERIFY(!state.isSnoozed(sample));
        // Back out of the demo, the real snooze is listed again under the last segment of its
        // address, "7".
        QCOMPARE(snoozedNames(state), QStringList{"7"});

        // The samples' snooze is still there when the demo comes back.
        state.setDemoMode(true);
        QVERIFY(settle());
        QVERIFY(!state.refreshState().prs.isEmpty());
        QVERIFY(state.isSnoozed(sample));
        QVERIFY(!state.isSnoozed(real));
    }

    void aTimedSnoozeWakesAtItsTimeWithoutARefresh() {
        // A refresh interval of a day, so no timed refresh falls inside the two hours advanced
        // below. Any waking must come from the snooze's own timer.
        m_prefs->setRefreshInterval(24 * 60 * 60);
        auto state = makeState(true);
        QVERIFY(state);
        // a is snoozed for two hours, c for kSnoozeWeek.
        state->snooze(address("a"), 2h);
        state->snooze(address("c"), kSnoozeWeek);
        // A change does not wake a timed snooze.
        m_client->answer = {pr("c", 30), pr("b", 20), pr("a", 55)};
        state->startManualRefresh();
        QTRY_COMPARE(m_client->calls, 2);
        // a changed from minute 10 to 55 but stays hidden because its snooze is timed; only b is
        // shown.
        QCOMPARE(names(state->refreshState().prs), QStringList{"b"});

        // One second short of two hours: a is still hidden.
        m_clock->advance(2 * 3600 - 1);
        QCOMPARE(names(state->refreshState().prs), QStringList{"b"});
        m_clock->advance(1);
        // The extra second wakes a with no new fetch. At 10:55 it is newer than b and comes first,
        // while c, snoozed for a week, stays alone in the file.
        QCOMPARE(m_client->calls, 2);
        QCOMPARE(names(state->refreshState().prs), (QStringList{"a", "b"}));
        QCOMPARE(snoozedNames(*state), QStringList{"c"});
        QCOMPARE(SnoozeStore(snoozeFile()).load()->keys(), QStringList{address("c")});
    }

    void aSnoozeWrittenByAnotherProgramReachesARunningState() {
        auto state = makeState(true);
        QVERIFY(state);
        QCOMPARE(names(state->refreshState().prs), (QStringList{"c", "b", "a"}));
        SnoozedEntries fromOutside;
        // Only the address is set; the title and update time are left empty for the state to fill.
        fromOutside.insert(address("c"), SnoozedEntry{address("c"), {}, {}, {}});
        // Written straight to the file, as another program would; save must return a value that
        // tests false here.
        QVERIFY(!SnoozeStore(snoozeFile()).save(fromOutside));
        // The live state notices the file change and hides c without a refresh.
        QTRY_COMPARE(names(state->refreshState().prs), (QStringList{"b", "a"}));
        // The list taught it what it compares with; the file learns it too.
        QCOMPARE(state->refreshState().snoozed.first().updatedAt,
                 QStringLiteral("2026-03-01T10:30:00Z"));
        // The state writes the title it learned from the list back to the file.
        QCOMPARE(SnoozeStore(snoozeFile()).load()->value(address("c")).title,
                 QStringLiteral("Title c"));

        // Clearing the file wakes c again.
        QVERIFY(!SnoozeStore(snoozeFile()).save({}));
        QTRY_COMPARE(names(state->refreshState().prs), (QStringList{"c", "b", "a"}));
    }
};

QTEST_GUILESS_MAIN(AppStateSnoozeTest)
#include "AppStateSnoozeTest.moc"
