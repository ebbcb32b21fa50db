/*
 * A checkable button drawn as a rounded card with the provider's icon and name, an optional
 * "Self-hosted" caption, and a check mark. render recolours the child labels from the checked
 * state and the palette; it runs on construction, on every toggle and on palette changes.
 * paintEvent draws the fill, border and focus ring. A choosing key checks the card and emits
 * chosen on press, and its release is swallowed so the base button does not click again.
 */
#include "views/onboarding/ProviderCard.h"

#include "views/Symbols.h"
#include "views/TextRoles.h"
#include "views/TintedIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorril {

namespace {
constexpr int kIconSize = 22;
constexpr int kCheckSize = 18;
} // namespace

ProviderCard::ProviderCard(GitProvider provider, QWidget *parent)
    : QAbstractButton(parent)
    , m_provider(provider) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setText(displayName(provider));
    setAccessibleName(displayName(provider));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(16);
    row->setContentsMargins(12, 12, 12, 12);
    m_icon = new QLabel(this);
    // Wider than the 22-pixel icon and fixed, so the names line up across cards.
    m_icon->setFixedWidth(30);
    m_icon->setAlignment(Qt::AlignCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_name = new QLabel(displayName(provider), this);
    m_name->setObjectName(QStringLiteral("providerName"));
    applyTextRole(m_name, TextRole::headline);
    texts->addWidget(m_name);
    // Only providers that need a server address get the caption; otherwise m_detail stays null,
    // and render checks for that.
    if (needsServerAddress(provider)) {
        m_detail = new QLabel(
            //: Under a provider's name: the user runs that server themselves
            tr("Self-hosted"), this);
        m_detail->setObjectName(QStringLiteral("providerDetail"));
        applyTextRole(m_detail, TextRole::caption);
        texts->addWidget(m_detail);
    }
    m_check = new QLabel(this);
    m_check->setObjectName(QStringLiteral("checkMark"));
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addLayout(texts);
    row->addStretch();
    row->addWidget(m_check, 0, Qt::AlignVCenter);
    // The whole card is the hit area.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(this, &QAbstractButton::toggled, this, [this] { render(); });
    render();
}

void ProviderCard::render() {
    const bool selected = isChecked();
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor text = selected ? QColor(Qt::white) : primary;
    const qreal ratio = devicePixelRatioF();
    // The icon is tinted with the text colour, white on the selected fill, so it matches the name.
    m_icon->setPixmap(tintedPixmap(symbolIcon(providerSymbol(m_provider)), kIconSize, text, ratio));
    setTextColor(m_name, text);
    if (m_detail) {
        QColor detail(Qt::white);
        detail.setAlphaF(0.8);
        // When selected, the caption is white at 80% opacity; otherwise it takes the palette's
        // secondary text colour.
        setTextColor(m_detail, selected ? detail : secondaryTextColor(palette()));
    }
    // The check mark shows only while checked, and its pixmap is set only then.
    m_check->setVisible(selected);
    if (selected)
        m_check->setPixmap(
            tintedPixmap(symbolIcon(u"checkmark.circle.fill"), kCheckSize, Qt::white, ratio));
    update();
}

namespace {
bool isChoosingKey(const QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Only with no modifier, or with just the keypad modifier that keypad Enter carries, so
        // Ctrl+Return, for example, goes to the base class.
        return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}
} // namespace

void ProviderCard::keyPressEvent(QKeyEvent *event) {
    if (!isChoosingKey(event)) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // Auto-repeat is accepted but ignored, so holding the key emits chosen only once.
    if (event->isAutoRepeat())
        return;
    // In the exclusive group this unchecks the other cards; toggled then re-renders this one.
    setChecked(true);
    Q_EMIT chosen();
}

void ProviderCard::keyReleaseEvent(QKeyEvent *event) {
    // The press has chosen already; the button's own Space handling would click again.
    if (isChoosingKey(event)) {
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void ProviderCard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the 1-pixel border lies on whole pixels instead of blurring across
    // two.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(card, 8, 8);
    if (isChecked()) {
        painter.fillPath(outline, palette().color(QPalette::Highlight));
    } else {
        painter.fillPath(outline, palette().color(QPalette::Button));
        QColor border(Qt::gray);
        border.setAlphaF(0.3);
        painter.setPen(QPen(border, 1));
        painter.drawPath(outline);
    }
    // The ring sits 2 pixels inside the outline with a radius of 6 instead of 8, so it follows the
    // card's corners.
    if (hasFocus()) {
        // On the accent fill the ring is drawn in the fill's text colour, so it shows there too.
        const QColor ring =
            palette().color(isChecked() ? QPalette::HighlightedText : QPalette::Highlight);
        painter.setPen(QPen(ring, 2));
        painter.drawRoundedRect(card.adjusted(2, 2, -2, -2), 6, 6);
    }
}

void ProviderCard::changeEvent(QEvent *event) {
    QAbstractButton::changeEvent(event);
    // Re-renders after the base handler so the label colours come from the new palette.
    if (event->type() == QEvent::PaletteChange)
        render();
}

} // namespace quorril
