#pragma once

#include <QColor>
#include <QPixmap>
#include <QStringView>

#include <optional>

class QWidget;

namespace quorril {

/// The text sizes of the settings forms, relative to the widget's default font.
enum class TextFont { body, headline, subheadline, caption, caption2, title2Semibold };

/// The text colours of the settings forms.
enum class TextColour { primary, secondary, tertiary, red, green, orange };

void setTextFont(QWidget *widget, TextFont font);
void setTextColour(QWidget *widget, TextColour colour);
QColor textColour(const QWidget *widget, TextColour colour);

/// A symbol drawn at `size` pixels, recoloured when a colour is given.
QPixmap symbolPixmap(QStringView symbol, int size, std::optional<QColor> colour = std::nullopt);

} // namespace quorril
