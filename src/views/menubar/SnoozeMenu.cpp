/*
 * Builds an entry's Snooze submenu and the menu of snoozed entries. addSnoozeMenu adds one action
 * per snooze choice, each calling actions.snooze with the entry's address and that choice's
 * length. fillSnoozedMenu gives each snoozed entry a submenu with its disabled until-text, Wake Up
 * and, for an openable address, Open in Browser.
 */
#include "views/menubar/SnoozeMenu.h"

#include "models/WebAddress.h"
#include "views/SnoozeTexts.h"
#include "views/Symbols.h"
#include "views/menubar/MenuLabel.h"

#include <QCoreApplication>
#include <QMenu>

namespace quorril {

void fillSnoozedMenu(QMenu &submenu, const QList<SnoozedEntry> &snoozed,
                     const MenuContentActions &actions) {
    for (const SnoozedEntry &entry : snoozed) {
        auto *item = new QMenu(menuLabel(snoozedEntryTitle(entry)), &submenu);
        // The tooltip falls back to the address when the entry has no title.
        item->menuAction()->setToolTip(entry.title.isEmpty() ? entry.url : entry.title);
        item->addAction(menuLabel(snoozedUntilText(entry)))->setEnabled(false);
        item->addSeparator();
        // A copy of the address, so the handlers below keep it after the snoozed list is gone.
        const QString url = entry.url;
        QAction *wake = item->addAction(
            //: Command that ends a pull request's snooze at once
            menuLabel(QCoreApplication::translate("SnoozeMenu", "Wake Up")));
        // Wake Up is shown even without a wake callback; choosing it then does nothing.
        QObject::connect(wake, &QAction::triggered, item, [url, wakeUp = actions.wake] {
            if (wakeUp)
                wakeUp(url);
        });
        // Open in Browser is offered only for an address openableWebAddress accepts, and the
        // handler opens that checked QUrl rather than the raw text.
        if (const std::optional<QUrl> address = openableWebAddress(url)) {
            QAction *open = item->addAction(
                symbolIcon(u"safari"),
                menuLabel(QCoreApplication::translate("SnoozeMenu", "Open in Browser")));
            QObject::connect(open, &QAction::triggered, item,
                             [target = *address, openUrl = actions.openUrl] {
                                 if (openUrl)
                                     openUrl(target);
                             });
        }
        submenu.addMenu(item);
    }
}

void addSnoozeMenu(QMenu &entryMenu, const QString &url, const MenuContentActions &actions) {
    // With no address or no snooze callback the entry gets no Snooze submenu, which is why the
    // handlers below call actions.snooze without checking it.
    if (url.isEmpty() || !actions.snooze)
        return;
    auto *snooze = new QMenu(
        //: Submenu that hides a pull request from the list for a while
        menuLabel(QCoreApplication::translate("SnoozeMenu", "Snooze")), &entryMenu);
    for (const SnoozeChoice &choice : snoozeChoices()) {
        QAction *action = snooze->addAction(menuLabel(choice.label));
        QObject::connect(action, &QAction::triggered, snooze,
                         [url, length = choice.length, run = actions.snooze] { run(url, length); });
    }
    entryMenu.addMenu(snooze);
}

} // namespace quorril
