#pragma once

#include "models/PullRequest.h"
#include "state/PreferenceValues.h"

#include <QList>
#include <QString>

namespace quorril {

/// The header of the section of team-only requests kept apart.
inline constexpr const char16_t *kTeamRequestsGroupName = u"Team requests";

/// One section of the menu: a repository name (empty when not grouping) and its pull requests,
/// or the team-only requests kept apart.
struct PullRequestGroup {
    QString name;
    QList<PullRequest> pullRequests;
    bool teamRequests = false;

    bool operator==(const PullRequestGroup &) const = default;
};

using GroupedPullRequests = QList<PullRequestGroup>;

/// Stable sort by last update. Elements whose update time does not parse keep their relative
/// order after all the timed ones.
QList<PullRequest> sortPullRequests(QList<PullRequest> pullRequests, bool newestFirst);

/// Stable sort by how long review has waited, longest first, in place of the update order.
/// Elements whose waiting time does not parse keep their relative order after the timed ones.
QList<PullRequest> sortLongestWaitingFirst(QList<PullRequest> pullRequests);

/// The display order the preferences ask for.
QList<PullRequest> sortForDisplay(QList<PullRequest> pullRequests, bool newestFirst,
                                  bool waitingLongestFirst);

/// Off: one group with the empty name holding everything (also when empty). On: one group per
/// repository name in order of first appearance, groups ordered by normalised code points.
/// With team requests apart, those asked of me only through a team leave their groups for one
/// last group of their own, in their order.
GroupedPullRequests groupPullRequests(const QList<PullRequest> &sorted, bool groupByRepo,
                                      TeamRequests teamRequests = TeamRequests::show);

} // namespace quorril
