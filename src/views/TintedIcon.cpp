/*
 * Draws an icon filled with one colour at the screen's pixel density.
 */
#include "views/TintedIcon.h"

#include <QPainter>

namespace quorril {

QPixmap tintedPixmap(const QIcon &icon, int size, const QColor &color, qreal devicePixelRatio) {
    // The pixmap is requested in device pixels: size 16 at ratio 2 asks for 32×32, and the ratio
    // set below makes it lay out as 16.
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap = icon.pixmap(QSize(pixels, pixels));
    if (pixmap.isNull())
        return pixmap;
    {
        // The painter is scoped so it finishes before the pixmap's ratio is changed and the pixmap
        // is returned.
        QPainter painter(&pixmap);
        // SourceIn keeps each pixel's alpha and replaces its colour, so the shape and soft edges
        // stay while every visible pixel takes the colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace quorril
