#include "views/menubar/MenuContent.h"

#include "views/Symbols.h"
#include "views/menubar/MenuRows.h"
#include "views/menubar/PullRequestMenu.h"
#include "views/menubar/SnoozeMenu.h"

#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

namespace quorril {

namespace {

QAction *addButton(QMenu &menu, const QString &label, const std::function<void()> &run) {
    QAction *action = menu.addAction(label);
    QObject::connect(action, &QAction::triggered, &menu, [run] {
        if (run)
            run();
    });
    return action;
}

void clearMenu(QMenu &menu) {
    const QList<QAction *> old = menu.actions();
    for (QAction *action : old) {
        menu.removeAction(action);
        if (action->parent() == &menu)
            action->deleteLater();
    }
    for (QMenu *submenu : menu.findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        submenu->deleteLater();
}

/// "Team Requests (N)" holding the team-only entries that follow its header row.
QMenu *addTeamRequestsMenu(QMenu &menu, const QList<MenuRow> &rows, qsizetype headerIndex) {
    const qsizetype count =
        std::count_if(rows.cbegin() + headerIndex + 1, rows.cend(), [](const MenuRow &row) {
            return row.kind == MenuRow::Kind::pullRequest && row.teamRequests;
        });
    auto *submenu =
        new QMenu(menuLabel(
                      //: Tray submenu of requests made to my teams only; %1 is how many
                      QCoreApplication::translate("MenuContent", "Team Requests (%1)").arg(count)),
                  &menu);
    submenu->setIcon(symbolIcon(u"person.2.fill"));
    submenu->setToolTipsVisible(true);
    menu.addMenu(submenu);
    return submenu;
}

void addRows(QMenu &menu, const QList<MenuRow> &rows, const MenuContentActions &actions) {
    QMenu *teamMenu = nullptr;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const MenuRow &row = rows[i];
        if (row.kind == MenuRow::Kind::groupHeader && row.teamRequests) {
            teamMenu = addTeamRequestsMenu(menu, rows, i);
            continue;
        }
        switch (row.kind) {
        case MenuRow::Kind::text:
        case MenuRow::Kind::groupHeader: {
            QAction *action = menu.addAction(menuLabel(row.text));
            action->setEnabled(false);
            if (!row.symbol.isEmpty())
                action->setIcon(symbolIcon(row.symbol));
            break;
        }
        case MenuRow::Kind::button: {
            const MenuCommand command = row.command;
            addButton(menu, menuLabel(row.text),
                      [command, actions] { runMenuCommand(command, actions); });
            break;
        }
        case MenuRow::Kind::pullRequest:
            addPullRequestEntry(row.teamRequests && teamMenu ? *teamMenu : menu, row, actions);
            break;
        }
    }
}

} // namespace

void runMenuCommand(MenuCommand command, const MenuContentActions &actions) {
    const std::function<void()> *run = nullptr;
    switch (command) {
    case MenuCommand::refresh:
        run = &actions.refresh;
        break;
    case MenuCommand::configureToken:
        run = &actions.configureToken;
        break;
    case MenuCommand::addAccount:
        run = &actions.addAccount;
        break;
    case MenuCommand::none:
        break;
    }
    if (run && *run)
        (*run)();
}

void buildMenuContent(QMenu &menu, const MenuContentInputs &inputs,
                      const MenuContentActions &actions) {
    clearMenu(menu);
    menu.setToolTipsVisible(true);
    addRows(menu, statusBlockRows(inputs), actions);
    menu.addSeparator();
    addRows(menu, listAreaRows(inputs), actions);
    addSnoozedMenu(menu, inputs.refreshState.snoozed, actions);
    menu.addSeparator();

    QAction *refresh = addButton(
        //: Tray menu command that fetches the pull requests again
        menu, menuLabel(QCoreApplication::translate("MenuContent", "Refresh Now")),
        actions.refresh);
    refresh->setIcon(symbolIcon(u"arrow.clockwise"));
    refresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    refresh->setToolTip(QCoreApplication::translate("MenuContent", "Refresh pull requests"));

    QAction *settings =
        addButton(menu, menuLabel(QCoreApplication::translate("MenuContent", "Settings...")),
                  actions.openSettings);
    settings->setIcon(symbolIcon(u"gear"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));

    menu.addSeparator();
    QAction *quit = addButton(
        //: Tray menu command that ends the application
        menu, menuLabel(QCoreApplication::translate("MenuContent", "Quit")), actions.quit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

} // namespace quorril
