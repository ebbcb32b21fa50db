/*
 * Chooses between the tray application and a command-line run from the raw arguments, handing off
 * to the tray before any application object is made here. runCommand builds a console-only
 * QCoreApplication, sets up logging and text streams on stdout and stderr, opens stdin unbuffered,
 * and gathers the shared services into a CommandLineContext. It then starts runCommandLine from
 * inside the event loop and ends that loop with the command's status as the process exit code.
 */
#include "Version.h"
#include "app/CommandLine.h"
#include "app/Shell.h"
#include "platform/Log.h"
#include "state/AppServices.h"
#include "state/ServiceFactory.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QTimer>

#include <unistd.h>

using namespace quorril;

namespace {

// Skips argv[0] and decodes each argument with the local 8-bit encoding.
QStringList rawArguments(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

/// A command runs without a display: QCoreApplication only.
int runCommand(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorril"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));

    QStringList arguments = QCoreApplication::arguments().mid(1);
    // --verbose is found anywhere in the list and is left there for runCommandLine to see.
    Log::installDefaultSinks(arguments.contains(QStringLiteral("--verbose")), false);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const AppServices &services = AppServices::standard();
    // Captures the transport and clock by value, so the lambda carries them wherever the context
    // is copied.
    auto makeClient = [transport = services.transport, clock = services.clock](
                          const ProviderAccount &account, const QString &token) {
        return makeService(account, token, transport, clock);
    };
    QFile in;
    // The file wraps the process's existing stdin handle rather than opening a path.
    in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
    CommandLineContext context{services.preferences,
                               services.clock,
                               &out,
                               &err,
                               services.accounts,
                               services.vault,
                               makeClient,
                               services.transport,
                               &in,
                               ::isatty(STDIN_FILENO) == 1};
    // Start inside the event loop: a command that finishes at once must still end exec().
    QTimer::singleShot(0, &app, [&app, arguments, context]() mutable {
        // The out, err and in pointers refer to locals of runCommand, which outlive app.exec().
        // The lambda is mutable so it can move its copy of the arguments.
        QCoro::connect(runCommandLine(std::move(arguments), context), &app,
                       [](int status) { QCoreApplication::exit(status); });
    });
    return app.exec();
}

} // namespace

int main(int argc, char *argv[]) {
    if (isTrayInvocation(rawArguments(argc, argv)))
        return runTrayApplication(argc, argv);
    return runCommand(argc, argv);
}
