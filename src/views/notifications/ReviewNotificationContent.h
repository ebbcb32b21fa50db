#pragma once

#include "models/PullRequest.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace quorril {

/// What one notification about new review requests says and does.
struct ReviewNotificationContent {
    QString summary;
    QString body;
    /// Sent with a default action only when the server shows actions.
    bool hasDefaultAction = false;
    /// The pull request its action opens; none for a summary, whose action shows the list.
    std::optional<PullRequest> pullRequest;
    /// How many new review requests it announces.
    qsizetype count = 1;

    bool operator==(const ReviewNotificationContent &) const = default;
};

/// "&", "<" and ">" as entities, so a title shows as text where the server reads markup.
QString escapeNotificationMarkup(QString text);

/// One notification per pull request for up to three, one summary beyond. `capabilities` are
/// the server's ("actions", "body-markup", …).
QList<ReviewNotificationContent> reviewNotificationContents(const QList<PullRequest> &newRequests,
                                                            const QStringList &capabilities);

} // namespace quorril
