#include "views/listwindow/ListWindowTitle.h"

namespace quorril {

QString listWindowTitle(const TrayLabel &label) {
    if (!label.countText)
        return QStringLiteral("Quorril");
    return QStringLiteral("Quorril (%1)").arg(*label.countText);
}

QString noTrayNoteText() {
    return QStringLiteral(
        "No system tray found: Quorril keeps running when this window is closed.");
}

} // namespace quorril
