#pragma once

#include "platform/Clock.h"
#include "platform/HttpRequest.h"
#include "platform/HttpTransport.h"
#include "services/GitServiceProtocol.h"

#include <QJsonObject>

#include <memory>
#include <optional>

namespace quorril {

/// Pull requests awaiting review on Gitea and Forgejo (REST v1) through an issue search read
/// page by page; the search cannot leave out drafts or labels, so the review filter does.
class GiteaService : public GitServiceProtocol {
public:
    /// `baseURL` is the API root (a server's address followed by /api/v1), used verbatim.
    GiteaService(QString baseURL, QString token, std::shared_ptr<HttpTransport> transport,
                 std::shared_ptr<Clock> clock);

    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool filterDrafts, QStringList excludedLabels,
                                                      CancellationPtr cancellation) override;
    QCoro::Task<FetchedReviews> fetchReviewQueue(bool filterDrafts, QStringList excludedLabels,
                                                 CancellationPtr cancellation) override;

    /// One page of search results before any filter.
    struct SearchPage {
        QList<PullRequest> pullRequests;
        /// Elements received, the skipped ones included: they tell whether the page was full.
        qsizetype elementCount = 0;
    };

    /// One page of a 200 response body; throws GitServiceError when unusable.
    static SearchPage parseSearchPage(const QByteArray &body, const QString &hostKey);
    /// The pull requests of a 200 response body, before any filter; throws GitServiceError
    /// when unusable.
    static QList<PullRequest> parsePullRequests(const QByteArray &body, const QString &hostKey);
    static std::optional<PullRequest> convertPullRequest(const QJsonObject &element,
                                                         const QString &hostKey);

private:
    QString m_baseURL;
    QString m_token;
    std::shared_ptr<HttpTransport> m_transport;
    std::shared_ptr<Clock> m_clock;
};

} // namespace quorril
