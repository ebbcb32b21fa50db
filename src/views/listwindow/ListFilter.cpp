/*
 * Matches search words against entries. Each entry's fields are joined into one case-folded text,
 * the query is case-folded and split on whitespace, and an entry matches when every word is a
 * substring.
 */
#include "views/listwindow/ListFilter.h"

#include <QRegularExpression>

namespace quorril {

QString listFilterText(const PullRequest &pr) {
    QStringList fields{pr.title(), pr.repositoryName(), pr.user().login};
    fields += pr.labels();
    return fields.join(u'\n').toCaseFolded();
}

QStringList listFilterTerms(const QString &query) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return query.toCaseFolded().split(spaces, Qt::SkipEmptyParts);
}

bool listFilterMatches(const QString &filterText, const QStringList &terms) {
    for (const QString &term : terms) {
        if (!filterText.contains(term))
            return false;
    }
    return true;
}

} // namespace quorril
