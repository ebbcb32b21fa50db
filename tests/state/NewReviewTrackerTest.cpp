/*
 * Tests NewReviewTracker on a real AppState. The tracker is expected to emit newReviewRequests
 * with the pull requests that appear for the first time and to remember the seen ids per account
 * in a SeenReviewsStore file. Each account's client is an AnswerClient pointing at that account's
 * entry in m_answers, so a test changes what the next refresh fetches by assigning to m_answers; a
 * stored GitServiceError makes the fetch throw instead. refresh() starts a manual refresh and
 * waits for it to end. A new tracker over the same file stands for a restart, and the cases cover
 * filters, snoozing, failing accounts, restarts, notifications turned off, unreadable files, demo
 * mode, requests seen by two accounts and re-enabled accounts.
 */
#include "state/NewReviewTracker.h"
#include "CaptureLogSink.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "services/GitServiceError.h"
#include "state/AppState.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

using namespace quorril;
using namespace quorril::test;

namespace {

using Answer = std::variant<QList<PullRequest>, GitServiceError>;

/// Answers at once with whatever the test last set for its account.
class AnswerClient : public GitServiceProtocol {
public:
    // Holds the address of the account's answer, not a copy, so each fetch returns whatever the
    // test assigned last.
    explicit AnswerClient(const Answer *answer)
        : m_answer(answer) {}

    // The arguments are ignored; an error is thrown from inside the coroutine, so the refresh sees
    // the fetch fail.
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList, CancellationPtr) override {
        if (const auto *error = std::get_if<GitServiceError>(m_answer))
            throw *error;
        co_return std::get<QList<PullRequest>>(*m_answer);
    }

private:
    const Answer *m_answer;
};

/// Pull requests named by number; a higher number is more recently updated.
QList<PullRequest> prs(const QList<int> &numbers) {
    // PR_n is updated at 10:n, so PR_6 (10:06) is newer than PR_3 (10:03); all are created at
    // 10:00 by the user "me".
    QList<PullRequest> out;
    for (int n : numbers) {
        out << PullRequest(PullRequest::Fields{
            QStringLiteral("PR_%1").arg(n),
            n,
            QStringLiteral("Change %1").arg(n),
            QStringLiteral("https://example.org/o/r/pull/%1").arg(n),
            QStringLiteral("open"),
            false,
            User{QStringLiteral("me")},
            QStringLiteral("2026-03-01T10:00:00Z"),
            QStringLiteral("2026-03-01T10:%1:00Z").arg(n, 2, 10, QLatin1Char('0')),
            {}});
    }
    return out;
}

QList<qint64> numbers(const QList<PullRequest> &list) {
    QList<qint64> out;
    for (const PullRequest &p : list)
        out << p.number();
    return out;
}

} // namespace

/// The tracker on a real AppState in accounts mode, with its file in a temporary folder.
class NewReviewTrackerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared by the state and the tracker, so a preference set in a test reaches both.
    std::shared_ptr<Preferences> m_prefs;
    // Read by the accounts callback on every reload, so a test edits this list and then calls
    // reloadAccounts().
    QList<ProviderAccount> m_accounts;
    QMap<QUuid, Answer> m_answers;
    std::unique_ptr<AppState> m_state;

    QString storePath() const { return m_dir->filePath(QStringLiteral("seen.json")); }

    // The account starts enabled with an empty answer, so a refresh before the test sets one
    // fetches nothing; it only counts after reloadAccounts().
    QUuid addAccount(const QString &name) {
        const ProviderAccount account{QUuid::createUuid(), GitProvider::gitea, name,
                                      QStringLiteral("https://gitea.example.org/api/v1"), true};
        m_accounts << account;
        m_answers.insert(account.id, QList<PullRequest>{});
        return account.id;
    }

    // The snooze file sits in the temporary folder too, so a rebuilt state reads what the earlier
    // one wrote.
    void makeState() {
        AppStateDependencies deps{m_prefs,
                                  std::make_shared<VirtualClock>(),
                                  [this] { return m_accounts; },
                                  test::sameTokenForEveryKey(QStringLiteral("token")),
                                  [this](const ProviderAccount &account, const QString &) {
                                      // operator[] inserts an empty answer for an account the test
                                      // never set.
                                      return std::make_shared<AnswerClient>(&m_answers[account.id]);
                                  },
                                  [] { return true; },
                                  m_dir->filePath(QStringLiteral("snoozed.json"))};
        m_state = std::make_unique<AppState>(std::move(deps), nullptr, nullptr, false);
    }

    std::unique_ptr<NewReviewTracker> makeTracker() {
        // The store is a new object over the same file, so a tracker built after another was reset
        // reads what that one saved, as after a restart.
        return std::make_unique<NewReviewTracker>(*m_state, m_prefs, SeenReviewsStore(storePath()));
    }

    /// One refresh; the answers come at once, so it ends before this returns.
    void refresh() {
        m_state->startManualRefresh();
        // Also turns the event loop, so the tracker's handling of the finished refresh runs before
        // this returns.
        QTRY_VERIFY(!m_state->refreshState().isRefreshing);
    }

private Q_SLOTS:
    // The accounts and answers are emptied before the state is rebuilt, so no client of the new
    // state points at an old entry.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_prefs = std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("q.conf")));
        m_accounts.clear();
        m_answers.clear();
        makeState();
    }
    // Destroys the state before init replaces the folder and clears the answers its clients point
    // at.
    void cleanup() { m_state.reset(); }

    // The first refresh, with only 1, is the baseline and announces nothing. After bots are
    // hidden, o/hidden is excluded and team requests are hidden, 3 (bot author), 4 (hidden
    // repository) and 5 (not requested directly) are filtered out, so only 2 is announced. They
    // still count as seen, so showing them later announces nothing.
    void whatTheListLeavesOutIsNotAnnounced() {
        const QUuid work = addAccount(QStringLiteral("Work"));
        m_state->reloadAccounts();
        m_answers[work] = prs({1});
        auto tracker = makeTracker();
        QSignalSpy announced(tracker.get(), &NewReviewTracker::newReviewRequests);
        refresh();
        m_prefs->setHideBots(true);
        m_prefs->setExcludedRepositories(QStringLiteral("o/hidden"));
        m_prefs->setTeamRequests(TeamRequests::hide);

        QList<PullRequest> next = prs({1, 2});
        // Copies every listed field of base and then applies change; requestedDirectly is not in
        // the list, so it takes its default unless change sets it.
        const auto with = [](const PullRequest &base, auto change) {
            PullRequest::Fields fields{
                base.id(),      base.number(), base.title(),     base.htmlURL(),   base.state(),
                base.isDraft(), base.user(),   base.createdAt(), base.updatedAt(), base.labels()};
            change(fields);
            return PullRequest(fields);
        };
        const QList<PullRequest> three = prs({3, 4, 5});
        next << with(three[0], [](auto &f) { f.user = User{QStringLiteral("ci[bot]")}; })
             << with(three[1], [](auto &f) { f.htmlURL = "https://example.org/o/hidden/pull/4"; })
             << with(three[2], [](auto &f) { f.requestedDirectly = false; });
        m_answers[work] = next;
        refresh();
        QCOMPARE(announced.size(), 1);
        QCOMPARE(numbers(announced.at(0).at(0).value<QList<PullRequest>>()), QList<qint64>{2});

        // Shown again later they are not new: they were seen when they came.
        m_prefs->setHideBots(false);
        m_prefs->setExcludedRepositories(QString());
        m_prefs->setTeamRequests(TeamRequests::show);
        refresh();
        QCOMPARE(announced.size(), 1);
        QCOMPARE(m_state->refreshState().prs.size(), 5);
    }

    // 2 is snoozed by address before any refresh listed it. The refresh with 1, 2 and 3 announces
    // only 3 and lists 3, 1 newest first. Once PR_2 is updated on a later day it comes back at the
    // top, yet it is not announced, having been counted as seen while snoozed.
    void snoozedEntriesAreNotAnnouncedNorWhenTheyWake() {
        const QUuid work = addAccount(QStringLiteral("Work"));
        m_state->reloadAccounts();
        m_answers[work] = prs({1});
        auto tracker = makeTracker();
        QSignalSpy announced(tracker.get(), &NewReviewTracker::newReviewRequests);
        refresh();
        // Snoozed by its address before any refresh listed it, as the command line does.
        m_state->snooze(QStringLiteral("https://example.org/o/r/pull/2"), std::nullopt);
        m_answers[work] = prs({1, 2, 3});
        refresh();
        QCOMPARE(announced.size(), 1);
        QCOMPARE(numbers(announced.at(0).at(0).value<QList<PullRequest>>()), QList<qint64>{3});
        QCOMPARE(numbers(m_state->refreshState().prs), (QList<qint64>{3, 1}));

        // It changes and wakes: back in the list, but not new.
        QList<PullRequest> changed = prs({1, 3});
        changed << PullRequest(PullRequest::Fields{"PR_2",
                                                   2,
                                                   "Change 2",
                                                   "https://example.org/o/r/pull/2",
                                                   "open",
                                                   false,
                                                   User{"me"},
                                                   "2026-03-01T10:00:00Z",
                                                   "2026-03-02T08:00:00Z",
                                                   {}});
        m_answers[work] = changed;
        refresh();
        QCOMPARE(numbers(m_state->refreshState().prs), (QList<qint64>{2, 3, 1}));
        QCOMPARE(announced.size(), 1);
    }

    // The first refresh is a baseline for both accounts and writes the file. Next, forge fails
    // with HTTP 500 while work announces 2. After the restart, forge is compared with the 5 it
    // last fetched, so 6 and 3 are announced together, newest first. A second restart finds
    // nothing new, which shows the restart refresh was saved.
    void announcesOnlyWhatIsNewAcrossRefreshesAndRestarts() {
        const QUuid work = addAccount(QStringLiteral("Work"));
        const QUuid forge = addAccount(QStringLiteral("Forge"));
        m_state->reloadAccounts();
        m_answers[work] = prs({1});
        m_answers[forge] = prs({5});
        auto tracker = makeTracker();
        QSignalSpy announced(tracker.get(), &NewReviewTracker::newReviewRequests);
        refresh();
        QCOMPARE(announced.size(), 0);
        QVERIFY(QFile::exists(storePath()));

        m_answers[work] = prs({1, 2});
        m_answers[forge] = GitServiceError::httpError(500);
        refresh();
        QCOMPARE(announced.size(), 1);
        QCOMPARE(numbers(announced.at(0).at(0).value<QList<PullRequest>>()), QList<qint64>{2});

        // A restart: what arrived meanwhile is announced once, newest first; the account that
        // failed before it still compares with what it last fetched.
        tracker.reset();
        m_answers[work] = prs({1, 2, 3});
        m_answers[forge] = prs({5, 6});
        tracker = makeTracker();
        QSignalSpy afterRestart(tracker.get(), &NewReviewTracker::newReviewRequests);
        refresh();
        QCOMPARE(afterRestart.size(), 1);
        QCOMPARE(numbers(afterRestart.at(0).at(0).value<QList<PullRequest>>()),
                 (QList<qint64>{6, 3}));

        tracker.reset();
        tracker = makeTracker();
        QSignalSpy secondRestart(tracker.get(), &NewReviewTracker::newReviewRequests);
        refresh();
        QCOMPARE(secondRestart.size(), 0);
    }

    // With notifications off nothing is announced, but the seen ids still grow to PR_1 and PR_2.
    // Turning them back on does not announce what was seen while off; only 3, which arrives
    // afterwards, is announced.
    void turnedOffStaysQuietButKeepsRemembering() {
        const QUuid work = addAccount(QStringLiteral("Work"));
        m_state->reloadAccounts();
        m_prefs->setNotifyNewReviews(false);
        auto tracker = makeTracker();
        QSignalSpy announced(tracker.get(), &NewReviewTracker::newReviewRequests);
        m_answers[work] = prs({1});
        refresh();
        m_answers[work] = prs({1, 2});
        refresh();
        QCOMPARE(announced.size(), 0);
        QCOMPARE(tracker->seen().value(work).ids, (QSet<QString>{"PR_1", "PR_2"}));

        m_prefs->setNotifyNewReviews(true);
        refresh();
        QCOMPARE(announced.size(), 0);
        m_answers[work] = prs({1, 2, 3});
        refresh();
        QCOMPARE(announced.size(), 1);
        QCOMPARE(numbers(announced.at(0).at(0).value<QList<PullRequest>>()), QList<qint64>{3});
    }

    // Invalid JSON is logged once when the tracker is built. The first refresh is then a baseline
    // that announces nothing and rewrites the file with PR_1 and PR_2, and no second error is
    // logged.
    void unreadableFileIsABaselineThenRewritten() {
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not json");
        file.close();
        const QUuid work = addAccount(QStringLiteral("Work"));
        m_state->reloadAccounts();
        m_answers[work] = prs({1, 2});
        ScopedLogCapture log;
        auto tracker = makeTracker();
        QSignalSpy announced(tracker.get(), &NewReviewTracker::newReviewRequests);
        QCOMPARE(log->texts("error", LogLevel::Error).size(), 1);
        refresh();
        QCOMPARE(announced.size(), 0);
        QCOMPARE(SeenReviewsStore(storePath()).load().value_or(SeenResults{}).value(work).ids,
                 (QSet<QString>{"PR_1", "PR_2"}));
        QCOMPARE(log->texts("error", LogLevel::Error).size(), 1);
    }

    // Even though the only fetch fails with 502, the broken file is replaced: afterwards load()
    // returns an empty record instead of no value.
    void unreadableFileIsRewrittenEvenWhenNothingWasFetched() {
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{");
        file.close();
        const QUuid work = addAccount(QStringLiteral("Work"));
        m_state->reloadAccounts();
        m_answers[work] = GitServiceError::httpError(502);
        ScopedLogCapture log;
        auto tracker = makeTracker();
        refresh();
        QCOMPARE(SeenReviewsStore(storePath()).load(), std::optional(SeenResults{}));
    }

    // Turning demo mode on empties both the memory and the file. Turning it off starts a refresh
    // by itself, and the test waits for the account to reappear in seen(). That refresh is a
    // baseline, so 2 is not announced and only 3 is, after the next refresh.
    void demoModeForgetsSoLeavingItIsABaseline() {
        const QUuid work = addAccount(QStringLiteral("Work"));
        m_state->reloadAccounts();
        m_answers[work] = prs({1});
        auto tracker = makeTracker();
        QSignalSpy announced(tracker.get(), &NewReviewTracker::newReviewRequests);
        refresh();

        m_state->setDemoMode(true);
        QVERIFY(tracker->seen().isEmpty());
        QCOMPARE(SeenReviewsStore(storePath()).load(), std::optional(SeenResults{}));

        // Arrived while demo mode was on: not new when it is turned off.
        m_answers[work] = prs({1, 2});
        m_state->setDemoMode(false);
        QTRY_VERIFY(tracker->seen().contains(work));
        QCOMPARE(announced.size(), 0);
        m_answers[work] = prs({1, 2, 3});
        refresh();
        QCOMPARE(announced.size(), 1);
    }

    // The store holds one id for work, and the preference is set before the state is rebuilt, so
    // the state starts in demo mode; building the tracker must then clear both the memory and the
    // file.
    void startingInDemoModeForgetsWhatWasSeen() {
        const QUuid work = addAccount(QStringLiteral("Work"));
        SeenReviewsStore(storePath()).save({{work, SeenResult{{}, {"PR_1"}, false, {}}}});
        m_prefs->setDemoMode(true);
        makeState();
        auto tracker = makeTracker();
        QVERIFY(tracker->seen().isEmpty());
        QCOMPARE(SeenReviewsStore(storePath()).load(), std::optional(SeenResults{}));
    }

    // 7 arrives in both accounts at once and is announced a single time; the state's list also
    // holds it once, giving 1, 5 and 7.
    void aRequestReachingTwoAccountsIsAnnouncedOnce() {
        const QUuid work = addAccount(QStringLiteral("Work"));
        const QUuid home = addAccount(QStringLiteral("Home"));
        m_state->reloadAccounts();
        m_answers[work] = prs({1});
        m_answers[home] = prs({5});
        auto tracker = makeTracker();
        QSignalSpy announced(tracker.get(), &NewReviewTracker::newReviewRequests);
        refresh();
        m_answers[work] = prs({1, 7});
        m_answers[home] = prs({5, 7});
        refresh();
        QCOMPARE(announced.size(), 1);
        QCOMPARE(numbers(announced.at(0).at(0).value<QList<PullRequest>>()), QList<qint64>{7});
        QCOMPARE(m_state->refreshState().prs.size(), 3);
    }

    void enablingAnAccountAgainIsABaseline_data() {
        QTest::addColumn<bool>("withAnother");
        QTest::newRow("the only account") << false;
        QTest::newRow("one of two accounts") << true;
    }
    // m_accounts[0] is work. Disabling it removes its record from memory and from the file.
    // Re-enabling it starts a refresh that is a baseline, so 2 and 3, which arrived meanwhile, are
    // not announced, and only 4 is, after the next refresh. The second row checks the same when
    // another account keeps its record.
    void enablingAnAccountAgainIsABaseline() {
        QFETCH(bool, withAnother);
        const QUuid work = addAccount(QStringLiteral("Work"));
        if (withAnother)
            addAccount(QStringLiteral("Home"));
        m_state->reloadAccounts();
        m_answers[work] = prs({1});
        auto tracker = makeTracker();
        QSignalSpy announced(tracker.get(), &NewReviewTracker::newReviewRequests);
        refresh();
        QVERIFY(tracker->seen().contains(work));

        m_accounts[0].isEnabled = false;
        m_state->reloadAccounts();
        QTRY_VERIFY(!m_state->refreshState().isRefreshing);
        QVERIFY(!tracker->seen().contains(work));
        QCOMPARE(SeenReviewsStore(storePath()).load().value_or(SeenResults{}).contains(work),
                 false);

        // Arrived while the account was off: not new when it is back.
        m_answers[work] = prs({1, 2, 3});
        m_accounts[0].isEnabled = true;
        m_state->reloadAccounts();
        QTRY_VERIFY(tracker->seen().contains(work));
        QTRY_VERIFY(!m_state->refreshState().isRefreshing);
        QCOMPARE(announced.size(), 0);

        m_answers[work] = prs({1, 2, 3, 4});
        refresh();
        QCOMPARE(announced.size(), 1);
        QCOMPARE(numbers(announced.at(0).at(0).value<QList<PullRequest>>()), QList<qint64>{4});
    }
};

QTEST_GUILESS_MAIN(NewReviewTrackerTest)
#include "NewReviewTrackerTest.moc"
