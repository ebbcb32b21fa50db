/*
 * Filters a list of pull requests in two passes, drafts first when asked and then entries carrying
 * any excluded label, and logs the count before and after each pass.
 */
#include "services/ReviewFilter.h"

#include "models/Text.h"
#include "platform/Log.h"

#include <QSet>

namespace quorril {

QList<PullRequest> applyReviewFilters(QList<PullRequest> pullRequests, bool filterDrafts,
                                      const QStringList &excludedLabels) {
    const Logger &log = Log::category(u"network");
    if (filterDrafts) {
        const qsizetype before = pullRequests.size();
        pullRequests.removeIf([](const PullRequest &pr) { return pr.isDraft(); });
        log.debug("Filtered drafts: %ld -> %ld", before, pullRequests.size());
    }

    QSet<QString> excluded;
    for (const QString &label : excludedLabels) {
        // "  Bug\t" and "bug" exclude the same label. Entries that are blank after trimming are
        // dropped.
        const QString normalised = trimmedOfSpacesAndTabs(label).toLower();
        if (!normalised.isEmpty())
            excluded.insert(normalised);
    }
    // When no usable label remains, the label pass and its log line are skipped.
    if (excluded.isEmpty())
        return pullRequests;

    const qsizetype before = pullRequests.size();
    pullRequests.removeIf([&](const PullRequest &pr) {
        return std::any_of(pr.labels().begin(), pr.labels().end(), [&](const QString &label) {
            // The pull request's own labels are only lower-cased, not trimmed, before they are
            // compared.
            return excluded.contains(label.toLower());
        });
    });
    log.debug("Filtered labels: %ld -> %ld", before, pullRequests.size());
    return pullRequests;
}

} // namespace quorril
