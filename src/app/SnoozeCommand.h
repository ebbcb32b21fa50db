#pragma once

#include "app/CommandLine.h"

namespace quorril {

/// `quorril snooze URL [--for DURATION]`, `quorril wake URL` and `quorril snoozed [--json]`:
/// change or show the snoozed entries in their file, which a running tray follows. `command` is
/// the command's own word.
int runSnoozeCommand(const QString &command, QStringList arguments,
                     const CommandLineContext &context);

} // namespace quorril
