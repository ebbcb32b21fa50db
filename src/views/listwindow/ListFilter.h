#pragma once

#include "models/PullRequest.h"

#include <QString>
#include <QStringList>

namespace quorril {

/// The text a search is matched against: title, repository, author and labels, case-folded,
/// one per line so that no word spans two of them. Made once per entry, not per keystroke.
QString listFilterText(const PullRequest &pr);

/// The words of what the user typed, case-folded; empty when there is nothing to search for.
QStringList listFilterTerms(const QString &query);

/// Every word is found somewhere in the entry's text; no words match everything.
bool listFilterMatches(const QString &filterText, const QStringList &terms);

} // namespace quorril
