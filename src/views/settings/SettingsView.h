#pragma once

#include "models/ProviderAccount.h"
#include "views/settings/SettingsServices.h"
#include "views/settings/SettingsTab.h"

#include <QWidget>

class QTabWidget;

namespace quorril {

class AccountsListView;

/// The settings window: Accounts, General, Display, Advanced and About tabs. Starts on Accounts.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    explicit SettingsView(SettingsServices services, QWidget *parent = nullptr);

    SettingsTab currentTab() const;
    void selectTab(SettingsTab tab);
    AccountsListView *accountsList() const { return m_accountsList; }

Q_SIGNALS:
    void addAccountRequested(quorril::GitProvider provider);
    void editAccountRequested(const quorril::ProviderAccount &account);

private:
    QTabWidget *m_tabs;
    AccountsListView *m_accountsList;
};

} // namespace quorril
