/*
 * These tests drive the accounts list of the settings window through a SettingsFixture: stored
 * accounts with keyring tokens, scripted clients that answer on a virtual clock, and the list
 * shown at 500×400. Each test function gets a fresh fixture in init. Cleanup drops the list,
 * advances the clock so waiting fetches end, and deletes the tokens of the three fixed accounts.
 * Tests find widgets by object name, trigger row menu actions, and click message box buttons
 * through the helpers. They then check the stored accounts, keyring tokens, status lines and log
 * lines. Keyring failures are produced by unsetting the session bus address for the rest of one
 * test.
 */
#include "CaptureLogSink.h"
#include "RunToEnd.h"
#include "SettingsFixture.h"
#include "ShownText.h"
#include "platform/SecretStore.h"
#include "views/settings/AccountRowView.h"
#include "views/settings/AccountsListView.h"
#include "views/settings/ElidedLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace quorril;
using namespace quorril::test;

namespace {

// An enabled GitHub account at the provider's default address, so its row shows no address label.
const ProviderAccount kWork{QUuid::createUuid(), GitProvider::github, QStringLiteral("Work"),
                            defaultBaseURL(GitProvider::github), true};
// A GitHub account at another address, so its row shows the address. showThreeAccounts scripts its
// client to fail as unauthorized.
const ProviderAccount kEnterprise{QUuid::createUuid(), GitProvider::github,
                                  QStringLiteral("Enterprise"),
                                  QStringLiteral("https://github.example.org/api/v3"), true};
// The last field is the enabled flag. This Gitea account is disabled, so it is never fetched and
// shows no status line.
const ProviderAccount kHome{QUuid::createUuid(), GitProvider::gitea, QStringLiteral("Home"),
                            QStringLiteral("https://gitea.example.org/api/v1"), false};

/// The rows on show, once replaced rows are gone.
QList<AccountRowView *> rows(const AccountsListView &list) {
    // Deferred deletions are flushed first, so rows already scheduled for deletion by a reload are
    // not counted alongside their replacements.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return list.findChildren<AccountRowView *>();
}

// Returns the first row whose account name matches exactly, or null. Callers that dereference the
// result rely on the name being present.
AccountRowView *row(const AccountsListView &list, const QString &name) {
    for (AccountRowView *r : rows(list)) {
        if (r->account().name == name)
            return r;
    }
    return nullptr;
}

/// The status line as shown: empty when there is none.
QString statusLine(const AccountRowView *row) {
    // A hidden label counts as empty, whatever text it still holds.
    const auto *label = row->findChild<ElidedLabel *>(QStringLiteral("statusLine"));
    return label->isHidden() ? QString() : label->text();
}

// Searches every QAction under the row, triggers the first one whose text matches exactly, and
// fails the test when none does.
void chooseFromMenu(const AccountRowView *row, const QString &item) {
    for (QAction *action : row->findChildren<QAction *>()) {
        if (action->text() == item) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu item ") + item));
}

// Requires a visible message box under `root` and a button with exactly this text. It clicks the
// button with the mouse and then checks that the box closed.
void answer(const QWidget *root, const QString &button) {
    QMessageBox *box = openMessageBox(root);
    QVERIFY(box);
    QAbstractButton *choice = messageBoxButton(box, button);
    QVERIFY2(choice, qPrintable(button));
    QTest::mouseClick(choice, Qt::LeftButton);
    QVERIFY(!box->isVisible());
}

// Names in the order the account store returns them, so comparisons also check the order.
QStringList storedNames(const AccountManager &accounts) {
    QStringList out;
    for (const ProviderAccount &a : accounts.loadAccounts())
        out << a.name;
    return out;
}

} // namespace

class AccountsTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SettingsFixture> m_f;
    // The list is reset before the fixture in cleanup, because its services hold a raw pointer to
    // the fixture's state.
    std::unique_ptr<AccountsListView> m_list;

    /// The three accounts with tokens and the list on show.
    void showThreeAccounts() {
        // Each account's token is "token-of-" plus its name, stored under its id's key. Only
        // Enterprise's client is made to fail.
        for (const ProviderAccount &account : {kWork, kEnterprise, kHome}) {
            m_f->addAccount(account);
            runToEnd(m_f->vault->saveToken(QStringLiteral("token-of-") + account.name,
                                           tokenKey(account.id)));
        }
        m_f->clients[kEnterprise.id]->outcome =
            GitServiceError(GitServiceError::Kind::unauthorized);
        showList();
    }
    void showList() {
        // Replaces any list shown before. Waiting for exposure makes the visibility checks that
        // follow meaningful.
        m_list = std::make_unique<AccountsListView>(m_f->services());
        m_list->resize(500, 400);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    }

private Q_SLOTS:
    // The fixture is not in test mode, so the state fetches through each account's own scripted
    // client.
    void init() { m_f = std::make_unique<SettingsFixture>(); }
    void cleanup() {
        m_list.reset();
        // Let the fetches still waiting on the clock end, so no task outlives the fixture.
        m_f->clock->advance(10);
        // Tokens live in the system keyring rather than the temporary folder, so they are deleted
        // explicitly. Otherwise they would outlast the run.
        for (const ProviderAccount &account : {kWork, kEnterprise, kHome})
            runToEnd(m_f->vault->deleteToken(tokenKey(account.id)));
        m_f.reset();
    }

    // With no accounts, only the empty state shows. The add button's menu lists four providers in
    // a fixed order. Action 2, "Gitea", emits addAccountRequested carrying GitProvider::gitea.
    void emptyStateOffersEveryProviderAndEachAppearanceReloads() {
        showList();
        QVERIFY(m_list->findChild<QWidget *>("emptyState")->isVisible());
        QVERIFY(!m_list->findChild<QWidget *>("accountRows")->isVisible());
        auto *add = m_list->findChild<QToolButton *>("addAccount");
        QCOMPARE(add->text(), QStringLiteral("Add Account"));
        QStringList providers;
        for (QAction *action : add->menu()->actions())
            providers << action->text();
        QCOMPARE(providers, (QStringList{"GitHub", "GitLab", "Gitea", "GitHub Enterprise Server"}));

        QSignalSpy added(m_list.get(), &AccountsListView::addAccountRequested);
        add->menu()->actions().at(2)->trigger();
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().value<GitProvider>(), GitProvider::gitea);

        // Added elsewhere, e.g. by the first-run window: seen on the next appearance.
        m_f->addAccount(kWork);
        // Hiding and showing again counts as a new appearance, which reloads the accounts and
        // builds one row.
        m_list->hide();
        m_list->show();
        QCOMPARE(rows(*m_list).size(), 1);
        QVERIFY(!m_list->findChild<QWidget *>("emptyState")->isVisible());
    }

    void rowsShowProviderAddressAndStatus() {
        showThreeAccounts();
        QCOMPARE(rows(*m_list).size(), 3);
        AccountRowView *work = row(*m_list, "Work");
        AccountRowView *enterprise = row(*m_list, "Enterprise");
        AccountRowView *home = row(*m_list, "Home");
        // A row at its provider's default address has no "baseUrl" label at all, rather than a
        // hidden one.
        QVERIFY(!work->findChild<QLabel *>("baseUrl"));
        QCOMPARE(enterprise->findChild<QLabel *>("baseUrl")->text(), kEnterprise.baseURL);
        QCOMPARE(home->findChild<QLabel *>("baseUrl")->text(), kHome.baseURL);

        // Appearing reloaded the state, which is fetching the two enabled accounts.
        QCOMPARE(statusLine(work), QStringLiteral("Fetching..."));
        QCOMPARE(statusLine(enterprise), QStringLiteral("Fetching..."));
        QCOMPARE(statusLine(home), QString());
        QVERIFY(home->findChild<QLabel *>("statusIcon")->pixmap().isNull());

        // The keyring answers first; then both fetches wait on the clock.
        QTRY_COMPARE(m_f->clock->pendingSleeps(), 2);
        m_f->clock->advance(1);
        QCOMPARE(statusLine(work), QStringLiteral("Last: just now"));
        QCOMPARE(statusLine(enterprise),
                 GitServiceError(GitServiceError::Kind::unauthorized).description());
        QVERIFY(!work->findChild<QLabel *>("statusIcon")->pixmap().isNull());

        // The ticker runs only while the list is visible. Invoking its timeout directly after
        // advancing 300 s redraws "just now" as "5 minutes ago" without waiting for a real timer,
        // and hiding the list stops it.
        auto *ticker = m_list->findChild<QTimer *>("relativeTimeTicker");
        QVERIFY(ticker->isActive());
        m_f->clock->advance(5 * 60);
        QMetaObject::invokeMethod(ticker, "timeout");
        QCOMPARE(statusLine(work), QStringLiteral("Last: 5 minutes ago"));
        m_list->hide();
        QVERIFY(!ticker->isActive());
    }

    void toggleStoresTheFlagAndReloads() {
        showThreeAccounts();
        // The first fetches are let finish before the toggle, so the reload starts from settled
        // statuses.
        QTRY_COMPARE(m_f->clock->pendingSleeps(), 2);
        m_f->clock->advance(1);
        ScopedLogCapture log;
        // Space on Work's checkbox stores the account as disabled; Work is first in the store. The
        // account count stays 3, as the log line "3 -> 3" shows.
        QTest::keyClick(row(*m_list, "Work")->findChild<QCheckBox *>(), Qt::Key_Space);
        QCOMPARE(m_f->accounts->loadAccounts().at(0),
                 (ProviderAccount{kWork.id, kWork.provider, kWork.name, kWork.baseURL, false}));
        QVERIFY(log->contains("app", LogLevel::Info, "Accounts reloaded: 3 -> 3"));
        // The row is looked up again because the reload may have replaced the old row widget.
        AccountRowView *work = row(*m_list, "Work");
        QVERIFY(!work->findChild<QCheckBox *>()->isChecked());
        QCOMPARE(statusLine(work), QString());

        QTest::keyClick(work->findChild<QCheckBox *>(), Qt::Key_Space);
        QVERIFY(m_f->accounts->loadAccounts().at(0).isEnabled);
        QCOMPARE(statusLine(row(*m_list, "Work")), QStringLiteral("Fetching..."));
        // The reload fetches both enabled accounts again, so two sleeps are pending before the
        // clock moves.
        QTRY_COMPARE(m_f->clock->pendingSleeps(), 2);
        m_f->clock->advance(1);
        QCOMPARE(statusLine(row(*m_list, "Work")), QStringLiteral("Last: just now"));
    }

    // Cancel keeps both the account and its token. Confirming removes both, and QTRY waits because
    // the removal finishes after the click.
    void deleteAsksFirstThenRemovesAccountAndToken() {
        showThreeAccounts();
        chooseFromMenu(row(*m_list, "Work"), "Delete");
        QMessageBox *box = openMessageBox(m_list.get());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Delete Work?"));
        QCOMPARE(box->informativeText(),
                 QStringLiteral(
                     "This will remove the account and its token. This action cannot be undone."));
        answer(m_list.get(), "Cancel");
        QCOMPARE(storedNames(*m_f->accounts), (QStringList{"Work", "Enterprise", "Home"}));
        // A token that is present makes the returned optional true.
        QVERIFY(runToEnd(m_f->vault->getToken(tokenKey(kWork.id))));

        ScopedLogCapture log;
        chooseFromMenu(row(*m_list, "Work"), "Delete");
        answer(m_list.get(), "Delete");
        QTRY_COMPARE(storedNames(*m_f->accounts), (QStringList{"Enterprise", "Home"}));
        QCOMPARE(runToEnd(m_f->vault->getToken(tokenKey(kWork.id))), std::nullopt);
        QVERIFY(!row(*m_list, "Work"));
        QCOMPARE(rows(*m_list).size(), 2);
        QVERIFY(log->contains("app", LogLevel::Info, "Accounts reloaded: 3 -> 2"));
    }

    void keyringFailureShowsDeleteFailedAndKeepsTheAccount() {
        showThreeAccounts();
        chooseFromMenu(row(*m_list, "Work"), "Delete");
        // The keyring becomes unreachable between the question and the answer.
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // The scope guard puts the variable back on every exit from the test, failed checks
        // included, so later tests reach the keyring again.
        const auto restore = qScopeGuard([bus] { qputenv("DBUS_SESSION_BUS_ADDRESS", bus); });
        ScopedLogCapture log;
        answer(m_list.get(), "Delete");

        // The expected alert text is the description of a delete failure with no session bus. It
        // must mention the keyring, and it also appears in the "error" log line.
        const QString description =
            KeychainError::unableToDelete(SecretStatus::noSessionBus).description();
        QVERIFY(description.contains("keyring"));
        QTRY_VERIFY(openMessageBox(m_list.get()));
        QMessageBox *alert = openMessageBox(m_list.get());
        QCOMPARE(alert->windowTitle(), QStringLiteral("Delete Failed"));
        QCOMPARE(alert->informativeText(), description);
        QCOMPARE(log->texts("error", LogLevel::Error).filter("Failed to delete account"),
                 QStringList{"Failed to delete account: " + description});
        QCOMPARE(storedNames(*m_f->accounts), (QStringList{"Work", "Enterprise", "Home"}));
        QVERIFY(row(*m_list, "Work"));
        answer(m_list.get(), "OK");
        QCOMPARE(openMessageBox(m_list.get()), nullptr);
    }

    // When the keyring cannot be read, Edit shows "Keyring Unavailable" with no "Remove Account"
    // button. No edit is requested and the store is unchanged.
    void editWithAnUnreadableKeyringOffersNoRemoval() {
        showThreeAccounts();
        QSignalSpy edits(m_list.get(), &AccountsListView::editAccountRequested);
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto restore = qScopeGuard([bus] { qputenv("DBUS_SESSION_BUS_ADDRESS", bus); });
        chooseFromMenu(row(*m_list, "Work"), "Edit");
        QTRY_VERIFY(openMessageBox(m_list.get()));
        QMessageBox *box = openMessageBox(m_list.get());
        QCOMPARE(box->windowTitle(), QStringLiteral("Keyring Unavailable"));
        QVERIFY(box->informativeText().startsWith(QLatin1String(kKeyringErrorPrefix)));
        // The token may well be there: removing the account is not offered.
        QCOMPARE(messageBoxButton(box, QStringLiteral("Remove Account")), nullptr);
        answer(m_list.get(), "OK");
        QCOMPARE(edits.size(), 0);
        QCOMPARE(storedNames(*m_f->accounts), (QStringList{"Work", "Enterprise", "Home"}));
    }

    // Enterprise still has its token, so Edit requests the form at once even though its fetch
    // fails. Work, after its token is deleted, gets a "missing from the keyring" question. Cancel
    // keeps the account, "Remove Account" deletes it, and no form is requested for it.
    void editAsksForTheFormOnlyWhenTheTokenIsThere() {
        showThreeAccounts();
        QSignalSpy edits(m_list.get(), &AccountsListView::editAccountRequested);
        chooseFromMenu(row(*m_list, "Enterprise"), "Edit");
        QTRY_COMPARE(edits.size(), 1);
        QCOMPARE(edits.first().first().value<ProviderAccount>(), kEnterprise);
        QCOMPARE(openMessageBox(m_list.get()), nullptr);

        runToEnd(m_f->vault->deleteToken(tokenKey(kWork.id)));
        chooseFromMenu(row(*m_list, "Work"), "Edit");
        QTRY_VERIFY(openMessageBox(m_list.get()));
        QCOMPARE(edits.size(), 1);
        QMessageBox *box = openMessageBox(m_list.get());
        QVERIFY(box->informativeText().contains("missing from the keyring"));
        answer(m_list.get(), "Cancel");
        QCOMPARE(storedNames(*m_f->accounts), (QStringList{"Work", "Enterprise", "Home"}));

        chooseFromMenu(row(*m_list, "Work"), "Edit");
        QTRY_VERIFY(openMessageBox(m_list.get()));
        answer(m_list.get(), "Remove Account");
        QTRY_COMPARE(storedNames(*m_f->accounts), (QStringList{"Enterprise", "Home"}));
        QCOMPARE(edits.size(), 1);
    }

    // The name, the address and the error all carry markup. Each label and tooltip is expected to
    // show the raw string, tags and entities included.
    void namesAddressesAndErrorsShowAsWritten() {
        const ProviderAccount marked{QUuid::createUuid(), GitProvider::gitea,
                                     QStringLiteral("<b>Work</b><img src=\"file:///x.png\">"),
                                     QStringLiteral("https://gitea.example.org/<i>api</i>/v1"),
                                     true};
        m_f->addAccount(marked);
        runToEnd(m_f->vault->saveToken(QStringLiteral("token"), tokenKey(marked.id)));
        m_f->clients[marked.id]->outcome = GitServiceError::networkError(
            QStringLiteral("<a href=\"file:///\">Fix</a> &lt;it&gt;"));
        showList();
        // The keyring answers first; then the fetch waits on the clock.
        QTRY_COMPARE(m_f->clock->pendingSleeps(), 1);
        m_f->clock->advance(1);
        // value(0) yields null when there are no rows, which QVERIFY catches instead of a crash.
        AccountRowView *markedRow = rows(*m_list).value(0);
        QVERIFY(markedRow);
        QCOMPARE(shownText(markedRow->findChild<QLabel *>("accountName")), marked.name);
        const auto *url = markedRow->findChild<QLabel *>("baseUrl");
        QCOMPARE(shownText(url), marked.baseURL);
        QCOMPARE(shownText(url->toolTip()), marked.baseURL);
        const auto *status = markedRow->findChild<QLabel *>("statusLine");
        // The error is taken from the state's status for this account. It must still contain the
        // link markup, so the comparison covers shown markup.
        const QString error = m_f->state->accountStatus(marked.id).error;
        QVERIFY(error.contains(QStringLiteral("<a href")));
        QCOMPARE(shownText(status), error);
        QCOMPARE(shownText(status->toolTip()), error);

        // The confirmation names the account; without a token, editing explains why not.
        chooseFromMenu(markedRow, "Delete");
        QMessageBox *box = openMessageBox(m_list.get());
        QVERIFY(box);
        QCOMPARE(shownText(box->findChild<QLabel *>("qt_msgbox_label")),
                 QStringLiteral("Delete ") + marked.name + QStringLiteral("?"));
        answer(m_list.get(), "Cancel");
        runToEnd(m_f->vault->deleteToken(tokenKey(marked.id)));
        chooseFromMenu(markedRow, "Edit");
        // The keyring is asked first.
        QTRY_VERIFY((box = openMessageBox(m_list.get())));
        const auto *informative = box->findChild<QLabel *>("qt_msgbox_informativelabel");
        QVERIFY(informative);
        QVERIFY(shownText(informative)
                    .startsWith(QStringLiteral("The token of ") + marked.name +
                                QStringLiteral(" is missing")));
        answer(m_list.get(), "Cancel");
    }
};

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(AccountsTabTest)
#include "AccountsTabTest.moc"
