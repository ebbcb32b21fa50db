/*
 * Builds the clients' HTTP requests and the provider addresses they are sent to. The authorization
 * scheme depends on the provider, every request is a GET carrying the given time limits, and every
 * address is the base string with a path and query appended.
 */
#include "services/ProviderRequests.h"

#include "services/Paging.h"

namespace quorril {

QByteArray authorizationValue(GitProvider provider, const QString &token) {
    const QByteArray scheme = provider == GitProvider::gitea ? "token " : "Bearer ";
    // The token goes in as UTF-8 behind the scheme, e.g. "token abc" for Gitea.
    return scheme + token.toUtf8();
}

HttpRequest authorizedRequest(const QUrl &address, const QByteArray &authorization,
                              RequestLimits limits) {
    HttpRequest request;
    request.url = address;
    request.method = "GET";
    request.setHeader("Authorization", authorization);
    // The inactivity limit becomes the request's timeout and the total limit its overall cap.
    request.timeoutSeconds = limits.inactivitySeconds;
    request.totalLimitSeconds = limits.totalSeconds;
    return request;
}

HttpRequest dataRequest(GitProvider provider, const QUrl &address, const QString &token) {
    HttpRequest request =
        authorizedRequest(address, authorizationValue(provider, token), kDataRequestLimits);
    request.setHeader("Content-Type", "application/json");
    return request;
}

namespace github {
QString userAddress(const QString &apiRoot) {
    return apiRoot + QStringLiteral("/user");
}

QString graphQLEndpoint(const QString &apiRoot) {
    return apiRoot + QStringLiteral("/graphql");
}
} // namespace github

namespace githubEnterprise {
QString userAddress(const QString &serverAddress) {
    return serverAddress + QStringLiteral("/api/v3/user");
}

QString graphQLEndpoint(const QString &serverAddress) {
    return serverAddress + QStringLiteral("/api/graphql");
}
} // namespace githubEnterprise

namespace gitlab {
QString userAddress(const QString &baseURL) {
    return baseURL + QStringLiteral("/user");
}

QString excludedLabelsParameter(const QStringList &excludedLabels) {
    QStringList encoded;
    for (const QString &label : excludedLabels) {
        // A lone surrogate has no UTF-8 form and cannot be encoded.
        if (label.isEmpty() || !QStringView(label).isValidUtf16())
            continue;
        // Only unreserved characters stay: '&', ';', '=', '#' would end the value, '+' reads
        // as a space, and the comma separates the labels.
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(label)));
    }
    return encoded.join(u',');
}

QString mergeRequestsAddress(const QString &baseURL, qint64 userId, bool filterDrafts,
                             const QStringList &excludedLabels, int page) {
    // Example: userId 7 and page 2 append
    // /merge_requests?scope=all&state=opened&reviewer_id=7&per_page=100&page=2 to the base.
    QString address =
        baseURL + QStringLiteral("/merge_requests?scope=all&state=opened&reviewer_id=%1"
                                 "&per_page=%2&page=%3")
                      .arg(userId)
                      .arg(paging::kGitLabPageSize)
                      .arg(page);
    // Drafts and labels are excluded in GitLab's query here, whereas the Gitea search address
    // carries neither exclusion.
    if (filterDrafts)
        address += QStringLiteral("&wip=no");
    const QString labels = excludedLabelsParameter(excludedLabels);
    if (!labels.isEmpty())
        address += QStringLiteral("&not[labels]=") + labels;
    return address;
}

QString reviewerProbeAddress(const QString &baseURL, qint64 userId) {
    // Keeps the reviewer filter but asks for a single result, so the probe costs one small page.
    return baseURL +
           QStringLiteral("/merge_requests?scope=all&state=opened&reviewer_id=%1&per_page=1")
               .arg(userId);
}
} // namespace gitlab

namespace gitea {
QString userAddress(const QString &baseURL) {
    return baseURL + QStringLiteral("/user");
}

QString searchAddress(const QString &baseURL, int page) {
    // The page comes first and the fixed limit second, e.g. page 3 ends in &page=3&limit=50.
    return baseURL +
           QStringLiteral("/repos/issues/search?type=pulls&review_requested=true&page=%1&limit=%2")
               .arg(page)
               .arg(paging::kGiteaPageSize);
}

QString repositoriesProbeAddress(const QString &baseURL) {
    return baseURL + QStringLiteral("/user/repos?page=1&limit=1");
}
} // namespace gitea

} // namespace quorril
