#pragma once

#include "models/PullRequest.h"

#include <QList>
#include <QString>

namespace quorril {

/// One section of the menu: a repository name (empty when not grouping) and its pull requests.
struct PullRequestGroup {
    QString name;
    QList<PullRequest> pullRequests;

    bool operator==(const PullRequestGroup &) const = default;
};

using GroupedPullRequests = QList<PullRequestGroup>;

/// Stable sort by last update. Elements whose update time does not parse keep their relative
/// order after all the timed ones.
QList<PullRequest> sortPullRequests(QList<PullRequest> pullRequests, bool newestFirst);

/// Off: one group with the empty name holding everything (also when empty). On: one group per
/// repository name in order of first appearance, groups ordered by normalised code points.
GroupedPullRequests groupPullRequests(const QList<PullRequest> &sorted, bool groupByRepo);

} // namespace quorril
