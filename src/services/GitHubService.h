#pragma once

#include "models/GitProvider.h"
#include "platform/Clock.h"
#include "platform/HttpRequest.h"
#include "platform/HttpTransport.h"
#include "services/GitServiceProtocol.h"
#include "services/Paging.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <memory>
#include <optional>

namespace quorril {

/// Review requests on GitHub or a GitHub Enterprise Server through a GraphQL search read page by
/// page up to the search's own cap of 1,000 results; drafts and excluded labels are left out by
/// the search query itself.
class GitHubService : public GitServiceProtocol {
    Q_DECLARE_TR_FUNCTIONS(GitHubService)

public:
    /// `apiRoot` is the public API root without a path; without a token every fetch fails.
    GitHubService(std::optional<QString> token, QString apiRoot,
                  std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock);

    /// The server's own /api/graphql, never the public root. `serverAddress` is read as the
    /// account form reads it; an address it refuses fails every fetch with invalidURL.
    static GitHubService enterpriseServer(std::optional<QString> token,
                                          const QString &serverAddress,
                                          std::shared_ptr<HttpTransport> transport,
                                          std::shared_ptr<Clock> clock);

    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool filterDrafts, QStringList excludedLabels,
                                                      CancellationPtr cancellation) override;
    QCoro::Task<FetchedReviews> fetchReviewQueue(bool filterDrafts, QStringList excludedLabels,
                                                 CancellationPtr cancellation) override;

    /// One page of search results and where the search goes on.
    struct SearchPage {
        QList<PullRequest> pullRequests;
        /// Nodes received, the skipped ones included: they count towards the search's cap.
        qsizetype nodeCount = 0;
        bool hasNextPage = false;
        std::optional<QString> endCursor;
        std::optional<qint64> issueCount;
        /// What the answer's errors left out, where it was read in part.
        QList<HiddenPart> hidden;
    };

    /// The search text: open pull requests awaiting my review, with the exclusions.
    static QString searchQuery(bool filterDrafts, const QStringList &excludedLabels);
    /// The GraphQL document asking for `pageSize` results after the $cursor variable, with
    /// `searchQuery` escaped into its string literal.
    static QString graphQLDocument(const QString &searchQuery,
                                   int pageSize = paging::kGitHubPageSize);
    /// The request for the page after `cursor`, or the first page without one.
    static HttpRequest buildRequest(const QUrl &endpoint, const QString &token,
                                    const QString &document, const std::optional<QString> &cursor);
    /// One page of a 200 response body; throws GitServiceError when unusable. A body without
    /// pageInfo has no next page. Log lines name `provider`; `ssoHeader` is the answer's
    /// X-GitHub-SSO header.
    static SearchPage parseSearchPage(const QByteArray &body,
                                      GitProvider provider = GitProvider::github,
                                      const QString &ssoHeader = {});
    /// The pull requests of a 200 response body; throws GitServiceError when unusable.
    static QList<PullRequest> parseResponse(const QByteArray &body);
    /// One search node, or none when it lacks a required field. `viewerLogin` tells requests
    /// to me from those to others; empty, whether I am asked myself stays unknown.
    static std::optional<PullRequest> convertNode(const QJsonObject &node,
                                                  const QString &viewerLogin = {});

private:
    GitHubService(GitProvider provider, std::optional<QString> token, QString endpoint,
                  std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock);

    GitProvider m_provider;
    std::optional<QString> m_token;
    QString m_endpoint;
    std::shared_ptr<HttpTransport> m_transport;
    std::shared_ptr<Clock> m_clock;
};

} // namespace quorril
