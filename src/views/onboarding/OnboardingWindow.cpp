/*
 * Builds the first-run window: a header, one checkable card per provider in an exclusive group,
 * and a Continue button. Clicking a card only selects its provider; the card's chosen signal, the
 * Continue button and Enter all go on to the account form. The form is created on the first
 * continue and tracked in m_form. When it finishes, the window closes itself only if onboarding
 * has been marked complete.
 */
#include "views/onboarding/OnboardingWindow.h"

#include "state/AppState.h"
#include "views/TextRoles.h"
#include "views/TopLevelWindow.h"
#include "views/accountform/AccountFormDialog.h"
#include "views/onboarding/ProviderCard.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace quorril {

OnboardingWindow::OnboardingWindow(const AppServices &services, AppState &state, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_services(services)
    , m_state(&state) {
    // Closing deletes the window, including the close queued in formClosed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowTitleFor(tr(windowTitleText)));
    setFixedWidth(500);

    auto *page = new QVBoxLayout(this);
    page->setSpacing(24);
    page->setContentsMargins(32, 32, 32, 32);

    auto *header = new QVBoxLayout;
    header->setSpacing(8);
    auto *welcome = new QLabel(tr("Welcome to Quorril"), this);
    applyTextRole(welcome, TextRole::title);
    auto *prompt = new QLabel(tr("Select your Git service provider to get started"), this);
    applyTextRole(prompt, TextRole::subheadline);
    setTextColor(prompt, secondaryTextColor(palette()));
    for (QLabel *label : {welcome, prompt}) {
        label->setAlignment(Qt::AlignCenter);
        header->addWidget(label);
    }
    page->addLayout(header);

    auto *cardStack = new QVBoxLayout;
    cardStack->setSpacing(12);
    cardStack->setContentsMargins(0, 8, 0, 8);
    m_cards = new QButtonGroup(this);
    m_cards->setExclusive(true);
    for (GitProvider provider : allGitProviders()) {
        auto *card = new ProviderCard(provider, this);
        card->setObjectName(QStringLiteral("providerCard") + displayName(provider).remove(u' '));
        // Only the card of the default provider starts checked, matching m_selected.
        card->setChecked(provider == m_selected);
        m_cards->addButton(card);
        cardStack->addWidget(card);
        // A click only records the provider; the exclusive group unchecks the other cards.
        connect(card, &QAbstractButton::clicked, this, [this, provider] { m_selected = provider; });
        // chosen both selects the provider and continues, so a choosing key on a card goes
        // straight to the form.
        connect(card, &ProviderCard::chosen, this, [this, provider] {
            m_selected = provider;
            continueWithSelection();
        });
    }
    page->addLayout(cardStack);

    auto *continueButton = new QPushButton(
        //: Button that opens the account form for the chosen provider
        tr("Continue"), this);
    continueButton->setObjectName(QStringLiteral("continueButton"));
    continueButton->setDefault(true);
    continueButton->setMinimumHeight(36);
    continueButton->setMinimumWidth(160);
    QPalette accent = continueButton->palette();
    // Continue takes the palette's highlight colours so it stands out as the accent button.
    accent.setColor(QPalette::Button, palette().color(QPalette::Highlight));
    accent.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
    continueButton->setPalette(accent);
    page->addWidget(continueButton, 0, Qt::AlignHCenter);
    connect(continueButton, &QPushButton::clicked, this, &OnboardingWindow::continueWithSelection);
}

OnboardingWindow::~OnboardingWindow() = default;

void OnboardingWindow::keyPressEvent(QKeyEvent *event) {
    // Return and Enter that reach the window continue with the selection instead of going to the
    // base handler.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        continueWithSelection();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OnboardingWindow::continueWithSelection() {
    // A second continue brings the open form forward instead of opening another.
    if (m_form) {
        m_form->raise();
        m_form->activateWindow();
        return;
    }
    // m_state is a QPointer, so once the AppState is gone no form opens.
    if (!m_state)
        return;
    // The form is a child of this window; open() shows it window-modal, and finished fires on save
    // and on Cancel alike.
    m_form = new AccountFormDialog(m_selected, true, m_services, *m_state, this);
    connect(m_form, &QDialog::finished, this, &OnboardingWindow::formClosed);
    m_form->open();
}

void OnboardingWindow::formClosed() {
    // After Cancel, onboarding is not complete, so the window stays and the user can pick again.
    if (!m_services.preferences->hasCompletedOnboarding())
        return;
    // After the form has finished closing.
    QTimer::singleShot(0, this, &QWidget::close);
}

} // namespace quorril
