/*
 * Orders pull requests for the menu and splits them into sections. First comes a stable time sort
 * keyed on parsed timestamps. Then the list can be grouped by repository name, and team-only
 * requests can be moved to one trailing section. Sorting and grouping are separate calls, and
 * grouping keeps the order it is given within each group.
 */
#include "state/ListShaping.h"

#include "models/IsoTimestamp.h"
#include "state/QueueFilters.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace quorril {

namespace {
/// Compares texts by Unicode code points (UTF-16 order differs above the surrogate range).
bool codePointLess(const QString &a, const QString &b) {
    // Example: U+1F600 is the UTF-16 pair starting 0xD83D, which is below U+FF01, so UTF-16 order
    // puts it first. By code point it comes after.
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

/// Stable sort by the time `timeOf` gives, untimed elements last.
template<typename TimeOf>
QList<PullRequest> sortByTime(QList<PullRequest> pullRequests, bool latestFirst, TimeOf timeOf) {
    // Sorting these small keys parses each timestamp once and moves each pull request only once,
    // by its original index.
    struct Keyed {
        std::optional<qint64> time;
        qsizetype index;
    };
    std::vector<Keyed> keys;
    keys.reserve(static_cast<std::size_t>(pullRequests.size()));
    for (qsizetype i = 0; i < pullRequests.size(); ++i) {
        // A timestamp that fails to parse gives no time, and that element then sorts after all
        // timed ones.
        const auto t = isoTimestampParser().date(timeOf(pullRequests[i]));
        keys.push_back({t ? std::optional(t->toMSecsSinceEpoch()) : std::nullopt, i});
    }
    // Untimed elements cannot be placed by time at all; keeping them together after the timed
    // ones makes the relation a strict weak ordering.
    std::stable_sort(keys.begin(), keys.end(), [latestFirst](const Keyed &a, const Keyed &b) {
        // Two untimed elements compare equal, so the stable sort keeps their input order.
        if (!a.time || !b.time)
            return a.time.has_value() && !b.time.has_value();
        // Equal times compare equal in both directions, so ties keep input order.
        return latestFirst ? *a.time > *b.time : *a.time < *b.time;
    });
    QList<PullRequest> sorted;
    sorted.reserve(pullRequests.size());
    for (const Keyed &k : keys)
        sorted.append(std::move(pullRequests[k.index]));
    return sorted;
}

GroupedPullRequests groupByRepository(const QList<PullRequest> &sorted, bool groupByRepo) {
    if (!groupByRepo)
        return {PullRequestGroup{QString(), sorted}};

    GroupedPullRequests groups;
    // Maps a name to its group's position, so later pull requests of a repository join the group
    // made at its first appearance, in sorted order.
    std::map<QString, qsizetype> indexByName;
    for (const PullRequest &pr : sorted) {
        auto [it, inserted] = indexByName.try_emplace(pr.repositoryName(), groups.size());
        if (inserted)
            groups.append(PullRequestGroup{pr.repositoryName(), {}});
        groups[it->second].pullRequests.append(pr);
    }
    // Groups are keyed by raw name, so names equal after NFC (precomposed "é" and "e" plus
    // combining accent) stay separate groups. The stable sort keeps them in order of first
    // appearance.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const PullRequestGroup &a, const PullRequestGroup &b) {
                         return codePointLess(a.name.normalized(QString::NormalizationForm_C),
                                              b.name.normalized(QString::NormalizationForm_C));
                     });
    return groups;
}
} // namespace

QList<PullRequest> sortPullRequests(QList<PullRequest> pullRequests, bool newestFirst) {
    return sortByTime(std::move(pullRequests), newestFirst,
                      [](const PullRequest &pr) -> const QString & { return pr.updatedAt(); });
}

QList<PullRequest> sortLongestWaitingFirst(QList<PullRequest> pullRequests) {
    return sortByTime(std::move(pullRequests), false,
                      [](const PullRequest &pr) -> const QString & { return pr.waitingSince(); });
}

QList<PullRequest> sortForDisplay(QList<PullRequest> pullRequests, bool newestFirst,
                                  bool waitingLongestFirst) {
    // Waiting order replaces update order entirely; newestFirst is then ignored.
    if (waitingLongestFirst)
        return sortLongestWaitingFirst(std::move(pullRequests));
    return sortPullRequests(std::move(pullRequests), newestFirst);
}

GroupedPullRequests groupPullRequests(const QList<PullRequest> &sorted, bool groupByRepo,
                                      TeamRequests teamRequests) {
    // Only apart mode splits the list; show and hide both group it unchanged here.
    if (teamRequests != TeamRequests::apart)
        return groupByRepository(sorted, groupByRepo);
    QList<PullRequest> mine;
    QList<PullRequest> team;
    for (const PullRequest &pr : sorted)
        (isTeamOnlyRequest(pr) ? team : mine).append(pr);
    // With no team-only request there is no extra section, and the result equals ordinary
    // grouping.
    if (team.isEmpty())
        return groupByRepository(sorted, groupByRepo);
    GroupedPullRequests groups;
    // When every request is team-only, no empty ordinary group is made, so the team section is the
    // only one.
    if (!mine.isEmpty())
        groups = groupByRepository(mine, groupByRepo);
    // Always last and flagged. It is never split by repository and keeps the sorted order.
    groups.append(PullRequestGroup{QString::fromUtf16(kTeamRequestsGroupName), team, true});
    return groups;
}

} // namespace quorril
