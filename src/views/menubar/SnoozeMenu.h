#pragma once

#include "state/Snooze.h"
#include "views/menubar/MenuContent.h"

class QMenu;

namespace quorril {

/// The list window's "Snooze" submenu of an entry with its choices, for the entry with this web
/// address.
void addSnoozeMenu(QMenu &entryMenu, const QString &url, const MenuContentActions &actions);

/// The list window's submenu per snoozed entry: when it wakes, "Wake Up" and "Open in Browser".
void fillSnoozedMenu(QMenu &menu, const QList<SnoozedEntry> &snoozed,
                     const MenuContentActions &actions);

} // namespace quorril
