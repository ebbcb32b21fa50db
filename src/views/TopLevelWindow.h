#pragma once

#include <QString>

class QWidget;

namespace quorril {

/// "Settings — Quorril": what a window is, then the application's name, once. Qt adds the
/// display name to every title that does not already end with it, so the title ends with it.
QString windowTitleFor(const QString &subject, const QString &applicationName);

/// The same with the name the desktop shows for this application.
QString windowTitleFor(const QString &subject);

/// Escape and Ctrl+W close the window, as they do in the desktop's own utility windows.
void addCloseKeys(QWidget *window);

} // namespace quorril
