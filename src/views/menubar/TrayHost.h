#pragma once

#include <QString>

namespace quorril {

/// The process name of the tray host on the session bus (the owner of
/// org.kde.StatusNotifierWatcher), or empty when there is none or it cannot be told.
QString trayHostProcessName();

} // namespace quorril
