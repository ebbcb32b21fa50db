#include "services/GiteaService.h"

#include "platform/Log.h"
#include "services/GitServiceError.h"
#include "services/HttpExecutor.h"
#include "services/JsonFields.h"
#include "services/Paging.h"
#include "services/ProviderRequests.h"
#include "services/ResponseChecks.h"
#include "services/ReviewFilter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorril {

namespace {
/// The root "/" followed by the decoded, non-empty path segments; none when the address does
/// not parse.
std::optional<QStringList> pathComponents(const QString &address) {
    if (!parsesAsUrl(address))
        return std::nullopt;
    const QUrl url(address, QUrl::StrictMode);
    const QString path = url.path(QUrl::FullyEncoded);
    QStringList components;
    if (path.startsWith(u'/'))
        components.append(QStringLiteral("/"));
    for (const QString &segment : path.split(u'/', Qt::SkipEmptyParts))
        components.append(QUrl::fromPercentEncoding(segment.toUtf8()));
    return components;
}

bool isDraftPullRequest(const QJsonObject &element, const QString &title) {
    // Gitea and Forgejo put the flag under pull_request; some versions also at the top.
    const QJsonValue draft = element.value(QStringLiteral("draft"));
    const QJsonValue nestedDraft =
        element.value(QStringLiteral("pull_request")).toObject().value(QStringLiteral("draft"));
    bool isDraft = false;
    if (draft.isBool())
        isDraft = draft.toBool();
    else if (nestedDraft.isBool())
        isDraft = nestedDraft.toBool();
    else
        isDraft = title.startsWith(u"Draft:");
    return isDraft || title.startsWith(u"WIP:") || title.startsWith(u"[WIP]");
}

QStringList labelNames(const QJsonValue &labels) {
    QStringList names;
    for (const QJsonValue &label : labels.toArray()) {
        if (!label.isObject())
            return {};
        if (const auto name = jsonString(label.toObject().value(QStringLiteral("name"))))
            names.append(*name);
    }
    return names;
}
} // namespace

GiteaService::GiteaService(QString baseURL, QString token, std::shared_ptr<HttpTransport> transport,
                           std::shared_ptr<Clock> clock)
    : m_baseURL(std::move(baseURL))
    , m_token(std::move(token))
    , m_transport(std::move(transport))
    , m_clock(std::move(clock)) {}

std::optional<PullRequest> GiteaService::convertPullRequest(const QJsonObject &element,
                                                            const QString &hostKey) {
    const auto number = jsonInteger(element.value(QStringLiteral("number")));
    const auto title = jsonString(element.value(QStringLiteral("title")));
    const auto htmlURL = jsonString(element.value(QStringLiteral("html_url")));
    const auto state = jsonString(element.value(QStringLiteral("state")));
    const auto createdAt = jsonString(element.value(QStringLiteral("created_at")));
    const auto updatedAt = jsonString(element.value(QStringLiteral("updated_at")));
    const QJsonObject user = element.value(QStringLiteral("user")).toObject();
    const auto login = jsonString(user.value(QStringLiteral("login")));
    if (!number || !title || !htmlURL || !state || !createdAt || !updatedAt || !login)
        return std::nullopt;
    // Owner and repository come from the address, as in /owner/repo/pulls/7.
    const auto components = pathComponents(*htmlURL);
    if (!components || components->size() <= 3)
        return std::nullopt;

    return PullRequest(PullRequest::Fields{
        QStringLiteral("gitea-%1-%2-%3-%4")
            .arg(hostKey, components->at(1), components->at(2))
            .arg(*number),
        *number,
        *title,
        *htmlURL,
        state->toLower(),
        isDraftPullRequest(element, *title),
        User{*login, user.value(QStringLiteral("avatar_url")).toString()},
        *createdAt,
        *updatedAt,
        labelNames(element.value(QStringLiteral("labels"))),
    });
}

GiteaService::SearchPage GiteaService::parseSearchPage(const QByteArray &body,
                                                       const QString &hostKey) {
    const std::optional<QList<QJsonObject>> elements = jsonObjectArray(body);
    if (!elements) {
        Log::category(u"error").error("Gitea: Invalid response format");
        throw GitServiceError(GitServiceError::Kind::invalidResponse);
    }
    SearchPage page;
    page.elementCount = elements->size();
    for (const QJsonObject &element : *elements) {
        if (auto pullRequest = convertPullRequest(element, hostKey)) {
            page.pullRequests.append(std::move(*pullRequest));
        } else {
            Log::category(u"network")
                .error("Gitea: Skipped PR due to missing fields (PR #%ld)",
                       skippedElementNumber(element, QStringLiteral("number")));
        }
    }
    return page;
}

QList<PullRequest> GiteaService::parsePullRequests(const QByteArray &body, const QString &hostKey) {
    return parseSearchPage(body, hostKey).pullRequests;
}

QCoro::Task<QList<PullRequest>> GiteaService::fetchPullRequests(bool filterDrafts,
                                                                QStringList excludedLabels,
                                                                CancellationPtr cancellation) {
    auto fetching =
        fetchReviewQueue(filterDrafts, std::move(excludedLabels), std::move(cancellation));
    FetchedReviews fetched = co_await std::move(fetching);
    co_return std::move(fetched.pullRequests);
}

QCoro::Task<FetchedReviews> GiteaService::fetchReviewQueue(bool filterDrafts,
                                                           QStringList excludedLabels,
                                                           CancellationPtr cancellation) {
    Log::category(u"network")
        .info("Gitea: Starting PR fetch (filterDrafts: %{bool}d, excludedLabels: %ld)",
              filterDrafts, excludedLabels.size());
    if (!parsesAsUrl(gitea::searchAddress(m_baseURL, 1))) {
        Log::category(u"error").error("Gitea: Invalid URL");
        throw GitServiceError(GitServiceError::Kind::invalidURL);
    }

    const QString hostKey = shortHostKey(m_baseURL);
    FetchedReviews fetched;
    QList<PullRequest> parsed;
    qsizetype elementsRead = 0;
    // Servers cap the page size at their MAX_RESPONSE_ITEMS without saying so: a first page
    // shorter than asked but short of the announced total shows the size they use.
    qsizetype pageSize = paging::kGiteaPageSize;
    bool morePages = true;
    for (int page = 1; morePages; ++page) {
        if (page > paging::kGiteaPageCap) {
            fetched.truncated = true;
            Log::category(u"network")
                .info("Gitea: Stopped after %d pages; more remain", fetched.pagesRead);
            break;
        }
        if (page > 1)
            Log::category(u"network").debug("Gitea: Fetching page %d", page);
        const QString address = gitea::searchAddress(m_baseURL, page);
        HttpRequest request =
            dataRequest(GitProvider::gitea, QUrl(address, QUrl::StrictMode), m_token);
        auto sending = performRequest(std::move(request), RetryPolicy::defaultPolicy(), m_transport,
                                      m_clock, cancellation);
        const HttpResult result = co_await std::move(sending);
        validateResponse(result.response);
        checkRateLimit(result.response, QStringLiteral("Gitea"));

        SearchPage searchPage = parseSearchPage(result.body, hostKey);
        parsed.append(std::move(searchPage.pullRequests));
        ++fetched.pagesRead;
        elementsRead += searchPage.elementCount;
        const auto total = countHeader(result.response, u"X-Total-Count");
        if (total)
            fetched.totalCount = total;
        const qsizetype received = searchPage.elementCount;
        const bool cappedByServer = received > 0 && received < pageSize && total > received;
        if (page == 1 && cappedByServer)
            pageSize = received;
        morePages = received >= pageSize && (!total || elementsRead < *total);
    }
    Log::category(u"network").debug("Gitea: Parsed %ld PRs from response", parsed.size());
    fetched.pullRequests = applyReviewFilters(std::move(parsed), filterDrafts, excludedLabels);
    Log::category(u"network").info("Gitea: Fetched %ld PRs", fetched.pullRequests.size());
    co_return fetched;
}

} // namespace quorril
