#include "Version.h"
#include "app/CommandLine.h"
#include "app/Shell.h"
#include "platform/Log.h"
#include "state/ServiceFactory.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QTimer>

#include <unistd.h>

using namespace quorril;

namespace {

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
    Log::installDefaultSinks(arguments.contains(QStringLiteral("--verbose")), false);

    QTextStream out(stdout);
    QTextStream err(stderr);
    auto preferences = std::make_shared<Preferences>();
    auto vault = std::make_shared<TokenVault>(LibsecretStore::shared());
    auto accounts = std::make_shared<AccountManager>(preferences, vault);
    const std::shared_ptr<Clock> clock = SystemClock::shared();
    auto makeClient = [clock](const ProviderAccount &account, const QString &token) {
        return makeService(account, token, NetworkTransport::shared(), clock);
    };
    QFile in;
    in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered);
    CommandLineContext context{preferences, clock,
                               &out,        &err,
                               accounts,    vault,
                               makeClient,  NetworkTransport::shared(),
                               &in,         ::isatty(STDIN_FILENO) == 1};
    // Start inside the event loop: a command that finishes at once must still end exec().
    QTimer::singleShot(0, &app, [&app, arguments, context]() mutable {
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
