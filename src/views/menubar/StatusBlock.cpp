#include "views/menubar/StatusBlock.h"

namespace quorril {

StatusBlock chooseStatusBlock(const StatusBlockInputs &inputs) {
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
    return QString::number(count) + (count == 1 ? QStringLiteral(" PR") : QStringLiteral(" PRs")) +
           QStringLiteral(" awaiting review");
}

} // namespace quorril
