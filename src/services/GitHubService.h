#pragma once

#include "platform/Clock.h"
#include "platform/HttpRequest.h"
#include "platform/HttpTransport.h"
#include "services/GitServiceProtocol.h"

#include <QJsonObject>

#include <memory>
#include <optional>

namespace quorril {

/// Review requests on GitHub through one GraphQL search; drafts and excluded labels are left
/// out by the search query itself.
class GitHubService : public GitServiceProtocol {
public:
    /// `apiRoot` is the public API root without a path; without a token every fetch fails.
    GitHubService(std::optional<QString> token, QString apiRoot,
                  std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock);

    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool filterDrafts, QStringList excludedLabels,
                                                      CancellationPtr cancellation) override;

    /// The search text: open pull requests awaiting my review, with the exclusions.
    static QString searchQuery(bool filterDrafts, const QStringList &excludedLabels);
    /// The GraphQL document with `searchQuery` escaped into its string literal.
    static QString graphQLDocument(const QString &searchQuery);
    static HttpRequest buildRequest(const QUrl &endpoint, const QString &token,
                                    const QString &document);
    /// The pull requests of a 200 response body; throws GitServiceError when unusable.
    static QList<PullRequest> parseResponse(const QByteArray &body);
    /// One search node, or none when it lacks a required field.
    static std::optional<PullRequest> convertNode(const QJsonObject &node);

private:
    std::optional<QString> m_token;
    QString m_apiRoot;
    std::shared_ptr<HttpTransport> m_transport;
    std::shared_ptr<Clock> m_clock;
};

} // namespace quorril
