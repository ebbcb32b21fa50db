#pragma once

#include <QIcon>

namespace quorril {

/// Quorril's own icon for windows and notifications: the installed one from the icon theme,
/// else the copy built into the program.
QIcon applicationIcon();

} // namespace quorril
