#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

namespace quorril {

/// The tray icon as one image: the symbol turned by `rotationDegrees` in `color` on a
/// transparent ground, and the count as a badge in the lower right corner when there is one.
QImage renderTrayIcon(const QString &symbol, const std::optional<QString> &countText,
                      qreal rotationDegrees, const QColor &color, int size);

} // namespace quorril
