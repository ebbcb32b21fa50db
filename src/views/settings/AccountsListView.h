#pragma once

#include "models/ProviderAccount.h"
#include "views/settings/SettingsServices.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

class QTimer;
class QVBoxLayout;

namespace quorril {

class AccountRowView;

/// The configured accounts with the "Add Account" menu: enables, disables and deletes them
/// itself and asks for the account form to add or edit one.
class AccountsListView : public QWidget {
    Q_OBJECT
public:
    explicit AccountsListView(SettingsServices services, QWidget *parent = nullptr);

    const QList<ProviderAccount> &accounts() const { return m_accounts; }

public Q_SLOTS:
    /// Reads the accounts from the store and has the application state reload them.
    void reload();

Q_SIGNALS:
    void addAccountRequested(quorril::GitProvider provider);
    /// Only for an account whose token is in the keyring.
    void editAccountRequested(const quorril::ProviderAccount &account);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showAccounts(const QList<ProviderAccount> &accounts);
    void showStatuses();
    void setAccountEnabled(const ProviderAccount &account, bool isEnabled);
    void editAccount(const ProviderAccount &account);
    void deleteAccount(const ProviderAccount &account);
    void offerRemovalWithoutToken(const ProviderAccount &account);
    void showDeleteFailed(const QString &description);
    void showKeyringUnavailable(const QString &description);
    // Static: the list may close while the keyring answers.
    static QCoro::Task<void> runEdit(QPointer<AccountsListView> view,
                                     std::shared_ptr<TokenVault> vault, ProviderAccount account);
    static QCoro::Task<void> runDelete(QPointer<AccountsListView> view,
                                       std::shared_ptr<AccountManager> accounts,
                                       ProviderAccount account);

    SettingsServices m_services;
    QList<ProviderAccount> m_accounts;
    QList<AccountRowView *> m_rows;
    /// The rows and the dividers between them.
    QList<QWidget *> m_rowItems;
    QWidget *m_emptyState;
    QWidget *m_list;
    QVBoxLayout *m_rowsLayout;
    /// Keeps the "Last: " times current; runs only while the list is shown.
    QTimer *m_ticker;
};

} // namespace quorril
