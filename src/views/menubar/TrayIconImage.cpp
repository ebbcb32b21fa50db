#include "views/menubar/TrayIconImage.h"

#include "views/Symbols.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace quorril {

namespace {

void drawSymbol(QPainter &painter, const QString &symbol, qreal rotation, const QRectF &area) {
    QSvgRenderer renderer(symbolResourcePath(symbol));
    painter.save();
    painter.translate(area.center());
    painter.rotate(rotation);
    painter.translate(-area.center());
    renderer.render(&painter, area);
    painter.restore();
}

/// A filled pill with the digits cut out, so the badge stays one colour like the symbol.
void drawBadge(QPainter &painter, const QString &text, int size) {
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
    painter.setBrush(Qt::black);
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

QImage renderTrayIcon(const QString &symbol, const std::optional<QString> &countText,
                      qreal rotationDegrees, const QColor &color, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = countText ? QRectF(0, 0, size * 0.8, size * 0.8) : QRectF(0, 0, size, size);
    drawSymbol(painter, symbol, rotationDegrees, area);
    if (countText)
        drawBadge(painter, *countText, size);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace quorril
