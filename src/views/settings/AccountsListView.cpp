/*
 * Shows the accounts as rows under an "Add Account" menu, with an empty-state panel when there are
 * none. reload reads the store, shows that list and asks the application state to reload; the
 * state's accountsChanged signal then runs showAccounts again with its own list. showStatuses
 * recomputes every row's status line from the state and the clock, on a 15-second ticker while the
 * list is visible and on each refreshStateChanged. Enabling writes through the account manager
 * directly. Editing and deleting run as static coroutines holding a QPointer to the view, because
 * the view may be destroyed while they wait.
 */
#include "views/settings/AccountsListView.h"

#include "platform/Errors.h"
#include "platform/Log.h"
#include "state/AppState.h"
#include "views/Symbols.h"
#include "views/settings/AccountRowText.h"
#include "views/settings/AccountRowView.h"
#include "views/settings/SettingsWriteFailure.h"
#include "views/settings/TextStyle.h"
#include "views/settings/WarningBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

namespace quorril {

namespace {

// 15 seconds: relative times count whole minutes, so a "minutes ago" label lags by at most this
// much.
constexpr int kTickMs = 15000;

QWidget *emptyState(QWidget *parent) {
    auto *empty = new QWidget(parent);
    empty->setObjectName(QStringLiteral("emptyState"));
    auto *layout = new QVBoxLayout(empty);
    layout->setContentsMargins(0, 32, 0, 32);
    layout->setSpacing(12);
    auto *icon = new QLabel(empty);
    icon->setPixmap(symbolPixmap(u"person.crop.circle.badge.questionmark", 48,
                                 textColour(empty, TextColour::secondary)));
    // A free function has no tr of its own, so the class's tr keeps the strings in the
    // AccountsListView translation context.
    auto *title = new QLabel(AccountsListView::tr("No accounts configured"), empty);
    setTextFont(title, TextFont::headline);
    setTextColour(title, TextColour::secondary);
    auto *hint =
        new QLabel(AccountsListView::tr("Add an account to start tracking pull requests"), empty);
    setTextFont(hint, TextFont::caption);
    setTextColour(hint, TextColour::tertiary);
    for (QLabel *label : {icon, title, hint}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    return empty;
}

} // namespace

AccountsListView::AccountsListView(SettingsServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_ticker(new QTimer(this)) {
    // The account form and the command line change accounts too; the state reloads them.
    connect(m_services.state, &AppState::accountsChanged, this,
            [this] { showAccounts(m_services.state->accounts()); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto *addRow = new QHBoxLayout;
    addRow->addStretch(1);
    auto *add = new QToolButton(this);
    add->setObjectName(QStringLiteral("addAccount"));
    //: Button that opens the menu of services to add an account for
    add->setText(tr("Add Account"));
    add->setIcon(symbolIcon(u"plus"));
    add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add->setPopupMode(QToolButton::InstantPopup);
    auto *providers = new QMenu(add);
    // One action per provider; the lambda captures the provider by value, so each action requests
    // its own provider.
    for (const GitProvider provider : allGitProviders()) {
        QAction *action =
            providers->addAction(symbolIcon(providerSymbol(provider)), displayName(provider));
        connect(action, &QAction::triggered, this,
                [this, provider] { Q_EMIT addAccountRequested(provider); });
    }
    add->setMenu(providers);
    addRow->addWidget(add);
    layout->addLayout(addRow);

    m_emptyState = emptyState(this);
    layout->addWidget(m_emptyState);

    auto *list = new QFrame(this);
    list->setObjectName(QStringLiteral("accountRows"));
    list->setFrameShape(QFrame::StyledPanel);
    m_rowsLayout = new QVBoxLayout(list);
    m_rowsLayout->setContentsMargins(4, 4, 4, 4);
    m_rowsLayout->setSpacing(0);
    m_list = list;
    layout->addWidget(m_list);
    // Hidden until showAccounts receives a non-empty list.
    m_list->hide();

    m_ticker->setObjectName(QStringLiteral("relativeTimeTicker"));
    m_ticker->setInterval(kTickMs);
    connect(m_ticker, &QTimer::timeout, this, &AccountsListView::showStatuses);
    // A refresh changes only the status lines, so the rows are not rebuilt for it.
    connect(m_services.state, &AppState::refreshStateChanged, this,
            &AccountsListView::showStatuses);
}

void AccountsListView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // A window brought back by the desktop is no new appearance of the list.
    if (!event->spontaneous())
        reload();
    // Runs whether or not the show was spontaneous, so a window the desktop restores also gets
    // current times.
    m_ticker->start();
}

void AccountsListView::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Stopped while hidden, so a closed list does no work every 15 seconds.
    m_ticker->stop();
}

// The store is shown first; if the state then emits accountsChanged with the same list,
// showAccounts only refreshes the statuses instead of rebuilding the rows.
void AccountsListView::reload() {
    showAccounts(m_services.accounts->loadAccounts());
    m_services.state->reloadAccounts();
}

void AccountsListView::showAccounts(const QList<ProviderAccount> &accounts) {
    // An equal list with one row per account means the rows are current, so only the status lines
    // are redrawn.
    if (accounts == m_accounts && m_rows.size() == accounts.size()) {
        showStatuses();
        return;
    }
    m_accounts = accounts;
    // Later: the row whose signal led here may still be on the call stack.
    for (QWidget *item : std::as_const(m_rowItems)) {
        // Hidden at once so the old rows vanish now, even though their deletion waits for the
        // event loop.
        item->hide();
        item->deleteLater();
    }
    m_rowItems.clear();
    m_rows.clear();
    for (const ProviderAccount &account : accounts) {
        auto *row = new AccountRowView(account, m_list);
        // Each lambda holds a copy of the account as it was when the row was built, and the
        // handlers work from that copy.
        connect(row, &AccountRowView::toggled, this,
                [this, account](bool on) { setAccountEnabled(account, on); });
        connect(row, &AccountRowView::editRequested, this,
                [this, account] { editAccount(account); });
        connect(row, &AccountRowView::deleteConfirmed, this,
                [this, account] { deleteAccount(account); });
        // A divider goes before every row except the first, so three accounts give three rows and
        // two dividers, five entries in m_rowItems.
        if (!m_rows.isEmpty()) {
            auto *divider = new QFrame(m_list);
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Sunken);
            m_rowsLayout->addWidget(divider);
            m_rowItems.append(divider);
        }
        m_rowsLayout->addWidget(row);
        m_rowItems.append(row);
        m_rows.append(row);
    }
    m_emptyState->setVisible(accounts.isEmpty());
    m_list->setVisible(!accounts.isEmpty());
    showStatuses();
}

void AccountsListView::showStatuses() {
    // One time is read for all rows, so every row measures its "Last:" time against the same
    // moment.
    const QDateTime now = m_services.clock->now();
    for (AccountRowView *row : std::as_const(m_rows)) {
        const ProviderAccount &account = row->account();
        // A disabled account has no status to ask for.
        const AccountStatus status =
            account.isEnabled ? m_services.state->accountStatus(account.id) : AccountStatus{};
        row->showStatus(accountStatusLine(account.isEnabled, status, now));
    }
}

void AccountsListView::setAccountEnabled(const ProviderAccount &account, bool isEnabled) {
    ProviderAccount changed = account;
    changed.isEnabled = isEnabled;
    // A failed write shows the failure, and reload still runs afterwards in either case.
    try {
        m_services.accounts->updateAccount(changed);
    } catch (const SettingsWriteError &error) {
        showSettingsWriteFailure(this, error.description());
    }
    reload();
}

void AccountsListView::editAccount(const ProviderAccount &account) {
    // The returned task is not awaited: it carries on while this returns, and runEdit checks the
    // view itself after its wait.
    runEdit(this, m_services.vault, account);
}

// Every argument is taken by value so the coroutine owns its copies; the QPointer becomes null if
// the view is destroyed while the vault answers.
QCoro::Task<void> AccountsListView::runEdit(QPointer<AccountsListView> view,
                                            std::shared_ptr<TokenVault> vault,
                                            ProviderAccount account) {
    const QString key = tokenKey(account.id);
    TokenLookups found;
    try {
        auto reading = vault->getTokens({key});
        found = co_await std::move(reading);
    } catch (const CancelledError &) {
        co_return;
    }
    // Checked only after the wait, because the view can be destroyed while the coroutine is
    // suspended.
    if (!view)
        co_return;
    // Only the lookup under this account's key decides what happens next.
    const TokenLookup token = found.value(key);
    switch (token.outcome) {
    case TokenLookup::Outcome::found:
        Q_EMIT view->editAccountRequested(account);
        break;
    case TokenLookup::Outcome::absent:
        // The token is gone, so the only way forward offered is removing the account.
        view->offerRemovalWithoutToken(account);
        break;
    case TokenLookup::Outcome::unavailable:
        // A locked keyring still holds the token: removing the account is not the way out.
        view->showKeyringUnavailable(token.error);
        break;
    }
}

// Choosing Remove takes the same deleteAccount path as a confirmed deletion from the row menu;
// Cancel leaves the account untouched.
void AccountsListView::offerRemovalWithoutToken(const ProviderAccount &account) {
    QMessageBox *box = warningBox(
        this, tr("Token Missing"),
        //: %1 is the account's name
        tr("The token of %1 is missing from the keyring, so the account cannot be edited. Remove "
           "the account and add it again with a new token, or cancel to keep it as it is.")
            .arg(account.name));
    QPushButton *remove = box->addButton(tr("Remove Account"), QMessageBox::DestructiveRole);
    box->setDefaultButton(box->addButton(tr("Cancel"), QMessageBox::RejectRole));
    connect(box, &QMessageBox::buttonClicked, this,
            [this, remove, account](QAbstractButton *clicked) {
                if (clicked == remove)
                    deleteAccount(account);
            });
    box->open();
}

void AccountsListView::deleteAccount(const ProviderAccount &account) {
    // Like editAccount, this starts the coroutine and returns without waiting for it.
    runDelete(this, m_services.accounts, account);
}

QCoro::Task<void> AccountsListView::runDelete(QPointer<AccountsListView> view,
                                              std::shared_ptr<AccountManager> accounts,
                                              ProviderAccount account) {
    // Set only by a failure other than cancellation; its presence decides between the error path
    // and the reload.
    std::optional<QString> failure;
    try {
        auto deleting = accounts->deleteAccount(account);
        co_await std::move(deleting);
    } catch (const CancelledError &) {
        co_return;
    } catch (const std::exception &error) {
        // Any standard exception is turned into a description to log and to show.
        failure = errorDescription(error);
    }
    if (failure) {
        // Logged even when the view is gone, so a failure is recorded after the list has closed.
        Log::category(u"error").error("Failed to delete account: %s", *failure);
        if (view)
            view->showDeleteFailed(*failure);
        co_return;
    }
    if (view)
        view->reload();
}

void AccountsListView::showKeyringUnavailable(const QString &description) {
    QMessageBox *box = warningBox(this, tr("Keyring Unavailable"), description);
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    // A single OK button; open() returns at once and nothing waits for the answer.
    box->open();
}

void AccountsListView::showDeleteFailed(const QString &description) {
    // Shows the description produced in runDelete under a fixed title, with a single OK button.
    QMessageBox *box = warningBox(this, tr("Delete Failed"), description);
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    box->open();
}

} // namespace quorril
