#pragma once

#include "views/menubar/TrayLabel.h"

#include <QString>

namespace quorril {

/// The application's name, after the tray's count when the tray shows one: "(3) Quorril". The
/// name stays last so that Qt does not add it a second time.
QString listWindowTitle(const TrayLabel &label, const QString &applicationName);

/// The line the window shows when it stands in for a missing tray.
QString noTrayNoteText();

} // namespace quorril
