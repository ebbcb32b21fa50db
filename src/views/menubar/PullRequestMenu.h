#pragma once

#include "models/PullRequest.h"
#include "views/menubar/PullRequestActions.h"

class QClipboard;
class QMenu;

namespace quorril {

/// A text shown as written: a menu reads a single "&" as a mnemonic marker.
QString menuItemText(const QString &text);

/// One pull request as a submenu of `menu`: its details, "Open in Browser" and "Copy URL".
QMenu *addPullRequestEntry(QMenu &menu, const PullRequest &pr, bool showRepoName,
                           const UrlOpener &openUrl, QClipboard *clipboard);

} // namespace quorril
