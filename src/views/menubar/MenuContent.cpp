#include "views/menubar/MenuContent.h"

#include "views/Symbols.h"
#include "views/menubar/MenuRows.h"
#include "views/menubar/PullRequestMenu.h"
#include "views/menubar/SnoozeMenu.h"

#include <QMenu>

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

void addRows(QMenu &menu, const QList<MenuRow> &rows, const MenuContentActions &actions) {
    for (const MenuRow &row : rows) {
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
            addPullRequestEntry(menu, row, actions);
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

    QAction *refresh = addButton(menu, menuLabel(u"Refresh Now"), actions.refresh);
    refresh->setIcon(symbolIcon(u"arrow.clockwise"));
    refresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    refresh->setToolTip(QStringLiteral("Refresh pull requests"));

    QAction *settings = addButton(menu, menuLabel(u"Settings..."), actions.openSettings);
    settings->setIcon(symbolIcon(u"gear"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));

    menu.addSeparator();
    QAction *quit = addButton(menu, menuLabel(u"Quit"), actions.quit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

} // namespace quorril
