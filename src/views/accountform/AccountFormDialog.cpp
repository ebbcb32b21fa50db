/*
 * Builds the form's widgets once from the provider's fixed texts, then lets render() re-derive
 * every enabled flag, the token link, the unencrypted warning and the progress and error rows from
 * a few fields; each edit and each state change calls it. submit() sets m_isValidating, copies the
 * form into a SaveJob and starts the static coroutine runSave, which validates the token, moves
 * the form to saving, stores the account and ends in endWithError or endWithSuccess.
 * m_isValidating stays true through the saving phase too, because beginSaving only adds
 * m_isSaving, so the fields stay disabled until one of the two end methods clears both flags.
 */
#include "views/accountform/AccountFormDialog.h"

#include "accounts/AccountSaving.h"
#include "accounts/TokenValidation.h"
#include "models/WebAddress.h"
#include "state/AppState.h"
#include "views/TextRoles.h"
#include "views/accountform/AccountFormContent.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace quorril {

namespace {

// Wrapped caption in a given colour; plain text makes any markup in the text show literally.
QLabel *captionLabel(const QString &text, const QColor &color, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    // Error texts may quote a server.
    label->setTextFormat(Qt::PlainText);
    applyTextRole(label, TextRole::caption);
    setTextColor(label, color);
    label->setWordWrap(true);
    return label;
}

// No margins, so nested sections line up with the page's own 24-pixel margins alone.
QVBoxLayout *stack(int spacing) {
    auto *layout = new QVBoxLayout;
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QLineEdit *textField(const QString &objectName, const QString &text, const QString &placeholder,
                     QWidget *parent) {
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(objectName);
    field->setPlaceholderText(placeholder);
    return field;
}

} // namespace

/// What the save sequence needs, copied so that it can outlive the form.
struct AccountFormDialog::SaveJob {
    // Every field is a copy taken when submit() runs, so later edits to the form cannot change
    // what is validated or stored.
    GitProvider provider;
    QString name;
    QString baseURL;
    QString token;
    std::optional<ProviderAccount> existing;
    bool isOnboarding;
    // Held by value, so runSave can still reach the vault, the account store and the preferences
    // after the dialog is deleted.
    AppServices services;
    // A guarded pointer: runSave checks it before asking for a reload, since the state may be gone
    // by the time the save ends.
    QPointer<AppState> state;
};

AccountFormDialog::AccountFormDialog(GitProvider provider, bool isOnboarding,
                                     const AppServices &services, AppState &state, QWidget *parent)
    : AccountFormDialog(provider, isOnboarding, std::nullopt, services, state, parent) {}

AccountFormDialog::AccountFormDialog(const ProviderAccount &existing, const AppServices &services,
                                     AppState &state, QWidget *parent)
    : AccountFormDialog(existing.provider, false, existing, services, state, parent) {}

// Shared by both public constructors; the edit path is marked only by `existing` having a value.
// m_baseURL is initialised from m_existing, which works because m_existing is declared before it.
AccountFormDialog::AccountFormDialog(GitProvider provider, bool isOnboarding,
                                     std::optional<ProviderAccount> existing,
                                     const AppServices &services, AppState &state, QWidget *parent)
    : QDialog(parent)
    , m_provider(provider)
    , m_isOnboarding(isOnboarding)
    , m_existing(std::move(existing))
    , m_services(services)
    , m_state(&state)
    , m_baseURL(m_existing ? m_existing->baseURL : defaultBaseURL(provider)) {
    // Closing deletes the dialog, which is why runSave reaches it only through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // build() must come first: render() dereferences the widgets it creates.
    build();
    render();
}

AccountFormDialog::~AccountFormDialog() = default;

void AccountFormDialog::build() {
    const AccountFormContent content = accountFormContent(m_provider, m_existing.has_value());
    const QColor secondary = secondaryTextColor(palette());
    setWindowTitle(content.title);
    // Only the width is fixed; render() calls adjustSize() so the height follows rows that appear
    // and disappear.
    setFixedWidth(500);

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->setContentsMargins(24, 24, 24, 24);

    auto *header = stack(8);
    auto *title = new QLabel(content.title, this);
    title->setObjectName(QStringLiteral("titleLabel"));
    applyTextRole(title, TextRole::headline);
    auto *subtitle = new QLabel(content.subtitle, this);
    applyTextRole(subtitle, TextRole::subheadline);
    setTextColor(subtitle, secondary);
    subtitle->setWordWrap(true);
    header->addWidget(title);
    header->addWidget(subtitle);
    page->addLayout(header);

    auto *nameSection = stack(8);
    auto *nameLabel = new QLabel(tr("Account Name:"), this);
    applyTextRole(nameLabel, TextRole::subheadline);
    // Prefilled with the existing name or the provider's display name, so for providers without a
    // server field typing a token alone is enough for canSave to pass.
    m_nameField = textField(QStringLiteral("nameField"),
                            m_existing ? m_existing->name : displayName(m_provider),
                            //: Placeholder of the account name field
                            tr("e.g., Work GitHub, Personal GitLab"), this);
    nameLabel->setBuddy(m_nameField);
    nameSection->addWidget(nameLabel);
    nameSection->addWidget(m_nameField);
    page->addLayout(nameSection);

    // Without a server field m_serverField and m_unencryptedWarning stay null and m_baseURL keeps
    // its initial value, the existing account's or the provider default.
    if (content.hasServerField) {
        auto *serverSection = stack(8);
        auto *serverLabel = new QLabel(tr("Server URL:"), this);
        applyTextRole(serverLabel, TextRole::subheadline);
        m_serverField =
            textField(QStringLiteral("serverField"), m_baseURL, content.serverPlaceholder, this);
        serverLabel->setBuddy(m_serverField);
        auto *notes = stack(4);
        notes->addWidget(captionLabel(content.serverHint, secondary, this));
        if (!content.serverRequirement.isEmpty()) {
            QLabel *requirement = captionLabel(content.serverRequirement, warningTextColor(), this);
            QFont medium = requirement->font();
            medium.setWeight(QFont::Medium);
            requirement->setFont(medium);
            notes->addWidget(requirement);
        }
        serverSection->addWidget(serverLabel);
        serverSection->addWidget(m_serverField);
        // Its visibility is set only by render(), from sendsTokenUnencrypted on the current
        // address.
        m_unencryptedWarning =
            captionLabel(tr("The token will be sent unencrypted"), warningTextColor(), this);
        m_unencryptedWarning->setObjectName(QStringLiteral("unencryptedWarning"));
        serverSection->addWidget(m_unencryptedWarning);
        serverSection->addLayout(notes);
        page->addLayout(serverSection);
        // m_baseURL, not the field, is what render(), canSave and submit() read, so it must be
        // updated before render() runs.
        connect(m_serverField, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_baseURL = text;
            render();
        });
    }

    page->addWidget(buildTokenSection());

    m_progressRow = new QWidget(this);
    m_progressRow->setObjectName(QStringLiteral("progressRow"));
    auto *progress = new QHBoxLayout(m_progressRow);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(8);
    auto *spinner = new QProgressBar(m_progressRow);
    // A 0..0 range makes the bar an indeterminate busy indicator.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(48, 8);
    // Left empty here; render() fills it with the validating or saving text.
    m_progressText = captionLabel(QString(), secondary, m_progressRow);
    m_progressText->setObjectName(QStringLiteral("progressText"));
    progress->addStretch();
    progress->addWidget(spinner, 0, Qt::AlignVCenter);
    progress->addWidget(m_progressText, 0, Qt::AlignVCenter);
    progress->addStretch();
    page->addWidget(m_progressRow);

    m_errorText = captionLabel(QString(), errorTextColor(), this);
    m_errorText->setObjectName(QStringLiteral("errorText"));
    // Selectable so an error message can be copied.
    m_errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page->addWidget(m_errorText);

    auto *buttons = new QHBoxLayout;
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_primaryButton = new QPushButton(content.primaryButton, this);
    m_primaryButton->setObjectName(QStringLiteral("primaryButton"));
    // Return submits from the token field only; no button takes it from the other fields.
    for (QPushButton *button : {m_cancelButton, m_primaryButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    buttons->addWidget(m_primaryButton);
    page->addLayout(buttons);

    // reject() closes the dialog, and WA_DeleteOnClose then deletes it.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_primaryButton, &QPushButton::clicked, this, &AccountFormDialog::submit);
    // Ctrl+Return and Ctrl+Enter submit from any field; submit() ignores them while busy or while
    // canSave fails.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &AccountFormDialog::submit);
    }
    // Re-render on each name change so the primary button follows canSave.
    connect(m_nameField, &QLineEdit::textChanged, this, [this] { render(); });
}

QWidget *AccountFormDialog::buildTokenSection() {
    // Recomputed from the same provider and edit flag as in build(), so it holds the same texts.
    const AccountFormContent content = accountFormContent(m_provider, m_existing.has_value());
    auto *section = new QWidget(this);
    auto *layout = stack(8);
    section->setLayout(layout);

    auto *row = new QHBoxLayout;
    auto *tokenLabel = new QLabel(tr("Access Token:"), section);
    applyTextRole(tokenLabel, TextRole::subheadline);
    row->addWidget(tokenLabel);
    row->addStretch();
    if (content.hasTokenCreationLink) {
        // Its address is set by render(): an Enterprise Server's page follows the server field.
        m_tokenLink = new QLabel(section);
        m_tokenLink->setObjectName(QStringLiteral("tokenCreationLink"));
        // Rich text is needed for the anchor; activation is routed through linkActivated and
        // opened with QDesktopServices.
        m_tokenLink->setTextFormat(Qt::RichText);
        m_tokenLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                             Qt::LinksAccessibleByKeyboard);
        applyTextRole(m_tokenLink, TextRole::caption);
        connect(m_tokenLink, &QLabel::linkActivated, this,
                [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); });
        row->addWidget(m_tokenLink);
    }
    layout->addLayout(row);

    m_tokenField =
        textField(QStringLiteral("tokenField"), QString(), content.tokenPlaceholder, section);
    // Masked, and empty even when editing an existing account.
    m_tokenField->setEchoMode(QLineEdit::Password);
    tokenLabel->setBuddy(m_tokenField);
    layout->addWidget(m_tokenField);
    connect(m_tokenField, &QLineEdit::textChanged, this, [this] { render(); });
    // Return in this field submits; the buttons were made non-default in build() so Return
    // elsewhere does nothing.
    connect(m_tokenField, &QLineEdit::returnPressed, this, &AccountFormDialog::submit);

    auto *help = stack(4);
    for (const QString &line : content.tokenHelpLines)
        help->addWidget(captionLabel(line, secondaryTextColor(palette()), section));
    layout->addLayout(help);
    return section;
}

void AccountFormDialog::render() {
    // Busy covers both phases: fields lock only on m_isValidating, which is still true while
    // saving, and Cancel locks in either.
    const bool busy = m_isValidating || m_isSaving;
    m_nameField->setEnabled(!m_isValidating);
    if (m_serverField)
        m_serverField->setEnabled(!m_isValidating);
    m_tokenField->setEnabled(!m_isValidating);
    m_cancelButton->setEnabled(!busy);
    m_primaryButton->setEnabled(
        !busy && canSave(m_provider, m_nameField->text(), m_baseURL, m_tokenField->text()));

    if (m_tokenLink) {
        // Recomputed on each render: for an Enterprise Server the URL comes from the typed
        // address, so while it reads as no server the page is absent and the link is hidden.
        const std::optional<QUrl> page = tokenCreationURL(m_provider, m_baseURL);
        //: Link that opens the service's page for creating an access token
        const QString label = tr("Create Token →");
        // Both the encoded URL and the translated label are escaped, since they are placed inside
        // HTML markup.
        m_tokenLink->setText(page ? QStringLiteral("<a href=\"%1\">%2</a>")
                                        .arg(page->toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                             label.toHtmlEscaped())
                                  : QString());
        m_tokenLink->setVisible(page.has_value());
    }

    const bool warns = m_unencryptedWarning && sendsTokenUnencrypted(m_baseURL);
    // Compared before the visibility changes: a row whose isHidden() equals its new wanted
    // visibility is about to flip. E.g. progress row hidden (true) and busy true means it is about
    // to appear, so the dialog is resized.
    const bool rowsChange = m_progressRow->isHidden() == busy ||
                            m_errorText->isHidden() == m_errorMessage.has_value() ||
                            (m_unencryptedWarning && m_unencryptedWarning->isHidden() == warns);
    if (m_unencryptedWarning)
        m_unencryptedWarning->setVisible(warns);
    // Saving takes precedence: while both flags are true the text reads "Saving account...".
    m_progressText->setText(progressText(m_isSaving));
    m_progressRow->setVisible(busy);
    m_errorText->setText(m_errorMessage.value_or(QString()));
    m_errorText->setVisible(m_errorMessage.has_value());
    if (rowsChange)
        adjustSize();
}

// The same guard as the primary button's, repeated because the shortcuts and Return in the token
// field reach submit() regardless of that button's state.
void AccountFormDialog::submit() {
    if (m_isValidating || m_isSaving ||
        !canSave(m_provider, m_nameField->text(), m_baseURL, m_tokenField->text()))
        return;
    m_isValidating = true;
    // A previous error is cleared so it does not sit beside the new attempt's progress row.
    m_errorMessage.reset();
    // Rendered before runSave starts, so the form is already locked whatever the coroutine does
    // before its first suspension.
    render();
    // The returned task is not kept; the coroutine runs on its own and reports back through the
    // guarded pointer.
    runSave(this, SaveJob{m_provider, m_nameField->text(), m_baseURL, m_tokenField->text(),
                          m_existing, m_isOnboarding, m_services, m_state});
}

void AccountFormDialog::beginSaving() {
    m_isSaving = true;
    render();
}

// Both flags are cleared so the fields unlock again with the typed values kept, ready for another
// attempt.
void AccountFormDialog::endWithError(const QString &message) {
    m_errorMessage = message;
    m_isSaving = false;
    m_isValidating = false;
    render();
}

// Flags are cleared before the signal; accept() then closes the dialog, which also deletes it.
void AccountFormDialog::endWithSuccess(const ProviderAccount &account) {
    m_isSaving = false;
    m_isValidating = false;
    Q_EMIT accountSaved(account);
    accept();
}

// Touches the form only through the guard: the user may close it while the network is busy,
// and the account is still stored then.
QCoro::Task<void> AccountFormDialog::runSave(QPointer<AccountFormDialog> dialog, SaveJob job) {
    auto validating = validateToken(job.provider, job.baseURL, job.token, job.services.transport,
                                    job.services.clock);
    // A refused token ends the sequence before anything is stored.
    const TokenValidation verdict = co_await std::move(validating);
    if (!verdict.isValid) {
        if (dialog)
            dialog->endWithError(tokenRefusedMessage(verdict.message));
        co_return;
    }
    // From here the form shows the saving text while the fields stay locked.
    if (dialog)
        dialog->beginSaving();

    // An Enterprise Server is stored under its one address, whichever API root was typed.
    const QString baseURL = job.provider == GitProvider::githubEnterprise
                                ? enterpriseServerAddress(job.baseURL).value_or(job.baseURL)
                                : job.baseURL;
    // Built from the name and the normalised address; for an edit the existing record is passed
    // along.
    const ProviderAccount account = accountToStore(job.provider, job.name, baseURL, job.existing);
    // Told whether this is an edit; a returned string is the reason storing failed.
    auto storing = storeAccount(account, job.token, job.existing.has_value(), *job.services.vault,
                                *job.services.accounts);
    const std::optional<QString> failure = co_await std::move(storing);
    if (failure) {
        if (dialog)
            dialog->endWithError(*failure);
        co_return;
    }
    // Onboarding is marked done only after both the token and the record were stored.
    if (job.isOnboarding)
        job.services.preferences->setHasCompletedOnboarding(true);
    // Reloaded even when the form was already closed.
    if (job.state)
        job.state->reloadAccounts();
    // Last, because endWithSuccess accepts and so deletes the dialog.
    if (dialog)
        dialog->endWithSuccess(account);
}

} // namespace quorril
