/*
 * Builds the tray menu as a tree of MenuNode data rather than widgets: the status rows, the capped
 * list of pull requests with a detail submenu each, the snoozed section, then the fixed commands.
 * Every node's key starts with a kind prefix followed by its text or URL, so nodes of different
 * kinds don't collide. Each action is copied from MenuContentActions into the closure of the node
 * that runs it. trayMenu is the entry point; each helper in the anonymous namespace builds one
 * part of it.
 */
#include "views/menubar/TrayMenu.h"

#include "models/WebAddress.h"
#include "views/EntryDetails.h"
#include "views/PlainText.h"
#include "views/SnoozeTexts.h"
#include "views/menubar/MenuRows.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorril {

namespace {

MenuNode commandNode(const QString &key, const QString &text, const QString &symbol,
                     std::function<void()> run) {
    // The function is checked at click time, so an action left empty in MenuContentActions gives a
    // button that does nothing instead of calling an empty std::function, which would throw
    // bad_function_call.
    MenuNode node = menuButton(key, text, [run = std::move(run)] {
        if (run)
            run();
    });
    node.symbol = symbol;
    return node;
}

// Gives each command a fixed key suffix; none, and any value the switch does not return for, falls
// back to "none", so the key is never empty.
QString commandKey(MenuCommand command) {
    switch (command) {
    case MenuCommand::refresh:
        return QStringLiteral("retry");
    case MenuCommand::configureToken:
        return QStringLiteral("update-token");
    case MenuCommand::addAccount:
        return QStringLiteral("add-account");
    case MenuCommand::none:
        break;
    }
    return QStringLiteral("none");
}

// One entry's submenu: its detail lines, then Open and Copy, then the snooze choices. All of them
// are leaves, so the menu stays two levels deep.
QList<MenuNode> entryChildren(const MenuRow &row, const MenuContentActions &actions) {
    const PullRequest &pr = row.pullRequest;
    QList<MenuNode> children;
    // Details are computed against the time the menu is built, so relative times are as of that
    // build.
    for (const EntryDetailLine &line :
         entryDetails(pr, row.notUpdatedSince, QDateTime::currentDateTime())) {
        MenuNode node = menuText(QStringLiteral("detail:") + line.text, line.text);
        node.symbol = line.symbol;
        children << node;
    }
    children << menuSeparator();
    children << commandNode(QStringLiteral("open"),
                            QCoreApplication::translate("PullRequestMenu", "Open in Browser"),
                            QStringLiteral("safari"),
                            [pr, openUrl = actions.openUrl] { openPullRequest(pr, openUrl); });
    children << commandNode(
        QStringLiteral("copy"), QCoreApplication::translate("PullRequestMenu", "Copy URL"),
        QStringLiteral("doc.on.doc"), [pr, copy = actions.copyUrl, clipboard = actions.clipboard] {
            // A copyUrl action takes over when set; otherwise the URL goes to the clipboard given
            // in the actions.
            if (copy)
                copy(pr);
            else
                copyPullRequestURL(pr, clipboard);
        });
    const QString url = pr.htmlURL();
    // A snooze is keyed by the pull request's URL and needs the snooze action, so an entry with no
    // URL or no action gets no snooze section.
    if (!url.isEmpty() && actions.snooze) {
        children << menuSeparator();
        const QStringList keys{QStringLiteral("snooze-change"), QStringLiteral("snooze-day"),
                               QStringLiteral("snooze-week")};
        const QList<SnoozeChoice> choices = entrySnoozeChoices();
        // The i-th choice takes the i-th key; keys.value gives an empty key past the third choice
        // instead of reading out of range.
        for (qsizetype i = 0; i < choices.size(); ++i)
            children << commandNode(
                keys.value(i), choices[i].label, {},
                [url, length = choices[i].length, run = actions.snooze] { run(url, length); });
    }
    return children;
}

MenuNode entryNode(const MenuRow &row, const MenuContentActions &actions) {
    const PullRequest &pr = row.pullRequest;
    MenuNode node;
    // The key uses the URL, falling back to the row text when the pull request has none.
    node.key = QStringLiteral("entry:") + (pr.htmlURL().isEmpty() ? row.text : pr.htmlURL());
    node.text = row.text;
    node.toolTip = plainToolTip(pr.title());
    if (const auto marker = entryMarker(pr)) {
        node.symbol = marker->symbol;
        node.iconStandIn = marker->standIn;
    }
    node.children = entryChildren(row, actions);
    return node;
}

/// Status rows: texts and the buttons that act on them.
void addRows(QList<MenuNode> &out, const QList<MenuRow> &rows, const MenuContentActions &actions) {
    for (const MenuRow &row : rows) {
        if (row.kind == MenuRow::Kind::button) {
            const MenuCommand command = row.command;
            out << commandNode(QStringLiteral("command:") + commandKey(command), row.text, {},
                               [command, actions] { runMenuCommand(command, actions); });
        } else {
            MenuNode node = menuText(QStringLiteral("text:") + row.text, row.text);
            node.symbol = row.symbol;
            out << node;
        }
    }
}

/// The list area with at most `limit` entries; a header shows only above an entry that shows.
void addListRows(QList<MenuNode> &out, const QList<MenuRow> &rows, int limit,
                 const MenuContentActions &actions) {
    // total counts every pull-request row, including those cut by the limit, for the "Show All"
    // text.
    const qsizetype total = std::count_if(rows.cbegin(), rows.cend(), [](const MenuRow &row) {
        return row.kind == MenuRow::Kind::pullRequest;
    });
    int shown = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const MenuRow &row = rows[i];
        if (row.kind == MenuRow::Kind::pullRequest) {
            // Past the limit, entries are skipped but the loop goes on, so status rows that follow
            // still appear.
            if (shown >= limit)
                continue;
            ++shown;
            out << entryNode(row, actions);
        } else if (row.kind == MenuRow::Kind::groupHeader) {
            // Once the limit is reached, headers are dropped too; for example with a limit of 2
            // and rows A, pr, pr, B, pr, header B is left out.
            if (shown >= limit)
                continue;
            if (row.teamRequests) {
                // The count covers every team request after the header, shown or not, so it can
                // read "Team Requests (7)" while the limit shows 5 entries.
                const qsizetype count =
                    std::count_if(rows.cbegin() + i + 1, rows.cend(), [](const MenuRow &r) {
                        return r.kind == MenuRow::Kind::pullRequest && r.teamRequests;
                    });
                MenuNode header = menuText(
                    QStringLiteral("team-requests"),
                    //: Tray menu header of requests made to my teams only; %1 is how many
                    QCoreApplication::translate("MenuContent", "Team Requests (%1)").arg(count));
                header.symbol = QStringLiteral("person.2.fill");
                out << header;
            } else {
                out << menuText(QStringLiteral("group:") + row.text, row.text);
            }
        } else {
            // Any other row kind goes through addRows as a one-row list, so it becomes a button or
            // a text just as it would in the status block.
            addRows(out, {row}, actions);
        }
    }
    // Appears only when entries were cut, and uses the full count; for example 12 entries with a
    // limit of 10 give "Show All 12 in the List Window…".
    if (total > shown)
        out << commandNode(QStringLiteral("show-all"), showAllText(total), {}, actions.showAll);
}

// A submenu with one block per snoozed entry: a title, the until-time, Wake Up, and Open when the
// URL can be opened.
MenuNode snoozedNode(const QList<SnoozedEntry> &snoozed, const MenuContentActions &actions) {
    MenuNode node;
    node.key = QStringLiteral("snoozed");
    node.text = snoozedSectionTitle(snoozed.size());
    for (const SnoozedEntry &entry : snoozed) {
        // Separators go between blocks, never before the first.
        if (!node.children.isEmpty())
            node.children << menuSeparator();
        const QString url = entry.url;
        MenuNode title = menuText(QStringLiteral("title:") + url, snoozedEntryTitle(entry));
        // The tooltip falls back to the URL when the entry has no title.
        title.toolTip = entry.title.isEmpty() ? url : entry.title;
        node.children << title;
        node.children << menuText(QStringLiteral("until:") + url, snoozedUntilText(entry));
        node.children << commandNode(QStringLiteral("wake:") + url,
                                     //: Command that ends a pull request's snooze at once
                                     QCoreApplication::translate("SnoozeMenu", "Wake Up"), {},
                                     [url, wake = actions.wake] {
                                         if (wake)
                                             wake(url);
                                     });
        // Open is offered only when openableWebAddress accepts the URL; the parsed QUrl is
        // captured, not the raw string.
        if (const std::optional<QUrl> address = openableWebAddress(url))
            node.children << commandNode(
                QStringLiteral("open:") + url,
                QCoreApplication::translate("SnoozeMenu", "Open in Browser"),
                QStringLiteral("safari"), [target = *address, openUrl = actions.openUrl] {
                    if (openUrl)
                        openUrl(target);
                });
    }
    return node;
}

} // namespace

QString showAllText(qsizetype count) {
    //: Tray menu command after the first entries; %1 is how many entries there are in all
    return QCoreApplication::translate("MenuContent", "Show All %1 in the List Window\u2026")
        .arg(count);
}

MenuNode trayMenu(const MenuContentInputs &inputs, const MenuContentActions &actions) {
    MenuNode root;
    // The order is fixed: status rows, separator, list area, snoozed section (only when there are
    // snoozed entries), separator, Refresh and Settings, separator, Quit.
    addRows(root.children, statusBlockRows(inputs), actions);
    root.children << menuSeparator();
    addListRows(root.children, listAreaRows(inputs), inputs.menuEntryLimit, actions);
    if (!inputs.refreshState.snoozed.isEmpty())
        root.children << snoozedNode(inputs.refreshState.snoozed, actions);
    root.children << menuSeparator();

    MenuNode refresh = commandNode(QStringLiteral("refresh"),
                                   //: Tray menu command that fetches the pull requests again
                                   QCoreApplication::translate("MenuContent", "Refresh Now"),
                                   QStringLiteral("arrow.clockwise"), actions.refresh);
    refresh.toolTip = QCoreApplication::translate("MenuContent", "Refresh pull requests");
    root.children << refresh;
    root.children << commandNode(QStringLiteral("settings"),
                                 QCoreApplication::translate("MenuContent", "Settings..."),
                                 QStringLiteral("gear"), actions.openSettings);
    root.children << menuSeparator();
    root.children << commandNode(QStringLiteral("quit"),
                                 //: Tray menu command that ends the application
                                 QCoreApplication::translate("MenuContent", "Quit"), {},
                                 actions.quit);
    return root;
}

} // namespace quorril
