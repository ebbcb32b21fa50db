#include "views/menubar/MenuRows.h"

#include "views/QueueTexts.h"
#include "views/menubar/ErrorMessages.h"
#include "views/menubar/ListArea.h"
#include "views/menubar/MenuTextLines.h"
#include "views/menubar/PullRequestEntry.h"
#include "views/menubar/StatusBlock.h"

namespace quorril {

namespace {

MenuRow text(const QString &text, const QString &symbol = {},
             MenuRow::Emphasis emphasis = MenuRow::Emphasis::normal) {
    MenuRow row;
    row.text = text;
    row.symbol = symbol;
    row.emphasis = emphasis;
    return row;
}

/// A long message as several rows: exported menus cannot wrap.
void addTextLines(QList<MenuRow> &rows, const QString &message) {
    for (const QString &line : menuTextLines(message))
        rows << text(line, {}, MenuRow::Emphasis::secondary);
}

MenuRow button(const QString &text, MenuCommand command) {
    MenuRow row;
    row.kind = MenuRow::Kind::button;
    row.text = text;
    row.command = command;
    return row;
}

std::optional<QString> shownError(const MenuContentInputs &in) {
    return in.refreshState.lastError ? in.refreshState.lastError : in.accountErrorSummary;
}

/// Accounts read only in part, or waiting for their request budget.
void addAccountNotices(QList<MenuRow> &rows, const MenuContentInputs &in) {
    const QList<AccountNotice> &notices = in.refreshState.accountNotices;
    const bool severalCut = std::count_if(notices.cbegin(), notices.cend(), [](const auto &n) {
                                return n.kind == AccountNotice::Kind::truncated;
                            }) > 1;
    for (const AccountNotice &notice : notices)
        addTextLines(rows, accountNoticeText(notice, severalCut));
}

StatusBlock statusBlock(const MenuContentInputs &in) {
    const RefreshState &state = in.refreshState;
    return chooseStatusBlock(StatusBlockInputs{state.isRefreshing, !in.isConnected,
                                               in.hasEnabledAccounts, shownError(in),
                                               state.prs.size()});
}

} // namespace

std::optional<QString> statusBlockErrorMessage(const MenuContentInputs &inputs) {
    if (statusBlock(inputs) != StatusBlock::error)
        return std::nullopt;
    return friendlyErrorMessage(*shownError(inputs));
}

QList<MenuRow> statusBlockRows(const MenuContentInputs &in) {
    QList<MenuRow> rows;
    switch (statusBlock(in)) {
    case StatusBlock::loading:
        rows << text(QStringLiteral("Loading pull requests..."), {}, MenuRow::Emphasis::secondary);
        break;
    case StatusBlock::error: {
        const QString error = *shownError(in);
        rows << text(QStringLiteral("Unable to load pull requests"),
                     QStringLiteral("exclamationmark.triangle.fill"),
                     MenuRow::Emphasis::warningTitle);
        addTextLines(rows, friendlyErrorMessage(error));
        // The summary of several accounts cannot say which ones failed; this line does.
        if (!in.refreshState.lastError && !in.refreshState.failedAccounts.isEmpty())
            addTextLines(rows, QStringLiteral("Not updated: ") +
                                   in.refreshState.failedAccounts.join(QStringLiteral(", ")));
        addAccountNotices(rows, in);
        if (isTokenError(error))
            rows << button(QStringLiteral("Update Token"), MenuCommand::configureToken);
        rows << button(QStringLiteral("Retry"), MenuCommand::refresh);
        break;
    }
    case StatusBlock::offline:
        rows << text(QStringLiteral("No Connection"), QStringLiteral("wifi.slash"),
                     MenuRow::Emphasis::title);
        addTextLines(rows, QStringLiteral("Check your internet connection and try again"));
        rows << button(QStringLiteral("Retry"), MenuCommand::refresh);
        break;
    case StatusBlock::count:
        rows << text(awaitingReviewText(in.refreshState.prs.size()), {}, MenuRow::Emphasis::title);
        addAccountNotices(rows, in);
        break;
    case StatusBlock::nothing:
        break;
    }
    return rows;
}

QList<MenuRow> listAreaRows(const MenuContentInputs &in) {
    const RefreshState &state = in.refreshState;
    const ListAreaInputs area{!state.prs.isEmpty(),        state.isRefreshing,
                              state.lastError.has_value(), !in.isConnected,
                              in.hasEnabledAccounts,       in.accountErrorSummary.has_value()};
    QList<MenuRow> rows;
    switch (chooseListArea(area)) {
    case ListArea::list:
        for (const PullRequestGroup &group : state.groupedPRs) {
            if (!group.name.isEmpty()) {
                MenuRow header = text(group.name);
                header.kind = MenuRow::Kind::groupHeader;
                header.teamRequests = group.teamRequests;
                rows << header;
            }
            for (const PullRequest &pr : group.pullRequests) {
                MenuRow entry;
                entry.kind = MenuRow::Kind::pullRequest;
                entry.pullRequest = pr;
                // The team section mixes repositories.
                entry.showRepoName = group.name.isEmpty() || group.teamRequests;
                entry.teamRequests = group.teamRequests;
                entry.text = entryTitle(pr, entry.showRepoName);
                if (!pr.htmlURL().isEmpty())
                    entry.notUpdatedSince = state.notUpdatedSince.value(pr.htmlURL());
                rows << entry;
            }
        }
        break;
    case ListArea::nothing:
        break;
    case ListArea::emptyState:
        rows << text(QStringLiteral("All caught up!"), QStringLiteral("checkmark.circle.fill"));
        break;
    case ListArea::noAccountsState:
        rows << text(QStringLiteral("No Accounts"),
                     QStringLiteral("person.crop.circle.badge.questionmark"),
                     MenuRow::Emphasis::title);
        addTextLines(rows,
                     QStringLiteral("Add an account to see pull requests awaiting your review"));
        rows << button(QStringLiteral("Add Account..."), MenuCommand::addAccount);
        break;
    }
    return rows;
}

} // namespace quorril
