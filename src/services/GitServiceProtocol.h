#pragma once

#include "models/PullRequest.h"
#include "platform/Cancellation.h"
#include "services/FetchedReviews.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

namespace quorril {

/// One source of pull requests awaiting the user's review. Clients hold only their
/// configuration; the caller keeps the client alive until the fetch has finished.
class GitServiceProtocol {
public:
    virtual ~GitServiceProtocol() = default;

    /// The open review requests, drafts and excluded labels left out, in the service's order.
    /// Fails with GitServiceError, CancelledError, or another error passed through.
    virtual QCoro::Task<QList<PullRequest>> fetchPullRequests(bool filterDrafts,
                                                              QStringList excludedLabels,
                                                              CancellationPtr cancellation) = 0;

    /// The same, read over every page up to the client's cap, with how the reading ended.
    /// A source without paging answers with one complete page.
    virtual QCoro::Task<FetchedReviews>
    fetchReviewQueue(bool filterDrafts, QStringList excludedLabels, CancellationPtr cancellation) {
        auto fetching =
            fetchPullRequests(filterDrafts, std::move(excludedLabels), std::move(cancellation));
        QList<PullRequest> pullRequests = co_await std::move(fetching);
        co_return FetchedReviews{std::move(pullRequests), false, std::nullopt, 1, std::nullopt};
    }
};

} // namespace quorril
