#pragma once

#include "app/CommandLine.h"

#include <QStringList>

namespace quorril {

/// "accounts [--json]" lists the stored accounts; "accounts remove|enable|disable ID-or-NAME"
/// changes one of them through the account store.
int runAccountsCommand(QStringList arguments, const CommandLineContext &context);

} // namespace quorril
