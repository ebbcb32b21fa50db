/*
 * Sets label fonts and colours by text role, and supplies the derived and fixed text colours the
 * views use.
 */
#include "views/TextRoles.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace quorril {

void applyTextRole(QLabel *label, TextRole role) {
    QFont font = QApplication::font();
    // A font sized in pixels reports a point size of -1, so a base of 10 points is used then.
    const qreal base = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    switch (role) {
    case TextRole::title:
        // E.g. a 10-point application font gives a 16-point bold title.
        font.setPointSizeF(base * 1.6);
        font.setBold(true);
        break;
    case TextRole::headline:
        font.setPointSizeF(base * 1.1);
        font.setBold(true);
        break;
    case TextRole::subheadline:
        font.setPointSizeF(base * 0.95);
        break;
    case TextRole::body:
        break;
    case TextRole::caption:
        // Captions never go below 7 points: a base of 8 gives 6.8, which is raised to 7.
        font.setPointSizeF(std::max(7.0, base * 0.85));
        break;
    }
    // The label gets a copy of the application font, so any font set on the label before is
    // replaced.
    label->setFont(font);
}

void setTextColor(QLabel *label, const QColor &color) {
    QPalette palette = label->palette();
    // Both roles are set, so the colour shows whichever of them the label draws its text with.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

QColor secondaryTextColor(const QPalette &palette) {
    QColor text = palette.color(QPalette::WindowText);
    // 60% opacity of the palette's own window text, so the dimmer colour follows light and dark
    // palettes.
    text.setAlphaF(0.6);
    return text;
}

QColor errorTextColor() {
    return QColor(0xd0, 0x1b, 0x1b);
}

QColor warningTextColor() {
    return QColor(0xe0, 0x6c, 0x00);
}

} // namespace quorril
