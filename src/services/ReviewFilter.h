#pragma once

#include "models/PullRequest.h"

#include <QList>
#include <QStringList>

namespace quorril {

/// Leaves out drafts (when asked) and pull requests carrying an excluded label (compared
/// without regard to case); keeps the order.
QList<PullRequest> applyReviewFilters(QList<PullRequest> pullRequests, bool filterDrafts,
                                      const QStringList &excludedLabels);

} // namespace quorril
