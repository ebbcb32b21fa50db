#pragma once

#include "state/Snooze.h"
#include "views/menubar/MenuContent.h"

class QMenu;

namespace quorril {

/// An entry's "Snooze" submenu with its choices, for the entry with this web address.
void addSnoozeMenu(QMenu &entryMenu, const QString &url, const MenuContentActions &actions);

/// A submenu per snoozed entry: when it wakes, "Wake Up" and "Open in Browser".
void fillSnoozedMenu(QMenu &menu, const QList<SnoozedEntry> &snoozed,
                     const MenuContentActions &actions);

/// "Snoozed (N)" with a submenu per snoozed entry: when it wakes, "Wake Up" and "Open in
/// Browser". Nothing when none is snoozed; its rows are made when it is first about to show.
void addSnoozedMenu(QMenu &menu, const QList<SnoozedEntry> &snoozed,
                    const MenuContentActions &actions);

} // namespace quorril
