#include "views/menubar/MenuContent.h"

#include "views/Symbols.h"
#include "views/menubar/ErrorMessages.h"
#include "views/menubar/ListArea.h"
#include "views/menubar/MenuTextLines.h"
#include "views/menubar/PullRequestMenu.h"
#include "views/menubar/StatusBlock.h"

#include <QMenu>

namespace quorril {

namespace {

QAction *addText(QMenu &menu, const QString &text, const char *symbol = nullptr) {
    QAction *action = menu.addAction(menuItemText(text));
    action->setEnabled(false);
    if (symbol)
        action->setIcon(symbolIcon(QString::fromLatin1(symbol)));
    return action;
}

void addTextLines(QMenu &menu, const QString &text) {
    for (const QString &line : menuTextLines(text))
        addText(menu, line);
}

QAction *addButton(QMenu &menu, const QString &text, const std::function<void()> &run) {
    QAction *action = menu.addAction(text);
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

void addStatusBlock(QMenu &menu, const MenuContentInputs &in, const MenuContentActions &actions) {
    const RefreshState &state = in.refreshState;
    const std::optional<QString> error = state.lastError ? state.lastError : in.accountErrorSummary;
    const StatusBlockInputs status{state.isRefreshing, !in.isConnected, in.hasEnabledAccounts,
                                   error, state.prs.size()};
    switch (chooseStatusBlock(status)) {
    case StatusBlock::loading:
        addText(menu, QStringLiteral("Loading pull requests..."));
        break;
    case StatusBlock::error:
        addText(menu, QStringLiteral("Unable to load pull requests"),
                "exclamationmark.triangle.fill");
        addTextLines(menu, friendlyErrorMessage(*error));
        if (isTokenError(*error))
            addButton(menu, QStringLiteral("Update Token"), actions.configureToken);
        addButton(menu, QStringLiteral("Retry"), actions.refresh);
        break;
    case StatusBlock::offline:
        addText(menu, QStringLiteral("No Connection"), "wifi.slash");
        addTextLines(menu, QStringLiteral("Check your internet connection and try again"));
        addButton(menu, QStringLiteral("Retry"), actions.refresh);
        break;
    case StatusBlock::count:
        addText(menu, awaitingReviewText(state.prs.size()));
        break;
    case StatusBlock::nothing:
        break;
    }
}

void addListArea(QMenu &menu, const MenuContentInputs &in, const MenuContentActions &actions) {
    const RefreshState &state = in.refreshState;
    const ListAreaInputs area{!state.prs.isEmpty(), state.isRefreshing, state.lastError.has_value(),
                              !in.isConnected, in.hasEnabledAccounts};
    switch (chooseListArea(area)) {
    case ListArea::list:
        for (const PullRequestGroup &group : state.groupedPRs) {
            if (!group.name.isEmpty())
                addText(menu, group.name);
            for (const PullRequest &pr : group.pullRequests)
                addPullRequestEntry(menu, pr, group.name.isEmpty(), actions.openUrl,
                                    actions.clipboard);
        }
        break;
    case ListArea::nothing:
        break;
    case ListArea::emptyState:
        addText(menu, QStringLiteral("All caught up!"), "checkmark.circle.fill");
        break;
    case ListArea::noAccountsState:
        addText(menu, QStringLiteral("No Accounts"), "person.crop.circle.badge.questionmark");
        addTextLines(menu,
                     QStringLiteral("Add an account to see pull requests awaiting your review"));
        addButton(menu, QStringLiteral("Add Account..."), actions.addAccount);
        break;
    }
}

} // namespace

void buildMenuContent(QMenu &menu, const MenuContentInputs &inputs,
                      const MenuContentActions &actions) {
    clearMenu(menu);
    menu.setToolTipsVisible(true);
    addStatusBlock(menu, inputs, actions);
    menu.addSeparator();
    addListArea(menu, inputs, actions);
    menu.addSeparator();

    QAction *refresh = addButton(menu, QStringLiteral("Refresh Now"), actions.refresh);
    refresh->setIcon(symbolIcon(u"arrow.clockwise"));
    refresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    refresh->setToolTip(QStringLiteral("Refresh pull requests"));

    QAction *settings = addButton(menu, QStringLiteral("Settings..."), actions.openSettings);
    settings->setIcon(symbolIcon(u"gear"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));

    menu.addSeparator();
    QAction *quit = addButton(menu, QStringLiteral("Quit"), actions.quit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

} // namespace quorril
