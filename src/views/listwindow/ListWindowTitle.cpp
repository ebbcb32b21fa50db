#include "views/listwindow/ListWindowTitle.h"

namespace quorril {

QString listWindowTitle(const TrayLabel &label, const QString &applicationName) {
    if (!label.countText)
        return applicationName;
    return QStringLiteral("(%1) %2").arg(*label.countText, applicationName);
}

QString noTrayNoteText() {
    return QStringLiteral(
        "No system tray found: Quorril keeps running when this window is closed.");
}

} // namespace quorril
