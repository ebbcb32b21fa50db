#pragma once

#include "app/CommandLine.h"

namespace quorril {

/// `quorril list [--json] [--demo]`: one refresh through the application state, then the list
/// as the menu shows it and every enabled account's status. Exit 1 when something failed.
QCoro::Task<int> runListCommand(QStringList arguments, CommandLineContext context);

} // namespace quorril
