/*
 * Draws the tray icon: a symbol from its SVG resource, tinted, and turned when it spins, with a
 * rounded count badge in the lower right corner. The badge's geometry is computed apart from
 * drawing, from the text's advance measured once at a large font size. Symbol images are cached by
 * symbol, colour and size, so each animation frame only rotates a finished image.
 */
#include "views/menubar/TrayIconImage.h"

#include "views/Symbols.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>

namespace quorril {

namespace {

// Fractions: the pill's height of the icon size, then the font size and the padding of the pill's
// height.
constexpr qreal kPillHeight = 0.6;
constexpr qreal kFontToPill = 0.85;
constexpr qreal kPaddingToPill = 0.15;
/// Narrower than this and digits run into each other.
constexpr qreal kNarrowestText = 0.8;
// Text is measured and outlined at this size and then scaled, so fractional font sizes come out
// exactly.
constexpr int kMeasuringPixelSize = 100;

QFont badgeFont(int pixelSize) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

QImage drawSymbol(const QString &symbol, const QColor &color, int pixelSize) {
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(symbolResourcePath(symbol));
    renderer.render(&painter, QRectF(image.rect()));
    // SourceIn keeps the SVG's alpha but replaces all of its colour with `color`.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace

TrayBadgeGeometry trayBadgeGeometry(int size, qreal advancePerPixel) {
    TrayBadgeGeometry geometry;
    // One pixel of edge per 22 pixels of icon, at least 1: size 22 gives 1, size 64 about 2.9.
    geometry.edge = qMax<qreal>(1, size / 22.0);
    const qreal height = size * kPillHeight;
    const qreal padding = height * kPaddingToPill;
    const qreal widest = size - 2 * geometry.edge;
    const qreal room = widest - 2 * padding;
    qreal fontSize = height * kFontToPill;
    qreal textWidth = advancePerPixel * fontSize;
    // For size 22 and advance 1.2: height 13.2, padding 1.98, room 16.04, font 11.22 and text
    // 13.46, which fits. With advance 2.0 the text is 22.44; the scale is max(0.8, 0.715) = 0.8,
    // giving 17.95, still too wide, so the font shrinks to about 10.03 and the text to 16.04.
    if (textWidth > room) {
        geometry.textScaleX = std::max(kNarrowestText, room / textWidth);
        textWidth *= geometry.textScaleX;
        if (textWidth > room) {
            fontSize *= room / textWidth;
            textWidth = room;
        }
    }
    geometry.fontPixelSize = fontSize;
    // At least as wide as it is tall, so one digit sits in a circle, and never past the icon's
    // edges; for 13.46 at size 22 the width is 17.42.
    const qreal width = std::clamp(textWidth + 2 * padding, height, widest);
    geometry.pill =
        QRectF(size - geometry.edge - width, size - geometry.edge - height, width, height);
    return geometry;
}

qreal trayBadgeAdvancePerPixel(const QString &text) {
    // The advance at 100 pixels divided by 100 gives the advance per pixel of font size.
    return QFontMetricsF(badgeFont(kMeasuringPixelSize)).horizontalAdvance(text) /
           kMeasuringPixelSize;
}

void drawTrayBadge(QPainter &painter, const QString &text, const TrayIconColors &colors, int size) {
    const TrayBadgeGeometry g = trayBadgeGeometry(size, trayBadgeAdvancePerPixel(text));
    // The contrasting ring is the pill grown by the edge on every side.
    const QRectF outer = g.pill.adjusted(-g.edge, -g.edge, g.edge, g.edge);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Opaque edge: the badge reads apart from the symbol under it and from any panel.
    painter.setBrush(colors.contrast);
    painter.drawRoundedRect(outer, outer.height() / 2, outer.height() / 2);
    painter.setBrush(colors.symbol);
    painter.drawRoundedRect(g.pill, g.pill.height() / 2, g.pill.height() / 2);

    // Outlined large and scaled down: the badge's font size need not be a whole pixel count.
    QPainterPath digits;
    digits.addText(0, 0, badgeFont(kMeasuringPixelSize), text);
    const qreal scale = g.fontPixelSize / kMeasuringPixelSize;
    // The narrowing applies only horizontally, on top of the scale from the measuring size.
    digits = QTransform::fromScale(g.textScaleX * scale, scale).map(digits);
    const QRectF bounds = digits.boundingRect();
    // Centred by the bounding box of the glyph outlines, not by font metrics.
    digits.translate(g.pill.center() - bounds.center());
    painter.setBrush(colors.contrast);
    painter.drawPath(digits);
    painter.restore();
}

QImage SymbolImageCache::image(const QString &symbol, const QColor &color, int pixelSize) {
    // The colour's alpha is part of the key, so colours that differ only in opacity get separate
    // images.
    const QString key =
        QStringLiteral("%1|%2|%3").arg(symbol, color.name(QColor::HexArgb)).arg(pixelSize);
    auto found = m_images.constFind(key);
    if (found == m_images.cend()) {
        // Counts only cache misses.
        ++m_drawn;
        found = m_images.insert(key, drawSymbol(symbol, color, pixelSize));
    }
    return *found;
}

QImage renderTrayIcon(SymbolImageCache &symbols, const QString &symbol,
                      const std::optional<QString> &badgeText, qreal rotationDegrees,
                      const TrayIconColors &colors, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // With a badge the symbol shrinks to 80% and sits at the top left, making room: 22 becomes 18.
    const int extent = badgeText ? qRound(size * 0.8) : size;
    const QRectF area(0, 0, extent, extent);
    painter.save();
    // Turns the symbol about its own centre.
    painter.translate(area.center());
    painter.rotate(rotationDegrees);
    painter.translate(-area.center());
    painter.drawImage(area, symbols.image(symbol, colors.symbol, extent));
    painter.restore();
    // Drawn after restore, so the badge is never rotated.
    if (badgeText)
        drawTrayBadge(painter, *badgeText, colors, size);
    return image;
}

} // namespace quorril
