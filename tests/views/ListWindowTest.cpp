/*
 * Drives a ListWindow against a real AppState whose fetches come from a scripted client paced by a
 * virtual clock, then reads back what a user would meet: widget texts, list rows, the title the X
 * server holds, the clipboard and the URLs handed to the open action. init rebuilds the
 * preferences, snooze file and AppState before every test and removes the window memory file, so
 * tests share only the temporary directory, the long-lived client and the clipboard. A typical
 * test scripts outcomes on m_client, starts a refresh, advances the clock by one second so the
 * scripted sleep ends, then waits with QTRY_ until the window has caught up. The menu actions log
 * their names into m_calls and opened URLs into m_opened, which tests compare in order. The
 * helpers in the anonymous namespace find widgets by object name or text and flatten the list
 * model into indented strings.
 */
#include "views/listwindow/ListWindow.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "services/GitServiceError.h"
#include "state/AppState.h"
#include "views/TopLevelWindow.h"
#include "views/listwindow/ListWindowTitle.h"

#include "views/listwindow/ListEntryModel.h"
#include "views/listwindow/ListWindowMemory.h"
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

PullRequest pr(const QString &id, const QString &repo, const QString &title,
               const QString &updated) {
    return PullRequest(PullRequest::Fields{id,
                                           7,
                                           title,
                                           QStringLiteral("https://github.com/%1/pull/7").arg(repo),
                                           "open",
                                           false,
                                           User{"octo"},
                                           "2025-01-05T20:04:00Z",
                                           updated,
                                           {"bug"}});
}

/// Answers after one virtual second with the next scripted outcome.
class ScriptedClient : public GitServiceProtocol {
public:
    // The clock is shared with the test, so the test's advance() is what ends each fetch's sleep.
    explicit ScriptedClient(std::shared_ptr<Clock> clock)
        : m_clock(std::move(clock)) {}
    // Outcomes are consumed front to back, one per fetch; once the list is empty, every fetch
    // answers with an empty list.
    QList<std::variant<QList<PullRequest>, GitServiceError>> script;
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList,
                                                      CancellationPtr cancellation) override {
        // The outcome is taken before the sleep, so a script the test assigns while a fetch is
        // sleeping does not change that fetch's answer, only later ones.
        const auto outcome = script.isEmpty() ? decltype(script)::value_type{QList<PullRequest>{}}
                                              : script.takeFirst();
        // This one-second sleep is why tests advance the clock by 1 after starting a refresh;
        // until then the state stays refreshing.
        co_await m_clock->sleep(1, cancellation);
        // A scripted error is thrown rather than returned, so it reaches the caller the way a
        // failed request would.
        if (const auto *error = std::get_if<GitServiceError>(&outcome))
            throw *error;
        co_return std::get<QList<PullRequest>>(outcome);
    }

private:
    std::shared_ptr<Clock> m_clock;
};

// Returns the first visible push button whose text matches exactly, so a hidden button with the
// same label is passed over; nullptr when none matches.
QPushButton *button(QWidget &window, const QString &text) {
    for (QPushButton *b : window.findChildren<QPushButton *>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

/// The visible texts of a part of the window, top to bottom.
QStringList texts(QWidget &window, const char *part) {
    QStringList out;
    // The part is looked up by object name anywhere below the window and must exist, since it is
    // dereferenced at once.
    QWidget *area = window.findChild<QWidget *>(QLatin1String(part));
    // A hidden part gives an empty list, which is why tests compare a hidden block with an empty
    // QStringList.
    if (!area->isVisible())
        return out;
    // findChildren walks the object tree, so the result reads top to bottom only while the window
    // creates its widgets in layout order.
    for (QWidget *w : area->findChildren<QWidget *>()) {
        // isVisible also takes the ancestors into account, so everything inside a hidden
        // sub-widget is skipped.
        if (!w->isVisible())
            continue;
        // Labels with no text are left out, so empty placeholders do not show up in the
        // comparisons.
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            out << label->text();
        // Buttons are bracketed to tell them from labels, e.g. a button "Retry" reads "[Retry]".
        if (auto *b = qobject_cast<QPushButton *>(w))
            out << u'[' + b->text() + u']';
    }
    return out;
}

/// The title the window manager and the task list read from the X server.
QString netWmName(const QWidget &window) {
    // Asks the X server through the xprop tool, so these checks need an X11 session with xprop
    // installed.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    // After ten seconds without an answer it returns a text that matches no expected title, so the
    // comparison fails and shows why.
    if (!xprop.waitForFinished(10'000))
        return QStringLiteral("xprop did not answer");
    // _NET_WM_NAME(UTF8_STRING) = "Title"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    // Takes the text between the first and the last double quote: `_NET_WM_NAME(UTF8_STRING) =
    // "(2) Quorril"` gives "(2) Quorril", and a quote inside the title survives. A line without
    // quotes comes back whole.
    const qsizetype first = line.indexOf(u'"');
    return first < 0 ? line : line.mid(first + 1, line.lastIndexOf(u'"') - first - 1);
}

QListView *entryList(QWidget &window) {
    // The entry list is found by its object name "entries".
    return window.findChild<QListView *>(QStringLiteral("entries"));
}

/// "header" for a group, "  entry" below it; entries alone without groups.
QStringList entries(QListView *list) {
    QStringList out;
    // Latches on the first header, so rows before any header, as in an ungrouped list, are never
    // indented.
    bool grouped = false;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const bool header = index.data(ListEntryModel::IsHeaderRole).toBool();
        grouped = grouped || header;
        // Rows team/api (header), Add cache, team/web (header), Fix login give "team/api", "  Add
        // cache", "team/web", "  Fix login".
        out << (grouped && !header ? QStringLiteral("  ") : QString()) + index.data().toString();
    }
    return out;
}

QModelIndex rowTitled(QListView *list, const QString &title) {
    // Exact match on the display text starting from row 0, at most one hit; with no hit value(0)
    // gives an invalid index, which equals the current index of a list with nothing current.
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                       title, 1, Qt::MatchExactly);
    return found.value(0);
}

/// The second line of the row, without the marks that isolate server texts.
QString secondLine(const QModelIndex &index) {
    // U+2068 and U+2069 are the Unicode first-strong-isolate and pop-directional-isolate marks.
    return index.data(ListEntryModel::DetailsRole)
        .toString()
        .remove(QChar(0x2068))
        .remove(QChar(0x2069));
}

/// The details pane's texts, top to bottom, and its buttons.
QStringList details(QWidget &window) {
    // The pane is found by its object name "details", and texts() yields nothing while it is
    // hidden.
    return texts(window, "details");
}

} // namespace

// Each private slot is one test; the fields are rebuilt in init except the clock and the client,
// which live for the whole run.
class ListWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // One virtual clock drives both m_client's sleeps and the AppState made in init.
    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    // Created once with the test object, so its script carries over between tests and each test
    // sets it before fetching.
    std::shared_ptr<ScriptedClient> m_client = std::make_shared<ScriptedClient>(m_clock);
    // Rebuilt per test on the same q.conf inside m_dir; grouping by repository is switched on in
    // init.
    std::shared_ptr<Preferences> m_preferences;
    std::unique_ptr<AppState> m_state;
    // Names of the menu actions run, in order, e.g. "refresh", "token", "refresh" after Refresh
    // Now, Update Token and Retry.
    QStringList m_calls;
    // URLs the window asked to open, in order.
    QList<QUrl> m_opened;

    // Only refresh does real work: it logs and also starts a refresh on the current state, so
    // Refresh Now, Retry and Ctrl+R all fetch. The other actions only log, and the clipboard is
    // the application's own.
    MenuContentActions actions() {
        MenuContentActions a;
        a.refresh = [this] {
            m_calls << QStringLiteral("refresh");
            m_state->startManualRefresh();
        };
        a.configureToken = [this] { m_calls << QStringLiteral("token"); };
        a.addAccount = [this] { m_calls << QStringLiteral("add"); };
        a.openSettings = [this] { m_calls << QStringLiteral("settings"); };
        a.quit = [this] { m_calls << QStringLiteral("quit"); };
        a.openUrl = [this](const QUrl &url) { m_opened << url; };
        a.clipboard = QGuiApplication::clipboard();
        return a;
    }

    /// A state that has fetched two entries in two repositories.
    void fetchTwoEntries() {
        // Fix login is updated a day after Add cache, so the ungrouped list reads Fix login then
        // Add cache, while the grouped one puts team/api before team/web.
        m_client->script = {
            QList<PullRequest>{pr("1", "team/web", "Fix login", "2025-01-07T09:30:00Z"),
                               pr("2", "team/api", "Add cache", "2025-01-06T09:30:00Z")}};
        m_state->startManualRefresh();
        // Ends the scripted one-second sleep so the fetch can finish.
        m_clock->advance(1);
        // The result lands through the event loop, so this waits for it instead of checking at
        // once.
        QTRY_COMPARE(m_state->refreshState().prs.size(), 2);
    }

private Q_SLOTS:
    void initTestCase() {
        // As the application names itself; Qt adds this name to titles that lack it.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorril"));
    }

    void init() {
        // Each window starts as on a first run, whatever the last test left.
        QFile::remove(ListWindowMemory::standardFilePath());
        // Logs from the last test are dropped so comparisons of m_calls and m_opened begin empty.
        m_calls.clear();
        m_opened.clear();
        // Grouping is the default here; tests that want a flat list switch it off before creating
        // their window.
        m_preferences = std::make_shared<Preferences>(m_dir.filePath("q.conf"));
        m_preferences->setGroupByRepo(true);
        ProviderAccount account;
        account.id = QUuid::createUuid();
        account.name = QStringLiteral("Work");
        // One account named "Work" and no tokens; the account factory here returns nullptr, and
        // the scripted client is handed to the AppState below instead.
        AppStateDependencies deps{m_preferences,
                                  m_clock,
                                  [account] { return QList<ProviderAccount>{account}; },
                                  quorril::test::noTokens(),
                                  [](const ProviderAccount &, const QString &) { return nullptr; },
                                  [] { return true; }};
        // Removing the snooze file keeps snoozes from an earlier test from hiding entries in this
        // one.
        QFile::remove(m_dir.filePath("snoozed.json"));
        deps.snoozeFile = m_dir.filePath("snoozed.json");
        // m_client is passed straight to the state, so every fetch in tests using m_state answers
        // from its script.
        m_state = std::make_unique<AppState>(deps, m_client, nullptr, false);
    }

    void windowShowsTheMenuAndFollowsTheState() {
        // The first fetch fails as unauthorized and the second brings two entries, one whose title
        // carries markup characters.
        m_client->script = {
            GitServiceError(GitServiceError::Kind::unauthorized),
            QList<PullRequest>{
                pr("1", "team/web", "Fix <b>login</b> & R&D_ops", "2025-01-07T09:30:00Z"),
                pr("2", "team/api", "Add cache", "2025-01-06T09:30:00Z")}};
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListView *list = entryList(window);
        // Before any fetch there is no count, so the title is only the application name.
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorril"));
        QCOMPARE(netWmName(window), QStringLiteral("Quorril"));
        // The empty state: a zero count, the caught-up message, and the list, search field and
        // tray note all hidden.
        QCOMPARE(texts(window, "statusBlock"), QStringList{"0 PRs awaiting review"});
        QCOMPARE(texts(window, "listState"), QStringList{"All caught up!"});
        QVERIFY(!list->isVisible());
        QVERIFY(!window.findChild<QLineEdit *>(QStringLiteral("search"))->isVisible());
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("noTrayNote"))->isVisible());

        // Logs "refresh" and starts the fetch that the script makes fail.
        QTest::mouseClick(button(window, "Refresh Now"), Qt::LeftButton);
        // While the clock stands still the fetch sleeps, so the status shows loading.
        QTRY_COMPARE(texts(window, "statusBlock"), QStringList{"Loading pull requests..."});
        // Ends the sleep; the unauthorized error yields the token message with its two buttons.
        m_clock->advance(1);
        QTRY_COMPARE(texts(window, "statusBlock"),
                     (QStringList{"Unable to load pull requests",
                                  "Your token is invalid or expired. Please update it.",
                                  "[Update Token]", "[Retry]"}));
        // Update Token only logs "token"; Retry logs "refresh" and starts the second fetch, hence
        // the three names in order.
        QTest::mouseClick(button(window, "Update Token"), Qt::LeftButton);
        QTest::mouseClick(button(window, "Retry"), Qt::LeftButton);
        QCOMPARE(m_calls, (QStringList{"refresh", "token", "refresh"}));
        // Ends the second fetch's sleep so the two entries arrive.
        m_clock->advance(1);

        QTRY_COMPARE(window.windowTitle(), QStringLiteral("(2) Quorril"));
        // The X server carries the same count, so the desktop reads what windowTitle() holds.
        QCOMPARE(netWmName(window), QStringLiteral("(2) Quorril"));
        QCOMPARE(texts(window, "statusBlock"), QStringList{"2 PRs awaiting review"});
        QCOMPARE(texts(window, "listState"), QStringList{});
        // team/api's group comes before team/web's, and the markup title is listed as written.
        QCOMPARE(entries(list), (QStringList{"team/api", "  Add cache", "team/web",
                                             "  Fix <b>login</b> & R&D_ops"}));
        const QModelIndex web = rowTitled(list, "Fix <b>login</b> & R&D_ops");
        // The second line reads repository and number, author, how long ago it was updated, then
        // the labels, joined by middle dots; only its start and end are compared because the age
        // in between depends on the clock.
        QVERIFY(
            secondLine(web).startsWith(QStringLiteral("team/web #7 \u00B7 octo \u00B7 updated ")));
        QVERIFY(secondLine(web).endsWith(QStringLiteral(" ago \u00B7 bug")));

        // With nothing current the pane shows only the placeholder as its first text.
        QCOMPARE(details(window).mid(0, 1),
                 QStringList{"Select a pull request to see its details."});
        // The list takes the focus first so that the Return key below goes to it.
        list->setFocus();
        list->setCurrentIndex(web);
        // Server texts are never markup: the tags show as written.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("detailsTitle"))->textFormat(),
                 Qt::PlainText);
        const QStringList shown = details(window);
        // The fifth element is compared with itself, so only the first four are checked exactly;
        // the creation line is checked by its prefix just after.
        QCOMPARE(shown.mid(0, 5), (QStringList{"Fix <b>login</b> & R&D_ops", "by octo",
                                               "team/web #7", "bug", shown.value(4)}));
        QVERIFY(shown.value(4).startsWith(QStringLiteral("Created ")));
        // The pane ends with the URL and its two buttons.
        QCOMPARE(shown.mid(shown.size() - 3), (QStringList{"https://github.com/team/web/pull/7",
                                                           "[Open in Browser]", "[Copy URL]"}));
        // Return on the current entry hands its URL to openUrl.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://github.com/team/web/pull/7")}));

        // A refresh keeps the selection and the entries while it runs.
        m_client->script = {QList<PullRequest>{
            pr("1", "team/web", "Fix <b>login</b> & R&D_ops", "2025-01-07T09:30:00Z")}};
        // Remembers how many calls there were so only the calls made by Ctrl+R are compared.
        const qsizetype calls = m_calls.size();
        // The shortcut reaches the window only while it is active.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_R));
        QTRY_COMPARE(m_calls.mid(calls), QStringList{"refresh"});
        // Checked before the clock moves, while the fetch still sleeps.
        QTRY_VERIFY(m_state->refreshState().isRefreshing);
        m_clock->advance(1);
        // Only the web entry comes back, and the list is replaced only once the fetch ends.
        QTRY_COMPARE(entries(list), (QStringList{"team/web", "  Fix <b>login</b> & R&D_ops"}));
        QCOMPARE(window.windowTitle(), QStringLiteral("(1) Quorril"));
        // The same pull request is still current after the list was rebuilt.
        QCOMPARE(list->currentIndex(), rowTitled(list, "Fix <b>login</b> & R&D_ops"));

        QTest::mouseClick(button(window, "Settings..."), Qt::LeftButton);
        QTest::mouseClick(button(window, "Quit"), Qt::LeftButton);
        // Only the last two calls are compared, since earlier ones stay in the log.
        QCOMPARE(m_calls.mid(m_calls.size() - 2), (QStringList{"settings", "quit"}));
    }

    void aFailedAccountsEntriesStayWithSinceWhen() {
        // A clock of its own fixes when; read in this test's fixed zone (TZ) and in US English.
        const auto clock =
            std::make_shared<VirtualClock>(QDateTime(QDate(2025, 1, 4), QTime(20, 3, 59), Qt::UTC));
        // A client of its own, on the same clock, reached through the account factory rather than
        // handed to the state.
        const auto client = std::make_shared<ScriptedClient>(clock);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // QCOMPARE returns from the test on failure, so the guard is what puts the default locale
        // back in every case.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        // A GitHub account named "Work"; its name and provider make up "Work (GitHub)" in the
        // failure block.
        const ProviderAccount account{QUuid::createUuid(), GitProvider::github,
                                      QStringLiteral("Work"),
                                      QStringLiteral("https://api.github.com"), true};
        // Every key gets the token "token" and the factory returns this test's client for any
        // account, so the fetch goes through the account path; the state below gets no client of
        // its own.
        AppStateDependencies deps{m_preferences,
                                  clock,
                                  [account] { return QList<ProviderAccount>{account}; },
                                  quorril::test::sameTokenForEveryKey(QStringLiteral("token")),
                                  [client](const ProviderAccount &, const QString &) {
                                      return std::static_pointer_cast<GitServiceProtocol>(client);
                                  },
                                  [] { return true; }};
        AppState state(deps, nullptr, nullptr, false);
        // The first fetch succeeds with one entry and the second fails with HTTP 500.
        client->script = {
            QList<PullRequest>{pr("1", "team/web", "Fix login", "2025-01-07T09:30:00Z")},
            GitServiceError::httpError(500)};
        ListWindow window(
            state, [] { return true; }, actions());
        window.show();
        QListView *list = entryList(window);
        state.startManualRefresh();
        clock->advance(1);
        QTRY_COMPARE(window.windowTitle(), QStringLiteral("(1) Quorril"));

        // Moves a minute on, so the failed fetch ends at 20:05:01 UTC while the last success stays
        // at 20:04:00, i.e. 3:04 PM in the expected text.
        clock->advance(60);
        state.startManualRefresh();
        clock->advance(1);
        QTRY_VERIFY(!state.refreshState().isRefreshing);
        QTRY_COMPARE(texts(window, "statusBlock"),
                     (QStringList{"Unable to load pull requests",
                                  "Server error. The service may be temporarily unavailable.",
                                  "Not updated: Work (GitHub)", "[Retry]"}));
        // The list-state block is empty because the kept entry still fills the list.
        QCOMPARE(texts(window, "listState"), QStringList{});
        // The count still includes the failed account's kept entry.
        QCOMPARE(window.windowTitle(), QStringLiteral("(1) Quorril"));
        QCOMPARE(entries(list), (QStringList{"team/web", "  Fix login"}));
        list->setCurrentIndex(rowTitled(list, "Fix login"));
        const QStringList shown = details(window);
        // On failure the pane's texts are printed joined by "|".
        QVERIFY2(shown.contains(QStringLiteral("Not updated since Jan 4, 2025 at 3:04 PM")),
                 qPrintable(shown.join(u'|')));
    }

    void contextMenuOpensAndCopies() {
        // The update time is a date only, without a time of day.
        m_client->script = {QList<PullRequest>{pr("2", "team/api", "Add cache", "2025-01-06")}};
        // Grouping is turned off before the window is built, so the repository moves onto each
        // row's second line.
        m_preferences->setGroupByRepo(false);
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        m_state->startManualRefresh();
        m_clock->advance(1);
        QListView *list = entryList(window);
        // Without groups the repository is on each row's second line.
        QTRY_COMPARE(entries(list), QStringList{QStringLiteral("Add cache")});
        QVERIFY(secondLine(list->model()->index(0, 0)).startsWith(QStringLiteral("team/api #7")));

        // The centre of the only row, in viewport coordinates.
        const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
        // Emits the signal a view sends on a right-click when its context menu policy is
        // Qt::CustomContextMenu, so no real mouse event is needed.
        Q_EMIT list->customContextMenuRequested(at);
        // The menu is looked up as a child of the window.
        QMenu *menu = window.findChild<QMenu *>();
        QVERIFY(menu);
        QStringList items;
        for (QAction *a : menu->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Open in Browser", "Copy URL"}));
        // The second item copies the URL and the first opens it.
        menu->actions().at(1)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://github.com/team/api/pull/7"));
        menu->actions().at(0)->trigger();
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://github.com/team/api/pull/7")}));
        // Closes the menu so nothing is left open.
        menu->close();
    }

    void snoozeFromTheContextMenuAndTheDetailsAndWakeFromTheSnoozedButton() {
        // The default actions have no snooze or wake, so this test wires them to the state the way
        // the running application would.
        MenuContentActions a = actions();
        a.snooze = [this](const QString &url, SnoozeLength length) {
            m_state->snooze(url, length);
        };
        a.wake = [this](const QString &url) { m_state->wake(url); };
        m_preferences->setGroupByRepo(false);
        ListWindow window(
            *m_state, [] { return true; }, a);
        window.show();
        fetchTwoEntries();
        QListView *list = entryList(window);
        // Flat, newest first.
        QTRY_COMPARE(entries(list), (QStringList{"Fix login", "Add cache"}));
        auto *snoozed = window.findChild<QPushButton *>(QStringLiteral("snoozed"));
        // The snoozed button starts hidden, as nothing is snoozed yet.
        QVERIFY(snoozed && snoozed->isHidden());

        // The context menu's "Snooze" takes the entry out of the list.
        Q_EMIT list->customContextMenuRequested(
            list->visualRect(rowTitled(list, QStringLiteral("Fix login"))).center());
        // Only direct children, so the context menu itself is found and not one of its submenus.
        QMenu *menu = window.findChild<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(menu);
        // The third item; value() gives nullptr when the menu is shorter, which the QVERIFY then
        // catches.
        QAction *snooze = menu->actions().value(2);
        QVERIFY(snooze && snooze->menu());
        QCOMPARE(snooze->text(), QStringLiteral("Snooze"));
        snooze->menu()->actions().at(1)->trigger(); // For a Day
        menu->close();
        // The snoozed entry leaves the list and the button appears with a count of one.
        QTRY_COMPARE(entries(list), QStringList{"Add cache"});
        QTRY_VERIFY(!snoozed->isHidden());
        QCOMPARE(snoozed->text(), QStringLiteral("Snoozed (1)"));

        // The details pane's "Snooze" offers the same choices for the selected entry.
        list->setCurrentIndex(rowTitled(list, QStringLiteral("Add cache")));
        // The loop keeps the last button titled "Snooze", without looking at visibility.
        QPushButton *button = nullptr;
        for (QPushButton *candidate : window.findChildren<QPushButton *>()) {
            if (candidate->text() == QStringLiteral("Snooze"))
                button = candidate;
        }
        QVERIFY(button && button->isEnabled());
        // Clicking opens the choices as a visible menu parented to the window.
        button->click();
        QMenu *choices = nullptr;
        // The earlier context menu is closed by now, so the visible direct child is the choices
        // menu.
        for (QMenu *candidate :
             window.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (candidate->isVisible())
                choices = candidate;
        }
        QVERIFY(choices);
        // Three lengths: Until It Changes, For a Day and one more.
        QCOMPARE(choices->actions().size(), 3);
        choices->actions().at(0)->trigger(); // Until It Changes
        choices->close();
        // Both entries are snoozed now, so the list is empty and the count reads two.
        QTRY_COMPARE(entries(list), QStringList());
        QTRY_COMPARE(snoozed->text(), QStringLiteral("Snoozed (2)"));

        // "Wake Up" from the button's menu brings one back.
        QMenu *section = snoozed->menu();
        QCOMPARE(section->actions().size(), 2);
        QMenu *first = section->actions().at(0)->menu();
        QAction *wake = nullptr;
        // Looks for "Wake Up" by text instead of trusting a position.
        for (QAction *action : first->actions())
            if (action->text() == QStringLiteral("Wake Up"))
                wake = action;
        QVERIFY(wake);
        wake->trigger();
        // One entry is back in the list and the count drops to one.
        QTRY_COMPARE(entries(list).size(), 1);
        QTRY_COMPARE(snoozed->text(), QStringLiteral("Snoozed (1)"));
    }

    void refreshesLeaveNoSnoozedMenusBehind() {
        // Snooze and wake are wired to the state as in the previous test; grouping stays on.
        MenuContentActions a = actions();
        a.snooze = [this](const QString &url, SnoozeLength length) {
            m_state->snooze(url, length);
        };
        a.wake = [this](const QString &url) { m_state->wake(url); };
        ListWindow window(
            *m_state, [] { return true; }, a);
        window.show();
        fetchTwoEntries();
        // A copy of the entries listed after the first fetch.
        const QList<PullRequest> listed = m_state->refreshState().prs;
        for (const PullRequest &pr : listed)
            m_state->snooze(pr.htmlURL(), kSnoozeDay);
        const auto menus = [] {
            // Menus scheduled with deleteLater are destroyed first, so only live menus are
            // counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Counts every QMenu among all the application's widgets, not only the window's.
            qsizetype count = 0;
            for (QWidget *widget : QApplication::allWidgets())
                count += qobject_cast<QMenu *>(widget) != nullptr;
            return count;
        };
        const auto refresh = [this] {
            m_state->startManualRefresh();
            m_clock->advance(1);
            // True once the refresh task has ended, false if that does not happen within
            // qWaitFor's default five seconds.
            return QTest::qWaitFor([this] { return !m_state->hasActiveRefreshTask(); });
        };
        // The first refresh builds the snoozed menus whose count serves as the baseline.
        QVERIFY(refresh());
        // The section's menu and a submenu per snoozed entry.
        const qsizetype before = menus();
        QVERIFY(before >= 3);
        // Twenty more refreshes: if each one left its old menus alive, the count below would grow
        // past the baseline.
        for (int i = 0; i < 20; ++i)
            QVERIFY(refresh());
        QCOMPARE(menus(), before);
        // The section still holds two items, one per snoozed entry.
        QCOMPARE(
            window.findChild<QPushButton *>(QStringLiteral("snoozed"))->menu()->actions().size(),
            2);
    }

    void noTrayNoteFollowsTheTrayAndClosingOnlyHides() {
        // Made on the heap so that closing it could in principle delete it; the QPointer would
        // then go null.
        auto *window = new ListWindow(
            *m_state, [] { return false; }, actions());
        QPointer<ListWindow> guard(window);
        auto *note = window->findChild<QLabel *>(QStringLiteral("noTrayNote"));
        // The tray is reported missing before the first show.
        window->setTrayAvailable(false);
        window->show();
        QCOMPARE(note->text(), noTrayNoteText());
        QVERIFY(note->isVisible());
        // A panel started later docks the icon: the note goes, and comes back with the panel.
        window->setTrayAvailable(true);
        QVERIFY(!note->isVisible());
        window->setTrayAvailable(false);
        QVERIFY(note->isVisible());
        // Unlike the windows built with a predicate answering true, this one shows the
        // no-connection block before any fetch.
        QCOMPARE(texts(*window, "statusBlock"),
                 (QStringList{"No Connection", "Check your internet connection and try again",
                              "[Retry]"}));
        window->close();
        // Lets posted events, a deferred delete among them, run before the checks.
        QCoreApplication::processEvents();
        // The window still exists and is only hidden, so the test deletes it itself.
        QVERIFY(guard);
        QVERIFY(!window->isVisible());
        delete window;
    }

    void titleCarriesTheTrayCount_data() {
        QTest::addColumn<TrayLabelInputs>("inputs");
        QTest::addColumn<QString>("title");
        // TrayLabelInputs is filled positionally: the count comes first, and the row named for
        // demo entries without accounts sets only the last field to false.
        QTest::newRow("a count") << TrayLabelInputs{3, false, false, true} << "(3) Quorril";
        QTest::newRow("refreshing with a count keeps it")
            << TrayLabelInputs{12, true, true, true} << "(12) Quorril";
        QTest::newRow("nothing to review") << TrayLabelInputs{0, false, false, true} << "Quorril";
        QTest::newRow("demo entries without accounts show no count")
            << TrayLabelInputs{5, false, false, false} << "Quorril";
    }
    void titleCarriesTheTrayCount() {
        QFETCH(TrayLabelInputs, inputs);
        QFETCH(QString, title);
        // trayLabel turns the inputs into a label and listWindowTitle puts it before the name,
        // e.g. a count of 3 gives "(3) Quorril", while a zero count gives the bare name.
        QCOMPARE(listWindowTitle(trayLabel(inputs), QStringLiteral("Quorril")), title);
    }

    void desktopReadsEachTitleWithTheNameOnce_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("title");
        // A subject and the name are joined by an em dash with spaces, U+2014.
        QTest::newRow("a subject comes first") << "Settings"
                                               << "Settings \u2014 Quorril";
        QTest::newRow("a subject of two words") << "Get Started"
                                                << "Get Started \u2014 Quorril";
        // An empty subject yields the bare name.
        QTest::newRow("no subject leaves the name alone") << ""
                                                          << "Quorril";
    }
    void desktopReadsEachTitleWithTheNameOnce() {
        QFETCH(QString, subject);
        QFETCH(QString, title);
        // A plain widget, so what reaches the X server is windowTitleFor's result together with
        // whatever Qt adds for the display name set in initTestCase; the expected titles carry the
        // name once.
        QWidget window;
        window.setWindowTitle(windowTitleFor(subject));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(netWmName(window), title);
    }

    void listHasTheFocusFromTheStart_data() {
        QTest::addColumn<bool>("entriesBeforeOpening");
        QTest::newRow("entries fetched before the window opens") << true;
        QTest::newRow("entries arriving while the window is open") << false;
    }
    void listHasTheFocusFromTheStart() {
        QFETCH(bool, entriesBeforeOpening);
        // In this case the entries exist before the window is built.
        if (entriesBeforeOpening)
            fetchTwoEntries();
        ListWindow window(
            *m_state, [] { return true; }, actions());
        QListView *list = entryList(window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Otherwise the list stays hidden until the first entries arrive.
        if (!entriesBeforeOpening) {
            QVERIFY(!list->isVisible());
            fetchTwoEntries();
            QTRY_VERIFY(list->isVisible());
        }
        // In both cases the list ends up with the focus.
        QTRY_COMPARE(QApplication::focusWidget(), list);
        // Down from no current entry marks the first entry, past its repository's header.
        QTest::keyClick(list, Qt::Key_Down);
        // "Add cache" comes first because team/api's group heads the list.
        QCOMPARE(list->currentIndex(), rowTitled(list, "Add cache"));
        // The entry is selected as well as current.
        QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
        // Down again passes the next header too; Up comes back over it.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), rowTitled(list, "Fix login"));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), rowTitled(list, "Add cache"));
    }

    void searchNarrowsTheListAndEscapeClearsItBeforeClosing() {
        fetchTwoEntries();
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QListView *list = entryList(window);
        auto *search = window.findChild<QLineEdit *>(QStringLiteral("search"));
        auto *shownCount = window.findChild<QLabel *>(QStringLiteral("shownCount"));
        QTRY_COMPARE(QApplication::focusWidget(), list);
        // The shown count is hidden while no search narrows the list.
        QVERIFY(!shownCount->isVisible());

        // Typing in the list goes to the search.
        QTest::keyClicks(list, "LOG");
        QCOMPARE(QApplication::focusWidget(), search);
        QCOMPARE(search->text(), QStringLiteral("LOG"));
        // The matching entry keeps its group header.
        QCOMPARE(entries(list), (QStringList{"team/web", "  Fix login"}));
        // The title still counts both entries, not only the shown one.
        QCOMPARE(window.windowTitle(), QStringLiteral("(2) Quorril"));
        QVERIFY(shownCount->isVisible());
        QCOMPARE(shownCount->text(), QStringLiteral("1 of 2 shown"));
        // The text becomes "LOG nothing", which matches neither entry.
        QTest::keyClicks(search, " nothing");
        QCOMPARE(entries(list), QStringList{});
        QCOMPARE(shownCount->text(), QStringLiteral("0 of 2 shown"));

        // Escape clears the search first, and closes the window only then.
        QTest::keyClick(search, Qt::Key_Escape);
        QCOMPARE(search->text(), QString());
        QVERIFY(window.isVisible());
        QVERIFY(!shownCount->isVisible());
        QCOMPARE(entries(list),
                 (QStringList{"team/api", "  Add cache", "team/web", "  Fix login"}));
        // Clearing the search also gives the focus back to the list.
        QCOMPARE(QApplication::focusWidget(), list);

        // Ctrl+F from the list; Down goes back to it.
        QTest::keySequence(list, QKeySequence::Find);
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::keyClicks(search, "octo");
        // Down in the search field moves the focus back to the list.
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), list);
        // The search still holds "octo", so this Escape clears it and the window stays open.
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QTest::keyClick(list, Qt::Key_Escape);
        // With the search empty, Escape hides the window.
        QTRY_VERIFY(!window.isVisible());
    }

    void keysActOnTheSelectedEntry() {
        fetchTwoEntries();
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QListView *list = entryList(window);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Nothing selected: nothing copied.
        QTest::keySequence(list, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // The first Down lands on Add cache under team/api and the second on Fix login under
        // team/web, skipping the header.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keySequence(list, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://github.com/team/web/pull/7"));
        // The keypad Enter opens the entry just like Return.
        QTest::keyClick(list, Qt::Key_Enter);
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://github.com/team/web/pull/7")}));

        // The pane's buttons act on the same entry.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::mouseClick(button(window, "Copy URL"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://github.com/team/api/pull/7"));
        QTest::mouseClick(button(window, "Open in Browser"), Qt::LeftButton);
        QCOMPARE(m_opened.last(), QUrl("https://github.com/team/api/pull/7"));
    }

    void selectionFollowsThePullRequestAcrossRefreshesAndRestarts() {
        fetchTwoEntries();
        {
            ListWindow window(
                *m_state, [] { return true; }, actions());
            window.show();
            QListView *list = entryList(window);
            list->setCurrentIndex(rowTitled(list, "Fix login"));
            // A refresh that brings a new entry above it and renames it.
            m_client->script = {QList<PullRequest>{
                pr("3", "team/aaa", "Brand new", "2025-01-08T09:30:00Z"),
                pr("2", "team/api", "Add cache", "2025-01-06T09:30:00Z"),
                pr("1", "team/web", "Fix login, take two", "2025-01-07T09:30:00Z")}};
            m_state->startManualRefresh();
            m_clock->advance(1);
            // Three headers and three entries.
            QTRY_COMPARE(entries(list).size(), 6);
            // The selection stays with the renamed pull request and the pane shows its new title.
            QCOMPARE(list->currentIndex(), rowTitled(list, "Fix login, take two"));
            QCOMPARE(details(window).value(0), QStringLiteral("Fix login, take two"));
            // A search that hides it keeps the choice for when it is cleared.
            auto *search = window.findChild<QLineEdit *>(QStringLiteral("search"));
            search->setText(QStringLiteral("cache"));
            // With the current entry filtered out there is no current index and the pane falls
            // back to its placeholder.
            QVERIFY(!list->currentIndex().isValid());
            QCOMPARE(details(window).value(0),
                     QStringLiteral("Select a pull request to see its details."));
            search->clear();
            // Clearing the search brings the earlier choice back.
            QCOMPARE(list->currentIndex(), rowTitled(list, "Fix login, take two"));

            // At 700 by 480 the divider turns vertical, with the details below the list.
            window.resize(700, 480);
            auto *divider = window.findChild<QSplitter *>(QStringLiteral("divider"));
            QTRY_COMPARE(divider->orientation(), Qt::Vertical);
            // 300 and 100 give the list a share of 300 / 400 = 0.75; splitterMoved is emitted by
            // hand because QSplitter::setSizes does not emit it.
            divider->setSizes({300, 100});
            Q_EMIT divider->splitterMoved(300, 1);
            window.close();
        }
        // Closing the window wrote the memory file.
        QVERIFY(QFile::exists(ListWindowMemory::standardFilePath()));
        // The settings file knows nothing of it.
        QFile settings(m_dir.filePath("q.conf"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray stored = settings.readAll();
        // Neither the list's share nor the selected URL reaches q.conf, so they are kept only in
        // the memory file.
        QVERIFY(!stored.contains("listShare") && !stored.contains("team/web/pull"));

        // A new window on the same state reads the memory back.
        ListWindow again(
            *m_state, [] { return true; }, actions());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.size(), QSize(700, 480));
        QListView *list = entryList(again);
        QCOMPARE(list->currentIndex(), rowTitled(list, "Fix login, take two"));
        auto *divider = again.findChild<QSplitter *>(QStringLiteral("divider"));
        QCOMPARE(divider->orientation(), Qt::Vertical);
        const QList<int> sizes = divider->sizes();
        // The share is checked within 0.05 of 0.75, since the restored sizes are whole pixels on a
        // splitter whose size may differ, e.g. 300 and 100 give exactly 0.75.
        QVERIFY2(std::abs(double(sizes[0]) / (sizes[0] + sizes[1]) - 0.75) < 0.05,
                 qPrintable(QStringLiteral("%1 %2").arg(sizes[0]).arg(sizes[1])));
    }

    void detailsStandBesideTheListWhenThereIsRoom() {
        fetchTwoEntries();
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *divider = window.findChild<QSplitter *>(QStringLiteral("divider"));
        QListView *list = entryList(window);
        QWidget *pane = window.findChild<QWidget *>(QStringLiteral("details"));
        // At its default size the window puts the pane to the right of the list.
        QCOMPARE(divider->orientation(), Qt::Horizontal);
        QVERIFY(pane->geometry().left() > list->geometry().right());
        // A narrow window turns the divider vertical and moves the pane below the list.
        window.resize(480, 560);
        QTRY_COMPARE(divider->orientation(), Qt::Vertical);
        QTRY_VERIFY(pane->geometry().top() > list->geometry().bottom());
        // Titles are elided to the window's width, not to the menu's length.
        QCOMPARE(entries(list).value(1), QStringLiteral("  Add cache"));
    }

    void closeKeysHideTheWindow_data() {
        QTest::addColumn<QKeySequence>("keys");
        // Both keys only hide the window.
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void closeKeysHideTheWindow() {
        QFETCH(QKeySequence, keys);
        fetchTwoEntries();
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Waits until some widget has the focus so the keys have a target.
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keySequence(QApplication::focusWidget(), keys);
        QTRY_VERIFY(!window.isVisible());
        // No action ran, quit included, so closing only hid the window.
        QCOMPARE(m_calls, QStringList{});
    }

    void currentEntryStaysMarkedWhenAnotherWindowIsActive() {
        fetchTwoEntries();
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QListView *list = entryList(window);
        const QModelIndex entry = rowTitled(list, "Fix login");
        list->setCurrentIndex(entry);

        // A desktop theme, switched to while the window is open, that draws an inactive
        // selection like the background.
        const QPalette before = QApplication::palette();
        // The theme draws an inactive selection the colour of the background, so a view that
        // relied on it would lose the mark once another window is active.
        QPalette theme = before;
        theme.setColor(QPalette::Inactive, QPalette::Highlight,
                       theme.color(QPalette::Inactive, QPalette::Base));
        theme.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       theme.color(QPalette::Inactive, QPalette::Text));
        QApplication::setPalette(theme);
        // Puts the application palette back even when a check fails and the test returns early.
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        // A point two pixels inside the entry's top-left corner, in viewport coordinates.
        const QPoint inEntry = list->visualRect(entry).topLeft() + QPoint(2, 2);
        const QColor base = theme.color(QPalette::Inactive, QPalette::Base);
        // While the window is active the entry is drawn differently from the background.
        QVERIFY(list->viewport()->grab().toImage().pixelColor(inEntry) != base);

        // The browser the entry opened in, say.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The list's window is inactive now.
        QVERIFY(!window.isActiveWindow());
        // Even so the entry is painted in the active highlight colour, so the mark stays visible
        // under this theme.
        QCOMPARE(list->viewport()->grab().toImage().pixelColor(inEntry),
                 theme.color(QPalette::Active, QPalette::Highlight));
    }
};

// Creates the application object and runs each private slot as a test, calling init before each
// one.
QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
