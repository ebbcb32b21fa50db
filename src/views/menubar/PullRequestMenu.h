#pragma once

#include "models/PullRequest.h"
#include "views/menubar/MenuLabel.h"
#include "views/menubar/MenuRows.h"
#include "views/menubar/PullRequestActions.h"

class QClipboard;
class QMenu;

namespace quorril {

/// One pull-request row as a submenu of `menu`: its details, "Open in Browser", "Copy URL" and
/// "Snooze", made when the submenu is first about to show. `row.text` is the entry's title.
QMenu *addPullRequestEntry(QMenu &menu, const MenuRow &row, const MenuContentActions &actions);

} // namespace quorril
