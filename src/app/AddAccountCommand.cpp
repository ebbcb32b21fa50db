/*
 * Adds an account from the command line. runAddAccountCommand parses the arguments with
 * parseOptions, resolves the provider, checks the name and works out the base URL with
 * baseURLOption. Only after that does it read the token from standard input, hiding typing with
 * ScopedTerminalEchoOff when the input is a terminal. The token is validated against the server
 * before storeAccount keeps it together with the account. Each check that fails returns at once
 * through usageError (exit 2) or failure (exit 1).
 */
#include "app/AddAccountCommand.h"

#include "accounts/AccountSaving.h"
#include "accounts/TokenValidation.h"
#include "models/WebAddress.h"

#include <QCoreApplication>
#include <QIODevice>

#include <termios.h>
#include <unistd.h>

namespace quorril {

namespace {

// Each value option stays empty until it is given, and parseOptions refuses a second occurrence,
// so has_value means the option was seen, even when its value is empty.
struct AddOptions {
    std::optional<QString> provider;
    std::optional<QString> name;
    std::optional<QString> baseURL;
    bool tokenFromStdin = false;
};

/// The options, or a usage message. Values of unknown arguments are never echoed: a token
/// pasted by mistake must not be printed back.
std::variant<AddOptions, QString> parseOptions(const QStringList &args) {
    // Walks the arguments left to right. A value option takes the following argument whatever it
    // looks like, so '--name --provider' stores '--provider' as the name.
    AddOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--token-stdin")) {
            options.tokenFromStdin = true;
            continue;
        }
        // Both the spaced and the '=' forms of --token are refused as soon as they are reached,
        // with a hint, rather than being reported as unknown options.
        if (arg == QLatin1String("--token") || arg.startsWith(u"--token="))
            return QCoreApplication::translate("AddAccountCommand",
                                               "accounts add reads the token from standard input "
                                               "only: pipe it in and pass --token-stdin");
        // Points at the option this argument fills, and stays null for anything that is not a
        // value option.
        std::optional<QString> *target = nullptr;
        if (arg == QLatin1String("--provider"))
            target = &options.provider;
        else if (arg == QLatin1String("--name"))
            target = &options.name;
        else if (arg == QLatin1String("--base-url"))
            target = &options.baseURL;
        if (!target) {
            // For an unknown option only the part before '=' is echoed, so '--tok=abc' reports
            // '--tok'. A bare argument that is not an option is not echoed at all.
            if (arg.startsWith(u"--"))
                return QCoreApplication::translate("AddAccountCommand",
                                                   "accounts add: unknown option '%1'")
                    .arg(arg.section(u'=', 0, 0));
            return QCoreApplication::translate("AddAccountCommand",
                                               "accounts add: unexpected argument");
        }
        // A value option given as the last argument has nothing to take.
        if (i + 1 >= args.size())
            //: %1 is an option such as --name
            return QCoreApplication::translate("AddAccountCommand",
                                               "accounts add: %1 needs a value")
                .arg(arg);
        // Repeating an option is an error, so the last occurrence never silently wins.
        if (target->has_value())
            //: %1 is an option such as --name
            return QCoreApplication::translate("AddAccountCommand", "accounts add: %1 given twice")
                .arg(arg);
        *target = args[++i];
    }
    return options;
}

// Matches either the option word or the display name, ignoring case, so 'GITHUB' picks
// GitProvider::github. The first match in allGitProviders order is returned.
std::optional<GitProvider> providerFromOption(const QString &text) {
    for (GitProvider provider : allGitProviders()) {
        if (text.compare(providerOptionName(provider), Qt::CaseInsensitive) == 0 ||
            text.compare(displayName(provider), Qt::CaseInsensitive) == 0)
            return provider;
    }
    return std::nullopt;
}

/// "github, gitlab, gitea or github-enterprise"
QString providerChoices() {
    // With four providers, names becomes github, gitlab, gitea and last is github-enterprise,
    // giving 'github, gitlab, gitea or github-enterprise'. takeLast assumes allGitProviders is not
    // empty.
    QStringList names;
    for (GitProvider provider : allGitProviders())
        names << providerOptionName(provider);
    const QString last = names.takeLast();
    //: The last of the provider names the command line takes: "github, gitlab, gitea or
    //: github-enterprise"
    return QCoreApplication::translate("AddAccountCommand", "%1 or %2")
        .arg(names.join(QStringLiteral(", ")), last);
}

/// The --base-url to store, or why there is none.
struct BaseURLOption {
    // Empty whenever problem is set.
    QString baseURL;
    // A non-empty text is the usage message, and baseURL is then unused.
    QString problem;
};

/// An Enterprise Server address is stored in its one form; the text itself is never echoed, as
/// it may be a token pasted in the wrong place.
BaseURLOption baseURLOption(GitProvider provider, const std::optional<QString> &option) {
    // Blank covers both a missing option and one made only of whitespace.
    const bool blank = !option || option->trimmed().isEmpty();
    switch (provider) {
    case GitProvider::github:
        // For GitHub the option's presence is tested, not its blankness, so even '--base-url ""'
        // is refused.
        if (option)
            return {{},
                    QCoreApplication::translate("AddAccountCommand",
                                                "GitHub accounts always use %1; --base-url is for "
                                                "GitLab, Gitea and GitHub Enterprise Server")
                        .arg(defaultBaseURL(GitProvider::github))};
        break;
    case GitProvider::gitlab:
        break;
    case GitProvider::gitea:
        if (blank)
            return {{},
                    QCoreApplication::translate("AddAccountCommand",
                                                "Gitea accounts need --base-url, the server's API "
                                                "address (for example "
                                                "https://gitea.example.com/api/v1)")};
        break;
    case GitProvider::githubEnterprise: {
        // enterpriseServerAddress turns the typed text into its single stored form. A blank or
        // unusable text gives no server and leads to the usage message below.
        const auto server = blank ? std::nullopt : enterpriseServerAddress(*option);
        if (!server)
            return {{},
                    QCoreApplication::translate(
                        "AddAccountCommand",
                        "GitHub Enterprise Server accounts need --base-url, the server's address "
                        "(for example https://github.example.com; HOST/api/v3 is taken too)")};
        // The address is stored in its normalised form, not as typed.
        return {*server, {}};
    }
    }
    // As typed, like the form; an empty text stands for the provider's default.
    return {option && !option->isEmpty() ? *option : defaultBaseURL(provider), {}};
}

} // namespace

QString providerOptionName(GitProvider provider) {
    switch (provider) {
    case GitProvider::github:
        return QStringLiteral("github");
    case GitProvider::gitlab:
        return QStringLiteral("gitlab");
    case GitProvider::gitea:
        return QStringLiteral("gitea");
    case GitProvider::githubEnterprise:
        return QStringLiteral("github-enterprise");
    }
    // Reached only for a value outside the four enumerators, and then yields an empty name.
    return {};
}

/// Turns off the terminal's echo while a secret is typed, and restores it.
class ScopedTerminalEchoOff {
public:
    // tcgetattr fails when fd is not a terminal. m_active then stays false, and nothing is changed
    // or restored.
    explicit ScopedTerminalEchoOff(int fd)
        : m_fd(fd) {
        m_active = ::tcgetattr(fd, &m_saved) == 0;
        if (m_active) {
            termios quiet = m_saved;
            // Only the ECHO bit is cleared, so the line still ends with Enter.
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            ::tcsetattr(fd, TCSANOW, &quiet);
        }
    }
    // Restores the saved settings on every exit from the scope, including when reading throws.
    ~ScopedTerminalEchoOff() {
        if (m_active)
            ::tcsetattr(m_fd, TCSANOW, &m_saved);
    }
    // Copying is forbidden so that exactly one object restores the saved settings.
    ScopedTerminalEchoOff(const ScopedTerminalEchoOff &) = delete;
    ScopedTerminalEchoOff &operator=(const ScopedTerminalEchoOff &) = delete;

private:
    int m_fd;
    termios m_saved{};
    bool m_active = false;
};

QString tokenFromInput(const QByteArray &input) {
    QByteArray token = input;
    // 'abc\r\n' loses two bytes and 'abc\n' loses one. 'abc\n\n' becomes 'abc\n', and a lone
    // trailing '\r' is kept.
    if (token.endsWith('\n'))
        token.chop(token.endsWith("\r\n") ? 2 : 1);
    return QString::fromUtf8(token);
}

// The checks run in this order: options, provider, name, base URL, --token-stdin. So every usage
// error is reported before standard input is touched.
QCoro::Task<int> runAddAccountCommand(QStringList args, CommandLineContext ctx) {
    const auto parsed = parseOptions(args);
    // A message from parseOptions ends the command with exit 2 before any other check runs.
    if (const auto *message = std::get_if<QString>(&parsed))
        co_return usageError(ctx, *message);
    const AddOptions options = std::get<AddOptions>(parsed);

    if (!options.provider)
        co_return usageError(ctx, QCoreApplication::translate("AddAccountCommand",
                                                              "accounts add needs --provider %1")
                                      .arg(providerChoices()));
    const std::optional<GitProvider> provider = providerFromOption(*options.provider);
    if (!provider)
        co_return usageError(
            ctx, QCoreApplication::translate("AddAccountCommand", "unknown provider '%1' (%2)")
                     .arg(*options.provider, providerChoices()));
    // A name made only of whitespace counts as missing.
    if (!options.name || options.name->trimmed().isEmpty())
        co_return usageError(ctx,
                             QCoreApplication::translate("AddAccountCommand",
                                                         "accounts add needs a non-blank --name"));
    const BaseURLOption base = baseURLOption(*provider, options.baseURL);
    if (!base.problem.isEmpty())
        co_return usageError(ctx, base.problem);
    if (!options.tokenFromStdin)
        co_return usageError(ctx, QCoreApplication::translate("AddAccountCommand",
                                                              "accounts add needs --token-stdin "
                                                              "and the token on standard input"));
    const QString baseURL = base.baseURL;
    // Before the token is asked for, so that it can still be kept back.
    if (sendsTokenUnencrypted(baseURL)) {
        *ctx.err << "quorril: "
                 << QCoreApplication::translate(
                        "AddAccountCommand",
                        "warning: The token will be sent unencrypted (plain http to %1)")
                        .arg(QUrl(baseURL.trimmed()).host())
                 << '\n';
        ctx.err->flush();
    }

    QString token;
    // On a terminal the command prompts on the error stream and reads one hidden line. Any other
    // input is read to its end. With no input device the token stays empty, and the blank check
    // below reports it.
    if (ctx.in && ctx.inIsTerminal) {
        //: The prompt for the token typed in the terminal; what is typed is not shown
        *ctx.err << QCoreApplication::translate("AddAccountCommand",
                                                "Token (input hidden, end with Enter): ");
        ctx.err->flush();
        // noEcho lives until the end of this block, so echo comes back only after the newline is
        // written to the error stream.
        const ScopedTerminalEchoOff noEcho(STDIN_FILENO);
        token = tokenFromInput(ctx.in->readLine());
        *ctx.err << '\n';
        ctx.err->flush();
    } else if (ctx.in) {
        token = tokenFromInput(ctx.in->readAll());
    }
    // A token made only of whitespace counts as none. A non-blank token keeps any spaces it has,
    // since tokenFromInput strips only one line ending.
    if (token.trimmed().isEmpty())
        co_return usageError(
            ctx, QCoreApplication::translate("AddAccountCommand", "no token on standard input"));

    // The token is checked against the server before anything is written, so a refused token
    // leaves the vault and the account store unchanged.
    auto validating = validateToken(*provider, baseURL, token, ctx.transport, ctx.clock);
    const TokenValidation verdict = co_await std::move(validating);
    if (!verdict.isValid)
        co_return failure(ctx, tokenRefusedMessage(verdict.message));

    const ProviderAccount account = accountToStore(*provider, *options.name, baseURL, std::nullopt);
    auto storing = storeAccount(account, token, false, *ctx.vault, *ctx.accounts);
    // storeAccount yields an error text on failure and nothing on success.
    const std::optional<QString> saveFailure = co_await std::move(storing);
    if (saveFailure)
        co_return failure(ctx, *saveFailure);
    // As the first-run form does: whoever has an account needs no first-run window.
    if (ctx.preferences)
        ctx.preferences->setHasCompletedOnboarding(true);

    //: %1 is the account's name and provider, %2 its id
    *ctx.out << QCoreApplication::translate("AddAccountCommand", "Added %1 %2")
                    .arg(accountLabel(account), canonicalIdText(account.id))
             << '\n';
    ctx.out->flush();
    co_return kExitSuccess;
}

} // namespace quorril
