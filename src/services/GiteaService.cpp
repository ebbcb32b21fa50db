/*
 * Reads Gitea-style pull requests awaiting review. Each search page is requested with the token,
 * checked, and turned into PullRequest values, with the repository's owner and name taken from
 * each pull request's web address. fetchReviewQueue decides whether to continue from the number of
 * raw elements a page held, the running count and the X-Total-Count header. It also adapts the
 * page size to what the first page shows. Drafts and excluded labels are removed by
 * applyReviewFilters only after every page has been read, so the page counts and the announced
 * total include them.
 */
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
#include <QStringBuilder>

namespace quorril {

namespace {
struct Repository {
    QString owner;
    QString name;
};

/// Owner and name from a pull request's address, as in /owner/repo/pulls/7: the first two
/// decoded, non-empty path segments, when two more follow. An address without a root path
/// (which only a scheme without a host allows) skips one more segment.
std::optional<Repository> repositoryOf(const QString &address) {
    const std::optional<QUrl> url = strictUrl(address);
    if (!url)
        return std::nullopt;
    const QString path = url->path(QUrl::FullyEncoded);
    // Without a leading slash, first = 1 shifts the reading by one segment.
    const qsizetype first = path.startsWith(u'/') ? 0 : 1;
    const QList<QStringView> segments = QStringView(path).split(u'/', Qt::SkipEmptyParts);
    // From first on, three segments are needed: "/o/r/pulls/7" gives owner "o" and name "r", while
    // "/o/r" gives nothing.
    if (segments.size() < first + 3)
        return std::nullopt;
    // A fully encoded path is ASCII: a segment without escapes reads as it is.
    const auto decoded = [](QStringView segment) {
        // Escaped segments are decoded as UTF-8, so "my%20repo" reads "my repo".
        return segment.contains(u'%') ? QUrl::fromPercentEncoding(segment.toUtf8())
                                      : segment.toString();
    };
    return Repository{decoded(segments[first]), decoded(segments[first + 1])};
}

// A top-level draft flag wins, then pull_request.draft, then a "Draft:" title prefix. A "WIP:" or
// "[WIP]" prefix makes the pull request a draft whatever the flags say.
bool isDraftPullRequest(const QJsonObject &element, const QString &title) {
    // Gitea and Forgejo put the flag under pull_request; some versions also at the top.
    bool isDraft = false;
    if (const QJsonValue draft = element.value(QLatin1String("draft")); draft.isBool()) {
        isDraft = draft.toBool();
    } else if (const QJsonValue nested = element.value(QLatin1String("pull_request"))
                                             .toObject()
                                             .value(QLatin1String("draft"));
               nested.isBool()) {
        isDraft = nested.toBool();
    } else {
        isDraft = title.startsWith(u"Draft:");
    }
    return isDraft || title.startsWith(u"WIP:") || title.startsWith(u"[WIP]");
}

// Any label that is not an object empties the whole list. An object without a string name is only
// skipped: [{"name":"a"},{}] gives ["a"].
QStringList labelNames(const QJsonValue &labels) {
    const QJsonArray array = labels.toArray();
    QStringList names;
    names.reserve(array.size());
    for (const QJsonValue &label : array) {
        if (!label.isObject())
            return {};
        if (const auto name = jsonString(label.toObject().value(QLatin1String("name"))))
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
    const auto number = jsonInteger(element.value(QLatin1String("number")));
    const auto title = jsonString(element.value(QLatin1String("title")));
    const auto htmlURL = jsonString(element.value(QLatin1String("html_url")));
    if (!number || !title || !htmlURL)
        return std::nullopt;
    // Only open ones are asked for; a deleted author's account may come without its object.
    const QString state =
        jsonString(element.value(QLatin1String("state"))).value_or(QStringLiteral("open"));
    const QString createdAt =
        jsonString(element.value(QLatin1String("created_at"))).value_or(QString());
    const QString updatedAt =
        jsonString(element.value(QLatin1String("updated_at"))).value_or(QString());
    const QJsonObject user = element.value(QLatin1String("user")).toObject();
    const QString login = authorLogin(user, QStringLiteral("login"));
    // An address that yields no owner and name drops the element just like a missing field does,
    // since the id needs both.
    const auto repository = repositoryOf(*htmlURL);
    if (!repository)
        return std::nullopt;

    // Example: host key "h", owner "o", name "r" and number 7 give "gitea-h-o-r-7".
    return PullRequest(PullRequest::Fields{
        QStringLiteral("gitea-") % hostKey % u'-' % repository->owner % u'-' % repository->name %
            u'-' % QString::number(*number),
        *number,
        *title,
        *htmlURL,
        state.toLower(),
        isDraftPullRequest(element, *title),
        User{login, user.value(QLatin1String("avatar_url")).toString()},
        createdAt,
        updatedAt,
        labelNames(element.value(QLatin1String("labels"))),
        // Review requests here always name the user.
        /*requestedDirectly=*/true,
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
    // Counts raw elements, skipped ones included, because paging compares this count with the page
    // size and the total. Counting only converted elements would end paging early on a page with
    // unusable entries.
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
    // Keeps the converted pull requests and drops the element count.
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
    // The address of the first page is checked once, before any request. Later pages differ only
    // in their page number.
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
        // Checked before fetching, so truncated is set only when the previous page still left
        // morePages true. A listing that ends exactly at the cap is not marked.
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
        // The status is checked before the rate limit and before parsing.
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
        // When the total is absent, comparing the empty optional gives false, so no adaptation
        // happens. received > 0 keeps pageSize from becoming 0, which would make every empty page
        // count as full.
        const bool cappedByServer = received > 0 && received < pageSize && total > received;
        // Only the first page adapts. Example: a first page of 50 elements with X-Total-Count 120,
        // when more were asked for, sets pageSize to 50. Pages 2 and 3 then bring 50 and 20, and
        // the 20-element page ends the loop.
        if (page == 1 && cappedByServer)
            pageSize = received;
        // Paging stops on a short page, or once as many elements as announced have been read.
        // Without the header, only a short page stops it.
        morePages = received >= pageSize && (!total || elementsRead < *total);
    }
    Log::category(u"network").debug("Gitea: Parsed %ld PRs from response", parsed.size());
    fetched.pullRequests = applyReviewFilters(std::move(parsed), filterDrafts, excludedLabels);
    Log::category(u"network").info("Gitea: Fetched %ld PRs", fetched.pullRequests.size());
    co_return fetched;
}

} // namespace quorril
