/*
 * Tests how AppState treats each account during a refresh. It covers accounts cut at a cap,
 * accounts skipped or paused by their API budget, accounts whose learnt status is dropped when
 * edited, partial GraphQL answers that become warnings, and pages that fail an account while its
 * entries are kept. Each test serves its accounts from loopback HTTP servers and registers them
 * with addAccount. makeState then builds an AppState whose service factory picks GitHubService or
 * GitLabService by provider and looks up the root by account id. Time runs on a VirtualClock that
 * init recreates before each slot, and the refresh helper advances that clock whenever a client
 * starts sleeping.
 */
#include "CaptureLogSink.h"
#include "LoopbackHttpServer.h"
#include "RunToEnd.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "platform/HttpTransport.h"
#include "services/GitHubService.h"
#include "services/GitLabService.h"
#include "state/AppState.h"
#include "state/NoticeTexts.h"
#include "views/QueueTexts.h"
#include "views/settings/AccountRowText.h"

#include "../services/PagedReviewServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace quorril;
using namespace quorril::test;

namespace {

// A fixed locale, so expected texts such as "1,000" and the short time format do not depend on the
// machine's settings.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

/// Two pages of GitHub search, each answer announcing `remaining` of 5,000 requests left until
/// `reset`.
void serveTwoGitHubPages(LoopbackHttpServer &server, const int &remaining, const QDateTime &reset) {
    // `remaining` is captured by reference so a test can change the reported budget between
    // refreshes. A null cursor marks the first request, which answers node 1 with hasNextPage
    // true; any other cursor gets node 2 and hasNextPage false, so every full refresh costs
    // exactly two requests.
    server.setResponder([&remaining, reset](const RecordedRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const bool first = body.value("variables").toObject().value("cursor").isNull();
        const QJsonObject search{
            {"issueCount", 2},
            {"pageInfo", QJsonObject{{"hasNextPage", first}, {"endCursor", "c1"}}},
            {"nodes", QJsonArray{gitHubNode(first ? 1 : 2)}},
        };
        // Every answer reports a limit of 5000, the current `remaining`, and the reset as epoch
        // seconds, which AppState reads back as a RateBudget.
        return ScriptedResponse::json(
            200,
            QJsonDocument(QJsonObject{{"data", QJsonObject{{"search", search}}}})
                .toJson(QJsonDocument::Compact),
            {{"x-ratelimit-limit", "5000"},
             {"x-ratelimit-remaining", QByteArray::number(remaining)},
             {"x-ratelimit-reset", QByteArray::number(reset.toSecsSinceEpoch())},
             {"x-ratelimit-used", "4"}});
    });
}

} // namespace

// The fixture state is shared by all slots: one temporary directory for the preferences file, one
// transport for every client, and the accounts that AppState reads through a callback.
class AccountQueueTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Replaced in init, so each slot's state and services share a clock that starts fresh;
    // makeState must run after init.
    std::shared_ptr<VirtualClock> m_clock;
    std::shared_ptr<HttpTransport> m_transport = std::make_shared<NetworkTransport>();
    // Read lazily by the accounts callback in makeState, so edits made here are seen by
    // reloadAccounts.
    QList<ProviderAccount> m_accounts;
    /// By account: the address its client talks to.
    QMap<QUuid, QString> m_roots;

    // Each account gets a new UUID. Its root is stored by id so the service factory can find the
    // address later.
    ProviderAccount addAccount(GitProvider provider, const QString &name, const QString &root) {
        const ProviderAccount account{QUuid::createUuid(), provider, name, root, true};
        m_accounts.append(account);
        m_roots.insert(account.id, root);
        return account;
    }

    std::unique_ptr<AppState> makeState() {
        // The dependencies are a preferences file in the temporary directory, the shared clock,
        // the live account list, one token for every key, a factory that builds a client per
        // account, and a callback that always returns true.
        AppStateDependencies deps{
            std::make_shared<Preferences>(m_dir.filePath(QStringLiteral("q.conf"))),
            m_clock,
            [this] { return m_accounts; },
            sameTokenForEveryKey(QStringLiteral("secret-token")),
            [this](const ProviderAccount &account,
                   const QString &token) -> std::shared_ptr<GitServiceProtocol> {
                // An id that was not added through addAccount yields an empty root.
                const QString root = m_roots.value(account.id);
                if (account.provider == GitProvider::github)
                    return std::make_shared<GitHubService>(token, root, m_transport, m_clock);
                // GitLabService takes the root before the token, the reverse of GitHubService's
                // argument order.
                return std::make_shared<GitLabService>(root, token, m_transport, m_clock);
            },
            [] { return true; },
        };
        // Without the timer, refreshes happen only when a test asks for them or when AppState
        // schedules one itself, such as the wake at a rate-limit reset or the refresh after a
        // reload.
        return std::make_unique<AppState>(deps, nullptr, nullptr, /*startRefreshTimer=*/false);
    }

    /// Runs a refresh to its end, moving virtual time past the clients' back-offs (sleeps that
    /// began before it are not theirs).
    void refresh(AppState &state) {
        // Sleeps already pending, such as an earlier wake at a reset, are counted here so they do
        // not count as a client back-off.
        const int before = m_clock->pendingSleeps();
        QCoro::Task<void> task = state.refresh();
        while (!task.isReady()) {
            // Waits up to 20 seconds of real time until the task ends or a new sleep is pending;
            // if neither happens, the check below fails.
            const bool moved = QTest::qWaitFor(
                [&] { return task.isReady() || m_clock->pendingSleeps() > before; }, 20000);
            QVERIFY(moved);
            // Each pass releases pending sleeps of up to 60 virtual seconds, then waits again
            // until the task is ready.
            if (!task.isReady())
                m_clock->advance(60.0);
        }
    }

private Q_SLOTS:
    // Qt Test calls this before every slot, so accounts and roots from one test never reach the
    // next.
    void init() {
        m_clock = std::make_shared<VirtualClock>();
        m_accounts.clear();
        m_roots.clear();
    }

    // Work's server announces 1234 entries and Home's announces 3, so only Work goes past the cap.
    void anAccountCutAtItsCapIsMarkedAndNoticed() {
        LoopbackHttpServer big;
        LoopbackHttpServer small;
        servePagedReviews(big, GitProvider::github, {1234, 0, 0});
        servePagedReviews(small, GitProvider::gitlab, {3, 0, 0});
        const ProviderAccount work = addAccount(GitProvider::github, "Work", big.url());
        const ProviderAccount home = addAccount(GitProvider::gitlab, "Home", small.url());
        ScopedLogCapture log;
        auto state = makeState();
        refresh(*state);

        // 1003 is Work's capped 1,000 plus Home's 3.
        QCOMPARE(state->refreshState().prs.size(), 1003);
        QVERIFY(state->accountStatus(work.id).truncated);
        QVERIFY(!state->accountStatus(home.id).truncated);
        const QList<AccountNotice> notices = state->refreshState().accountNotices;
        // Only the cut account gets a notice; Home stays unmarked.
        QCOMPARE(notices.size(), 1);
        // With false the account name is left out; with true " for Work" is appended.
        QCOMPARE(accountNoticeText(notices.first(), false, kEnglish),
                 QStringLiteral("Showing the first 1,000 of 1,234 review requests"));
        QCOMPARE(accountNoticeText(notices.first(), true, kEnglish),
                 QStringLiteral("Showing the first 1,000 of 1,234 review requests for Work"));
    }

    // The first refresh reads both pages and leaves the server reporting 1 request left, with the
    // reset 900 seconds ahead.
    void aBudgetBelowARefreshSkipsTheAccountUntilItsReset() {
        const QDateTime reset = m_clock->now().addSecs(900);
        int remaining = 1;
        LoopbackHttpServer spent;
        serveTwoGitHubPages(spent, remaining, reset);
        LoopbackHttpServer other;
        servePagedReviews(other, GitProvider::gitlab, {2, 0, 0});
        const ProviderAccount work = addAccount(GitProvider::github, "Work", spent.url());
        addAccount(GitProvider::gitlab, "Home", other.url());
        ScopedLogCapture log;
        auto state = makeState();

        refresh(*state);
        QCOMPARE(spent.requests().size(), 2);
        const AccountStatus status = state->accountStatus(work.id);
        // RateBudget holds remaining, limit and reset, in that order, as read from the last
        // answer's headers.
        QCOMPARE(status.rateLimit, (RateBudget{1, 5000, reset}));
        const QString resetText =
            kEnglish.toString(reset.toLocalTime().time(), QLocale::ShortFormat);
        QCOMPARE(rateBudgetText(*status.rateLimit, kEnglish),
                 QStringLiteral("API requests left: 1 of 5,000 (resets %1)").arg(resetText));
        // The notice carries kind, account name, 0, no value, and the reset time.
        QCOMPARE(state->refreshState().accountNotices,
                 (QList<AccountNotice>{
                     {AccountNotice::Kind::rateLimited, "Work", 0, std::nullopt, reset}}));

        // Two pages do not fit in one request: the account is left alone, its entries stay.
        m_clock->advance(300);
        // At 300 seconds the reset has not come yet, and two pages need more than the 1 request
        // left, so Work gets no request.
        refresh(*state);
        QCOMPARE(spent.requests().size(), 2);
        // The other account is asked as usual: its user and its one page, twice.
        QCOMPARE(other.requests().size(), 4);
        const RefreshState &stale = state->refreshState();
        // 4 entries are Work's 2 kept from the first refresh plus Home's 2.
        QCOMPARE(stale.prs.size(), 4);
        // Work's kept entry is marked as not updated, but skipping the account is not recorded as
        // an error.
        QVERIFY(stale.notUpdatedSince.contains("https://github.com/org/repo/pull/1"));
        QVERIFY(stale.accountErrors.isEmpty());
        // Given the current time, the notice text shows only the time of day, because the reset
        // falls on the same day.
        QCOMPARE(accountNoticeText(stale.accountNotices.first(), false, kEnglish, m_clock->now()),
                 QStringLiteral("Rate limit reached for Work; next refresh at %1").arg(resetText));

        // At the reset the account is asked again without waiting for the next refresh.
        remaining = 4990;
        // 300 + 600 reaches the 900-second reset, so AppState's own wake starts a refresh. QTRY
        // waits for the two new requests.
        m_clock->advance(600);
        QTRY_COMPARE(spent.requests().size(), 4);
        QTRY_VERIFY(!state->hasActiveRefreshTask());
        // The successful read clears both the notice and the stale marks.
        QVERIFY(state->refreshState().accountNotices.isEmpty());
        QVERIFY(state->refreshState().notUpdatedSince.isEmpty());
        QCOMPARE(state->accountStatus(work.id).rateLimit->remaining, 4990);
    }

    // This is the boundary case for the previous test: 2 requests left equals the 2 pages needed,
    // so the account is still asked.
    void exactlyTheRequestsOfARefreshLeftStillAsksTheAccount() {
        const QDateTime reset = m_clock->now().addSecs(900);
        int remaining = 2;
        LoopbackHttpServer server;
        serveTwoGitHubPages(server, remaining, reset);
        const ProviderAccount work = addAccount(GitProvider::github, "Work", server.url());
        ScopedLogCapture log;
        auto state = makeState();
        refresh(*state);
        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(state->accountStatus(work.id).rateLimit, (RateBudget{2, 5000, reset}));
        // A budget that covers a refresh produces no rate-limited notice.
        QVERIFY(state->refreshState().accountNotices.isEmpty());

        // Two requests left, two pages to read: the refresh fits.
        m_clock->advance(300);
        refresh(*state);
        QCOMPARE(server.requests().size(), 4);
    }

    // One account is paused by its budget and the other is cut at the cap, so both kinds of learnt
    // status are present before the edit.
    void anEditedAccountForgetsItsPauseAndItsCut() {
        const QDateTime reset = m_clock->now().addSecs(900);
        int remaining = 1;
        LoopbackHttpServer spent;
        serveTwoGitHubPages(spent, remaining, reset);
        LoopbackHttpServer big;
        servePagedReviews(big, GitProvider::github, {1234, 0, 0});
        const ProviderAccount work = addAccount(GitProvider::github, "Work", spent.url());
        const ProviderAccount team = addAccount(GitProvider::github, "Team", big.url());
        ScopedLogCapture log;
        auto state = makeState();
        refresh(*state);
        QVERIFY(state->accountStatus(work.id).rateLimit);
        QVERIFY(state->accountStatus(team.id).truncated);
        // One notice is rateLimited for Work and the other is truncated for Team.
        QCOMPARE(state->refreshState().accountNotices.size(), 2);

        // Renamed: what was learnt under the old name no longer holds.
        m_accounts[0].name = QStringLiteral("Office");
        m_accounts[1].name = QStringLiteral("Everyone");
        remaining = 4990;
        m_clock->advance(60);
        // The checks right after show that reloadAccounts drops the budget and the cut flag at
        // once; the refresh it starts runs afterwards.
        state->reloadAccounts();
        QVERIFY(!state->accountStatus(work.id).rateLimit);
        QVERIFY(!state->accountStatus(team.id).truncated);
        // Its reload's refresh asks the account at once, before the old reset.
        QTRY_COMPARE(spent.requests().size(), 4);
        QTRY_VERIFY(!state->hasActiveRefreshTask());
        QCOMPARE(state->accountStatus(work.id).rateLimit->remaining, 4990);
        // Team is cut again by the new refresh, so its truncated notice returns, while Work now
        // has budget and gets no notice.
        QCOMPARE(state->refreshState().accountNotices.size(), 1);
        QCOMPARE(state->refreshState().accountNotices.first().kind, AccountNotice::Kind::truncated);
    }

    void aPartialAnswerCountsItsEntriesAndWarns() {
        // A repo-only token reading a team's name, and an entry withheld by single sign-on.
        LoopbackHttpServer server;
        // One answer holds both data and errors. Node 0's requestedReviewer is null with a scope
        // error, node 1 is null with a forbidden error, and no pageInfo is sent, so this single
        // answer is the whole refresh.
        server.setResponder([](const RecordedRequest &) {
            QJsonObject teamEntry = gitHubNode(1);
            teamEntry["reviewRequests"] = QJsonObject{
                {"nodes", QJsonArray{QJsonObject{{"requestedReviewer", QJsonValue::Null}}}}};
            const QJsonObject search{
                {"issueCount", 3},
                {"nodes", QJsonArray{teamEntry, QJsonValue::Null, gitHubNode(3)}}};
            const QJsonArray errors{
                QJsonObject{{"type", "INSUFFICIENT_SCOPES"},
                            {"path", QJsonArray{"search", "nodes", 0, "reviewRequests", "nodes", 0,
                                                "requestedReviewer"}},
                            {"message", "Your token has not been granted the required scopes"}},
                QJsonObject{{"type", "FORBIDDEN"},
                            {"path", QJsonArray{"search", "nodes", 1}},
                            {"message", "Resource protected by organization SAML enforcement."}},
            };
            return ScriptedResponse::json(
                200,
                QJsonDocument(
                    QJsonObject{{"errors", errors},
                                {"data", QJsonObject{{"viewer", QJsonObject{{"login", "me"}}},
                                                     {"search", search}}}})
                    .toJson(QJsonDocument::Compact),
                {{"X-GitHub-SSO", "required; url=https://github.com/orgs/acme/sso?a=1"}});
        });
        const ProviderAccount work = addAccount(GitProvider::github, "Work", server.url());
        ScopedLogCapture log;
        auto state = makeState();
        refresh(*state);

        // Nodes 0 and 2 become entries; the null node 1 is dropped.
        QCOMPARE(state->refreshState().prs.size(), 2);
        // Partial errors leave the account successful rather than failed.
        QVERIFY(!state->hasAccountErrors());
        const AccountStatus status = state->accountStatus(work.id);
        QCOMPARE(status.kind, AccountStatus::Kind::success);
        QStringList texts;
        for (const AccountNotice &notice : state->refreshState().accountNotices)
            texts << accountNoticeText(notice, false, kEnglish);
        // The organisation named in the second warning matches the one in the X-GitHub-SSO
        // header's address.
        const QStringList expected{
            "Team names need the read:org scope",
            "Some pull requests of acme are hidden: authorise the token for its single sign-on"};
        QCOMPARE(texts, expected);
        // The status line starts with "Last: just now" and joins each warning with " · ".
        QCOMPARE(accountStatusLine(true, status, m_clock->now(), kEnglish).text,
                 "Last: just now · " + expected.join(" · "));
    }

    // Numeric reset strings are offsets in seconds from the clock's start. "year3000" and "millis"
    // build resets that must fall back to a one-hour pause.
    void aRateLimitAnswerPausesTheAccountAndKeepsItsEntries_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reset"); // seconds since 1970 as sent, "{in 1h}" style below
        QTest::addColumn<qint64>("pauseSeconds");
        // The virtual clock's now, as the server would write it, shifted.
        QTest::newRow("200 with none remaining, reset in an hour") << 200 << "3600" << 3600LL;
        QTest::newRow("403 with none remaining, reset in 20 minutes") << 403 << "1200" << 1200LL;
        QTest::newRow("429 with none remaining, reset in 2 hours") << 429 << "7200" << 7200LL;
        QTest::newRow("a reset in the year 3000 is taken as an hour")
            << 200 << "year3000" << 3600LL;
        QTest::newRow("a reset in milliseconds is taken as an hour") << 403 << "millis" << 3600LL;
    }
    void aRateLimitAnswerPausesTheAccountAndKeepsItsEntries() {
        QFETCH(int, status);
        QFETCH(QString, reset);
        QFETCH(qint64, pauseSeconds);
        const QDateTime start = m_clock->now();
        const qint64 nowSeconds = start.toSecsSinceEpoch();
        QByteArray resetHeader;
        // "year3000" sends the epoch seconds of that date. "millis" sends start + 600 in
        // milliseconds, a number 1000 times the seconds value.
        if (reset == "year3000")
            resetHeader = QByteArray::number(
                QDateTime(QDate(3000, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        else if (reset == "millis")
            resetHeader = QByteArray::number((nowSeconds + 600) * 1000);
        else
            resetHeader = QByteArray::number(nowSeconds + reset.toLongLong());
        // Switches the responder from a normal answer to an exhausted budget once the first
        // refresh is done.
        bool limited = false;
        LoopbackHttpServer server;
        server.setResponder([&](const RecordedRequest &) {
            const QJsonObject search{{"issueCount", 1}, {"nodes", QJsonArray{gitHubNode(1)}}};
            const QByteArray body =
                QJsonDocument(QJsonObject{{"data", QJsonObject{{"search", search}}}})
                    .toJson(QJsonDocument::Compact);
            // Before the switch the budget shows 4000 left, so the first refresh reads normally
            // and stores one entry.
            if (!limited)
                return ScriptedResponse::json(200, body,
                                              {{"x-ratelimit-limit", "5000"},
                                               {"x-ratelimit-remaining", "4000"},
                                               {"x-ratelimit-reset", resetHeader}});
            // A 200 answer still carries the body; 403 and 429 answers send an empty object.
            return ScriptedResponse::json(status, status == 200 ? body : QByteArray("{}"),
                                          {{"x-ratelimit-limit", "5000"},
                                           {"x-ratelimit-remaining", "0"},
                                           {"x-ratelimit-reset", resetHeader}});
        });
        const ProviderAccount work = addAccount(GitProvider::github, "Work", server.url());
        ScopedLogCapture log;
        auto state = makeState();
        refresh(*state);
        QCOMPARE(state->refreshState().prs.size(), 1);

        limited = true;
        m_clock->advance(60);
        const QDateTime asked = m_clock->now();
        // Started directly rather than through the helper, which would advance virtual time past
        // the wake sleep that is checked below.
        QCoro::Task<void> task = state->refresh();
        QTRY_VERIFY(task.isReady());
        // Asked once: no retries for a reset this far off; the one wait is the wake at the reset.
        QCOMPARE(server.requests().size(), 2);
        // The only sleep requested is the wake at the reset; no retry back-off is requested.
        QCOMPARE(m_clock->requestedSleeps().size(), 1);
        const RefreshState &paused = state->refreshState();
        QCOMPARE(paused.prs.size(), 1);
        QVERIFY(paused.accountErrors.isEmpty());
        QVERIFY(!state->hasAccountErrors());
        // For numeric rows the reset is start + offset and asked is start + 60, so until is the
        // reset itself: for example 3600 - 60 = 3540 seconds after asked. For the other rows
        // toLongLong gives 0, so until is asked + 3600.
        const QDateTime until = asked.addSecs(pauseSeconds - (reset.toLongLong() ? 60 : 0));
        // The wake sleep lasts exactly the seconds from asked to until.
        QCOMPARE(m_clock->requestedSleeps().first(), double(asked.secsTo(until)));
        QCOMPARE(paused.accountNotices, (QList<AccountNotice>{{AccountNotice::Kind::rateLimited,
                                                               "Work", 0, std::nullopt, until}}));
        const QString text = rateLimitText("Work", until, asked, kEnglish);
        QVERIFY(text.startsWith("Rate limit reached for Work; next refresh at "));
        const AccountStatus accountStatus = state->accountStatus(work.id);
        QCOMPARE(accountStatus.rateLimit->remaining, 0);
        QVERIFY(accountStatus.rateLimitNotice.startsWith(
            "Rate limit reached for Work; next refresh at "));
        // The status line ends with the account's rate-limit notice.
        QVERIFY(accountStatusLine(true, accountStatus, asked)
                    .text.endsWith(accountStatus.rateLimitNotice));

        // Automatic refreshes leave it alone until the reset.
        m_clock->advance(30);
        refresh(*state);
        QCOMPARE(server.requests().size(), 2);
        // Refresh Now asks once anyway.
        state->startManualRefresh();
        QTRY_COMPARE(server.requests().size(), 3);
        QTRY_VERIFY(!state->hasActiveRefreshTask());
        // The 200 row answers with its one entry again, and the 403 and 429 rows keep the earlier
        // one, so the count stays 1 in every row.
        QCOMPARE(state->refreshState().prs.size(), 1);
    }

    // A reset on the same day shows only the time; a reset on a later day puts the weekday, day
    // and month before the time.
    void theRateLimitTextNamesTheDayWhenNotToday() {
        const QDateTime now(QDate(2026, 3, 3), QTime(10, 0));
        const auto time = [](int hour, int minute) {
            return kEnglish.toString(QTime(hour, minute), QLocale::ShortFormat);
        };
        QCOMPARE(rateLimitText("Work", QDateTime(QDate(2026, 3, 3), QTime(14, 5)), now, kEnglish),
                 "Rate limit reached for Work; next refresh at " + time(14, 5));
        QCOMPARE(rateLimitText("Work", QDateTime(QDate(2026, 3, 4), QTime(9, 0)), now, kEnglish),
                 "Rate limit reached for Work; next refresh at Wed 4 Mar " + time(9, 0));
    }

    // The ending values mean: 0 for an HTML body, 1 for JSON cut in half, 2 for a connection
    // closed during the body.
    void aBadPageFailsTheAccountAndKeepsItsEntries_data() {
        QTest::addColumn<int>("ending");
        QTest::newRow("a page that is not JSON") << 0;
        QTest::newRow("a page whose JSON is cut short") << 1;
        QTest::newRow("a connection that closes in the middle of a page") << 2;
    }
    void aBadPageFailsTheAccountAndKeepsItsEntries() {
        QFETCH(int, ending);
        LoopbackHttpServer server;
        bool broken = false;
        server.setResponder([&](const RecordedRequest &request) {
            // The request target is resolved against the server address so its path and page query
            // can be read.
            const QUrl url = QUrl(server.url()).resolved(QUrl::fromEncoded(request.target));
            // The account's /user request always succeeds, so only the review pages can fail.
            if (url.path().endsWith(QStringLiteral("/user")))
                return ScriptedResponse::json(200, R"({"id":42,"username":"me"})");
            // Page 1 returns 100 elements and points to page 2 out of 120 in total. Page 2 returns
            // the last 20 with an empty X-Next-Page, which ends the paging.
            const int page = QUrlQuery(url).queryItemValue("page").toInt();
            if (page == 1) {
                return ScriptedResponse::json(
                    200, QJsonDocument(gitLabElements(0, 100)).toJson(QJsonDocument::Compact),
                    {{"X-Next-Page", "2"}, {"X-Total", "120"}});
            }
            const QByteArray good =
                QJsonDocument(gitLabElements(100, 20)).toJson(QJsonDocument::Compact);
            // Page 1 stays good even when broken, so the failure comes only after part of the
            // refresh has already been read.
            if (!broken)
                return ScriptedResponse::json(200, good, {{"X-Next-Page", ""}});
            if (ending == 0)
                return ScriptedResponse::json(200, "<html><body>Bad gateway</body></html>");
            if (ending == 1)
                return ScriptedResponse::json(200, good.left(good.size() / 2));
            // Sends the full body but closes the connection partway through it.
            ScriptedResponse cut = ScriptedResponse::json(200, good);
            cut.ending = ScriptedResponse::Ending::closeMidBody;
            return cut;
        });
        const ProviderAccount work =
            addAccount(GitProvider::gitlab, "Work", server.url(QStringLiteral("/api/v4")));
        ScopedLogCapture log;
        auto state = makeState();
        refresh(*state);
        QCOMPARE(state->refreshState().prs.size(), 120);
        const QList<PullRequest> before = state->refreshState().prs;

        broken = true;
        m_clock->advance(300);
        refresh(*state);
        const RefreshState &after = state->refreshState();
        QCOMPARE(state->accountStatus(work.id).kind, AccountStatus::Kind::error);
        // The list equals the earlier one, so the new page 1 read in the failed refresh does not
        // replace the kept entries.
        QCOMPARE(after.prs, before);
        // Every kept entry of the failed account is marked as not updated, which gives 120.
        QCOMPARE(after.notUpdatedSince.size(), 120);
        // The failed account is listed by its label from accountLabel.
        QCOMPARE(after.failedAccounts, QStringList{accountLabel(work)});
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, which the loopback servers and the
// waits in QTest::qWaitFor use for event processing.
QTEST_GUILESS_MAIN(AccountQueueTest)
#include "AccountQueueTest.moc"
