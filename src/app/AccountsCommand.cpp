/*
 * Runs the `accounts` command: with no action word it lists the stored accounts, either as aligned
 * plain text or as compact JSON where each record also carries the rate budget saved for its id,
 * and with remove, enable or disable it resolves one account by id or by name and changes it
 * through the account manager. Both paths write to ctx.out and flush it before yielding the exit
 * code.
 */
#include "app/AccountsCommand.h"

#include "accounts/AccountManager.h"
#include "app/ListReport.h"
#include "state/RateBudgetStore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorril {

namespace {

int listAccounts(QStringList args, const CommandLineContext &ctx) {
    // removeAll drops every copy of --json, so repeating it is accepted; anything still left
    // afterwards is refused as unexpected.
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    if (!args.isEmpty())
        return usageError(ctx, QCoreApplication::translate("AccountsCommand",
                                                           "accounts: unexpected argument '%1'")
                                   .arg(args[0]));
    const QList<ProviderAccount> accounts = ctx.accounts->loadAccounts();
    if (json) {
        // The budgets the running application (or the last `list`) saw.
        const RateBudgets budgets = RateBudgetStore(RateBudgetStore::standardFilePath()).load();
        QJsonArray records;
        for (const ProviderAccount &a : accounts) {
            QJsonObject record = a.toJson();
            // Budgets are keyed by account id; an account with no saved budget still gets a
            // rateLimit field, built from an empty optional.
            const auto budget = budgets.constFind(a.id);
            record[QStringLiteral("rateLimit")] = rateBudgetJson(
                budget == budgets.cend() ? std::nullopt : std::optional<RateBudget>(*budget));
            records.append(record);
        }
        *ctx.out << QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Compact))
                 << '\n';
    } else if (accounts.isEmpty()) {
        *ctx.out << QCoreApplication::translate("AccountsCommand", "No accounts configured.")
                 << '\n';
    } else {
        //: An account's state in the plain account list
        const QString enabled = QCoreApplication::translate("AccountsCommand", "enabled");
        //: An account's state in the plain account list
        const QString disabled = QCoreApplication::translate("AccountsCommand", "disabled");
        // The columns after the state stay aligned whichever word a language has.
        const qsizetype width = std::max(enabled.size(), disabled.size());
        // Padding the state word to the longer of the two keeps later columns lined up, e.g. with
        // 7 and 8 letters, "enabled" gains one trailing space.
        for (const ProviderAccount &a : accounts) {
            *ctx.out << canonicalIdText(a.id) << "  " << displayName(a.provider) << "  "
                     << (a.isEnabled ? enabled : disabled).leftJustified(width) << "  " << a.name
                     << "  " << a.baseURL << '\n';
        }
    }
    ctx.out->flush();
    return kExitSuccess;
}

/// The one account the text names, by id or else by name; a message when there is none or the
/// name is shared by several accounts.
std::variant<ProviderAccount, QString> findAccount(const QList<ProviderAccount> &accounts,
                                                   const QString &idOrName) {
    // Text that is not a UUID yields a null id and goes straight to name matching; a UUID that
    // matches no id also falls through, so an account whose name looks like an id can still be
    // found.
    const QUuid id = QUuid::fromString(idOrName);
    if (!id.isNull()) {
        for (const ProviderAccount &a : accounts) {
            if (a.id == id)
                return a;
        }
    }
    QList<ProviderAccount> named;
    for (const ProviderAccount &a : accounts) {
        // Records sharing one id count once, so duplicated records of a single account are not
        // reported as an ambiguous name.
        const bool seen = std::any_of(named.begin(), named.end(),
                                      [&](const ProviderAccount &n) { return n.id == a.id; });
        if (a.name == idOrName && !seen)
            named.append(a);
    }
    if (named.isEmpty())
        return QCoreApplication::translate("AccountsCommand", "no account with the id or name '%1'")
            .arg(idOrName);
    // An ambiguous name lists every matching id so the user can retry with one of them.
    if (named.size() > 1) {
        QStringList ids;
        for (const ProviderAccount &a : named)
            ids << canonicalIdText(a.id);
        return QCoreApplication::translate(
                   "AccountsCommand",
                   "%n accounts are named '%1'; give one of their ids instead: %2", nullptr,
                   int(named.size()))
            .arg(idOrName, ids.join(QStringLiteral(", ")));
    }
    return named.first();
}

} // namespace

QCoro::Task<int> runAccountsCommand(QStringList args, CommandLineContext ctx) {
    static const QStringList actions = {QStringLiteral("remove"), QStringLiteral("enable"),
                                        QStringLiteral("disable")};
    // An unknown first word is handed to listAccounts, which reports it as an unexpected argument
    // unless it is --json.
    if (args.isEmpty() || !actions.contains(args.first()))
        co_return listAccounts(std::move(args), ctx);
    const QString action = args.takeFirst();
    // Each action needs exactly one account argument after the action word.
    if (args.size() != 1)
        co_return usageError(ctx, QCoreApplication::translate(
                                      "AccountsCommand", "accounts %1 takes one account id or name")
                                      .arg(action));

    const auto found = findAccount(ctx.accounts->loadAccounts(), args.first());
    if (const auto *message = std::get_if<QString>(&found))
        co_return failure(ctx, *message);
    ProviderAccount account = std::get<ProviderAccount>(found);

    if (action == QLatin1String("remove")) {
        // Any failure of the deletion propagates from the await, so the confirmation line is only
        // printed after it succeeds.
        auto deleting = ctx.accounts->deleteAccount(account);
        co_await std::move(deleting);
        *ctx.out << QCoreApplication::translate("AccountsCommand", "Removed %1")
                        .arg(accountLabel(account))
                 << '\n';
    } else {
        // The flag is set and the record updated even when the account already had that state.
        account.isEnabled = action == QLatin1String("enable");
        ctx.accounts->updateAccount(account);
        *ctx.out << (account.isEnabled
                         ? QCoreApplication::translate("AccountsCommand", "Enabled %1")
                         : QCoreApplication::translate("AccountsCommand", "Disabled %1"))
                        .arg(accountLabel(account))
                 << '\n';
    }
    ctx.out->flush();
    co_return kExitSuccess;
}

} // namespace quorril
