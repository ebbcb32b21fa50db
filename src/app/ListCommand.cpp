/*
 * Runs one refresh of a newly built application state outside the tray and prints what it found.
 * runListCommand strips its two flags and builds AppStateDependencies from the command-line
 * context. It can inject the demo client, then refreshes once with no timer. The refresh snapshot
 * and each enabled account's status are then copied into a ListReport, which the ListReport
 * formatters print as text or JSON. Rate budgets are stored after the refresh only for real
 * accounts.
 */
#include "app/ListCommand.h"

#include "app/ListReport.h"
#include "services/DemoGitHubService.h"
#include "state/AppState.h"
#include "state/RateBudgetStore.h"

#include <QCoreApplication>

namespace quorril {

// removeAll drops every copy of a flag, so "--json --json" is the same as one. Any word left over,
// such as "--jsn", is a usage error that names the first leftover.
QCoro::Task<int> runListCommand(QStringList args, CommandLineContext ctx) {
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    if (!args.isEmpty())
        co_return usageError(
            ctx, QCoreApplication::translate("ListCommand", "list: unexpected argument '%1'")
                     .arg(args.first()));

    // The lambdas capture their own copies of the shared pointers, so the account manager and
    // vault stay alive for as long as the state holds the lambdas.
    const std::shared_ptr<AccountManager> accounts = ctx.accounts;
    const std::shared_ptr<TokenVault> vault = ctx.vault;
    AppStateDependencies deps{
        ctx.preferences,
        ctx.clock,
        [accounts] { return accounts->loadAccounts(); },
        [vault](QStringList keys, CancellationPtr cancellation) {
            return vault->getTokens(std::move(keys), std::move(cancellation));
        },
        ctx.makeService,
        [] { return true; },
    };
    // --demo runs the state in test mode with the demo client, like the -mockData launch.
    std::shared_ptr<GitServiceProtocol> injected;
    if (demo)
        injected = std::make_shared<DemoGitHubService>(ctx.clock);
    // No refresh timer is started, because the command refreshes exactly once and then returns.
    AppState state(deps, injected, nullptr, /*startRefreshTimer=*/false);
    // This warning only goes to stderr. The refresh and the report still follow.
    if (!demo && !state.isDemoMode() && !state.hasEnabledAccounts())
        *ctx.err << QCoreApplication::translate("ListCommand",
                                                "No enabled accounts. Add one with 'quorril "
                                                "accounts add', or run 'quorril list --demo' to "
                                                "see sample data.")
                 << '\n';
    co_await state.refresh();
    // Skipped for the demo client, so its sample figures never reach the stored rate budgets.
    if (!demo && !state.isDemoMode())
        storeRateBudgets(RateBudgetStore(RateBudgetStore::standardFilePath()), state);

    const RefreshState &snapshot = state.refreshState();
    ListReport report;
    report.pullRequests = snapshot.prs;
    report.groups = snapshot.groupedPRs;
    report.grouped = ctx.preferences->groupByRepo();
    report.lastError = snapshot.lastError;
    report.snoozed = snapshot.snoozed;
    bool anyAccountFailed = false;
    // Demo runs list no accounts. Disabled accounts are skipped, and a single account in the error
    // state is enough to make the exit a failure.
    if (!demo && !state.isDemoMode()) {
        for (const ProviderAccount &account : state.accounts()) {
            if (!account.isEnabled)
                continue;
            const AccountStatus status = state.accountStatus(account.id);
            anyAccountFailed |= status.kind == AccountStatus::Kind::error;
            report.accounts.append(accountReport(account, status));
        }
    }
    if (json)
        *ctx.out << QString::fromUtf8(formatListJson(report));
    else
        *ctx.out << formatListText(report);
    ctx.out->flush();
    ctx.err->flush();
    // For example, one failed account among several successes still yields kExitFailure, as does a
    // refresh-wide lastError.
    co_return anyAccountFailed || snapshot.lastError ? kExitFailure : kExitSuccess;
}

} // namespace quorril
