#include "services/GitHubService.h"

#include "platform/Log.h"
#include "services/GitServiceError.h"
#include "services/HttpExecutor.h"
#include "services/JsonFields.h"
#include "services/ProviderRequests.h"
#include "services/ResponseChecks.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorril {

namespace {
const char *const kDocumentHead = "{\n  search(query: \"";
const char *const kDocumentTail = "\", type: ISSUE, first: 100) {\n"
                                  "    nodes {\n"
                                  "      ... on PullRequest {\n"
                                  "        id\n"
                                  "        number\n"
                                  "        title\n"
                                  "        url\n"
                                  "        state\n"
                                  "        isDraft\n"
                                  "        createdAt\n"
                                  "        updatedAt\n"
                                  "        author {\n"
                                  "          login\n"
                                  "          avatarUrl\n"
                                  "        }\n"
                                  "        labels(first: 100) {\n"
                                  "          nodes {\n"
                                  "            name\n"
                                  "          }\n"
                                  "        }\n"
                                  "      }\n"
                                  "    }\n"
                                  "  }\n"
                                  "}";

/// A JSON array holding only objects.
std::optional<QJsonArray> arrayOfObjects(const QJsonValue &value) {
    if (!value.isArray())
        return std::nullopt;
    QJsonArray array = value.toArray();
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    return array;
}

[[noreturn]] void failInvalidFormat() {
    Log::category(u"error").error("GitHub: Invalid response format");
    throw GitServiceError(GitServiceError::Kind::invalidResponse);
}
} // namespace

GitHubService::GitHubService(std::optional<QString> token, QString apiRoot,
                             std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock)
    : m_token(std::move(token))
    , m_apiRoot(std::move(apiRoot))
    , m_transport(std::move(transport))
    , m_clock(std::move(clock)) {}

QString GitHubService::searchQuery(bool filterDrafts, const QStringList &excludedLabels) {
    QString query = QStringLiteral("is:pr is:open review-requested:@me");
    if (filterDrafts)
        query += QStringLiteral(" -draft:true");
    for (const QString &label : excludedLabels) {
        if (label.isEmpty())
            continue;
        QString escaped = label;
        escaped.replace(u'"', QStringLiteral("\\\""));
        query += QStringLiteral(" -label:\"") + escaped + u'"';
    }
    return query;
}

QString GitHubService::graphQLDocument(const QString &searchQuery) {
    QString literal = searchQuery;
    literal.replace(u'\\', QStringLiteral("\\\\"));
    literal.replace(u'"', QStringLiteral("\\\""));
    return QString::fromLatin1(kDocumentHead) + literal + QString::fromLatin1(kDocumentTail);
}

HttpRequest GitHubService::buildRequest(const QUrl &endpoint, const QString &token,
                                        const QString &document) {
    HttpRequest request = dataRequest(GitProvider::github, endpoint, token);
    request.method = "POST";
    request.body = QJsonDocument(QJsonObject{{QStringLiteral("query"), document}})
                       .toJson(QJsonDocument::Compact);
    return request;
}

std::optional<PullRequest> GitHubService::convertNode(const QJsonObject &node) {
    const auto number = jsonInteger(node.value(QStringLiteral("number")));
    const auto title = jsonString(node.value(QStringLiteral("title")));
    const auto url = jsonString(node.value(QStringLiteral("url")));
    const auto state = jsonString(node.value(QStringLiteral("state")));
    const auto createdAt = jsonString(node.value(QStringLiteral("createdAt")));
    const auto updatedAt = jsonString(node.value(QStringLiteral("updatedAt")));
    const auto login =
        jsonString(node.value(QStringLiteral("author")).toObject().value(QStringLiteral("login")));
    if (!number || !title || !url || !state || !createdAt || !updatedAt || !login)
        return std::nullopt;

    const auto id = jsonString(node.value(QStringLiteral("id")));
    const QJsonValue isDraft = node.value(QStringLiteral("isDraft"));
    QStringList labels;
    const auto labelNodes = arrayOfObjects(
        node.value(QStringLiteral("labels")).toObject().value(QStringLiteral("nodes")));
    if (labelNodes) {
        for (const QJsonValue &label : *labelNodes) {
            if (const auto name = jsonString(label.toObject().value(QStringLiteral("name"))))
                labels.append(*name);
        }
    }
    return PullRequest(PullRequest::Fields{
        id.value_or(QStringLiteral("github-pr-%1").arg(*number)),
        *number,
        *title,
        *url,
        state->toLower(),
        isDraft.isBool() && isDraft.toBool(),
        User{*login},
        *createdAt,
        *updatedAt,
        labels,
    });
}

QList<PullRequest> GitHubService::parseResponse(const QByteArray &body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        Log::category(u"error").error("GitHub: Failed to parse JSON response");
        throw GitServiceError(GitServiceError::Kind::invalidResponse);
    }
    const QJsonObject root = document.object();

    const auto errors = arrayOfObjects(root.value(QStringLiteral("errors")));
    if (errors && !errors->isEmpty()) {
        const QString message =
            jsonString(errors->first().toObject().value(QStringLiteral("message")))
                .value_or(QStringLiteral("Unknown GraphQL error"));
        Log::category(u"error").error("GitHub: GraphQL error - %s", message);
        throw GitServiceError::networkError(message);
    }

    const QJsonValue data = root.value(QStringLiteral("data"));
    const QJsonValue search = data.toObject().value(QStringLiteral("search"));
    if (!data.isObject() || !search.isObject())
        failInvalidFormat();
    const auto nodes = arrayOfObjects(search.toObject().value(QStringLiteral("nodes")));
    if (!nodes)
        failInvalidFormat();

    QList<PullRequest> pullRequests;
    for (const QJsonValue &value : *nodes) {
        const QJsonObject node = value.toObject();
        if (auto pullRequest = convertNode(node)) {
            pullRequests.append(std::move(*pullRequest));
        } else {
            Log::category(u"network")
                .error("GitHub: Skipped PR due to missing fields (PR #%ld)",
                       skippedElementNumber(node, QStringLiteral("number")));
        }
    }
    return pullRequests;
}

QCoro::Task<QList<PullRequest>> GitHubService::fetchPullRequests(bool filterDrafts,
                                                                 QStringList excludedLabels,
                                                                 CancellationPtr cancellation) {
    Log::category(u"network")
        .info("GitHub: Starting PR fetch (filterDrafts: %{bool}d, excludedLabels: %ld)",
              filterDrafts, excludedLabels.size());
    if (!m_token) {
        Log::category(u"error").error("GitHub: No token configured");
        throw GitServiceError(GitServiceError::Kind::tokenNotConfigured);
    }
    const QString document = graphQLDocument(searchQuery(filterDrafts, excludedLabels));
    const QString endpoint = github::graphQLEndpoint(m_apiRoot);
    if (!parsesAsUrl(endpoint))
        throw GitServiceError(GitServiceError::Kind::invalidURL);

    HttpRequest request = buildRequest(QUrl(endpoint, QUrl::StrictMode), *m_token, document);
    auto sending = performRequest(std::move(request), RetryPolicy::defaultPolicy(), m_transport,
                                  m_clock, cancellation);
    const HttpResult result = co_await std::move(sending);
    validateResponse(result.response);
    checkRateLimit(result.response, QStringLiteral("GitHub"));

    QList<PullRequest> pullRequests = parseResponse(result.body);
    Log::category(u"network").info("GitHub: Fetched %ld PRs", pullRequests.size());
    co_return pullRequests;
}

} // namespace quorril
