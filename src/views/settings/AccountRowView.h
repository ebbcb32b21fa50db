#pragma once

#include "models/ProviderAccount.h"
#include "views/settings/AccountRowText.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;

namespace quorril {

/// One account in the accounts list: enable switch, icon, name, provider and address, status,
/// and the "…" menu with Edit and Delete. Deleting asks for confirmation first.
class AccountRowView : public QWidget {
    Q_OBJECT
public:
    explicit AccountRowView(const ProviderAccount &account, QWidget *parent = nullptr);

    const ProviderAccount &account() const { return m_account; }
    void showStatus(const AccountStatusLine &line);

Q_SIGNALS:
    void toggled(bool isEnabled);
    void editRequested();
    /// The user confirmed the deletion.
    void deleteConfirmed();

private:
    void confirmDeletion();

    ProviderAccount m_account;
    QLabel *m_statusText;
    QProgressBar *m_statusProgress;
    QLabel *m_statusIcon;
};

} // namespace quorril
