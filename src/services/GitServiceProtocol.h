#pragma once

#include "models/PullRequest.h"
#include "platform/Cancellation.h"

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
};

} // namespace quorril
