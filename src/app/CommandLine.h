#pragma once

#include "accounts/AccountManager.h"
#include "accounts/TokenVault.h"
#include "platform/Clock.h"
#include "platform/HttpTransport.h"
#include "services/GitServiceProtocol.h"
#include "state/Preferences.h"

#include <QCoro/QCoroTask>
#include <QIODevice>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

namespace quorril {

/// What a command needs from its surroundings; tests pass their own.
struct CommandLineContext {
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Clock> clock;
    QTextStream *out = nullptr;
    QTextStream *err = nullptr;
    std::shared_ptr<AccountManager> accounts;
    std::shared_ptr<TokenVault> vault;
    /// Builds the client of an account from its token.
    std::function<std::shared_ptr<GitServiceProtocol>(const ProviderAccount &, const QString &)>
        makeService;
    /// Sends the requests that are not a refresh (token validation).
    std::shared_ptr<HttpTransport> transport;
    /// Standard input: the only way a token reaches the command line.
    QIODevice *in = nullptr;
    /// Standard input is a terminal: a token is then read as one hidden line.
    bool inIsTerminal = false;
};

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

/// True when the arguments ask for a command-line command rather than the tray application.
bool isCommandLineInvocation(const QStringList &arguments);

/// Runs one command (arguments without the program name) and yields its exit status.
QCoro::Task<int> runCommandLine(QStringList arguments, CommandLineContext context);

QString usageText();

/// Reports a usage error on the error stream and yields kExitUsage.
int usageError(const CommandLineContext &context, const QString &message);
/// Reports a failed command on the error stream and yields kExitFailure.
int failure(const CommandLineContext &context, const QString &message);

} // namespace quorril
