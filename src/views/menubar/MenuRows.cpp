/*
 * Turns MenuContentInputs into plain MenuRow lists for the status block and the list area.
 * statusBlock feeds the refresh state into chooseStatusBlock and listAreaRows feeds it into
 * chooseListArea; each chosen case is then spelled out as text rows, wrapped message lines and
 * command buttons. The error shown is the refresh's own lastError when present, else the account
 * error summary, and that same choice drives statusBlockRows and statusBlockErrorMessage alike.
 */
#include "views/menubar/MenuRows.h"

#include "views/QueueTexts.h"
#include "views/menubar/ErrorMessages.h"
#include "views/menubar/ListArea.h"
#include "views/menubar/MenuTextLines.h"
#include "views/menubar/PullRequestEntry.h"
#include "views/menubar/StatusBlock.h"

#include <QCoreApplication>

namespace quorril {

namespace {

// A plain text row: kind stays Kind::text and command stays MenuCommand::none.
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

// Prefers the refresh-wide error; otherwise falls back to the failed accounts' summary, which may
// also be absent.
std::optional<QString> shownError(const MenuContentInputs &in) {
    return in.refreshState.lastError ? in.refreshState.lastError : in.accountErrorSummary;
}

/// Accounts read only in part, or waiting for their request budget.
void addAccountNotices(QList<MenuRow> &rows, const MenuContentInputs &in) {
    const QList<AccountNotice> &notices = in.refreshState.accountNotices;
    // accountNoticeText learns only whether more than one notice is of the truncated kind; with
    // exactly one truncated notice the flag is false.
    const bool severalCut = std::count_if(notices.cbegin(), notices.cend(), [](const auto &n) {
                                return n.kind == AccountNotice::Kind::truncated;
                            }) > 1;
    for (const AccountNotice &notice : notices)
        addTextLines(rows, accountNoticeText(notice, severalCut));
}

// Offline is the inverse of isConnected, and the count passed on is the number of fetched pull
// requests.
StatusBlock statusBlock(const MenuContentInputs &in) {
    const RefreshState &state = in.refreshState;
    return chooseStatusBlock(StatusBlockInputs{state.isRefreshing, !in.isConnected,
                                               in.hasEnabledAccounts, shownError(in),
                                               state.prs.size()});
}

} // namespace

// Uses the same choice as statusBlockRows, so a message exists exactly when the error block is
// shown; the dereference relies on chooseStatusBlock picking error only when an error text was
// passed in.
std::optional<QString> statusBlockErrorMessage(const MenuContentInputs &inputs) {
    if (statusBlock(inputs) != StatusBlock::error)
        return std::nullopt;
    return friendlyErrorMessage(*shownError(inputs));
}

// Each StatusBlock case yields a fixed sequence of rows; StatusBlock::nothing yields an empty
// list.
QList<MenuRow> statusBlockRows(const MenuContentInputs &in) {
    QList<MenuRow> rows;
    switch (statusBlock(in)) {
    case StatusBlock::loading:
        rows << text(QCoreApplication::translate("MenuRows", "Loading pull requests..."), {},
                     MenuRow::Emphasis::secondary);
        break;
    // The error block runs warning title, friendly message, failed-account line, account notices,
    // Update Token when the text is a token error, and Retry always last.
    case StatusBlock::error: {
        const QString error = *shownError(in);
        rows << text(QCoreApplication::translate("MenuRows", "Unable to load pull requests"),
                     QStringLiteral("exclamationmark.triangle.fill"),
                     MenuRow::Emphasis::warningTitle);
        // Only the friendly message is shown, never the raw error, wrapped into lines of at most
        // 60 characters.
        addTextLines(rows, friendlyErrorMessage(error));
        // The summary of several accounts cannot say which ones failed; this line does.
        if (!in.refreshState.lastError && !in.refreshState.failedAccounts.isEmpty())
            //: %1 lists the names of the accounts whose refresh failed
            addTextLines(rows, QCoreApplication::translate("MenuRows", "Not updated: %1")
                                   .arg(in.refreshState.failedAccounts.join(QStringLiteral(", "))));
        addAccountNotices(rows, in);
        if (isTokenError(error))
            //: Tray menu command that opens the account's token setting
            rows << button(QCoreApplication::translate("MenuRows", "Update Token"),
                           MenuCommand::configureToken);
        //: Tray menu command that fetches the pull requests again after an error
        rows << button(QCoreApplication::translate("MenuRows", "Retry"), MenuCommand::refresh);
        break;
    }
    // Offline shows a heading, a fixed hint and Retry, but no account notices.
    case StatusBlock::offline:
        //: Tray menu heading when the computer is offline
        rows << text(QCoreApplication::translate("MenuRows", "No Connection"),
                     QStringLiteral("wifi.slash"), MenuRow::Emphasis::title);
        addTextLines(rows, QCoreApplication::translate(
                               "MenuRows", "Check your internet connection and try again"));
        //: Tray menu command that fetches the pull requests again after an error
        rows << button(QCoreApplication::translate("MenuRows", "Retry"), MenuCommand::refresh);
        break;
    case StatusBlock::count:
        // The count block is the awaiting-review line for the number of pull requests, followed by
        // any account notices.
        rows << text(awaitingReviewText(in.refreshState.prs.size()), {}, MenuRow::Emphasis::title);
        addAccountNotices(rows, in);
        break;
    case StatusBlock::nothing:
        break;
    }
    return rows;
}

// The aggregate's field order must match ListAreaInputs: pull requests, refreshing, refresh error,
// offline, enabled accounts, account errors.
QList<MenuRow> listAreaRows(const MenuContentInputs &in) {
    const RefreshState &state = in.refreshState;
    const ListAreaInputs area{!state.prs.isEmpty(),        state.isRefreshing,
                              state.lastError.has_value(), !in.isConnected,
                              in.hasEnabledAccounts,       in.accountErrorSummary.has_value()};
    QList<MenuRow> rows;
    switch (chooseListArea(area)) {
    case ListArea::list:
        // Groups keep their order; a group with an empty name gets no header, so its entries
        // follow the previous rows directly.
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
                // An entry without an address gets no not-updated time; for an address with no
                // stored time, value() returns a default QDateTime.
                if (!pr.htmlURL().isEmpty())
                    entry.notUpdatedSince = state.notUpdatedSince.value(pr.htmlURL());
                rows << entry;
            }
        }
        break;
    case ListArea::nothing:
        break;
    // Reached only with no pull requests, no refresh, error, offline state or account error, and
    // at least one enabled account.
    case ListArea::emptyState:
        //: Tray menu line when no pull request awaits my review
        rows << text(QCoreApplication::translate("MenuRows", "All caught up!"),
                     QStringLiteral("checkmark.circle.fill"));
        break;
    // No enabled account: a heading, a hint and an Add Account button.
    case ListArea::noAccountsState:
        //: Tray menu heading when no account is set up
        rows << text(QCoreApplication::translate("MenuRows", "No Accounts"),
                     QStringLiteral("person.crop.circle.badge.questionmark"),
                     MenuRow::Emphasis::title);
        addTextLines(rows,
                     QCoreApplication::translate(
                         "MenuRows", "Add an account to see pull requests awaiting your review"));
        //: Tray menu command that opens the window to add an account
        rows << button(QCoreApplication::translate("MenuRows", "Add Account..."),
                       MenuCommand::addAccount);
        break;
    }
    return rows;
}

} // namespace quorril
