/*
 * Turns the preferences into a QueueFilter and applies it to a fetched pull-request list.
 * queueFilter splits the excluded repositories with the same comma rules as labels, and sets
 * hideTeamRequests only when teamRequests is hide. applyQueueFilter trims and case-folds the
 * patterns once, then removes every entry whose repository matches a pattern, whose author is a
 * bot when bots are hidden, or that is team-only when those are hidden.
 */
#include "state/QueueFilters.h"

#include "models/Text.h"
#include "platform/Log.h"
#include "state/Preferences.h"

namespace quorril {

QueueFilter queueFilter(const Preferences &preferences) {
    return QueueFilter{parseExcludedLabels(preferences.excludedRepositories()),
                       preferences.hideBots(), preferences.teamRequests() == TeamRequests::hide};
}

namespace {
/// `text` and `glob` already case-folded.
bool globMatches(const QString &text, const QString &glob) {
    // An empty glob matches nothing, so a pattern of only spaces and tabs, which trims to empty,
    // excludes nothing.
    if (glob.isEmpty())
        return false;
    // Greedy wildcard matching that backs up to the last star: linear in practice.
    qsizetype t = 0;
    qsizetype g = 0;
    // star is the glob index of the latest '*' (-1 when none yet). resume is the text index where
    // that star's run currently ends; on a mismatch it grows by one and matching restarts just
    // after the star.
    qsizetype star = -1;
    qsizetype resume = 0;
    while (t < text.size()) {
        if (g < glob.size() && glob[g] == u'*') {
            star = g++;
            resume = t;
        } else if (g < glob.size() && glob[g] == text[t]) {
            ++g;
            ++t;
        } else if (star >= 0) {
            g = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the text.
    while (g < glob.size() && glob[g] == u'*')
        ++g;
    return g == glob.size();
}
} // namespace

bool repositoryMatches(QStringView repository, QStringView pattern) {
    // Only the pattern is trimmed; the repository is only case-folded.
    return globMatches(repository.toString().toCaseFolded(),
                       trimmedOfSpacesAndTabs(pattern).toCaseFolded());
}

bool isBotAuthor(const User &author) {
    return author.isBot || author.login.endsWith(QLatin1String("[bot]"), Qt::CaseInsensitive);
}

bool isTeamOnlyRequest(const PullRequest &pullRequest) {
    return pullRequest.requestedDirectly() == false;
}

QList<PullRequest> applyQueueFilter(QList<PullRequest> pullRequests, const QueueFilter &filter) {
    const qsizetype before = pullRequests.size();
    QStringList globs;
    // The patterns are prepared once here rather than once per pull request.
    for (const QString &pattern : filter.excludedRepositories)
        globs.append(trimmedOfSpacesAndTabs(pattern).toCaseFolded());
    const auto excluded = [&](const PullRequest &pr) {
        if (!globs.isEmpty()) {
            const QString repository = pr.repositoryName().toCaseFolded();
            for (const QString &glob : globs) {
                if (globMatches(repository, glob))
                    return true;
            }
        }
        return (filter.hideBots && isBotAuthor(pr.user())) ||
               (filter.hideTeamRequests && isTeamOnlyRequest(pr));
    };
    pullRequests.removeIf(excluded);
    // Logs only when something was removed.
    if (pullRequests.size() != before)
        Log::category(u"refresh").debug("Filtered queue: %ld -> %ld", before, pullRequests.size());
    return pullRequests;
}

} // namespace quorril
