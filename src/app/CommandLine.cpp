/*
 * Sends a command-line call to its command and runs the config command itself. runCommandLine
 * removes --verbose and answers --help and --version before anything else. It then takes the first
 * argument as the command and hands the rest to the matching runner. An exception from a runner
 * becomes exit 1. usageError and failure write a 'quorril: ' line to the context's error stream
 * and yield exit 2 and exit 1. runConfig reads and writes settings through Preferences, checking
 * each value against its key's type before storing it.
 */
#include "app/CommandLine.h"

#include "Version.h"
#include "app/AccountsCommand.h"
#include "app/AddAccountCommand.h"
#include "app/ListCommand.h"
#include "app/SnoozeCommand.h"
#include "app/StatusCommand.h"
#include "platform/Errors.h"
#include "state/PreferenceValues.h"
#include "state/Preferences.h"

#include <QCoreApplication>

namespace quorril {

namespace {

// isCommandLineInvocation looks for these words anywhere in the arguments. So 'foo list' is taken
// as a command line and then rejected as the unknown command 'foo'.
const QStringList kCommands = {
    QStringLiteral("list"),      QStringLiteral("accounts"), QStringLiteral("config"),
    QStringLiteral("--help"),    QStringLiteral("-h"),       QStringLiteral("help"),
    QStringLiteral("--version"), QStringLiteral("status"),   QStringLiteral("snooze"),
    QStringLiteral("wake"),      QStringLiteral("snoozed")};

/// Takes a flag out of the arguments; true when it was there.
bool takeFlag(QStringList &arguments, const QString &flag) {
    // removeAll drops every occurrence, so a repeated flag is consumed in one call.
    return arguments.removeAll(flag) > 0;
}

// Booleans print as the words config accepts back. Doubles use 15 significant digits, so 300
// prints as '300' and 0.1 as '0.1', without rounding noise.
QString preferenceText(const QVariant &value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

// With no arguments it lists every shown setting as key=value. One argument prints that setting's
// value, and two set it. Keys of type bytes are hidden from all three. Assumes ctx.preferences is
// set.
int runConfig(QStringList args, const CommandLineContext &ctx) {
    Preferences &prefs = *ctx.preferences;
    auto isShown = [](const PreferenceKey &k) { return k.type != PreferenceType::bytes; };
    if (args.isEmpty()) {
        for (const PreferenceKey &k : preferenceKeys()) {
            if (isShown(k))
                *ctx.out << k.key << '=' << preferenceText(prefs.value(k)) << '\n';
        }
        ctx.out->flush();
        return kExitSuccess;
    }
    if (args.size() > 2)
        return usageError(ctx, QCoreApplication::translate(
                                   "CommandLine", "config takes at most a key and a value"));

    // A bytes key is reported as unknown, like a name that does not exist, and the message lists
    // only the shown keys.
    const auto key = findPreferenceKey(args[0]);
    if (!key || !isShown(*key)) {
        QStringList known;
        for (const PreferenceKey &k : preferenceKeys()) {
            if (isShown(k))
                known << QLatin1String(k.key);
        }
        return usageError(
            ctx, QCoreApplication::translate("CommandLine", "unknown setting '%1' (known: %2)")
                     .arg(args[0], known.join(QStringLiteral(", "))));
    }
    if (args.size() == 1) {
        *ctx.out << preferenceText(prefs.value(*key)) << '\n';
        ctx.out->flush();
        return kExitSuccess;
    }

    const QString &text = args[1];
    QVariant value;
    switch (key->type) {
    case PreferenceType::boolean:
        // Only the exact lowercase words are accepted, so 'True' or '1' is a usage error.
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            //: %1 is a setting's name; true and false are typed as they are
            return usageError(
                ctx, QCoreApplication::translate("CommandLine", "%1 takes true or false, not '%2'")
                         .arg(QLatin1String(key->key), text));
        value = text == QLatin1String("true");
        break;
    case PreferenceType::number: {
        bool ok = false;
        // menuEntryLimit is the one number setting held as an integer. Every other number key is
        // checked as a refresh interval in seconds.
        if (qstrcmp(key->key, PreferenceKeys::menuEntryLimit) == 0) {
            // toInt fails on '10.5' and on empty text, so ok covers both cases. The bounds are
            // inclusive.
            const int limit = text.toInt(&ok);
            if (!ok || limit < kMinMenuEntryLimit || limit > kMaxMenuEntryLimit)
                //: %1 is a setting's name
                return usageError(ctx, QCoreApplication::translate(
                                           "CommandLine", "%1 takes a whole number from %2 to %3, "
                                                          "not '%4'")
                                           .arg(QLatin1String(key->key))
                                           .arg(kMinMenuEntryLimit)
                                           .arg(kMaxMenuEntryLimit)
                                           .arg(text));
            value = limit;
            break;
        }
        const double seconds = text.toDouble(&ok);
        if (!ok || !isAllowedRefreshInterval(seconds))
            //: %1 is a setting's name
            return usageError(
                ctx, QCoreApplication::translate(
                         "CommandLine", "%1 takes a number of seconds from %2 to %3, not '%4'")
                         .arg(QLatin1String(key->key))
                         .arg(kMinRefreshInterval)
                         .arg(kMaxRefreshInterval)
                         .arg(text));
        value = seconds;
        break;
    }
    case PreferenceType::text:
        // A text key with no choices takes any text, an empty one included.
        if (!key->choices.isEmpty() && !key->choices.contains(text))
            //: %1 is a setting's name, %2 the values it takes (typed as they are)
            return usageError(
                ctx,
                QCoreApplication::translate("CommandLine", "%1 takes %2, not '%3'")
                    .arg(QLatin1String(key->key), key->choices.join(QStringLiteral(", ")), text));
        value = text;
        break;
    case PreferenceType::bytes:
        // Cannot be reached, because bytes keys were already refused as unknown.
        return kExitSuccess;
    }
    // setValue returns false when writing fails, and the store's own message becomes exit 1.
    if (!prefs.setValue(*key, value))
        return failure(ctx, prefs.writeFailureMessage());
    return kExitSuccess;
}

} // namespace

// Every usage error adds the hint about --help on a second line.
int usageError(const CommandLineContext &ctx, const QString &message) {
    *ctx.err << "quorril: " << message << "\n"
             << QCoreApplication::translate("CommandLine",
                                            "Try 'quorril --help' for more information.")
             << '\n';
    ctx.err->flush();
    return kExitUsage;
}

int failure(const CommandLineContext &ctx, const QString &message) {
    *ctx.err << "quorril: " << message << '\n';
    ctx.err->flush();
    return kExitFailure;
}

QString usageText() {
    //: The command line's help. Command names, option names, setting names and the values
    //: typed after them (github, auto, show…) stay as they are; keep lines within 80 columns.
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: quorril [COMMAND] [OPTIONS]\n"
        "\n"
        "Pull requests (GitLab: merge requests) awaiting your review, from GitHub, GitHub\n"
        "Enterprise Server, GitLab and Gitea/Forgejo accounts.\n"
        "\n"
        "Commands:\n"
        "  list [--json] [--demo]   fetch once and print the list as the menu shows it\n"
        "  accounts [--json]        list the accounts\n"
        "  accounts add --provider PROVIDER --name NAME [--base-url URL] --token-stdin\n"
        "                           check the token piped in against the server, keep it in the\n"
        "                           keyring and add the account; PROVIDER is github, gitlab,\n"
        "                           gitea or github-enterprise (GitHub Enterprise Server);\n"
        "                           --base-url: the API address of a GitLab or Gitea server, or\n"
        "                           the address of an Enterprise Server (https://HOST); required\n"
        "                           for Gitea and Enterprise Server\n"
        "  accounts remove|enable|disable ID-or-NAME\n"
        "                           remove an account and its token, or switch it on or off\n"
        "  config [KEY [VALUE]]     show or change a setting\n"
        "  status [--json | --waybar] [--follow]\n"
        "                           what the running Quorril shows, for status bars; --follow\n"
        "                           prints a line after every change (exit 3: not running)\n"
        "  snooze URL [--for DURATION]\n"
        "                           put the entry with this address out of sight until it\n"
        "                           changes, or for DURATION: 30m, 2h, 1d, 1w (at most a year)\n"
        "  wake URL                 bring a snoozed entry back\n"
        "  snoozed [--json]         list the snoozed entries\n"
        "  --help                   show this text\n"
        "  --version                show the version\n"
        "\n"
        "Options:\n"
        "  --verbose                print log lines, debug included, on standard error\n"
        "\n"
        "Settings: isDemoMode, refreshInterval (seconds), sortNewestFirst, filterDrafts,\n"
        "groupByRepo, excludedLabels (comma-separated), hasCompletedOnboarding,\n"
        "notifyNewReviews, trayIconStyle (auto, light or dark), excludedRepositories\n"
        "(comma-separated owner/name patterns, * as wildcard), hideBots, teamRequests\n"
        "(show, apart or hide), sortWaitingLongestFirst, menuEntryLimit (3 to 50).\n");
}

bool isCommandLineInvocation(const QStringList &arguments) {
    for (const QString &a : arguments) {
        if (kCommands.contains(a))
            return true;
    }
    return false;
}

QCoro::Task<int> runCommandLine(QStringList arguments, CommandLineContext context) {
    // --verbose is removed wherever it stands, so it is never taken as the command or passed to a
    // runner.
    takeFlag(arguments, QStringLiteral("--verbose"));
    // Help comes before every command: '--help' or '-h' anywhere, or 'help' first, prints the
    // usage with exit 0. An empty list, including 'quorril --verbose' alone, prints it too but
    // exits with 2.
    if (arguments.isEmpty() || arguments.contains(QStringLiteral("--help")) ||
        arguments.contains(QStringLiteral("-h")) || arguments.first() == QLatin1String("help")) {
        *context.out << usageText();
        context.out->flush();
        co_return arguments.isEmpty() ? kExitUsage : kExitSuccess;
    }
    // --version is checked after help and before the command, so 'list --version' prints the
    // version and runs nothing.
    if (arguments.contains(QStringLiteral("--version"))) {
        *context.out << "quorril " << kVersion << " (build " << kBuildNumber << ")\n";
        context.out->flush();
        co_return kExitSuccess;
    }
    // The command word is removed, so each runner sees only its own arguments.
    const QString command = arguments.takeFirst();
    // Only std::exception is caught. Its text goes through errorDescription, and the exit is 1.
    try {
        if (command == QLatin1String("list"))
            co_return co_await runListCommand(std::move(arguments), context);
        // 'accounts add' is matched before plain 'accounts', and the add runner receives only the
        // arguments after 'add'.
        if (command == QLatin1String("accounts") && arguments.value(0) == QLatin1String("add"))
            co_return co_await runAddAccountCommand(arguments.mid(1), context);
        if (command == QLatin1String("accounts"))
            co_return co_await runAccountsCommand(std::move(arguments), context);
        if (command == QLatin1String("config"))
            co_return runConfig(std::move(arguments), context);
        if (command == QLatin1String("status"))
            co_return co_await runStatusCommand(std::move(arguments), context);
        if (command == QLatin1String("snooze") || command == QLatin1String("wake") ||
            command == QLatin1String("snoozed"))
            co_return runSnoozeCommand(command, std::move(arguments), context);
    } catch (const std::exception &e) {
        *context.err << "quorril: " << errorDescription(e) << '\n';
        context.err->flush();
        co_return kExitFailure;
    }
    // Reached when the first argument names no command, such as 'snoozd'.
    co_return usageError(
        context, QCoreApplication::translate("CommandLine", "unknown command '%1'").arg(command));
}

} // namespace quorril
