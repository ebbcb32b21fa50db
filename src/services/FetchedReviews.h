#pragma once

#include "models/PullRequest.h"
#include "services/PartialAnswer.h"
#include "services/RateBudget.h"

#include <QList>

#include <optional>

namespace quorril {

/// One account's review queue as read from its server, page after page.
struct FetchedReviews {
    QList<PullRequest> pullRequests;
    /// Reading stopped at the client's cap while the server said more exist.
    bool truncated = false;
    /// How many results the server says there are, where it says so.
    std::optional<qint64> totalCount;
    int pagesRead = 0;
    /// The budget the last page's answer announced, where the server tells.
    std::optional<RateBudget> rateLimit;
    /// What the server's answers left out while the rest was read.
    QList<HiddenPart> hidden = {};

    bool operator==(const FetchedReviews &) const = default;
};

} // namespace quorril
