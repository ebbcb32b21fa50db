#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace quorril {

/// The icon drawn in one colour, keeping its shape: for symbols on a coloured card.
QPixmap tintedPixmap(const QIcon &icon, int size, const QColor &color, qreal devicePixelRatio);

} // namespace quorril
