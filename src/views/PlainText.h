#pragma once

#include <QString>

class QMessageBox;

namespace quorril {

/// A tooltip that shows `text` as written. Tooltips take anything that looks like markup for
/// rich text, and titles, names and error texts come from servers and users.
QString plainToolTip(const QString &text);

/// Shows the box's text and informative text as written, never as markup or links.
void showAsPlainText(QMessageBox &box);

} // namespace quorril
