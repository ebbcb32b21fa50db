/*
 * Builds one pull request's submenu in two stages. addPullRequestEntry adds the submenu at once
 * with its title, marker icon, tooltip and accessible name, and fillEntry adds the disabled detail
 * lines, Open in Browser, Copy URL and Snooze the first time the submenu is about to show. The
 * lambdas capture copies of the row and the actions, so the submenu does not depend on the
 * caller's values after the call returns.
 */
#include "views/menubar/PullRequestMenu.h"

#include "platform/DBusMenuExporter.h"
#include "views/EntryDetails.h"
#include "views/PlainText.h"
#include "views/Symbols.h"
#include "views/menubar/PullRequestEntry.h"
#include "views/menubar/SnoozeMenu.h"

#include <QCoreApplication>
#include <QMenu>

namespace quorril {

namespace {

// Detail lines are disabled actions, so they show but cannot be chosen; the current time is taken
// when the submenu first shows.
void fillEntry(QMenu &submenu, const MenuRow &row, const MenuContentActions &actions) {
    const PullRequest &pr = row.pullRequest;
    for (const EntryDetailLine &line :
         entryDetails(pr, row.notUpdatedSince, QDateTime::currentDateTime())) {
        QAction *action = submenu.addAction(menuLabel(line.text));
        action->setEnabled(false);
        if (!line.symbol.isEmpty())
            action->setIcon(symbolIcon(line.symbol));
    }
    submenu.addSeparator();
    QAction *open = submenu.addAction(
        symbolIcon(u"safari"),
        menuLabel(QCoreApplication::translate("PullRequestMenu", "Open in Browser")));
    // Each handler holds its own copy of the pull request, plus the opener or the clipboard
    // pointer.
    QObject::connect(open, &QAction::triggered, &submenu,
                     [pr, openUrl = actions.openUrl] { openPullRequest(pr, openUrl); });
    QAction *copy =
        submenu.addAction(symbolIcon(u"doc.on.doc"),
                          menuLabel(QCoreApplication::translate("PullRequestMenu", "Copy URL")));
    QObject::connect(copy, &QAction::triggered, &submenu,
                     [pr, clipboard = actions.clipboard] { copyPullRequestURL(pr, clipboard); });
    addSnoozeMenu(submenu, pr.htmlURL(), actions);
}

} // namespace

QMenu *addPullRequestEntry(QMenu &menu, const MenuRow &row, const MenuContentActions &actions) {
    const PullRequest &pr = row.pullRequest;
    auto *submenu = new QMenu(menuLabel(row.text), &menu);
    if (const auto marker = entryMarker(pr)) {
        submenu->setIcon(symbolIcon(marker->symbol));
        submenu->menuAction()->setProperty(kIconStandInProperty, marker->standIn);
    }
    submenu->menuAction()->setToolTip(plainToolTip(pr.title()));
    submenu->setAccessibleName(entryAccessibilityLabel(pr));
    // The submenu is added while still empty; the single-shot connection below fills it on the
    // first aboutToShow only, so reopening does not add the items again.
    menu.addMenu(submenu);
    // Most entries of a long list are never opened: their details are made on first showing.
    QObject::connect(
        submenu, &QMenu::aboutToShow, submenu,
        [submenu, row, actions] { fillEntry(*submenu, row, actions); }, Qt::SingleShotConnection);
    return submenu;
}

} // namespace quorril
