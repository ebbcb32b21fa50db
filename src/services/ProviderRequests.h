#pragma once

#include "models/GitProvider.h"
#include "platform/HttpRequest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace quorril {

/// How long a request may stay idle and how long it may take in all.
struct RequestLimits {
    double inactivitySeconds;
    double totalSeconds;
};

/// The clients' data requests.
inline constexpr RequestLimits kDataRequestLimits{30.0, 120.0};
/// Token validation, which a user waits for in the account form.
inline constexpr RequestLimits kValidationRequestLimits{10.0, 10.0};

/// The "Authorization" header value: "token …" for Gitea, "Bearer …" for the others.
QByteArray authorizationValue(GitProvider provider, const QString &token);

/// A GET to `address` with the Authorization header and the given limits.
HttpRequest authorizedRequest(const QUrl &address, const QByteArray &authorization,
                              RequestLimits limits);

/// A client's data request: authorized, JSON content type, the data limits.
HttpRequest dataRequest(GitProvider provider, const QUrl &address, const QString &token);

/// The addresses each provider is asked at; bases are used verbatim, a trailing slash stays.
namespace github {
QString userAddress(const QString &apiRoot);
QString graphQLEndpoint(const QString &apiRoot);
} // namespace github

/// A GitHub Enterprise Server keeps its REST API under /api/v3 and GraphQL at /api/graphql.
namespace githubEnterprise {
QString userAddress(const QString &serverAddress);
QString graphQLEndpoint(const QString &serverAddress);
} // namespace githubEnterprise

namespace gitlab {
QString userAddress(const QString &baseURL);
/// Open merge requests with the user as reviewer, page `page` of 100 each, with the exclusions.
QString mergeRequestsAddress(const QString &baseURL, qint64 userId, bool filterDrafts,
                             const QStringList &excludedLabels, int page);
/// The same search, one result: whether the token may read merge requests.
QString reviewerProbeAddress(const QString &baseURL, qint64 userId);
/// The value of the not[labels] parameter: each label percent-encoded as a query value
/// (RFC 3986, its commas too), joined by plain commas; empty when no label remains.
QString excludedLabelsParameter(const QStringList &excludedLabels);
} // namespace gitlab

namespace gitea {
QString userAddress(const QString &baseURL);
/// Pull requests awaiting my review, page `page` of up to 50 (servers may send fewer).
QString searchAddress(const QString &baseURL, int page);
/// One repository of the user: whether the token may read repositories.
QString repositoriesProbeAddress(const QString &baseURL);
} // namespace gitea

} // namespace quorril
