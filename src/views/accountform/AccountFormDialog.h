#pragma once

#include "models/ProviderAccount.h"
#include "state/AppServices.h"

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QPointer>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorril {

class AppState;

/// The window-modal form that adds an account or edits one: it validates the token against the
/// server, stores it in the keyring, stores the record and asks the state to reload. It deletes
/// itself when closed; a save still running then finishes on its own.
class AccountFormDialog : public QDialog {
    Q_OBJECT
public:
    /// Adds an account of `provider`; in onboarding mode a save also marks onboarding as done.
    AccountFormDialog(GitProvider provider, bool isOnboarding, const AppServices &services,
                      AppState &state, QWidget *parent = nullptr);
    /// Edits `existing`, keeping its id and enabled flag; the token must be entered again.
    AccountFormDialog(const ProviderAccount &existing, const AppServices &services, AppState &state,
                      QWidget *parent = nullptr);
    ~AccountFormDialog() override;

    bool isValidating() const { return m_isValidating; }
    bool isSaving() const { return m_isSaving; }

public Q_SLOTS:
    /// Starts the save sequence and returns at once; does nothing while one runs or while the
    /// form cannot be saved.
    void submit();

Q_SIGNALS:
    /// The token and the record are stored and the state was asked to reload; the form closes
    /// right after.
    void accountSaved(const quorril::ProviderAccount &account);

private:
    struct SaveJob;

    AccountFormDialog(GitProvider provider, bool isOnboarding,
                      std::optional<ProviderAccount> existing, const AppServices &services,
                      AppState &state, QWidget *parent);
    void build();
    QWidget *buildTokenSection();
    void render();
    void beginSaving();
    void endWithError(const QString &message);
    void endWithSuccess(const ProviderAccount &account);
    static QCoro::Task<void> runSave(QPointer<AccountFormDialog> dialog, SaveJob job);

    GitProvider m_provider;
    bool m_isOnboarding;
    std::optional<ProviderAccount> m_existing;
    AppServices m_services;
    QPointer<AppState> m_state;

    QString m_baseURL;
    std::optional<QString> m_errorMessage;
    bool m_isValidating = false;
    bool m_isSaving = false;

    QLineEdit *m_nameField = nullptr;
    QLineEdit *m_serverField = nullptr;
    QLabel *m_unencryptedWarning = nullptr;
    QLabel *m_tokenLink = nullptr;
    QLineEdit *m_tokenField = nullptr;
    QWidget *m_progressRow = nullptr;
    QLabel *m_progressText = nullptr;
    QLabel *m_errorText = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_primaryButton = nullptr;
};

} // namespace quorril
