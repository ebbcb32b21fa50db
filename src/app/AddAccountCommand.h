#pragma once

#include "app/CommandLine.h"
#include "models/GitProvider.h"

namespace quorril {

/// `quorril accounts add --provider github|gitlab|gitea|github-enterprise --name NAME
/// [--base-url URL] --token-stdin`: validates the token read from standard input against the
/// server, stores it in the keyring, then adds the account and marks onboarding complete, as the
/// account form does. Exit 1 when the token is refused or cannot be stored, 2 on usage errors.
QCoro::Task<int> runAddAccountCommand(QStringList arguments, CommandLineContext context);

/// The word --provider takes: "github", "gitlab", "gitea", "github-enterprise".
QString providerOptionName(GitProvider provider);

/// The token as piped in: one trailing line ending (as `echo` adds) is dropped, nothing else.
QString tokenFromInput(const QByteArray &input);

} // namespace quorril
