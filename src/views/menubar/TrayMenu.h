#pragma once

#include "platform/MenuTree.h"
#include "views/menubar/MenuContent.h"

namespace quorril {

/// The tray menu as data: the status block, at most `menuEntryLimit` entries and "Show All"
/// for the rest, the snoozed entries, then the commands. No submenu holds another, since some
/// hosts show only one level.
MenuNode trayMenu(const MenuContentInputs &inputs, const MenuContentActions &actions);

/// "Show All 42 in the List Window…"
QString showAllText(qsizetype count);

} // namespace quorril
