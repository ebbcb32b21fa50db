/*
 * Reads GitLab merge requests awaiting the user's review. It first asks for the current user's id,
 * then walks the merge-request listing page by page and turns each JSON element into a
 * PullRequest. Every request goes through get, which checks the address, sends it with the stored
 * token over the shared transport and clock, and rejects answers that fail validation. The paging
 * loop in fetchReviewQueue keeps the set of addresses already visited. It hands each answer to
 * announcedNextPage, which decides from X-Next-Page or the Link header whether to continue and
 * where. The rate budget, the total count, the number of pages read and a truncation flag are
 * gathered into a FetchedReviews along with the merge requests.
 */
#include "services/GitLabService.h"

#include "models/Text.h"
#include "platform/Log.h"
#include "services/GitServiceError.h"
#include "services/HttpExecutor.h"
#include "services/JsonFields.h"
#include "services/Paging.h"
#include "services/ProviderRequests.h"
#include "services/ResponseChecks.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrlQuery>

#include <functional>

namespace quorril {

GitLabService::GitLabService(QString baseURL, QString token,
                             std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock)
    : m_baseURL(std::move(baseURL))
    , m_token(std::move(token))
    , m_transport(std::move(transport))
    , m_clock(std::move(clock)) {}

// The body is parsed once. A body that is not a JSON object yields an empty object, so its id is
// missing too, and both cases end in the same invalidResponse error.
qint64 GitLabService::parseUserId(const QByteArray &body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const auto id = jsonInteger(document.object().value(QStringLiteral("id")));
    if (!document.isObject() || !id) {
        Log::category(u"error").error("GitLab: Invalid user response format");
        throw GitServiceError(GitServiceError::Kind::invalidResponse);
    }
    return *id;
}

// Returns nothing when iid, project_id, title or web_url cannot be read, so the caller can skip
// that element. Every other field falls back to a default instead of failing.
std::optional<PullRequest> GitLabService::convertMergeRequest(const QJsonObject &element,
                                                              const QString &hostKey) {
    const auto iid = jsonInteger(element.value(QStringLiteral("iid")));
    const auto projectId = jsonInteger(element.value(QStringLiteral("project_id")));
    const auto title = jsonString(element.value(QStringLiteral("title")));
    const auto webURL = jsonString(element.value(QStringLiteral("web_url")));
    if (!iid || !projectId || !title || !webURL)
        return std::nullopt;
    // Only opened ones are asked for; a deleted author's account may come without its object.
    const QString state =
        jsonString(element.value(QStringLiteral("state"))).value_or(QStringLiteral("opened"));
    // Missing timestamps become empty strings rather than rejecting the element.
    const QString createdAt =
        jsonString(element.value(QStringLiteral("created_at"))).value_or(QString());
    const QString updatedAt =
        jsonString(element.value(QStringLiteral("updated_at"))).value_or(QString());
    const QJsonObject author = element.value(QStringLiteral("author")).toObject();
    const QString username = authorLogin(author, QStringLiteral("username"));

    // An explicit draft boolean wins, then work_in_progress, then a "Draft:" title prefix. A
    // "WIP:" prefix marks the merge request as a draft in every case, so draft=false with the
    // title "WIP: fix" still gives true.
    const QJsonValue draft = element.value(QStringLiteral("draft"));
    const QJsonValue workInProgress = element.value(QStringLiteral("work_in_progress"));
    bool isDraft = false;
    if (draft.isBool())
        isDraft = draft.toBool();
    else if (workInProgress.isBool())
        isDraft = workInProgress.toBool();
    else
        isDraft = title->startsWith(u"Draft:");
    isDraft = isDraft || title->startsWith(u"WIP:");

    // A const array: iterating a mutable one would copy it first.
    const QJsonArray labelsArray = element.value(QStringLiteral("labels")).toArray();
    QStringList labels;
    labels.reserve(labelsArray.size());
    // A single non-string label empties the whole list instead of dropping only that entry, so
    // ["a", 3] gives no labels at all.
    for (const QJsonValue &label : labelsArray) {
        if (!label.isString()) {
            labels.clear();
            break;
        }
        labels.append(label.toString());
    }

    // The id joins the host key, the project id and the iid, so equal iids in two projects stay
    // apart: host key "gl", project 12 and iid 7 give "gitlab-gl-12-7". The state is lower-cased,
    // and a missing avatar_url reads as an empty string.
    return PullRequest(PullRequest::Fields{
        QStringLiteral("gitlab-%1-%2-%3").arg(hostKey).arg(*projectId).arg(*iid),
        *iid,
        *title,
        *webURL,
        state.toLower(),
        isDraft,
        User{username, author.value(QStringLiteral("avatar_url")).toString()},
        createdAt,
        updatedAt,
        labels,
        // Review requests here always name the user.
        /*requestedDirectly=*/true,
    });
}

QList<PullRequest> GitLabService::parseMergeRequests(const QByteArray &body,
                                                     const QString &hostKey) {
    // Only a body that is not a usable array of objects fails the whole page.
    const std::optional<QList<QJsonObject>> elements = jsonObjectArray(body);
    if (!elements) {
        Log::category(u"error").error("GitLab: Invalid response format");
        throw GitServiceError(GitServiceError::Kind::invalidResponse);
    }
    QList<PullRequest> pullRequests;
    // An element that lacks a required field is logged by its iid and skipped, and the rest of the
    // page is kept.
    for (const QJsonObject &element : *elements) {
        if (auto pullRequest = convertMergeRequest(element, hostKey)) {
            pullRequests.append(std::move(*pullRequest));
        } else {
            Log::category(u"network")
                .error("GitLab: Skipped MR due to missing fields (MR !%ld)",
                       skippedElementNumber(element, QStringLiteral("iid")));
        }
    }
    return pullRequests;
}

// Throws invalidURL before any request is built when the address does not parse. Otherwise it
// sends the request with the default retry policy, the shared transport and clock, and the given
// cancellation.
QCoro::Task<HttpResult> GitLabService::get(QString address, CancellationPtr cancellation) {
    if (!parsesAsUrl(address))
        throw GitServiceError(GitServiceError::Kind::invalidURL);
    HttpRequest request =
        dataRequest(GitProvider::gitlab, QUrl(address, QUrl::StrictMode), m_token);
    auto sending = performRequest(std::move(request), RetryPolicy::defaultPolicy(), m_transport,
                                  m_clock, cancellation);
    HttpResult result = co_await std::move(sending);
    // The status check runs on the answer that performRequest hands back, after any retries it
    // made.
    validateResponse(result.response);
    co_return result;
}

QCoro::Task<qint64> GitLabService::currentUserId(CancellationPtr cancellation) {
    // Any failure in get or in parseUserId reaches the caller unchanged.
    auto sending = get(gitlab::userAddress(m_baseURL), cancellation);
    const HttpResult result = co_await std::move(sending);
    co_return parseUserId(result.body);
}

namespace {
/// Where the next page is, once the answer for `page` at `address` has been read.
struct NextPage {
    QString address;
    // The 1-based number of the page at address. The next announcement must name exactly this
    // number plus one.
    int page = 0;
};

/// The next page an answer announces: X-Next-Page (empty on the last page), else the Link
/// header's rel="next". Throws when the announcement repeats, skips or goes back, or when a
/// link leaves the server.
std::optional<NextPage> announcedNextPage(const HttpResponse &response, const QString &address,
                                          int page, const QSet<QString> &visited,
                                          const std::function<QString(int)> &addressOfPage) {
    // X-Next-Page takes precedence. When it is present the Link header is not read, and the next
    // address is built by addressOfPage instead of being taken from the server. Example: after
    // page 3, the value "4" leads to addressOfPage(4), an empty value ends paging, and "5" or
    // "three" fail.
    if (const auto header = headerValue(response, u"X-Next-Page")) {
        const QString text = header->trimmed();
        if (text.isEmpty())
            return std::nullopt;
        const auto next = parseDecimalInteger(text);
        if (!next)
            //: Completes "Invalid response from API: %1." when paging goes astray
            failPaging("GitLab", QCoreApplication::translate("GitLabService",
                                                             "the next page is not a page number"));
        if (*next != page + 1)
            //: Completes "Invalid response from API: %1." when paging goes astray
            failPaging("GitLab", QCoreApplication::translate("GitLabService",
                                                             "page %1 does not follow page %2")
                                     .arg(QString::number(*next), QString::number(page)));
        return NextPage{addressOfPage(page + 1), page + 1};
    }
    const auto link = headerValue(response, u"Link");
    const auto target = link ? nextLinkTarget(*link) : std::nullopt;
    if (!target)
        return std::nullopt;
    // A relative target is resolved against the page just read, so "?page=4" keeps the scheme,
    // host and path of the current address.
    const QUrl current(address);
    const QUrl next = current.resolved(QUrl(*target));
    if (!next.isValid())
        //: Completes "Invalid response from API: %1." when paging goes astray
        failPaging("GitLab", QCoreApplication::translate(
                                 "GitLabService", "the next-page link is not a valid address"));
    // The token goes with every request: it must never travel to another server.
    if (!sameOrigin(next, current))
        //: Completes "Invalid response from API: %1." when paging goes astray
        failPaging("GitLab", QCoreApplication::translate(
                                 "GitLabService", "the next-page link leads to another server"));
    // The fully encoded form is both what visited is checked against and what is returned as the
    // next address.
    const QString nextAddress = next.toString(QUrl::FullyEncoded);
    if (visited.contains(nextAddress))
        //: Completes "Invalid response from API: %1." when paging goes astray
        failPaging("GitLab", QCoreApplication::translate(
                                 "GitLabService", "the next-page link repeats an earlier page"));
    // A page parameter in the link, when present, must also be page + 1. A link without one is
    // accepted on the earlier checks alone.
    const QUrlQuery query(next);
    if (query.hasQueryItem(QStringLiteral("page"))) {
        const auto number = parseDecimalInteger(query.queryItemValue(QStringLiteral("page")));
        if (!number || *number != page + 1)
            //: Completes "Invalid response from API: %1." when paging goes astray
            failPaging(
                "GitLab",
                QCoreApplication::translate("GitLabService", "page %1 does not follow page %2")
                    .arg(query.queryItemValue(QStringLiteral("page")), QString::number(page)));
    }
    return NextPage{nextAddress, page + 1};
}
} // namespace

// Does the same reading as fetchReviewQueue but keeps only the merge requests, dropping
// truncation, counts and the rate budget.
QCoro::Task<QList<PullRequest>> GitLabService::fetchPullRequests(bool filterDrafts,
                                                                 QStringList excludedLabels,
                                                                 CancellationPtr cancellation) {
    auto fetching =
        fetchReviewQueue(filterDrafts, std::move(excludedLabels), std::move(cancellation));
    FetchedReviews fetched = co_await std::move(fetching);
    co_return std::move(fetched.pullRequests);
}

QCoro::Task<FetchedReviews> GitLabService::fetchReviewQueue(bool filterDrafts,
                                                            QStringList excludedLabels,
                                                            CancellationPtr cancellation) {
    Log::category(u"network")
        .info("GitLab: Starting MR fetch (filterDrafts: %{bool}d, excludedLabels: %ld)",
              filterDrafts, excludedLabels.size());
    // The user id must be known before the first page, because it goes into every page address.
    auto askingUser = currentUserId(cancellation);
    const qint64 userId = co_await std::move(askingUser);
    Log::category(u"network").debug("GitLab: Current user ID: %ld", userId);

    // Captures by reference: userId, filterDrafts and excludedLabels live in this coroutine frame
    // for as long as the loop runs.
    const auto addressOfPage = [&](int page) {
        return gitlab::mergeRequestsAddress(m_baseURL, userId, filterDrafts, excludedLabels, page);
    };
    const QString hostKey = shortHostKey(m_baseURL);
    FetchedReviews fetched;
    // Page 1 is built locally. Every later address comes only from announcedNextPage.
    std::optional<NextPage> next = NextPage{addressOfPage(1), 1};
    QSet<QString> visited;
    while (next) {
        if (next->page > 1)
            Log::category(u"network").debug("GitLab: Fetching page %d", next->page);
        const NextPage current = *next;
        // The address is marked as visited before the request, so a Link header pointing back to
        // this same page is refused.
        visited.insert(current.address);
        auto sending = get(current.address, cancellation);
        const HttpResult result = co_await std::move(sending);
        checkRateLimit(result.response, QStringLiteral("GitLab"));
        // The latest page that announces a budget wins, and a page without one leaves the earlier
        // value in place. The X-Total count below is kept the same way.
        if (auto budget = readRateBudget(result.response))
            fetched.rateLimit = budget;

        fetched.pullRequests.append(parseMergeRequests(result.body, hostKey));
        ++fetched.pagesRead;
        if (const auto total = countHeader(result.response, u"X-Total"))
            fetched.totalCount = total;
        next = announcedNextPage(result.response, current.address, current.page, visited,
                                 addressOfPage);
        // The cap applies only when another page is announced, so truncated means pages really
        // remain. Reading the page at the cap with a next page announced stops here, while a last
        // page at the cap ends the loop normally.
        if (next && fetched.pagesRead >= paging::kGitLabPageCap) {
            fetched.truncated = true;
            Log::category(u"network")
                .info("GitLab: Stopped after %d pages; more remain", fetched.pagesRead);
            break;
        }
    }
    Log::category(u"network").info("GitLab: Fetched %ld MRs", fetched.pullRequests.size());
    co_return fetched;
}

} // namespace quorril
