/*
 * Applies the settings forms' text styles to widgets. Fonts are scaled from the application font
 * for the widget, and colours come from the palette's window text at reduced opacity or from fixed
 * hues. symbolPixmap tints a symbol's pixmap to a colour. setTextColour resets the palette before
 * it calls textColour, so each call starts from the inherited colours.
 */
#include "views/settings/TextStyle.h"

#include "views/Symbols.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace quorril {

void setTextFont(QWidget *widget, TextFont font) {
    QFont f = QApplication::font(widget);
    // A font sized in pixels reports a point size of -1, so 10pt is used as the base instead;
    // caption then comes out at 8.5pt.
    const double base = f.pointSizeF() > 0 ? f.pointSizeF() : 10.0;
    switch (font) {
    case TextFont::body:
        break;
    case TextFont::headline:
        f.setBold(true);
        break;
    case TextFont::subheadline:
        f.setPointSizeF(base * 0.92);
        break;
    case TextFont::caption:
        f.setPointSizeF(base * 0.85);
        break;
    case TextFont::caption2:
        f.setPointSizeF(base * 0.8);
        break;
    case TextFont::title2Semibold:
        f.setPointSizeF(base * 1.6);
        f.setWeight(QFont::DemiBold);
        break;
    }
    widget->setFont(f);
}

QColor textColour(const QWidget *widget, TextColour colour) {
    // Every colour derived here starts from the Active group's window text, whatever state the
    // widget is in.
    QColor text = widget->palette().color(QPalette::Active, QPalette::WindowText);
    switch (colour) {
    case TextColour::primary:
        return text;
    case TextColour::secondary:
        // Same hue as primary at 62% opacity, so it follows light and dark palettes.
        text.setAlphaF(0.62f);
        return text;
    case TextColour::tertiary:
        text.setAlphaF(0.42f);
        return text;
    case TextColour::red:
        return QColor(0xd3, 0x2f, 0x2f);
    case TextColour::green:
        return QColor(0x2e, 0x7d, 0x32);
    case TextColour::orange:
        break;
    }
    // Orange breaks out of the switch to reach this return, and so does any value the switch does
    // not list.
    return QColor(0xef, 0x6c, 0x00);
}

void setTextColour(QWidget *widget, TextColour colour) {
    // Measured against the inherited palette, so a repeated call does not fade further.
    widget->setPalette(QPalette());
    const QColor c = textColour(widget, colour);
    QPalette palette = widget->palette();
    // The Disabled group is left as inherited, so a disabled widget keeps its palette's disabled
    // colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, c);
        palette.setColor(group, QPalette::Text, c);
        palette.setColor(group, QPalette::ButtonText, c);
    }
    widget->setPalette(palette);
}

QPixmap symbolPixmap(QStringView symbol, int size, std::optional<QColor> colour) {
    QPixmap pixmap = symbolIcon(symbol).pixmap(size, size);
    // A null pixmap has nothing to paint on and is returned as is.
    if (!colour || pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    // SourceIn keeps the icon's alpha and replaces every colour with the fill, so the symbol keeps
    // its shape in one solid colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), *colour);
    return pixmap;
}

} // namespace quorril
