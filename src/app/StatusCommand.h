#pragma once

#include "app/CommandLine.h"

namespace quorril {

inline constexpr int kExitNotRunning = 3;

/// `quorril status [--json | --waybar] [--follow]`: what the running tray application shows,
/// read from its D-Bus face; no server is asked and no token is needed.
QCoro::Task<int> runStatusCommand(QStringList arguments, CommandLineContext context);

} // namespace quorril
