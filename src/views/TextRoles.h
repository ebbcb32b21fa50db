#pragma once

#include <QColor>

class QLabel;
class QPalette;

namespace quorril {

/// The type sizes the windows use, named after their role on the page.
enum class TextRole { title, headline, subheadline, body, caption };

/// Sets the label's font to the role's size and weight, relative to the application font.
void applyTextRole(QLabel *label, TextRole role);

/// Sets the label's text colour.
void setTextColor(QLabel *label, const QColor &color);

/// The colour of secondary texts: dimmer than the window text, readable on the window.
QColor secondaryTextColor(const QPalette &palette);

/// Fixed colours of the few texts that carry meaning by colour.
QColor errorTextColor();
QColor warningTextColor();

} // namespace quorril
