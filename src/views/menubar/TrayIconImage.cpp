#include "views/menubar/TrayIconImage.h"

#include "views/Symbols.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace quorril {

namespace {

QImage drawSymbol(const QString &symbol, const QColor &color, int pixelSize) {
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(symbolResourcePath(symbol));
    renderer.render(&painter, QRectF(image.rect()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

/// A filled pill with the digits cut out, so the badge stays one colour like the symbol.
void drawBadge(QPainter &painter, const QString &text, const QColor &color, int size) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, size * 9 / 16));
    const QFontMetricsF metrics(font);
    const qreal height = size * 0.62;
    const qreal width = qMax(height, metrics.horizontalAdvance(text) + height * 0.45);
    const QRectF pill(size - width, size - height, width, height);

    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(pill.adjusted(-1, -1, 1, 1), height / 2 + 1, height / 2 + 1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawRoundedRect(pill, height / 2, height / 2);
    QPainterPath digits;
    const QRectF bounds = metrics.tightBoundingRect(text);
    digits.addText(pill.center().x() - bounds.center().x(), pill.center().y() - bounds.center().y(),
                   font, text);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawPath(digits);
    painter.restore();
}

} // namespace

QImage SymbolImageCache::image(const QString &symbol, const QColor &color, int pixelSize) {
    const QString key =
        QStringLiteral("%1|%2|%3").arg(symbol, color.name(QColor::HexArgb)).arg(pixelSize);
    auto found = m_images.constFind(key);
    if (found == m_images.cend()) {
        ++m_drawn;
        found = m_images.insert(key, drawSymbol(symbol, color, pixelSize));
    }
    return *found;
}

QImage renderTrayIcon(SymbolImageCache &symbols, const QString &symbol,
                      const std::optional<QString> &countText, qreal rotationDegrees,
                      const QColor &color, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int extent = countText ? qRound(size * 0.8) : size;
    const QRectF area(0, 0, extent, extent);
    painter.save();
    painter.translate(area.center());
    painter.rotate(rotationDegrees);
    painter.translate(-area.center());
    painter.drawImage(area, symbols.image(symbol, color, extent));
    painter.restore();
    if (countText)
        drawBadge(painter, *countText, color, size);
    return image;
}

} // namespace quorril
