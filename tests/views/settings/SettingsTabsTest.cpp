/*
 * Qt Test cases for the settings window, its five tabs, and the WindowRouter that opens it, the
 * account form, the first-run window and the list window. Every test builds its own
 * SettingsFixture, shows the widget under test, finds controls by their visible text, placeholder
 * or first item, drives them with key or mouse events, and checks the stored Preferences values,
 * AppState effects and log lines captured by ScopedLogCapture. Several tests write the settings
 * file through a second Preferences on the same path and call reload() to check that shown tabs
 * redraw from it. The lookup helpers return nullptr when nothing matches, so a missed control
 * shows up as a failed check or a null dereference.
 */
#include "CaptureLogSink.h"
#include "SettingsFixture.h"
#include "Version.h"
#include "views/Symbols.h"
#include "views/WindowRouter.h"
#include "views/accountform/AccountFormDialog.h"
#include "views/listwindow/ListWindow.h"
#include "views/onboarding/OnboardingWindow.h"
#include "views/settings/AboutSettingsTab.h"
#include "views/settings/AdvancedSettingsTab.h"
#include "views/settings/DisplaySettingsTab.h"
#include "views/settings/GeneralSettingsTab.h"
#include "views/settings/SettingsView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

// Returns the first check box under root whose text matches exactly; nullptr when none does.
QCheckBox *checkBox(const QWidget *root, const QString &text) {
    for (QCheckBox *box : root->findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// Collects the text of every label below root at any depth, for membership checks.
QStringList labelTexts(const QWidget *root) {
    QStringList out;
    for (const QLabel *label : root->findChildren<QLabel *>())
        out << label->text();
    return out;
}

// Item texts in index order, so comparisons check both the choices and their order.
QStringList comboTexts(const QComboBox *combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

/// The choice whose first item is `firstItem`.
QComboBox *comboStartingWith(const QWidget *root, const QString &firstItem) {
    // Compared on item 0 only; a combo with no items gives an empty itemText and matches only an
    // empty firstItem.
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        if (combo->itemText(0) == firstItem)
            return combo;
    }
    return nullptr;
}

/// The field showing `placeholder` while empty.
QLineEdit *fieldWithPlaceholder(const QWidget *root, const QString &placeholder) {
    // First match wins; nullptr when no field has that placeholder.
    for (QLineEdit *field : root->findChildren<QLineEdit *>()) {
        if (field->placeholderText() == placeholder)
            return field;
    }
    return nullptr;
}

/// Shows a tab in a window of its own, as the settings window would.
template<typename Tab>
std::unique_ptr<Tab> shownTab(SettingsServices services) {
    auto tab = std::make_unique<Tab>(std::move(services));
    tab->show();
    // Waiting for exposure lets showEvent and the first layout run; a tab that never appears is
    // only warned about, and the test goes on to fail on its own checks.
    if (!QTest::qWaitForWindowExposed(tab.get()))
        qWarning("tab not exposed");
    return tab;
}

int manualRefreshes(const CaptureLogSink &log) {
    // Counts refresh Info lines that equal "Manual refresh triggered" exactly, the number the
    // tests use to tell whether a change fetched again.
    return int(log.texts(QStringLiteral("refresh"), LogLevel::Info)
                   .count(QStringLiteral("Manual refresh triggered")));
}

} // namespace

class SettingsTabsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // As the application names itself; Qt adds this name to titles that lack it.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorril"));
    }

    void windowHasFiveTabsAndStartsOnAccounts() {
        SettingsFixture f;
        SettingsView view(f.services());
        QCOMPARE(view.windowTitle(), QStringLiteral("Settings \u2014 Quorril"));
        // Width is fixed at 550 while height may range from 450 to 600.
        QCOMPARE(view.minimumWidth(), 550);
        QCOMPARE(view.maximumWidth(), 550);
        QCOMPARE(view.minimumHeight(), 450);
        QCOMPARE(view.maximumHeight(), 600);
        const auto *tabs = view.findChild<QTabWidget *>();
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i) {
            titles << tabs->tabText(i);
            // Every tab must carry an icon; the failure message names the tab that lacks one.
            QVERIFY2(!tabs->tabIcon(i).isNull(), qPrintable(tabs->tabText(i)));
        }
        QCOMPARE(titles, (QStringList{"Accounts", "General", "Display", "Advanced", "About"}));
        QCOMPARE(view.currentTab(), SettingsTab::accounts);
    }

    void routerKeepsOneWindowAndShowsTheAskedTab() {
        SettingsFixture f;
        WindowRouter router(f.services(), f.appServices());
        // The router creates the settings window only on the first openSettings.
        QCOMPARE(router.settingsView(), nullptr);
        router.openSettings(SettingsTab::general);
        SettingsView *view = router.settingsView();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QVERIFY(view->isWindow());
        QCOMPARE(view->currentTab(), SettingsTab::general);
        QVERIFY(QTest::qWaitForWindowActive(view));

        // close() only hides the window: the next open must reuse the same object and switch it to
        // the asked tab.
        view->close();
        QVERIFY(!view->isVisible());
        router.openSettings(SettingsTab::about);
        QCOMPARE(router.settingsView(), view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->currentTab(), SettingsTab::about);
        QVERIFY(QTest::qWaitForWindowActive(view));
    }

    void routerOpensTheFormsAndTheFirstRunWindow() {
        SettingsFixture f;
        WindowRouter router(f.services(), f.appServices());
        router.openSettings(SettingsTab::accounts);
        SettingsView *view = router.settingsView();
        // Emitting the signal directly does what the add control would; the form that results is a
        // child of the settings view, modal to that window.
        Q_EMIT view->addAccountRequested(GitProvider::gitea);
        auto *form = view->findChild<AccountFormDialog *>();
        QVERIFY(form);
        // Polled rather than checked once, so a form shown later from the event loop also passes.
        QTRY_VERIFY(form->isVisible());
        QCOMPARE(form->windowModality(), Qt::WindowModal);
        // Rejected so no modal form stays open during the onboarding checks.
        form->reject();

        QCOMPARE(router.onboardingWindow(), nullptr);
        router.openOnboarding();
        OnboardingWindow *onboarding = router.onboardingWindow();
        QVERIFY(onboarding);
        QVERIFY(onboarding->isVisible());
        QCOMPARE(onboarding->windowTitle(), QStringLiteral("Get Started \u2014 Quorril"));
        // A second open reuses the existing onboarding window rather than making another.
        router.openOnboarding();
        QCOMPARE(router.onboardingWindow(), onboarding);
    }

    void closeKeysHideTheSettingsWindow_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("inLabelField");
        // Each key is tried both on the tab bar and inside a line edit, where the field itself
        // might take the key.
        QTest::newRow("Escape on the tab bar") << QKeySequence(Qt::Key_Escape) << false;
        QTest::newRow("Ctrl+W on the tab bar") << QKeySequence(Qt::CTRL | Qt::Key_W) << false;
        QTest::newRow("Escape in the label field") << QKeySequence(Qt::Key_Escape) << true;
        QTest::newRow("Ctrl+W in the label field") << QKeySequence(Qt::CTRL | Qt::Key_W) << true;
    }
    void closeKeysHideTheSettingsWindow() {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, inLabelField);
        SettingsFixture f;
        WindowRouter router(f.services(), f.appServices());
        // The label field is on the Display tab, so that tab is opened for the rows that type into
        // it.
        router.openSettings(inLabelField ? SettingsTab::display : SettingsTab::accounts);
        SettingsView *view = router.settingsView();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QWidget *target = view->findChild<QTabBar *>();
        if (inLabelField) {
            // If no field has that placeholder, target stays the tab bar and the QVERIFY below
            // fails for those rows.
            for (QLineEdit *field : view->findChildren<QLineEdit *>()) {
                if (field->placeholderText() == QLatin1String("bug, wontfix, dependencies"))
                    target = field;
            }
        }
        QVERIFY(inLabelField ? qobject_cast<QLineEdit *>(target) : target);
        target->setFocus();
        // Focus changes arrive through the event loop, so focus is polled for before the keys are
        // sent.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QTest::keySequence(target, keys);
        QTRY_VERIFY(!view->isVisible());
        // Closing keeps the window for the next opening.
        QCOMPARE(router.settingsView(), view);
    }

    void routerTellsTheListWindowWhetherATrayShowsTheIcon() {
        SettingsFixture f;
        WindowRouter router(f.services(), f.appServices());
        router.setListWindowContent([] { return true; }, MenuContentActions{});
        router.setTrayAvailable(false);
        router.openListWindow();
        ListWindow *window = router.listWindow();
        QVERIFY(window);
        // Found by object name; it shows while the router reports no tray and hides as soon as a
        // tray is reported, without reopening the window.
        auto *note = window->findChild<QLabel *>(QStringLiteral("noTrayNote"));
        QVERIFY(note->isVisible());
        router.setTrayAvailable(true);
        QVERIFY(!note->isVisible());

        // A tray that goes while the window is closed: the next opening says so.
        window->close();
        router.setTrayAvailable(false);
        router.openListWindow();
        QCOMPARE(router.listWindow(), window);
        // The same window object as before, with the note following the tray state set while it
        // was closed.
        QVERIFY(note->isVisible());
    }

    void refreshIntervalWritesAndRestartsOnlyOnUserChange() {
        SettingsFixture f;
        ScopedLogCapture log;
        auto tab = shownTab<GeneralSettingsTab>(f.services());
        // The General tab's first combo is the refresh interval; it shows 10 minutes while nothing
        // is stored under refreshInterval.
        auto *combo = tab->findChild<QComboBox *>();
        QCOMPARE(comboTexts(combo),
                 (QStringList{"5 minutes", "10 minutes", "15 minutes", "30 minutes"}));
        QCOMPARE(combo->currentText(), QStringLiteral("10 minutes"));
        QVERIFY(!f.preferences->contains(QStringLiteral("refreshInterval")));

        // One Down moves from 10 to 15 minutes, stored as 900 seconds (15 × 60), and restarts the
        // refresh timer once.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("15 minutes"));
        QCOMPARE(f.preferences->refreshInterval(), 900.0);
        const QStringList restarted{"Restarting refresh timer"};
        QCOMPARE(log->texts("refresh", LogLevel::Info).filter("Restarting"), restarted);

        // The user picks the choice that is already stored.
        Q_EMIT combo->activated(combo->currentIndex());
        // Still one restart line: activating the choice that is already stored neither writes nor
        // restarts.
        QCOMPARE(log->texts("refresh", LogLevel::Info).filter("Restarting"), restarted);
    }

    void storedCustomIntervalIsShownAsItIs() {
        SettingsFixture f;
        // 120 seconds matches none of the four preset choices, so the tab adds a fifth, custom
        // item reading 2 minutes; showing it must not restart the timer.
        f.preferences->setRefreshInterval(120);
        ScopedLogCapture log;
        auto tab = shownTab<GeneralSettingsTab>(f.services());
        auto *combo = tab->findChild<QComboBox *>();
        QCOMPARE(combo->currentText(), QStringLiteral("Custom (2 minutes)"));
        QCOMPARE(combo->count(), 5);
        QVERIFY(log->texts("refresh", LogLevel::Info).filter("Restarting").isEmpty());

        // The next item down is 5 minutes, so 300 seconds is stored and the timer restarts once.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(f.preferences->refreshInterval(), 300.0);
        QCOMPARE(log->texts("refresh", LogLevel::Info).filter("Restarting").size(), 1);
    }

    void launchAtLoginShowsTheLoginItemAndToggles() {
        SettingsFixture f;
        ScopedLogCapture log;
        auto tab = shownTab<GeneralSettingsTab>(f.services());
        QCheckBox *box = checkBox(tab.get(), QStringLiteral("Launch at Login"));
        QVERIFY(!box->isChecked());

        // Space toggles the focused check box; switching on writes the desktop entry into the
        // fixture's autostart folder.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(QFile::exists(f.autostartDir() + QStringLiteral("/org.quorril.Quorril.desktop")));
        QVERIFY(box->isChecked());
        QVERIFY(log->contains("app", LogLevel::Info, "Launch at login enabled"));

        QTest::keyClick(box, Qt::Key_Space);
        // Switching off is checked through the manager rather than through the file.
        QVERIFY(!f.launchAtLogin.isLaunchAtLoginEnabled());
        QVERIFY(!box->isChecked());
        QVERIFY(log->contains("app", LogLevel::Info, "Launch at login disabled"));

        // Changed behind the window's back: drawn afresh when the tab shows again.
        LoginItemService(f.autostartDir(), QCoreApplication::applicationFilePath()).registerItem();
        tab->hide();
        tab->show();
        QVERIFY(box->isChecked());
    }

    void launchAtLoginFailureLeavesTheSwitchOff() {
        SettingsFixture f;
        // A file where the autostart folder should be: the entry cannot be written.
        QFile blocker(f.autostartDir());
        // Opening for writing creates an empty file at that path.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScopedLogCapture log;
        auto tab = shownTab<GeneralSettingsTab>(f.services());
        QCheckBox *box = checkBox(tab.get(), QStringLiteral("Launch at Login"));
        QTest::keyClick(box, Qt::Key_Space);
        // The switch stays off, and exactly one Error line is logged under error, starting with
        // the fixed message.
        QVERIFY(!box->isChecked());
        QCOMPARE(log->texts("error", LogLevel::Error).size(), 1);
        QVERIFY(log->texts("error", LogLevel::Error)
                    .first()
                    .startsWith("Failed to toggle launch at login: "));
    }

    void notifySwitchShowsAndWritesItsPreference() {
        SettingsFixture f;
        auto tab = shownTab<GeneralSettingsTab>(f.services());
        QCheckBox *box = checkBox(tab.get(), QStringLiteral("Notify about new review requests"));
        QVERIFY(box);
        // On by default while nothing is stored.
        QVERIFY(box->isChecked());
        QVERIFY(labelTexts(tab.get()).contains(QStringLiteral("Notifications")));

        QTest::keyClick(box, Qt::Key_Space);
        // One Space press stores false.
        QCOMPARE(f.preferences->notifyNewReviews(), false);

        // Changed elsewhere (the command line): drawn afresh when the tab shows again.
        f.preferences->setNotifyNewReviews(true);
        tab->hide();
        tab->show();
        QVERIFY(box->isChecked());
    }

    void menuEntryLimitShowsAndWritesItsPreference() {
        SettingsFixture f;
        // Set before the tab is built, so the spin box starts at 25; its maximum is 50.
        QVERIFY(f.preferences->setMenuEntryLimit(25));
        auto tab = shownTab<DisplaySettingsTab>(f.services());
        QVERIFY(labelTexts(tab.get()).contains(QStringLiteral("Entries in the menu")));
        QSpinBox *box = tab->findChild<QSpinBox *>();
        QVERIFY(box);
        QCOMPARE(box->value(), 25);
        QCOMPARE(box->maximum(), 50);

        ScopedLogCapture log;
        box->setFocus();
        // Up raises the stored limit by one, from 25 to 26.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(f.preferences->menuEntryLimit(), 26);
        // Nothing to fetch: only the menu is built anew.
        QCOMPARE(manualRefreshes(log.sink()), 0);

        // Changed elsewhere (the command line) while shown: not written back.
        QVERIFY(f.preferences->setMenuEntryLimit(3));
        // The box follows the reload while still shown, with no hide and show.
        QCOMPARE(box->value(), 3);
        QCOMPARE(f.preferences->menuEntryLimit(), 3);
    }

    void trayIconChoiceShowsAndWritesItsPreference() {
        SettingsFixture f;
        // Dark is stored first, so the choice opens on Dark, and one Up selects Light.
        QVERIFY(f.preferences->setTrayIconStyle(TrayIconStyle::dark));
        auto tab = shownTab<DisplaySettingsTab>(f.services());
        QVERIFY(labelTexts(tab.get()).contains(QStringLiteral("Tray Icon")));
        QComboBox *choice = comboStartingWith(tab.get(), QStringLiteral("Automatic"));
        QVERIFY(choice);
        QCOMPARE(comboTexts(choice), (QStringList{"Automatic", "Light", "Dark"}));
        QCOMPARE(choice->currentText(), QStringLiteral("Dark"));

        ScopedLogCapture log;
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Up);
        QCOMPARE(choice->currentText(), QStringLiteral("Light"));
        QCOMPARE(f.preferences->trayIconStyle(), TrayIconStyle::light);
        // Nothing to fetch: only the icon is drawn anew.
        QCOMPARE(manualRefreshes(log.sink()), 0);

        // Changed elsewhere (the command line): drawn afresh when the tab shows again.
        QVERIFY(f.preferences->setTrayIconStyle(TrayIconStyle::automatic));
        tab->hide();
        tab->show();
        QCOMPARE(choice->currentText(), QStringLiteral("Automatic"));
    }

    void displaySwitchesWriteTheirKeyAndTrigger_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<bool>("regrouped");
        // Each row names a check box by its text, the preference key it writes, the value a first
        // press stores (false for Sort Newest First, which therefore starts on), how many manual
        // refreshes follow, and whether the grouping changes.
        QTest::newRow("Sort Newest First refreshes") << "Sort Newest First"
                                                     << "sortNewestFirst" << false << 1 << false;
        QTest::newRow("Hide Draft PRs refreshes") << "Hide Draft PRs"
                                                  << "filterDrafts" << true << 1 << false;
        QTest::newRow("Longest waiting first refreshes")
            << "Longest waiting first"
            << "sortWaitingLongestFirst" << true << 1 << false;
        QTest::newRow("Hide Requests from Bots refreshes") << "Hide Requests from Bots"
                                                           << "hideBots" << true << 1 << false;
        QTest::newRow("Group by Repository regroups without fetching")
            << "Group by Repository"
            << "groupByRepo" << true << 0 << true;
    }
    void displaySwitchesWriteTheirKeyAndTrigger() {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(bool, stored);
        QFETCH(int, refreshes);
        QFETCH(bool, regrouped);
        SettingsFixture f(true);
        ScriptedClient &fetching = *f.injected;
        // The scripted client answers with two pull requests in two repositories.
        fetching.outcome = QList<PullRequest>{samplePullRequest("1", "acme/api"),
                                              samplePullRequest("2", "acme/web")};
        // first keeps the refresh task alive; the check right after the clock advance expects both
        // pull requests already in the state.
        auto first = f.state->refresh();
        f.clock->advance(1);
        QCOMPARE(f.state->refreshState().prs.size(), 2);
        // Grouping and call count are noted first, so the press can be judged: only Group by
        // Repository must change the groups, and it must do so without another fetch.
        const GroupedPullRequests groupsBefore = f.state->refreshState().groupedPRs;
        const int callsBefore = fetching.calls;

        ScopedLogCapture log;
        auto tab = shownTab<DisplaySettingsTab>(f.services());
        QCOMPARE(manualRefreshes(log.sink()), 0);
        QVERIFY(!f.preferences->contains(key));

        QTest::keyClick(checkBox(tab.get(), control), Qt::Key_Space);
        // findPreferenceKey's result is dereferenced unchecked, so every row's key must be one it
        // knows.
        QCOMPARE(f.preferences->value(*findPreferenceKey(key)).toBool(), stored);
        QCOMPARE(manualRefreshes(log.sink()), refreshes);
        QCOMPARE(f.state->refreshState().groupedPRs != groupsBefore, regrouped);
        if (regrouped)
            QCOMPARE(fetching.calls, callsBefore);
    }

    void teamRequestsAndRepositoriesWriteTheirKeys() {
        SettingsFixture f;
        ScopedLogCapture log;
        auto tab = shownTab<DisplaySettingsTab>(f.services());
        // Team requests start at Show with mine; one Down selects Show apart, stored as apart and
        // followed by one manual refresh.
        QComboBox *team = comboStartingWith(tab.get(), QStringLiteral("Show with mine"));
        QVERIFY(team);
        QCOMPARE(comboTexts(team), (QStringList{"Show with mine", "Show apart", "Hide"}));
        QVERIFY(labelTexts(tab.get()).contains(QStringLiteral("Team review requests:")));
        team->setFocus();
        QTest::keyClick(team, Qt::Key_Down);
        QCOMPARE(f.preferences->teamRequests(), TeamRequests::apart);
        QCOMPARE(manualRefreshes(log.sink()), 1);

        QVERIFY(labelTexts(tab.get()).contains(QStringLiteral("Exclude Repositories:")));
        QLineEdit *repositories =
            fieldWithPlaceholder(tab.get(), QStringLiteral("acme/docs, sandbox/*, */website"));
        QVERIFY(repositories);
        QTest::keyClicks(repositories, QStringLiteral("sandbox/*"));
        // Stored once typing pauses, as the labels are, and fetched again on Return.
        QCOMPARE(f.preferences->excludedRepositories(), QString());
        QTRY_COMPARE(f.preferences->excludedRepositories(), QStringLiteral("sandbox/*"));
        // Return brings the second manual refresh; the first came from the team choice.
        QTest::keyClick(repositories, Qt::Key_Return);
        QCOMPARE(manualRefreshes(log.sink()), 2);

        // The command line changes them: the tab shows it; the longest-waiting order takes the
        // place of newest first.
        Preferences other(f.preferences->filePath());
        QVERIFY(other.setTeamRequests(TeamRequests::hide));
        QVERIFY(other.setExcludedRepositories(QStringLiteral("*/website")));
        QVERIFY(other.setSortWaitingLongestFirst(true));
        f.preferences->reload();
        QCOMPARE(team->currentText(), QStringLiteral("Hide"));
        QCOMPARE(repositories->text(), QStringLiteral("*/website"));
        // With longest waiting first stored as true, the Sort Newest First box is disabled.
        QVERIFY(!checkBox(tab.get(), QStringLiteral("Sort Newest First"))->isEnabled());
    }

    void excludedLabelsStoredWhenTypingPausesRefreshedOnReturn() {
        SettingsFixture f;
        // Stored before the tab is built, so the field opens with wontfix.
        f.preferences->setExcludedLabels(QStringLiteral("wontfix"));
        ScopedLogCapture log;
        auto tab = shownTab<DisplaySettingsTab>(f.services());
        auto *field = tab->findChild<QLineEdit *>();
        QCOMPARE(field->text(), QStringLiteral("wontfix"));
        QCOMPARE(field->placeholderText(), QStringLiteral("bug, wontfix, dependencies"));

        field->clear();
        // The stored value stays wontfix until the pause has passed, which QTRY_COMPARE waits for.
        QTest::keyClicks(field, QStringLiteral("bug,"));
        // Not on every keystroke: the settings file is written once typing pauses.
        QCOMPARE(f.preferences->excludedLabels(), QStringLiteral("wontfix"));
        QTRY_COMPARE(f.preferences->excludedLabels(), QStringLiteral("bug,"));
        // Typing again starts a new wait; no refresh has run yet.
        QTest::keyClicks(field, QStringLiteral(" ui"));
        QCOMPARE(manualRefreshes(log.sink()), 0);

        QTest::keyClick(field, Qt::Key_Return);
        // Return stores the full text at once, without waiting for the pause, and refreshes once.
        QCOMPARE(f.preferences->excludedLabels(), QStringLiteral("bug, ui"));
        QCOMPARE(manualRefreshes(log.sink()), 1);
    }

    void excludedLabelsTypedJustBeforeClosingAreKept() {
        SettingsFixture f;
        auto tab = shownTab<DisplaySettingsTab>(f.services());
        auto *field = tab->findChild<QLineEdit *>();
        // The tab is hidden before the pause could store the text; hiding stores the pending text
        // straight away.
        QTest::keyClicks(field, QStringLiteral("docs"));
        tab->hide();
        QCOMPARE(f.preferences->excludedLabels(), QStringLiteral("docs"));
    }

    void openTabsRedrawWhatAnotherProgramStores() {
        SettingsFixture f;
        auto general = shownTab<GeneralSettingsTab>(f.services());
        auto display = shownTab<DisplaySettingsTab>(f.services());
        auto *interval = general->findChild<QComboBox *>();
        auto *iconColour = comboStartingWith(display.get(), QStringLiteral("Automatic"));
        auto *labels = display->findChild<QLineEdit *>();

        // Another program (the command line) writes the file; the settings watcher reloads it.
        Preferences other(f.preferences->filePath());
        QVERIFY(other.setRefreshInterval(1800));
        QVERIFY(other.setNotifyNewReviews(false));
        QVERIFY(other.setSortNewestFirst(false));
        QVERIFY(other.setFilterDrafts(true));
        QVERIFY(other.setGroupByRepo(true));
        QVERIFY(other.setTrayIconStyle(TrayIconStyle::dark));
        QVERIFY(other.setExcludedLabels(QStringLiteral("wontfix")));
        f.preferences->reload();

        // The interval combo holds seconds as item data; 1800 is the 30 minutes choice.
        QCOMPARE(interval->currentData().toDouble(), 1800.0);
        QVERIFY(!checkBox(general.get(), QStringLiteral("Notify about new review requests"))
                     ->isChecked());
        QVERIFY(!checkBox(display.get(), QStringLiteral("Sort Newest First"))->isChecked());
        QVERIFY(checkBox(display.get(), QStringLiteral("Hide Draft PRs"))->isChecked());
        QVERIFY(checkBox(display.get(), QStringLiteral("Group by Repository"))->isChecked());
        QCOMPARE(iconColour->currentText(), QStringLiteral("Dark"));
        QCOMPARE(labels->text(), QStringLiteral("wontfix"));

        // Labels being typed are the user's until stored; another key's change leaves them.
        labels->setFocus();
        QTest::keyClicks(labels, QStringLiteral(", docs"));
        QVERIFY(other.setGroupByRepo(false));
        f.preferences->reload();
        // The Group by Repository box follows the new value while the focused labels field keeps
        // the text typed into it.
        QVERIFY(!checkBox(display.get(), QStringLiteral("Group by Repository"))->isChecked());
        QCOMPARE(labels->text(), QStringLiteral("wontfix, docs"));
    }

    void demoModeFollowsAndSetsTheState() {
        SettingsFixture f;
        ScopedLogCapture log;
        auto tab = shownTab<AdvancedSettingsTab>(f.services());
        QCheckBox *box = checkBox(tab.get(), QStringLiteral("Demo Mode"));
        // Starts unchecked, with no demo line logged yet.
        QVERIFY(!box->isChecked());
        QVERIFY(log->texts("app", LogLevel::Info).filter("Demo mode").isEmpty());

        // One Space press turns demo mode on in both the state and the preferences.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(f.state->isDemoMode());
        QVERIFY(f.preferences->isDemoMode());
        QVERIFY(log->contains("app", LogLevel::Info, "Demo mode set to: true"));

        // Switched off elsewhere: the switch follows without calling back.
        f.state->setDemoMode(false);
        QVERIFY(!box->isChecked());
        // Two lines in all, for true and for false: following setDemoMode(false) adds no line of
        // its own.
        QCOMPARE(log->texts("app", LogLevel::Info).filter("Demo mode").size(), 2);
    }

    void aboutShowsNameVersionAndIdentifier() {
        SettingsFixture f;
        // The application icon is set only while the first tab is built and restored afterwards;
        // it decides whether the tab gets an applicationIcon label.
        const QIcon before = QApplication::windowIcon();
        QApplication::setWindowIcon(symbolIcon(u"arrow.trianglehead.pull"));
        auto withIcon = shownTab<AboutSettingsTab>(f.services());
        QApplication::setWindowIcon(before);
        const QStringList texts = labelTexts(withIcon.get());
        for (const char *text :
             {"Quorril", "Version", "Application ID", "org.quorril.Quorril",
              "A menu bar app for tracking pull requests across GitHub, GitLab, and Gitea."})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        // versionText shows kVersion followed by kBuildNumber in parentheses.
        QCOMPARE(withIcon->findChild<QLabel *>("versionText")->text(),
                 QStringLiteral("%1 (%2)").arg(kVersion, kBuildNumber));
        QVERIFY(withIcon->findChild<QLabel *>("applicationIcon"));
        QVERIFY(!texts.contains("Bundle ID"));

        // With a null application icon, the second tab has no icon label at all.
        QApplication::setWindowIcon(QIcon());
        auto withoutIcon = shownTab<AboutSettingsTab>(f.services());
        QApplication::setWindowIcon(before);
        QVERIFY(!withoutIcon->findChild<QLabel *>("applicationIcon"));
    }

    void supportSectionOnlyWithAWebAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shown");
        // Only a web address shows the Support section and its button; an empty value and plain
        // text show neither.
        QTest::newRow("none configured") << QString() << false;
        QTest::newRow("not a web address") << "support at example" << false;
        QTest::newRow("a web page") << "https://example.org/coffee" << true;
    }
    void supportSectionOnlyWithAWebAddress() {
        QFETCH(QString, address);
        QFETCH(bool, shown);
        SettingsFixture f;
        // services(address) passes the support address to the tab.
        auto tab = shownTab<AboutSettingsTab>(f.services(address));
        QCOMPARE(labelTexts(tab.get()).contains("Support"), shown);
        QPushButton *link = nullptr;
        for (QPushButton *button : tab->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Buy Me a Coffee"))
                link = button;
        }
        QCOMPARE(link != nullptr, shown);
        if (!link)
            return;
        // A click passes the address to the services' URL opener, which the fixture records in
        // openedUrls.
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(f.openedUrls, QList<QUrl>{QUrl(address)});
    }
};

// QTEST_MAIN supplies a main that runs each private slot as a test; the moc include is needed
// because the class declares Q_OBJECT in this .cpp file.
QTEST_MAIN(SettingsTabsTest)
#include "SettingsTabsTest.moc"
