#pragma once

#include "platform/Clock.h"
#include "platform/HttpRequest.h"
#include "platform/HttpTransport.h"
#include "services/GitServiceProtocol.h"

#include <QJsonObject>

#include <memory>
#include <optional>

namespace quorril {

/// Merge requests awaiting review on GitLab (REST v4): who am I, then the open merge requests
/// with me as reviewer page by page, drafts and excluded labels left out by the query.
class GitLabService : public GitServiceProtocol {
public:
    /// `baseURL` is used verbatim; a trailing slash stays.
    GitLabService(QString baseURL, QString token, std::shared_ptr<HttpTransport> transport,
                  std::shared_ptr<Clock> clock);

    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool filterDrafts, QStringList excludedLabels,
                                                      CancellationPtr cancellation) override;
    QCoro::Task<FetchedReviews> fetchReviewQueue(bool filterDrafts, QStringList excludedLabels,
                                                 CancellationPtr cancellation) override;

    /// The id in a /user response body; throws GitServiceError when unusable.
    static qint64 parseUserId(const QByteArray &body);
    /// The merge requests of a 200 response body; throws GitServiceError when unusable.
    static QList<PullRequest> parseMergeRequests(const QByteArray &body, const QString &hostKey);
    static std::optional<PullRequest> convertMergeRequest(const QJsonObject &element,
                                                          const QString &hostKey);

private:
    /// Sends an authenticated GET and fails unless the status is 200.
    QCoro::Task<HttpResult> get(QString address, CancellationPtr cancellation);
    QCoro::Task<qint64> currentUserId(CancellationPtr cancellation);

    QString m_baseURL;
    QString m_token;
    std::shared_ptr<HttpTransport> m_transport;
    std::shared_ptr<Clock> m_clock;
};

} // namespace quorril
