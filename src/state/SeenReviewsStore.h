#pragma once

#include "state/NewReviews.h"

#include <QString>

#include <optional>

namespace quorril {

/// The results that `decideNewReviews` remembers, kept in a small JSON file so that a restart
/// neither repeats a notification nor misses what arrived while the app was not running.
class SeenReviewsStore {
public:
    explicit SeenReviewsStore(QString filePath);

    /// $XDG_STATE_HOME/quorril/seen-review-requests.json; ~/.local/state when the variable is
    /// unset or not an absolute path.
    static QString standardFilePath();
    const QString &filePath() const { return m_filePath; }

    /// The stored results; no file reads empty. An unreadable file logs an error and yields
    /// none: the next refresh is then a baseline and rewrites it.
    std::optional<SeenResults> load() const;
    /// Replaces the file atomically; false, with an error logged, when it cannot be written.
    bool save(const SeenResults &results) const;

private:
    QString m_filePath;
};

} // namespace quorril
