#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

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

/// The tray icon as one image: the symbol turned by `rotationDegrees` in `color` on a
/// transparent ground, and the count as a badge in the lower right corner when there is one.
QImage renderTrayIcon(SymbolImageCache &symbols, const QString &symbol,
                      const std::optional<QString> &countText, qreal rotationDegrees,
                      const QColor &color, int size);

} // namespace quorril
