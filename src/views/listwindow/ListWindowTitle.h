#pragma once

#include "views/menubar/TrayLabel.h"

#include <QString>

namespace quorril {

/// "Quorril", with the tray's count in parentheses when the tray shows one: "Quorril (3)".
QString listWindowTitle(const TrayLabel &label);

/// The line the window shows when it stands in for a missing tray.
QString noTrayNoteText();

} // namespace quorril
