/*
 * Turns a MenuNode tree into Qt menu items. buildMenuContent gets the tree from trayMenu and hands
 * it to renderMenu, which first clears the old items and then walks the nodes recursively through
 * addNodes, sharing one icon cache for the whole render. runMenuCommand maps a row's command to
 * the matching callback of MenuContentActions.
 */
#include "views/menubar/MenuContent.h"

#include "views/Symbols.h"
#include "views/menubar/MenuLabel.h"
#include "views/menubar/MenuRows.h"
#include "views/menubar/TrayMenu.h"

#include <QHash>
#include <QMenu>

namespace quorril {

namespace {

// Each old action is removed at once but deleted only when this menu owns it, and only later, so
// an action whose own triggered handler started the rebuild is still alive while that handler
// runs.
void clearMenu(QMenu &menu) {
    const QList<QAction *> old = menu.actions();
    for (QAction *action : old) {
        menu.removeAction(action);
        if (action->parent() == &menu)
            action->deleteLater();
    }
    // QMenu::clear() would leave the submenus it owns.
    for (QMenu *submenu : menu.findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        submenu->deleteLater();
}

using Icons = QHash<QString, QIcon>;

// Separators get no icon or tooltip. A node with children becomes a submenu owned by this menu and
// filled recursively; a leaf becomes an action whose handler holds its own copy of the node's
// activate function, so it does not depend on the node list after the call.
void addNodes(QMenu &menu, const QList<MenuNode> &nodes, Icons &icons) {
    for (const MenuNode &node : nodes) {
        if (node.separator) {
            menu.addSeparator();
            continue;
        }
        QAction *action = nullptr;
        if (node.hasSubmenu()) {
            auto *submenu = new QMenu(menuLabel(node.text), &menu);
            submenu->setToolTipsVisible(true);
            addNodes(*submenu, node.children, icons);
            action = menu.addMenu(submenu);
        } else {
            action = menu.addAction(menuLabel(node.text));
            action->setEnabled(node.enabled);
            if (node.activate)
                QObject::connect(action, &QAction::triggered, &menu,
                                 [run = node.activate] { run(); });
        }
        // Icons are cached by symbol name for this render only, so a symbol used by several nodes
        // builds its icon once.
        if (!node.symbol.isEmpty()) {
            auto icon = icons.find(node.symbol);
            if (icon == icons.end())
                icon = icons.insert(node.symbol, symbolIcon(node.symbol));
            action->setIcon(*icon);
        }
        if (!node.toolTip.isEmpty())
            action->setToolTip(node.toolTip);
    }
}

} // namespace

// MenuCommand::none, or a command whose callback is unset, does nothing.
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

void renderMenu(QMenu &menu, const MenuNode &root) {
    clearMenu(menu);
    menu.setToolTipsVisible(true);
    Icons icons;
    addNodes(menu, root.children, icons);
}

void buildMenuContent(QMenu &menu, const MenuContentInputs &inputs,
                      const MenuContentActions &actions) {
    renderMenu(menu, trayMenu(inputs, actions));
}

} // namespace quorril
