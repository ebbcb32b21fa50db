#pragma once

#include "app/CommandLine.h"

#include <QStringList>

namespace quorril {

/// "accounts [--json]" lists the stored accounts; "accounts remove|enable|disable ID-or-NAME"
/// changes one of them through the account store.
QCoro::Task<int> runAccountsCommand(QStringList arguments, CommandLineContext context);

} // namespace quorril
