#pragma once

#include "views/menubar/TrayIconTone.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace quorril {

/// Each symbol drawn from its SVG once per colour and pixel size, so that a spinning icon only
/// turns a finished image on every frame.
class SymbolImageCache {
public:
    /// The symbol in `color` on a transparent square of `pixelSize` pixels.
    QImage image(const QString &symbol, const QColor &color, int pixelSize);
    /// How many times a symbol was drawn from its SVG.
    int drawnCount() const { return m_drawn; }

private:
    QHash<QString, QImage> m_images;
    int m_drawn = 0;
};

/// Where the count badge sits on a square icon and how its text is drawn. The pill and its
/// contrasting edge always lie inside the icon; a text too wide for it is narrowed, then made
/// smaller.
struct TrayBadgeGeometry {
    QRectF pill;
    /// Width of the contrasting edge drawn around the pill.
    qreal edge = 1;
    qreal fontPixelSize = 0;
    /// Horizontal scale of the text, 1 unless it had to be narrowed.
    qreal textScaleX = 1;

    bool operator==(const TrayBadgeGeometry &) const = default;
};

/// The badge on an icon of `size` pixels for a text whose advance is `advancePerPixel` times
/// the font's pixel size.
TrayBadgeGeometry trayBadgeGeometry(int size, qreal advancePerPixel);

/// The advance of `text` in the badge's font, per pixel of font size.
qreal trayBadgeAdvancePerPixel(const QString &text);

/// Draws the badge for `text` on an icon of `size` pixels whose top left corner is at the
/// painter's origin.
void drawTrayBadge(QPainter &painter, const QString &text, const TrayIconColors &colors, int size);

/// The tray icon as one image: the symbol turned by `rotationDegrees` on a transparent ground,
/// and the badge in the lower right corner when there is one.
QImage renderTrayIcon(SymbolImageCache &symbols, const QString &symbol,
                      const std::optional<QString> &badgeText, qreal rotationDegrees,
                      const TrayIconColors &colors, int size);

} // namespace quorril
