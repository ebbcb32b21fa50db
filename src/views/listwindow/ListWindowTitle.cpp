/*
 * Builds the window title from the tray's count and the application name, and the note for a
 * missing tray.
 */
#include "views/listwindow/ListWindowTitle.h"

#include <QCoreApplication>

namespace quorril {

QString listWindowTitle(const TrayLabel &label, const QString &applicationName) {
    // No count in the tray label: the title is the bare name.
    if (!label.countText)
        return applicationName;
    return QStringLiteral("(%1) %2").arg(*label.countText, applicationName);
}

QString noTrayNoteText() {
    return QCoreApplication::translate(
        "ListWindowTitle",
        "No system tray found: Quorril keeps running when this window is closed.");
}

} // namespace quorril
