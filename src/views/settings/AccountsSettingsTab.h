#pragma once

#include "views/settings/SettingsServices.h"

#include <QWidget>

namespace quorril {

class AccountsListView;

/// The accounts list in its form section.
class AccountsSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit AccountsSettingsTab(SettingsServices services, QWidget *parent = nullptr);

    AccountsListView *list() const { return m_list; }

private:
    AccountsListView *m_list;
};

} // namespace quorril
