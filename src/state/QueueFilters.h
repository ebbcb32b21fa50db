#pragma once

#include "models/PullRequest.h"

#include <QList>
#include <QStringList>
#include <QStringView>

namespace quorril {

class Preferences;

/// What the queue leaves out once fetched, after the drafts and labels the clients leave out.
struct QueueFilter {
    /// owner/name patterns as the user wrote them.
    QStringList excludedRepositories;
    bool hideBots = false;
    /// Leave out the entries asked of me only through a team.
    bool hideTeamRequests = false;

    bool operator==(const QueueFilter &) const = default;
};

/// The filter the preferences ask for.
QueueFilter queueFilter(const Preferences &preferences);

/// Whether an owner/name matches a pattern, without regard to case; "*" stands for any run of
/// characters, "/" included. A pattern with nothing but spaces matches nothing.
bool repositoryMatches(QStringView repository, QStringView pattern);

/// The author is a bot: the server says so, or the login ends in "[bot]" as apps' do.
bool isBotAuthor(const User &author);

/// Asked of me through a team and, as far as the server said, not of me myself.
bool isTeamOnlyRequest(const PullRequest &pullRequest);

/// Leaves out the excluded repositories, then bots, then team-only requests; keeps the order.
QList<PullRequest> applyQueueFilter(QList<PullRequest> pullRequests, const QueueFilter &filter);

} // namespace quorril
