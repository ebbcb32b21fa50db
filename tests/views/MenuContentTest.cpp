/*
 * Tests the tray menu and tray icon at several levels. Most tests call buildMenuContent to fill a
 * QMenu from MenuContentInputs and MenuContentActions, then flatten it with describe into one
 * string per row and compare against expected lists. The TrayController tests run a whole AppState
 * instead, fed by ScriptedClient, whose answers wait on a VirtualClock so the test decides when
 * each refresh finishes. Other tests check renderTrayIcon and SymbolImageCache draw counts,
 * TrayIconView spinning, and the clipboardRoute choice. Every callback in actions() records into
 * member fields that init clears before each test function.
 */
#include "views/menubar/MenuContent.h"
#include "ShownText.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "platform/DBusMenuExporter.h"
#include "services/DemoGitHubService.h"
#include "services/GitServiceError.h"
#include "state/AppState.h"
#include "views/WindowRouter.h"
#include "views/listwindow/ListWindowTitle.h"
#include "views/menubar/TrayClipboard.h"
#include "views/menubar/TrayController.h"
#include "views/menubar/TrayIconImage.h"
#include "views/menubar/TrayIconView.h"
#include "views/menubar/TrayMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorril;
using namespace quorril::test;

namespace {

// Builds an open entry numbered 7 with the single label "bug". A null url (the default) derives
// the address from repo, ending in /pull/7, while an explicitly empty string such as
// QStringLiteral("") is non-null and is kept, so tests use it to get an entry with no address. Two
// pr entries in the same repository therefore share one address.
PullRequest pr(const QString &id, const QString &repo, const QString &title, bool draft = false,
               const QString &url = {}) {
    return PullRequest(PullRequest::Fields{
        id,
        7,
        title,
        url.isNull() ? QStringLiteral("https://github.com/%1/pull/7").arg(repo) : url,
        "open",
        draft,
        User{"octo"},
        "2025-01-05T20:04:00Z",
        "2025-01-06T09:30:00Z",
        {"bug"}});
}

/// An entry asked of me only through a team, or by a bot.
PullRequest teamOnly(const QString &id, const QString &repo, const QString &title) {
    // The pull number in the address is the id, so each team-only entry gets its own address, and
    // no labels are set.
    PullRequest::Fields fields{id,
                               7,
                               title,
                               QStringLiteral("https://github.com/%1/pull/%2").arg(repo, id),
                               "open",
                               false,
                               User{"octo"},
                               "2025-01-05T20:04:00Z",
                               "2025-01-06T09:30:00Z",
                               {}};
    // Clearing requestedDirectly and naming a team is what makes this a team-only request for the
    // team-request filter tests.
    fields.requestedDirectly = false;
    fields.requestedTeams = {"Core"};
    return PullRequest(fields);
}
// The author login carries a [bot] suffix, and the hideBots row expects this entry to leave the
// list and the count.
PullRequest byBot(const QString &id, const QString &repo, const QString &title) {
    return PullRequest(
        PullRequest::Fields{id,
                            7,
                            title,
                            QStringLiteral("https://github.com/%1/pull/%2").arg(repo, id),
                            "open",
                            false,
                            User{"renovate[bot]"},
                            "2025-01-05T20:04:00Z",
                            "2025-01-06T09:30:00Z",
                            {}});
}

/// One line per item: "[d] text" disabled, "[e] text" enabled, "> title" submenu, "---".
QStringList describe(const QMenu &menu) {
    // The submenu test comes before the enabled test, so a submenu row never carries [e] or [d].
    // Text is the raw action text, so an ampersand in a title appears doubled, as in the expected
    // "Fix login && logout".
    QStringList out;
    for (const QAction *a : menu.actions()) {
        if (a->isSeparator())
            out << QStringLiteral("---");
        else if (a->menu())
            out << QStringLiteral("> ") + a->text();
        else
            out << (a->isEnabled() ? QStringLiteral("[e] ") : QStringLiteral("[d] ")) + a->text();
    }
    return out;
}

// Matches the exact action text, including doubled ampersands, and looks only at the menu's direct
// actions, not inside submenus.
QAction *find(const QMenu &menu, const QString &text) {
    for (QAction *a : menu.actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The tail that each menuFollowsTheState row ends with: the command block between two separators,
// then Quit.
const QStringList kCommands{"---", "[e] Refresh Now", "[e] Settings...", "---", "[e] Quit"};

// The flat prs list is every group's entries in group order, while groupedPRs keeps the grouping.
// In the tests, a group with an empty name gives rows titled "repository · title", and named
// groups give header rows.
RefreshState listed(const GroupedPullRequests &groups) {
    RefreshState s;
    for (const auto &g : groups)
        s.prs += g.pullRequests;
    s.groupedPRs = groups;
    return s;
}

// Records each window request as a string. The settings tab is stored as its integer value, so
// "settings:0" means tab value 0.
class RecordingRouter : public WindowRouter {
public:
    QStringList opened;
    void openOnboarding() override { opened << QStringLiteral("onboarding"); }
    void openSettings(SettingsTab tab) override {
        opened << QStringLiteral("settings:%1").arg(static_cast<int>(tab));
    }
};

/// Answers after one virtual second with the next scripted outcome.
class ScriptedClient : public GitServiceProtocol {
public:
    // Each fetch takes the next scripted outcome from the front of script, and an empty script
    // answers with an empty list. The outcome is taken before the one-second virtual sleep, so
    // outcomes follow the order of fetch calls. Nothing completes until the test advances the
    // clock. An error outcome is thrown as GitServiceError once the sleep ends. The first two
    // fetch arguments are ignored.
    explicit ScriptedClient(std::shared_ptr<Clock> clock)
        : m_clock(std::move(clock)) {}
    QList<std::variant<QList<PullRequest>, GitServiceError>> script;
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList,
                                                      CancellationPtr cancellation) override {
        const auto outcome = script.isEmpty() ? decltype(script)::value_type{QList<PullRequest>{}}
                                              : script.takeFirst();
        co_await m_clock->sleep(1, cancellation);
        if (const auto *error = std::get_if<GitServiceError>(&outcome))
            throw *error;
        co_return std::get<QList<PullRequest>>(outcome);
    }

private:
    std::shared_ptr<Clock> m_clock;
};

} // namespace

// Each slot in the private Q_SLOTS section is run as one test function. The members before it
// record what the menu's callbacks did.
class MenuContentTest : public QObject {
    Q_OBJECT

    int m_refreshes = 0;
    QStringList m_calls;
    QList<QUrl> m_opened;

    // Each callback records into this object: refresh bumps a counter, the others append a name,
    // and openUrl collects addresses. Copy URL writes to the real application clipboard.
    MenuContentActions actions() {
        MenuContentActions a;
        a.refresh = [this] { ++m_refreshes; };
        a.configureToken = [this] { m_calls << QStringLiteral("token"); };
        a.addAccount = [this] { m_calls << QStringLiteral("add"); };
        a.openSettings = [this] { m_calls << QStringLiteral("settings"); };
        a.quit = [this] { m_calls << QStringLiteral("quit"); };
        a.openUrl = [this](const QUrl &url) { m_opened << url; };
        a.clipboard = QGuiApplication::clipboard();
        return a;
    }

private Q_SLOTS:
    // Runs before every test function, so counts and recorded calls never carry over from one test
    // to the next.
    void init() {
        m_refreshes = 0;
        m_calls.clear();
        m_opened.clear();
    }

    // In these rows, the four MenuContentInputs values are the refresh state, whether any account
    // exists, an error text, and whether the network is online. The "no accounts" row changes only
    // the second value, the "offline" row only the fourth, and the failure rows fill the third.
    void menuFollowsTheState_data() {
        QTest::addColumn<MenuContentInputs>("inputs");
        QTest::addColumn<QStringList>("items");

        RefreshState empty;
        QTest::newRow("accounts, online, nothing to review")
            << MenuContentInputs{empty, true, {}, true}
            << QStringList{"[d] 0 PRs awaiting review", "---", "[d] All caught up!"} + kCommands;
        // A refresh with an empty list shows a loading row in place of the count and shows no
        // empty-state row.
        RefreshState refreshing;
        refreshing.isRefreshing = true;
        QTest::newRow("refreshing an empty list")
            << MenuContentInputs{refreshing, true, {}, true}
            << QStringList{"[d] Loading pull requests...", "---"} + kCommands;
        // This error text yields the token message and Update Token. The same holds for the bare
        // "401" in buttonsRunTheirActions, while "timeout" in commandsCarryIconsButNoShortcutHints
        // gives no Update Token.
        RefreshState failed;
        failed.lastError = QStringLiteral("Server error (HTTP 401)");
        QTest::newRow("last error with an empty list offers Update Token")
            << MenuContentInputs{failed, true, {}, true}
            << QStringList{"[d] Unable to load pull requests",
                           "[d] Your token is invalid or expired. Please update it.",
                           "[e] Update Token", "[e] Retry", "---"} +
                   kCommands;
        // With only account failures, the menu gives the generic message and names the failed
        // accounts in their given order, joined by ", ". The "All caught up!" row is left out.
        RefreshState threeFailed;
        threeFailed.failedAccounts = QStringList{"Work (GitHub)", "Home (GitLab)", "Forge (Gitea)"};
        QTest::newRow("only account errors: which failed, and nothing says all is caught up")
            << MenuContentInputs{threeFailed, true, QStringLiteral("3 accounts have errors"), true}
            << QStringList{"[d] Unable to load pull requests",
                           "[d] Something went wrong. Please try again.",
                           "[d] Not updated: Work (GitHub), Home (GitLab), Forge (Gitea)",
                           "[e] Retry", "---"} +
                   kCommands;
        // A truncated notice with a known total reads "first 100 of 612". With std::nullopt as the
        // total, the "of N" part is dropped.
        RefreshState cut;
        cut.accountNotices = {{AccountNotice::Kind::truncated, "Work", 100, 612, {}},
                              {AccountNotice::Kind::truncated, "Home", 50, std::nullopt, {}}};
        QTest::newRow("accounts cut off at their cap say so under the count, each by name")
            << MenuContentInputs{cut, true, {}, true}
            << QStringList{"[d] 0 PRs awaiting review",
                           "[d] Showing the first 100 of 612 review requests for Work",
                           "[d] Showing the first 50 review requests for Home", "---",
                           "[d] All caught up!"} +
                   kCommands;
        // Offline takes the place of the count and the empty-state row, and offers Retry.
        QTest::newRow("offline") << MenuContentInputs{empty, true, {}, false}
                                 << QStringList{"[d] No Connection",
                                                "[d] Check your internet connection and try again",
                                                "[e] Retry", "---"} +
                                        kCommands;
        // Without accounts there is no count row, so the menu opens on a separator, followed by
        // the add-account prompt.
        QTest::newRow("no accounts")
            << MenuContentInputs{empty, false, {}, true}
            << QStringList{"---", "[d] No Accounts",
                           "[d] Add an account to see pull requests awaiting your review",
                           "[e] Add Account..."} +
                   kCommands;
        // The web title holds an ampersand, so the expected rows below show it doubled.
        const auto web = pr("1", "team/web", "Fix login & logout");
        const auto api = pr("2", "team/api", "Add cache");
        // The accounts flag is false here, yet the listed entries still show. Because the group is
        // unnamed, each submenu title is the repository, a middle dot (U+00B7) and the title.
        QTest::newRow("demo list, not grouped: repository in every title")
            << MenuContentInputs{listed({{QString(), {web, api}}}), false, {}, true}
            << QStringList{"---", QStringLiteral("> team/web \u00B7 Fix login && logout"),
                           QStringLiteral("> team/api \u00B7 Add cache")} +
                   kCommands;
        // A failed account's entries stay in the list. The error text "HTTP error: 500" maps to
        // the server-error message shown above them.
        RefreshState keptWeb = listed({{QString(), {web}}});
        keptWeb.failedAccounts = QStringList{"Work (GitHub)"};
        QTest::newRow("a failed account's entries stay listed under the error")
            << MenuContentInputs{keptWeb, true, QStringLiteral("HTTP error: 500"), true}
            << QStringList{"[d] Unable to load pull requests",
                           "[d] Server error. The service may be temporarily unavailable.",
                           "[d] Not updated: Work (GitHub)",
                           "[e] Retry",
                           "---",
                           QStringLiteral("> team/web \u00B7 Fix login && logout")} +
                   kCommands;
        // With a non-empty list, refreshing keeps the count row instead of showing the loading
        // row. Named groups become disabled header rows, and their submenu titles drop the
        // repository.
        RefreshState grouped = listed({{"team/api", {api}}, {"team/web", {web}}});
        grouped.isRefreshing = true;
        QTest::newRow("grouped while refreshing: headers, count kept")
            << MenuContentInputs{grouped, true, {}, true}
            << QStringList{"[d] 2 PRs awaiting review",
                           "---",
                           "[d] team/api",
                           "> Add cache",
                           "[d] team/web",
                           "> Fix login && logout"} +
                   kCommands;
    }
    // The second build on the same menu checks that old rows are cleared, not appended to.
    void menuFollowsTheState() {
        QFETCH(MenuContentInputs, inputs);
        QFETCH(QStringList, items);
        QMenu menu;
        buildMenuContent(menu, inputs, actions());
        QCOMPARE(describe(menu), items);
        // A second build replaces the items instead of adding to them.
        buildMenuContent(menu, inputs, actions());
        QCOMPARE(describe(menu), items);
    }

    // A "timeout" error gives the error rows, so the error header exists to be checked for an
    // icon.
    void commandsCarryIconsButNoShortcutHints() {
        QMenu menu;
        RefreshState failed;
        failed.lastError = QStringLiteral("timeout");
        buildMenuContent(menu, {failed, true, {}, true}, actions());
        // A panel draws a hint it cannot act on.
        for (const char *command : {"Refresh Now", "Settings...", "Quit"})
            QVERIFY2(find(menu, command)->shortcut().isEmpty(), command);
        // Refresh Now and Settings carry icons, but Quit has none.
        QVERIFY(!find(menu, "Refresh Now")->icon().isNull());
        QVERIFY(!find(menu, "Settings...")->icon().isNull());
        QVERIFY(find(menu, "Quit")->icon().isNull());
        QVERIFY(!find(menu, "Unable to load pull requests")->icon().isNull());
        QVERIFY(!find(menu, "Update Token")); // "timeout" is no token error
    }

    // Retry and Refresh Now both call refresh, so the count reaches 2, while the other three
    // commands append their names in trigger order.
    void buttonsRunTheirActions() {
        QMenu menu;
        RefreshState failed;
        failed.lastError = QStringLiteral("401");
        buildMenuContent(menu, {failed, true, {}, true}, actions());
        find(menu, "Retry")->trigger();
        find(menu, "Refresh Now")->trigger();
        find(menu, "Update Token")->trigger();
        find(menu, "Settings...")->trigger();
        find(menu, "Quit")->trigger();
        QCOMPARE(m_refreshes, 2);
        QCOMPARE(m_calls, (QStringList{"token", "settings", "quit"}));

        // Rebuilding the same menu with no accounts swaps in the add-account row, and its callback
        // records "add".
        buildMenuContent(menu, {RefreshState{}, false, {}, true}, actions());
        find(menu, "Add Account...")->trigger();
        QCOMPARE(m_calls.last(), QStringLiteral("add"));
    }

    // The draft entry's submenu carries an icon, while the ready one has none. The ready entry has
    // an empty address, which the later Copy URL check relies on.
    void pullRequestSubmenu() {
        QMenu menu;
        const auto draft = pr("1", "team/web", "Draft work", true);
        const auto plain = pr("2", "team/web", "Ready", false, QStringLiteral(""));
        buildMenuContent(menu, {listed({{"team/web", {draft, plain}}}), true, {}, true}, actions());
        QMenu *draftMenu = find(menu, "Draft work")->menu();
        QMenu *plainMenu = find(menu, "Ready")->menu();
        QVERIFY(!draftMenu->icon().isNull());
        QVERIFY(plainMenu->icon().isNull());
        QCOMPARE(shownText(draftMenu->menuAction()->toolTip()), QStringLiteral("Draft work"));
        const QStringList lines = describe(*draftMenu);
        // The submenu rows come in this order: author, repository and number, the Draft row (for
        // drafts only), labels, created, updated, waiting, a separator, then the two commands.
        QCOMPARE(lines.mid(0, 4),
                 (QStringList{"[d] by octo", "[d] team/web #7", "[d] Draft", "[d] bug"}));
        QVERIFY(lines[4].startsWith(QStringLiteral("[d] Created ")));
        QVERIFY(lines[5].startsWith(QStringLiteral("[d] Updated ")));
        // Waiting since it was opened, as nothing else tells when review was asked.
        QVERIFY(lines[6].startsWith(QStringLiteral("[d] Waiting ")));
        QCOMPARE(lines.mid(7), (QStringList{"---", "[e] Open in Browser", "[e] Copy URL"}));
        QVERIFY(!describe(*plainMenu).contains(QStringLiteral("[d] Draft")));
        QVERIFY(!find(*draftMenu, "Open in Browser")->icon().isNull());
        QVERIFY(!find(*draftMenu, "Copy URL")->icon().isNull());

        // Open in Browser goes through actions().openUrl, and Copy URL writes the entry's address
        // to the clipboard.
        find(*draftMenu, "Open in Browser")->trigger();
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://github.com/team/web/pull/7")}));
        find(*draftMenu, "Copy URL")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://github.com/team/web/pull/7"));

        // An empty address opens nothing, but Copy URL still replaces the clipboard.
        find(*plainMenu, "Open in Browser")->trigger();
        QCOMPARE(m_opened.size(), 1);
        find(*plainMenu, "Copy URL")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    // teamRequests is a text that parseTeamRequests reads ("show", "apart", "hide"). entries are
    // the submenu rows of the whole menu in order, and teamMenu is what must follow the team
    // header.
    void filtersAndTeamRequestsShapeTheMenuAndTheCount_data() {
        QTest::addColumn<QString>("teamRequests");
        QTest::addColumn<QString>("excludedRepositories");
        QTest::addColumn<bool>("hideBots");
        QTest::addColumn<QStringList>("entries");  // "> title" rows of the list area, in order
        QTest::addColumn<QStringList>("teamMenu"); // the entries under "Team Requests (N)"
        QTest::addColumn<QString>("tooltip");
        const QString mine = QStringLiteral("> team/web \u00B7 Mine");
        const QString teamOne = QStringLiteral("> team/web \u00B7 Team one");
        const QString teamTwo = QStringLiteral("> team/api \u00B7 Team two");
        const QString bot = QStringLiteral("> team/api \u00B7 Bump");
        QTest::newRow("show: team requests among mine, all counted")
            << "show"
            << "" << false << QStringList{mine, teamOne, teamTwo, bot} << QStringList()
            << "4 pull requests awaiting review";
        QTest::newRow("apart: a section after mine, still counted")
            << "apart"
            << "" << false << QStringList{mine, bot, teamOne, teamTwo}
            << QStringList{teamOne, teamTwo} << "4 pull requests awaiting review";
        // Hiding team requests removes both team entries from the list and the count: 4 - 2 = 2.
        QTest::newRow("hide: neither listed nor counted")
            << "hide"
            << "" << false << QStringList{mine, bot} << QStringList()
            << "2 pull requests awaiting review";
        // The upper-case "TEAM/API" still removes both team/api entries, so the exclusion ignores
        // letter case. That leaves Mine and Team one, giving 2. The bot entry is also in team/api,
        // so hideBots removes nothing more here.
        QTest::newRow("excluded repositories and bots leave the list and the count")
            << "show"
            << "TEAM/API" << true << QStringList{mine, teamOne} << QStringList()
            << "2 pull requests awaiting review";
    }
    // Runs the whole app path. Preferences live in a temporary directory, and the dependency
    // lambdas give no accounts, no tokens, no per-account client and a connectivity check that
    // always answers true. The refresh is triggered from the tray's own menu, and the clock is
    // advanced one second so the ScriptedClient sleep ends. The QTRY macros then wait for the
    // asynchronous refresh and rebuild to land.
    void filtersAndTeamRequestsShapeTheMenuAndTheCount() {
        QFETCH(QString, teamRequests);
        QFETCH(QString, excludedRepositories);
        QFETCH(bool, hideBots);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, teamMenu);
        QFETCH(QString, tooltip);
        QTemporaryDir dir;
        auto clock = std::make_shared<VirtualClock>();
        auto client = std::make_shared<ScriptedClient>(clock);
        client->script = {QList<PullRequest>{
            pr("1", "team/web", "Mine"), teamOnly("2", "team/web", "Team one"),
            teamOnly("3", "team/api", "Team two"), byBot("4", "team/api", "Bump")}};
        auto preferences = std::make_shared<Preferences>(dir.filePath("q.conf"));
        // The parsed value is dereferenced directly, so every row's teamRequests text must parse.
        preferences->setTeamRequests(*parseTeamRequests(teamRequests));
        preferences->setExcludedRepositories(excludedRepositories);
        preferences->setHideBots(hideBots);
        AppStateDependencies deps{preferences,
                                  clock,
                                  [] { return QList<ProviderAccount>{}; },
                                  test::noTokens(),
                                  [](const ProviderAccount &, const QString &) { return nullptr; },
                                  [] { return true; }};
        AppState state(deps, client, nullptr, false);
        RecordingRouter router;
        TrayController tray(
            state, [] { return true; }, router, [](const QUrl &) {});
        find(*tray.menu(), "Refresh Now")->trigger();
        clock->advance(1);
        QTRY_VERIFY(!state.refreshState().isRefreshing);
        QTRY_COMPARE(tray.trayIconView()->toolTip(), tooltip);
        QCOMPARE(describe(*tray.menu()).filter(QRegularExpression("^> ")), entries);
        // A header, not a submenu: some panels show no submenu inside a submenu.
        const QStringList rows = describe(*tray.menu());
        // There are two team entries in the fixture, so the header reads "(2)". It must appear
        // exactly when teamMenu is non-empty, with the team entries directly below it in order.
        const qsizetype header = rows.indexOf(QStringLiteral("[d] Team Requests (2)"));
        QCOMPARE(header >= 0, !teamMenu.isEmpty());
        if (header >= 0)
            QCOMPARE(rows.mid(header + 1, teamMenu.size()), teamMenu);
    }

    // The entry is asked only through two teams, carries a changes-requested review of yours and
    // has failing checks, which gives every reviewer-facing row something to show.
    void entrySubmenuTellsWhatAReviewerAsksFirst() {
        QMenu menu;
        PullRequest::Fields fields{"1",
                                   7,
                                   "Fix login",
                                   "https://github.com/team/web/pull/7",
                                   "open",
                                   false,
                                   User{"octo"},
                                   "2025-01-05T20:04:00Z",
                                   "2025-01-06T09:30:00Z",
                                   {}};
        fields.requestedDirectly = false;
        fields.requestedTeams = {"Core", "Web"};
        fields.yourLastReview = LastReview{ReviewState::changesRequested, "2025-01-06T10:00:00Z"};
        fields.checks = ChecksState::failure;
        buildMenuContent(menu, {listed({{QString(), {PullRequest(fields)}}}), true, {}, true},
                         actions());
        QMenu *entry = find(menu, QStringLiteral("team/web \u00B7 Fix login"))->menu();
        // The failing checks mark the entry; the title stays as it is.
        QVERIFY(!entry->icon().isNull());
        // trayMenu builds the same content as a MenuNode tree. Its first submenu node names the
        // chosen icon in iconStandIn, which a QIcon cannot show by comparison.
        const MenuNode tree =
            trayMenu({listed({{QString(), {PullRequest(fields)}}}), true, {}, true}, actions());
        const auto node = std::find_if(tree.children.cbegin(), tree.children.cend(),
                                       [](const MenuNode &n) { return n.hasSubmenu(); });
        QVERIFY(node != tree.children.cend());
        QCOMPARE(node->iconStandIn, QStringLiteral("Failing"));
        const QStringList lines = describe(*entry);
        // These four rows follow one another: team request, re-request, checks, waiting. at > 0
        // means other rows come before them, and each of the four must carry an icon.
        const qsizetype at = lines.indexOf("[d] Requested from team Core, Web");
        QVERIFY2(at > 0, qPrintable(lines.join(u'\n')));
        QVERIFY(lines[at + 1].startsWith("[d] Re-requested: you requested changes on 6 Jan"));
        QCOMPARE(lines[at + 2], "[d] Checks: failing");
        QVERIFY(lines[at + 3].startsWith(QStringLiteral("[d] Waiting ")));
        for (qsizetype i = at; i < at + 4; ++i)
            QVERIFY2(!entry->actions()[i]->icon().isNull(), qPrintable(lines[i]));
    }

    // snooze and wake are captured by reference into local lists, so the test reads exactly which
    // address and length each choice sent.
    void entriesOfferSnoozeAndTheSnoozedSubmenuWakes() {
        QList<std::pair<QString, SnoozeLength>> snoozed;
        QStringList woken;
        MenuContentActions a = actions();
        a.snooze = [&](const QString &url, SnoozeLength length) { snoozed.append({url, length}); };
        a.wake = [&](const QString &url) { woken << url; };

        QMenu menu;
        const auto entry = pr("1", "team/web", "Ready");
        const auto noAddress = pr("2", "team/web", "Nowhere", false, QStringLiteral(""));
        RefreshState state = listed({{QString(), {entry, noAddress}}});
        buildMenuContent(menu, {state, true, {}, true}, a);
        // With nothing snoozed, the menu has no Snoozed section.
        QVERIFY(!find(menu, "Snoozed (0)"));
        QMenu *entryMenu = find(menu, "team/web \u00B7 Ready")->menu();
        // The choices stand in the entry's own submenu: no submenu inside a submenu.
        const QStringList choices{"[e] Snooze Until It Changes", "[e] Snooze for a Day",
                                  "[e] Snooze for a Week"};
        // The last four rows of the entry submenu are a separator and the three snooze choices.
        QCOMPARE(describe(*entryMenu).mid(describe(*entryMenu).size() - 4),
                 QStringList{"---"} + choices);
        // mid(4) strips the "[e] " prefix to get the action text that find matches.
        for (const QString &choice : choices)
            find(*entryMenu, choice.mid(4))->trigger();
        const QString url = entry.htmlURL();
        // "Until It Changes" sends std::nullopt, while the day and week choices send kSnoozeDay
        // and kSnoozeWeek, each for the entry's htmlURL.
        QCOMPARE(snoozed, (QList<std::pair<QString, SnoozeLength>>{
                              {url, std::nullopt}, {url, kSnoozeDay}, {url, kSnoozeWeek}}));
        // Without an address there is nothing to keep it by.
        QMenu *noAddressMenu = find(menu, " \u00B7 Nowhere")->menu();
        QVERIFY(!find(*noAddressMenu, "Snooze for a Day"));

        // Everything snoozed: the list says so, and the section follows it.
        RefreshState allSnoozed;
        allSnoozed.snoozed = {SnoozedEntry{url, "Ready", "2025-01-06T09:30:00Z", {}},
                              SnoozedEntry{"https://git.example.org/o/r/pulls/3",
                                           {},
                                           {},
                                           QDateTime(QDate(2025, 1, 8), QTime(9, 0), Qt::UTC)}};
        buildMenuContent(menu, {allSnoozed, true, {}, true}, a);
        const QStringList lines = describe(menu);
        const qsizetype at = lines.indexOf(QStringLiteral("> Snoozed (2)"));
        QVERIFY2(at > 0, qPrintable(lines.join(" | ")));
        // "All caught up!" sits directly above the Snoozed section, which sits directly above the
        // command separator.
        QCOMPARE(lines.mid(at - 1, 4),
                 (QStringList{"[d] All caught up!", "> Snoozed (2)", "---", "[e] Refresh Now"}));
        QMenu *section = find(menu, "Snoozed (2)")->menu();
        const QStringList rows = describe(*section);
        // Each snoozed record gives a label row, its wake condition, Wake Up and Open in Browser,
        // ending with a separator. The record without a title uses its address as the label, and a
        // timed record's condition row includes the year.
        QCOMPARE(rows.mid(0, 5), (QStringList{"[d] team/web \u00B7 Ready", "[d] Until it changes",
                                              "[e] Wake Up", "[e] Open in Browser", "---"}));
        QCOMPARE(rows.at(5), QStringLiteral("[d] https://git.example.org/o/r/pulls/3"));
        QVERIFY2(rows.at(6).startsWith("[d] Until ") && rows.at(6).contains("2025"),
                 qPrintable(rows.at(6)));
        // The section holds only plain actions and no nested menus.
        QVERIFY(section->findChildren<QMenu *>().isEmpty());
        find(*section, "Wake Up")->trigger();
        QCOMPARE(woken, QStringList{url});
        find(*section, "Open in Browser")->trigger();
        QCOMPARE(m_opened.last(), QUrl(url));
    }

    // Entries are paired by repository (i / 2). In the grouped row with limit 5, r0 and r1 show
    // both of their entries and r2 shows only entry 4, so three headers appear and no header for
    // r3 or later.
    void theMenuListsAtMostTheLimitThenShowAll_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<int>("inMenu");
        QTest::newRow("fewer entries than the limit: no Show All") << 4 << 10 << false << 4;
        QTest::newRow("exactly the limit: no Show All") << 10 << 10 << false << 10;
        QTest::newRow("one more than the limit") << 11 << 10 << false << 10;
        QTest::newRow("thirty at the smallest limit") << 30 << 3 << false << 3;
        QTest::newRow("grouped: headers only above entries that show") << 12 << 5 << true << 5;
    }
    void theMenuListsAtMostTheLimitThenShowAll() {
        QFETCH(int, entries);
        QFETCH(int, limit);
        QFETCH(bool, grouped);
        QFETCH(int, inMenu);
        GroupedPullRequests groups;
        // Each entry gets its own address from i. This keeps the entries apart even where number
        // and repository would otherwise collide.
        for (int i = 0; i < entries; ++i) {
            const QString repo = QStringLiteral("team/r%1").arg(i / 2);
            const PullRequest entry =
                pr(QString::number(i), repo, QStringLiteral("Change %1").arg(i), false,
                   QStringLiteral("https://github.com/%1/pull/%2").arg(repo).arg(i));
            // Grouped mode starts a new named group whenever the repository changes. Ungrouped
            // mode puts everything in one unnamed group.
            if (grouped && (groups.isEmpty() || groups.last().name != repo))
                groups.append({repo, {}});
            else if (!grouped && groups.isEmpty())
                groups.append({QString(), {}});
            groups.last().pullRequests << entry;
        }
        int shown = 0;
        MenuContentActions a = actions();
        a.showAll = [&shown] { ++shown; };
        MenuContentInputs inputs{listed(groups), true, {}, true};
        // The limit is set after the aggregate initialisation, which leaves the other
        // MenuContentInputs values at their row values.
        inputs.menuEntryLimit = limit;
        QMenu menu;
        buildMenuContent(menu, inputs, a);
        const QStringList rows = describe(menu);
        QCOMPARE(rows.filter(QRegularExpression("^> ")).size(), inMenu);
        // The count says how many there are in all.
        QCOMPARE(rows.first(), QStringLiteral("[d] %1 PRs awaiting review").arg(entries));
        // The Show All text carries the full entry count and ends in a horizontal ellipsis
        // (U+2026). It must exist exactly when entries exceed the limit, so 10 entries at limit 10
        // give none.
        QAction *showAll =
            find(menu, QStringLiteral("Show All %1 in the List Window\u2026").arg(entries));
        QCOMPARE(showAll != nullptr, entries > limit);
        if (grouped) {
            // Each header shown stands right above an entry.
            for (qsizetype i = 0; i < rows.size(); ++i) {
                if (rows[i].startsWith(QStringLiteral("[d] team/")))
                    QVERIFY2(rows.value(i + 1).startsWith(QStringLiteral("> ")),
                             qPrintable(rows[i]));
            }
        }
        if (showAll) {
            // Show All is the row right after the last entry row shown.
            QCOMPARE(rows.indexOf(QStringLiteral("[e] ") + showAll->text()),
                     rows.lastIndexOf(QRegularExpression("> .*")) + 1);
            showAll->trigger();
            QCOMPARE(shown, 1);
        }
    }

    // On X11 the Qt clipboard is used. On Wayland, a focused window of ours also allows the Qt
    // clipboard. With nothing focused, wl-copy is used when available, and otherwise the route is
    // none. The "wayland-egl" platform name counts as Wayland.
    void copyingFromTheTrayTakesAWayTheDesktopAllows_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("wlCopy");
        QTest::addColumn<ClipboardRoute>("route");
        QTest::newRow("X11: Qt's clipboard") << "xcb" << false << true << ClipboardRoute::qt;
        QTest::newRow("Wayland with a window of ours focused")
            << "wayland" << true << false << ClipboardRoute::qt;
        QTest::newRow("Wayland, nothing focused: wl-copy")
            << "wayland" << false << true << ClipboardRoute::wlCopy;
        QTest::newRow("Wayland with the EGL platform name, nothing focused")
            << "wayland-egl" << false << true << ClipboardRoute::wlCopy;
        QTest::newRow("Wayland, nothing focused, no wl-copy: the user is told")
            << "wayland" << false << false << ClipboardRoute::none;
    }
    void copyingFromTheTrayTakesAWayTheDesktopAllows() {
        QFETCH(QString, platform);
        QFETCH(bool, focused);
        QFETCH(bool, wlCopy);
        QFETCH(ClipboardRoute, route);
        QCOMPARE(clipboardRoute(platform, focused, wlCopy), route);
    }

    // notUpdatedSince is keyed by the entry's htmlURL, so only the kept entry gets the row.
    void keptEntriesSaySinceWhenTheyAreNotUpdated() {
        QMenu menu;
        const auto kept = pr("1", "team/web", "Kept");
        const auto fresh = pr("2", "team/api", "Fresh");
        RefreshState state = listed({{QString(), {kept, fresh}}});
        // A fixed time, read in this test's fixed zone (TZ) and in US English.
        const QLocale before;
        // The scope guard puts the previous default locale back when the test returns, including
        // on a failed check.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        const QDateTime since(QDate(2025, 1, 4), QTime(20, 4), Qt::UTC);
        state.notUpdatedSince.insert(kept.htmlURL(), since);
        buildMenuContent(menu, {state, true, QStringLiteral("HTTP error: 502"), true}, actions());
        // aboutToShow is emitted on every submenu before any is read, so the expected rows are
        // those present after that signal.
        for (QMenu *entry : menu.findChildren<QMenu *>())
            Q_EMIT entry->aboutToShow();
        const QStringList keptLines =
            describe(*find(menu, QStringLiteral("team/web \u00B7 Kept"))->menu());
        const qsizetype separator = keptLines.indexOf(QStringLiteral("---"));
        QVERIFY(separator > 0);
        // The "Not updated since" row is the last one before the separator. Its wording and hour
        // follow the US English locale set above and the fixed time zone the test run uses.
        QCOMPARE(keptLines.at(separator - 1),
                 QStringLiteral("[d] Not updated since Jan 4, 2025 at 3:04 PM"));
        const QStringList freshLines =
            describe(*find(menu, QStringLiteral("team/api \u00B7 Fresh"))->menu());
        QVERIFY(freshLines.filter(QStringLiteral("Not updated")).isEmpty());
    }

    // Each title must come back from shownText exactly as typed. Markup, an image tag and escaped
    // entities are not rendered or loaded.
    void entryToolTipShowsTheTitleAsWritten_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("bold markup stays text") << "<b>x</b>";
        QTest::newRow("an image tag is not loaded")
            << "<img src=\"file:///usr/share/pixmaps/debian-logo.png\">";
        QTest::newRow("markup after plain words") << "Fix <i>login</i> & <a href=\"x\">more</a>";
        QTest::newRow("an escaped entity stays as typed") << "Compare &lt;b&gt; and &amp;";
        QTest::newRow("a plain title") << "Fix login";
    }
    void entryToolTipShowsTheTitleAsWritten() {
        QFETCH(QString, title);
        QMenu menu;
        const PullRequest entry = pr("1", "team/web", title);
        buildMenuContent(menu, {listed({{"team/web", {entry}}}), true, {}, true}, actions());
        QMenu *submenu = menu.findChild<QMenu *>();
        QVERIFY(submenu);
        QCOMPARE(shownText(submenu->menuAction()->toolTip()), title);
    }

    // Draws one 44-pixel icon without a badge and one with badge "7", then checks their colours
    // pixel by pixel.
    void trayIconSymbolIsOneColourAndTheBadgeHasAnEdge() {
        const TrayIconColors colours{QColor(20, 120, 200), QColor(250, 240, 10)};
        SymbolImageCache symbols;
        const QImage plain =
            renderTrayIcon(symbols, "arrow.trianglehead.pull", std::nullopt, 0, colours, 44);
        const QImage badged =
            renderTrayIcon(symbols, "arrow.trianglehead.pull", "7", 0, colours, 44);
        QVERIFY(plain != badged);
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
                   qAbs(a.blue() - b.blue()) <= 2;
        };
        const TrayBadgeGeometry badge = trayBadgeGeometry(44, trayBadgeAdvancePerPixel("7"));
        // The badge area is the pill grown by the edge width on every side and rounded out to
        // whole pixels. Symbol-coloured pixels are checked only outside this area.
        const QRect badgeArea =
            badge.pill.adjusted(-badge.edge, -badge.edge, badge.edge, badge.edge).toAlignedRect();
        int visible = 0;
        int contrast = 0;
        // Converting to straight ARGB32 makes pixelColor return unscaled colour channels. In a
        // premultiplied format, semi-transparent pixels would have their channels scaled by alpha
        // and fail the colour match.
        const QImage straightPlain = plain.convertToFormat(QImage::Format_ARGB32);
        const QImage straightBadged = badged.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 44; ++y) {
            for (int x = 0; x < 44; ++x) {
                const QColor p = straightPlain.pixelColor(x, y);
                // Only pixels with alpha of at least 200 count as visible. Each must be within 2
                // per channel of the symbol colour.
                if (p.alpha() >= 200) {
                    ++visible;
                    QVERIFY(near(p, colours.symbol));
                }
                const QColor b = straightBadged.pixelColor(x, y);
                if (b.alpha() >= 200 && !badgeArea.contains(x, y))
                    QVERIFY(near(b, colours.symbol));
                if (b.alpha() >= 200 && near(b, colours.contrast))
                    ++contrast;
            }
        }
        QVERIFY(visible > 50);
        // The badge's edge and digits stand out in the other colour.
        QVERIFY(contrast > 20);
        // The bottom-right corner pixel of the unbadged icon stays fully transparent.
        QCOMPARE(plain.pixelColor(43, 43).alpha(), 0);
    }

    // Twelve angles per turn (0 to 330 in steps of 30) over two turns give 24 frames. A draw count
    // of 1 shows that every angle rotates a single drawing.
    void spinningTurnsOneDrawingOfTheSymbol() {
        SymbolImageCache symbols;
        const TrayIconColors colour{QColor(20, 120, 200), Qt::white};
        QList<QImage> frames;
        for (int turn = 0; turn < 2; ++turn) {
            for (int angle = 0; angle < 360; angle += 30) {
                frames << renderTrayIcon(symbols, "arrow.clockwise", std::nullopt, angle, colour,
                                         44);
            }
        }
        QCOMPARE(symbols.drawnCount(), 1);
        // Still turning, and the same angle gives the same frame.
        QVERIFY(frames[0] != frames[3]);
        QCOMPARE(frames[12], frames[0]);
        QCOMPARE(frames[15], frames[3]);

        // Each of the next four calls changes one thing (size, colours, symbol, badge), and each
        // needs its own drawing: 1 + 4 = 5.
        renderTrayIcon(symbols, "arrow.clockwise", std::nullopt, 0, colour, 22);
        renderTrayIcon(symbols, "arrow.clockwise", std::nullopt, 0, {Qt::white, Qt::black}, 44);
        renderTrayIcon(symbols, "checkmark.circle.fill", std::nullopt, 0, colour, 44);
        renderTrayIcon(symbols, "arrow.clockwise", "3", 0, colour, 44);
        QCOMPARE(symbols.drawnCount(), 5);
    }

    // The spin timer is found by its object name, and its timeout signal is invoked directly, so
    // frames advance without real waiting.
    void trayIconViewSpinsFromTheCachedDrawing() {
        TrayIconView view(nullptr);
        view.show(trayLabel({0, true, false, true}));
        QVERIFY(view.isSpinning());
        auto *spin = view.findChild<QTimer *>(QStringLiteral("spinTimer"));
        QVERIFY(spin);
        const int drawnAtStart = view.symbolImages().drawnCount();
        // At the start, one drawing exists for each icon size the view provides.
        QCOMPARE(drawnAtStart, TrayIconView::iconSizes().size());
        QSet<qint64> icons{view.icon().cacheKey()};
        for (int frame = 0; frame < 12; ++frame) {
            QMetaObject::invokeMethod(spin, "timeout");
            icons << view.icon().cacheKey();
        }
        // The first icon plus twelve timer frames give 13 distinct cache keys, while the draw
        // count stays where it started.
        QCOMPARE(icons.size(), 13);
        QCOMPARE(view.symbolImages().drawnCount(), drawnAtStart);
    }

    void mockDataShowsItsSamplesEverywhere() {
        QTemporaryDir dir;
        auto clock = std::make_shared<VirtualClock>();
        AppStateDependencies deps{std::make_shared<Preferences>(dir.filePath("q.conf")),
                                  clock,
                                  [] { return QList<ProviderAccount>{}; },
                                  test::noTokens(),
                                  [](const ProviderAccount &, const QString &) { return nullptr; },
                                  [] { return true; }};
        // What the -mockData launch runs: no account, the demo client injected.
        AppState state(deps, std::make_shared<DemoGitHubService>(clock), nullptr, false);
        RecordingRouter router;
        TrayController tray(
            state, [] { return true; }, router, [](const QUrl &) {});
        find(*tray.menu(), "Refresh Now")->trigger();
        clock->advance(1);
        // The demo service supplies five entries once the one-second virtual wait has passed.
        QTRY_COMPARE(describe(*tray.menu()).filter(QRegularExpression("^> ")).size(), 5);

        QTRY_VERIFY(find(*tray.menu(), "5 PRs awaiting review"));
        QCOMPARE(tray.trayIconView()->toolTip(), QStringLiteral("5 pull requests awaiting review"));
        // The same state gives the tray label a pull symbol and count text "5", and the list
        // window title gets the "(5) " prefix.
        const TrayLabel label = trayLabel(trayLabelInputs(state));
        QCOMPARE(label.symbol, QStringLiteral("arrow.trianglehead.pull"));
        QCOMPARE(label.countText, std::optional(QStringLiteral("5")));
        QCOMPARE(listWindowTitle(label, QStringLiteral("Quorril")), QStringLiteral("(5) Quorril"));
    }

    void controllerFollowsARealRefresh() {
        QTemporaryDir dir;
        auto clock = std::make_shared<VirtualClock>();
        auto client = std::make_shared<ScriptedClient>(clock);
        // The first fetch fails as unauthorized, and the next two return the same single entry.
        // This lets the last refresh check that an unchanged queue keeps the menu.
        client->script = {GitServiceError(GitServiceError::Kind::unauthorized),
                          QList<PullRequest>{pr("1", "team/web", "Fix login")},
                          QList<PullRequest>{pr("1", "team/web", "Fix login")}};
        AppStateDependencies deps{std::make_shared<Preferences>(dir.filePath("q.conf")),
                                  clock,
                                  [] { return QList<ProviderAccount>{}; },
                                  test::noTokens(),
                                  [](const ProviderAccount &, const QString &) { return nullptr; },
                                  [] { return true; }};
        AppState state(deps, client, nullptr, false);
        RecordingRouter router;
        bool connected = true;
        // The connectivity check reads connected by reference, so setting it false later changes
        // what the next rebuild sees.
        TrayController tray(
            state, [&connected] { return connected; }, router,
            [this](const QUrl &url) { m_opened << url; });
        // Qt's menu is drawn from the latest state when it is asked for.
        const auto menu = [&tray]() -> QMenu & { return *tray.menu(); };
        // Test mode has its client for an account.
        QCOMPARE(tray.trayIconView()->toolTip(), QStringLiteral("0 pull requests awaiting review"));

        // Triggering Refresh Now bumps the refresh generation and marks refreshing before the test
        // waits for anything. The menu rows catch up through a rebuild, hence QTRY.
        find(menu(), "Refresh Now")->trigger();
        QCOMPARE(state.refreshGeneration(), 1);
        QVERIFY(state.refreshState().isRefreshing);
        QTRY_VERIFY(find(menu(), "Loading pull requests..."));
        QVERIFY(tray.trayIconView()->isSpinning());
        // While refreshing, the tooltip adds a second line after a newline.
        QCOMPARE(tray.trayIconView()->toolTip(),
                 QStringLiteral("0 pull requests awaiting review\nRefreshing"));

        // Advancing the clock ends the first fetch with the unauthorized error, which stops the
        // spinning and brings the Retry and Update Token rows.
        clock->advance(1);
        QTRY_VERIFY(find(menu(), "Retry"));
        QVERIFY(!tray.trayIconView()->isSpinning());
        // Both Update Token and Settings open the settings window on tab value 0.
        find(menu(), "Update Token")->trigger();
        find(menu(), "Settings...")->trigger();
        QCOMPARE(router.opened, (QStringList{"settings:0", "settings:0"}));

        // Retry starts the second refresh, generation 2, which returns the entry.
        find(menu(), "Retry")->trigger();
        QCOMPARE(state.refreshGeneration(), 2);
        clock->advance(1);
        QTRY_VERIFY(find(menu(), QStringLiteral("team/web \u00B7 Fix login")));
        QVERIFY(!tray.trayIconView()->isSpinning());
        // A refresh that finds the same queue leaves the menu as it is.
        QAction *quit = find(menu(), "Quit");
        find(menu(), "Refresh Now")->trigger();
        clock->advance(1);
        QTRY_VERIFY(!state.refreshState().isRefreshing);
        QTest::qWait(20);
        QCOMPARE(find(menu(), "Quit"), quit);

        // With connected now false, scheduleRebuild makes the controller rebuild, and the menu
        // switches to the offline rows.
        connected = false;
        tray.scheduleRebuild();
        QTRY_VERIFY(find(menu(), "No Connection"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test. The moc include
// supplies the Q_OBJECT code for this class defined in the .cpp.
QTEST_MAIN(MenuContentTest)
#include "MenuContentTest.moc"
