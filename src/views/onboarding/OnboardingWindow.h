#pragma once

#include "models/GitProvider.h"
#include "state/AppServices.h"

#include <QPointer>
#include <QWidget>

class QButtonGroup;

namespace quorril {

class AccountFormDialog;
class AppState;

/// The first-run window, "Get Started": the user picks a provider and goes on to the account
/// form in onboarding mode. It closes itself once that form has saved an account and stays
/// after Cancel so the user can pick again. It deletes itself when closed.
class OnboardingWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *windowTitleText = QT_TR_NOOP("Get Started");

    OnboardingWindow(const AppServices &services, AppState &state, QWidget *parent = nullptr);
    ~OnboardingWindow() override;

    GitProvider selectedProvider() const { return m_selected; }

public Q_SLOTS:
    /// Opens the account form for the selected provider, or raises the one already open.
    void continueWithSelection();

protected:
    /// Enter goes on as the default button "Continue" does, wherever the focus is.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void formClosed();

    AppServices m_services;
    QPointer<AppState> m_state;
    GitProvider m_selected = GitProvider::github;
    QButtonGroup *m_cards = nullptr;
    QPointer<AccountFormDialog> m_form;
};

} // namespace quorril
