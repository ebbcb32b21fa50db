#pragma once

#include "platform/Clock.h"
#include "services/GitServiceProtocol.h"

#include <QDateTime>

#include <memory>

namespace quorril {

/// Five fixed sample pull requests with times relative to the service's start; no account or
/// network.
class DemoGitHubService : public GitServiceProtocol {
public:
    explicit DemoGitHubService(std::shared_ptr<Clock> clock);

    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool filterDrafts, QStringList excludedLabels,
                                                      CancellationPtr cancellation) override;

    /// The samples as of `now`, before any filter.
    static QList<PullRequest> samples(const QDateTime &now);

private:
    std::shared_ptr<Clock> m_clock;
    // Every refresh returns the same times: a refresh is no change to the samples, so a snooze
    // until they change holds.
    QDateTime m_samplesTime;
};

} // namespace quorril
