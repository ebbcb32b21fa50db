/*
 * Picks which status line heads the tray menu by a fixed order of precedence, and words the count
 * line with Qt's plural handling.
 */
#include "views/menubar/StatusBlock.h"

#include <QCoreApplication>

namespace quorril {

StatusBlock chooseStatusBlock(const StatusBlockInputs &inputs) {
    // A refresh hides the count only while no PR is listed; with PRs already shown, the error,
    // offline and count checks below still apply.
    if (inputs.isRefreshing && inputs.prCount == 0)
        return StatusBlock::loading;
    if (inputs.error)
        return StatusBlock::error;
    if (inputs.isOffline)
        return StatusBlock::offline;
    if (inputs.hasEnabledAccounts)
        return StatusBlock::count;
    return StatusBlock::nothing;
}

QString awaitingReviewText(qint64 count) {
    //: Tray menu status line; PR is short for pull request
    return QCoreApplication::translate("StatusBlock", "%n PRs awaiting review", nullptr,
                                       int(count));
}

} // namespace quorril
