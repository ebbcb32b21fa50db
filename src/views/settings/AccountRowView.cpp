/*
 * Builds one account row: an enable check box, the provider icon, three lines of text (name;
 * provider and optional address; status), a status icon and a menu button. The check box and the
 * Edit entry forward straight to the row's signals, while Delete first opens a confirmation box
 * and only its destructive button emits deleteConfirmed. The status parts start hidden and change
 * only through showStatus, which the owner calls with a line computed elsewhere. The account is
 * copied into m_account once and never changes afterwards.
 */
#include "views/settings/AccountRowView.h"

#include "views/PlainText.h"
#include "views/Symbols.h"
#include "views/settings/ElidedLabel.h"
#include "views/settings/TextStyle.h"
#include "views/settings/WarningBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorril {

namespace {

// Shared by the provider and status icon labels so both columns line up; the 16 and 14 pixel
// pixmaps sit centred inside the 20 pixel box.
constexpr int kIconSize = 20;

QLabel *iconLabel(QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setFixedSize(kIconSize, kIconSize);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *captionLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    setTextFont(label, TextFont::caption);
    setTextColour(label, TextColour::secondary);
    return label;
}

} // namespace

AccountRowView::AccountRowView(const ProviderAccount &account, QWidget *parent)
    : QWidget(parent)
    , m_account(account) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(12);

    // Connected on clicked, which fires only on a user click, so the setChecked call here does not
    // emit toggled.
    auto *enabled = new QCheckBox(this);
    enabled->setChecked(account.isEnabled);
    //: Accessible name of the check box that turns an account on or off
    enabled->setAccessibleName(tr("Enabled"));
    // Chosen once from the account's state at construction; the row itself never updates it.
    enabled->setToolTip(account.isEnabled ? tr("Disable this account") : tr("Enable this account"));
    connect(enabled, &QCheckBox::clicked, this, &AccountRowView::toggled);
    row->addWidget(enabled);

    // A disabled account's icon and name are drawn in the secondary colour so the row reads as
    // inactive.
    const TextColour tone = account.isEnabled ? TextColour::primary : TextColour::secondary;
    QLabel *providerIcon = iconLabel(this);
    providerIcon->setObjectName(QStringLiteral("providerIcon"));
    providerIcon->setPixmap(
        symbolPixmap(providerSymbol(account.provider), 16, textColour(this, tone)));
    row->addWidget(providerIcon);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new ElidedLabel(Qt::ElideRight, this);
    name->setObjectName(QStringLiteral("accountName"));
    name->setText(account.name);
    setTextColour(name, tone);
    texts->addWidget(name);

    auto *where = new QHBoxLayout;
    where->setSpacing(4);
    where->addWidget(captionLabel(displayName(account.provider), this));
    // With no address shown, the stretch keeps the provider name at the left instead of spreading
    // the caption across the row.
    if (showsBaseUrl(account)) {
        where->addWidget(captionLabel(QStringLiteral("•"), this));
        // Middle elision keeps both the start and the end of the address readable; the tooltip
        // gives all of it.
        auto *url = new ElidedLabel(Qt::ElideMiddle, this);
        url->setObjectName(QStringLiteral("baseUrl"));
        url->setText(account.baseURL);
        url->setToolTip(plainToolTip(account.baseURL));
        setTextFont(url, TextFont::caption);
        setTextColour(url, TextColour::secondary);
        where->addWidget(url, 1);
    } else {
        where->addStretch(1);
    }
    texts->addLayout(where);

    auto *status = new QHBoxLayout;
    status->setSpacing(4);
    m_statusProgress = new QProgressBar(this);
    // A range of 0 to 0 makes Qt draw a busy indicator rather than a percentage.
    m_statusProgress->setRange(0, 0);
    m_statusProgress->setTextVisible(false);
    m_statusProgress->setFixedSize(28, 6);
    status->addWidget(m_statusProgress, 0, Qt::AlignVCenter);
    m_statusText = new ElidedLabel(Qt::ElideRight, this);
    m_statusText->setObjectName(QStringLiteral("statusLine"));
    setTextFont(m_statusText, TextFont::caption2);
    status->addWidget(m_statusText, 1);
    texts->addLayout(status);
    row->addLayout(texts, 1);

    m_statusIcon = iconLabel(this);
    m_statusIcon->setObjectName(QStringLiteral("statusIcon"));
    row->addWidget(m_statusIcon);

    auto *more = new QToolButton(this);
    more->setObjectName(QStringLiteral("accountMenu"));
    more->setAutoRaise(true);
    more->setPopupMode(QToolButton::InstantPopup);
    // Hides the drop-down arrow, so only the ellipsis icon shows.
    more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    more->setIcon(
        QIcon(symbolPixmap(u"ellipsis.circle", 16, textColour(this, TextColour::secondary))));
    //: Button that opens an account's menu of further actions (Edit, Delete)
    const QString moreText = tr("More");
    more->setToolTip(moreText);
    more->setAccessibleName(moreText);
    // Parented to the button, so the menu is destroyed with it.
    auto *menu = new QMenu(more);
    //: Account menu entry that opens the account form
    connect(menu->addAction(tr("Edit")), &QAction::triggered, this, &AccountRowView::editRequested);
    menu->addSeparator();
    //: Account menu entry that removes the account, after a confirmation
    connect(menu->addAction(tr("Delete")), &QAction::triggered, this,
            &AccountRowView::confirmDeletion);
    more->setMenu(menu);
    row->addWidget(more);

    // A line of kind none hides the text and the progress bar and clears the icon until the owner
    // supplies a status.
    showStatus({});
}

// Text, tooltip, visibility and icon all follow from line.kind; for none the text colour is left
// as it was, since the label is hidden.
void AccountRowView::showStatus(const AccountStatusLine &line) {
    using Kind = AccountStatusLine::Kind;
    m_statusText->setText(line.text);
    // Elided in a narrow row; the tip shows all of it.
    m_statusText->setToolTip(line.kind == Kind::error || line.kind == Kind::lastFetch
                                 ? plainToolTip(line.text)
                                 : QString());
    // The progress bar is shown only while fetching; every other kind hides it.
    m_statusText->setVisible(line.kind != Kind::none);
    m_statusProgress->setVisible(line.kind == Kind::fetching);
    switch (line.kind) {
    case Kind::lastFetch:
        setTextColour(m_statusText, TextColour::green);
        m_statusIcon->setPixmap(
            symbolPixmap(u"checkmark.circle.fill", 14, textColour(this, TextColour::green)));
        break;
    // The text is red while the triangle icon is orange.
    case Kind::error:
        setTextColour(m_statusText, TextColour::red);
        m_statusIcon->setPixmap(symbolPixmap(u"exclamationmark.triangle.fill", 14,
                                             textColour(this, TextColour::orange)));
        break;
    case Kind::fetching:
        setTextColour(m_statusText, TextColour::secondary);
        m_statusIcon->setPixmap(
            symbolPixmap(u"arrow.clockwise", 14, textColour(this, TextColour::secondary)));
        break;
    case Kind::none:
        // Clears the pixmap but keeps the fixed-size label, so the row's layout does not shift.
        m_statusIcon->clear();
        break;
    }
}

// The box is opened with open(), so this returns at once and the answer arrives later through
// buttonClicked.
void AccountRowView::confirmDeletion() {
    const QString title = deleteConfirmationTitle(m_account.name);
    QMessageBox *box =
        warningBox(this, title,
                   tr("This will remove the account and its token. This action cannot be undone."));
    QPushButton *remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    // Cancel is the default button, so pressing Enter does not delete.
    box->setDefaultButton(box->addButton(tr("Cancel"), QMessageBox::RejectRole));
    connect(box, &QMessageBox::buttonClicked, this, [this, remove](QAbstractButton *clicked) {
        // Only the Delete button emits; Cancel or any other way of closing the box emits nothing.
        if (clicked == remove)
            Q_EMIT deleteConfirmed();
    });
    box->open();
}

} // namespace quorril
