/*
 * Implements a plain-text label with a fixed height that paints its text shortened to the width it
 * is given.
 */
#include "views/settings/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace quorril {

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget *parent)
    : QLabel(parent)
    , m_mode(mode) {
    // It shows names, addresses and error texts, never markup.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ElidedLabel::minimumSizeHint() const {
    const QSize hint = QLabel::minimumSizeHint();
    // The minimum width only fits two M's around an ellipsis, so layouts may shrink the label far
    // below the width of its text.
    return {fontMetrics().horizontalAdvance(QStringLiteral("M…M")), hint.height()};
}

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), m_mode, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace quorril
