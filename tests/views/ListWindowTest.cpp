#include "views/listwindow/ListWindow.h"
#include "TokenSources.h"
#include "VirtualClock.h"
#include "services/GitServiceError.h"
#include "state/AppState.h"
#include "views/TopLevelWindow.h"
#include "views/listwindow/ListWindowTitle.h"
#include "views/menubar/PullRequestEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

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
    QWidget *area = window.findChild<QWidget *>(QLatin1String(part));
    if (!area->isVisible())
        return out;
    for (QWidget *w : area->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            out << label->text();
        if (auto *b = qobject_cast<QPushButton *>(w))
            out << u'[' + b->text() + u']';
    }
    return out;
}

/// The title the window manager and the task list read from the X server.
QString netWmName(const QWidget &window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10'000))
        return QStringLiteral("xprop did not answer");
    // _NET_WM_NAME(UTF8_STRING) = "Title"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype first = line.indexOf(u'"');
    return first < 0 ? line : line.mid(first + 1, line.lastIndexOf(u'"') - first - 1);
}

/// "header" for a group, "  entry" below it.
QStringList entries(QTreeWidget *tree) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        out << top->text(0);
        for (int j = 0; j < top->childCount(); ++j)
            out << QStringLiteral("  ") + top->child(j)->text(0);
    }
    return out;
}

} // namespace

class ListWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    std::shared_ptr<ScriptedClient> m_client = std::make_shared<ScriptedClient>(m_clock);
    std::shared_ptr<Preferences> m_preferences;
    std::unique_ptr<AppState> m_state;
    QStringList m_calls;
    QList<QUrl> m_opened;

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
        m_client->script = {
            QList<PullRequest>{pr("1", "team/web", "Fix login", "2025-01-07T09:30:00Z"),
                               pr("2", "team/api", "Add cache", "2025-01-06T09:30:00Z")}};
        m_state->startManualRefresh();
        m_clock->advance(1);
        QTRY_COMPARE(m_state->refreshState().prs.size(), 2);
    }

private Q_SLOTS:
    void initTestCase() {
        // As the application names itself; Qt adds this name to titles that lack it.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorril"));
    }

    void init() {
        m_calls.clear();
        m_opened.clear();
        m_preferences = std::make_shared<Preferences>(m_dir.filePath("q.conf"));
        m_preferences->setGroupByRepo(true);
        ProviderAccount account;
        account.id = QUuid::createUuid();
        account.name = QStringLiteral("Work");
        AppStateDependencies deps{m_preferences,
                                  m_clock,
                                  [account] { return QList<ProviderAccount>{account}; },
                                  quorril::test::noTokens(),
                                  [](const ProviderAccount &, const QString &) { return nullptr; },
                                  [] { return true; }};
        m_state = std::make_unique<AppState>(deps, m_client, nullptr, false);
    }

    void windowShowsTheMenuAndFollowsTheState() {
        m_client->script = {
            GitServiceError(GitServiceError::Kind::unauthorized),
            QList<PullRequest>{
                pr("1", "team/web", "Fix <b>login</b> & R&D_ops", "2025-01-07T09:30:00Z"),
                pr("2", "team/api", "Add cache", "2025-01-06T09:30:00Z")}};
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *tree = window.findChild<QTreeWidget *>(QStringLiteral("entries"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorril"));
        QCOMPARE(netWmName(window), QStringLiteral("Quorril"));
        QCOMPARE(texts(window, "statusBlock"), QStringList{"0 PRs awaiting review"});
        QCOMPARE(texts(window, "listState"), QStringList{"All caught up!"});
        QVERIFY(!tree->isVisible());
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("noTrayNote"))->isVisible());

        QTest::mouseClick(button(window, "Refresh Now"), Qt::LeftButton);
        QTRY_COMPARE(texts(window, "statusBlock"), QStringList{"Loading pull requests..."});
        m_clock->advance(1);
        QTRY_COMPARE(texts(window, "statusBlock"),
                     (QStringList{"Unable to load pull requests",
                                  "Your token is invalid or expired. Please update it.",
                                  "[Update Token]", "[Retry]"}));
        QTest::mouseClick(button(window, "Update Token"), Qt::LeftButton);
        QTest::mouseClick(button(window, "Retry"), Qt::LeftButton);
        QCOMPARE(m_calls, (QStringList{"refresh", "token", "refresh"}));
        m_clock->advance(1);

        QTRY_COMPARE(window.windowTitle(), QStringLiteral("(2) Quorril"));
        QCOMPARE(netWmName(window), QStringLiteral("(2) Quorril"));
        QCOMPARE(texts(window, "statusBlock"), QStringList{"2 PRs awaiting review"});
        QCOMPARE(texts(window, "listState"), QStringList{});
        QCOMPARE(entries(tree), (QStringList{"team/api", "  Add cache", "team/web",
                                             "  Fix <b>login</b> & R&D_ops"}));
        QTreeWidgetItem *web = tree->topLevelItem(1)->child(0);
        // The tooltip is rich text whose markup is our own: the server's tags show as written.
        QVERIFY(web->toolTip(0).contains(QStringLiteral("Fix &lt;b&gt;login&lt;/b&gt; &amp;")));
        QVERIFY(web->toolTip(0).contains(QStringLiteral("by octo")));

        tree->setFocus();
        tree->setCurrentItem(web);
        auto *details = window.findChild<QLabel *>(QStringLiteral("details"));
        QVERIFY(details->isVisible());
        QCOMPARE(details->textFormat(), Qt::PlainText);
        QVERIFY(details->text().startsWith(
            QStringLiteral("Fix <b>login</b> & R&D_ops\nby octo\nteam/web #7\nbug\nCreated ")));
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://github.com/team/web/pull/7")}));

        // A refresh keeps the selection and the entries while it runs.
        m_client->script = {QList<PullRequest>{
            pr("1", "team/web", "Fix <b>login</b> & R&D_ops", "2025-01-07T09:30:00Z")}};
        const qsizetype calls = m_calls.size();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_R));
        QTRY_COMPARE(m_calls.mid(calls), QStringList{"refresh"});
        QTRY_VERIFY(m_state->refreshState().isRefreshing);
        m_clock->advance(1);
        QTRY_COMPARE(entries(tree), (QStringList{"team/web", "  Fix <b>login</b> & R&D_ops"}));
        QCOMPARE(window.windowTitle(), QStringLiteral("(1) Quorril"));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));

        QTest::mouseClick(button(window, "Settings..."), Qt::LeftButton);
        QTest::mouseClick(button(window, "Quit"), Qt::LeftButton);
        QCOMPARE(m_calls.mid(m_calls.size() - 2), (QStringList{"settings", "quit"}));
    }

    void aFailedAccountsEntriesStayWithSinceWhen() {
        const ProviderAccount account{QUuid::createUuid(), GitProvider::github,
                                      QStringLiteral("Work"),
                                      QStringLiteral("https://api.github.com"), true};
        AppStateDependencies deps{m_preferences,
                                  m_clock,
                                  [account] { return QList<ProviderAccount>{account}; },
                                  quorril::test::sameTokenForEveryKey(QStringLiteral("token")),
                                  [this](const ProviderAccount &, const QString &) {
                                      return std::static_pointer_cast<GitServiceProtocol>(m_client);
                                  },
                                  [] { return true; }};
        AppState state(deps, nullptr, nullptr, false);
        m_client->script = {
            QList<PullRequest>{pr("1", "team/web", "Fix login", "2025-01-07T09:30:00Z")},
            GitServiceError::httpError(500)};
        ListWindow window(
            state, [] { return true; }, actions());
        window.show();
        QTreeWidget *tree = window.findChild<QTreeWidget *>(QStringLiteral("entries"));
        state.startManualRefresh();
        m_clock->advance(1);
        QTRY_COMPARE(window.windowTitle(), QStringLiteral("(1) Quorril"));
        const QDateTime fetched = m_clock->now();

        m_clock->advance(60);
        state.startManualRefresh();
        m_clock->advance(1);
        QTRY_VERIFY(!state.refreshState().isRefreshing);
        QTRY_COMPARE(texts(window, "statusBlock"),
                     (QStringList{"Unable to load pull requests",
                                  "Server error. The service may be temporarily unavailable.",
                                  "Not updated: Work (GitHub)", "[Retry]"}));
        QCOMPARE(texts(window, "listState"), QStringList{});
        QCOMPARE(window.windowTitle(), QStringLiteral("(1) Quorril"));
        QCOMPARE(entries(tree), (QStringList{"team/web", "  Fix login"}));
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        const QString since = notUpdatedSinceText(fetched, QDateTime::currentDateTime());
        auto *details = window.findChild<QLabel *>(QStringLiteral("details"));
        QVERIFY2(details->text().endsWith(u'\n' + since), qPrintable(details->text()));
        QVERIFY(tree->topLevelItem(0)->child(0)->toolTip(0).contains(since));
    }

    void contextMenuOpensAndCopies() {
        m_client->script = {QList<PullRequest>{pr("2", "team/api", "Add cache", "2025-01-06")}};
        m_preferences->setGroupByRepo(false);
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        m_state->startManualRefresh();
        m_clock->advance(1);
        QTreeWidget *tree = window.findChild<QTreeWidget *>(QStringLiteral("entries"));
        QTRY_COMPARE(entries(tree), QStringList{QStringLiteral("team/api \u00B7 Add cache")});

        const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
        Q_EMIT tree->customContextMenuRequested(at);
        QMenu *menu = window.findChild<QMenu *>();
        QVERIFY(menu);
        QStringList items;
        for (QAction *a : menu->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Open in Browser", "Copy URL"}));
        menu->actions().at(1)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://github.com/team/api/pull/7"));
        menu->actions().at(0)->trigger();
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://github.com/team/api/pull/7")}));
        menu->close();
    }

    void noTrayNoteFollowsTheTrayAndClosingOnlyHides() {
        auto *window = new ListWindow(
            *m_state, [] { return false; }, actions());
        QPointer<ListWindow> guard(window);
        auto *note = window->findChild<QLabel *>(QStringLiteral("noTrayNote"));
        window->setTrayAvailable(false);
        window->show();
        QCOMPARE(note->text(), noTrayNoteText());
        QVERIFY(note->isVisible());
        // A panel started later docks the icon: the note goes, and comes back with the panel.
        window->setTrayAvailable(true);
        QVERIFY(!note->isVisible());
        window->setTrayAvailable(false);
        QVERIFY(note->isVisible());
        QCOMPARE(texts(*window, "statusBlock"),
                 (QStringList{"No Connection", "Check your internet connection and try again",
                              "[Retry]"}));
        window->close();
        QCoreApplication::processEvents();
        QVERIFY(guard);
        QVERIFY(!window->isVisible());
        delete window;
    }

    void titleCarriesTheTrayCount_data() {
        QTest::addColumn<TrayLabelInputs>("inputs");
        QTest::addColumn<QString>("title");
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
        QCOMPARE(listWindowTitle(trayLabel(inputs), QStringLiteral("Quorril")), title);
    }

    void desktopReadsEachTitleWithTheNameOnce_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("title");
        QTest::newRow("a subject comes first") << "Settings"
                                               << "Settings \u2014 Quorril";
        QTest::newRow("a subject of two words") << "Get Started"
                                                << "Get Started \u2014 Quorril";
        QTest::newRow("no subject leaves the name alone") << ""
                                                          << "Quorril";
    }
    void desktopReadsEachTitleWithTheNameOnce() {
        QFETCH(QString, subject);
        QFETCH(QString, title);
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
        if (entriesBeforeOpening)
            fetchTwoEntries();
        ListWindow window(
            *m_state, [] { return true; }, actions());
        QTreeWidget *tree = window.findChild<QTreeWidget *>(QStringLiteral("entries"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (!entriesBeforeOpening) {
            QVERIFY(!tree->isVisible());
            fetchTwoEntries();
            QTRY_VERIFY(tree->isVisible());
        }
        QTRY_COMPARE(QApplication::focusWidget(), tree);
        // Down from no current entry marks the first one.
        QTest::keyClick(tree, Qt::Key_Down);
        QVERIFY(tree->currentItem());
        QVERIFY(tree->currentItem()->isSelected());
    }

    void closeKeysHideTheWindow_data() {
        QTest::addColumn<QKeySequence>("keys");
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
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keySequence(QApplication::focusWidget(), keys);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(m_calls, QStringList{});
    }

    void currentEntryStaysMarkedWhenAnotherWindowIsActive() {
        fetchTwoEntries();
        ListWindow window(
            *m_state, [] { return true; }, actions());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTreeWidget *tree = window.findChild<QTreeWidget *>(QStringLiteral("entries"));
        QTreeWidgetItem *entry = tree->topLevelItem(1)->child(0);
        tree->setCurrentItem(entry);

        // A desktop theme, switched to while the window is open, that draws an inactive
        // selection like the background.
        const QPalette before = QApplication::palette();
        QPalette theme = before;
        theme.setColor(QPalette::Inactive, QPalette::Highlight,
                       theme.color(QPalette::Inactive, QPalette::Base));
        theme.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       theme.color(QPalette::Inactive, QPalette::Text));
        QApplication::setPalette(theme);
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        const QPoint inEntry = tree->visualItemRect(entry).topLeft() + QPoint(2, 2);
        const QColor base = theme.color(QPalette::Inactive, QPalette::Base);
        QVERIFY(tree->viewport()->grab().toImage().pixelColor(inEntry) != base);

        // The browser the entry opened in, say.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window.isActiveWindow());
        QCOMPARE(tree->viewport()->grab().toImage().pixelColor(inEntry),
                 theme.color(QPalette::Active, QPalette::Highlight));
    }
};

QTEST_MAIN(ListWindowTest)
#include "ListWindowTest.moc"
