/*
 * Reads the open pull requests that ask for my review from GitHub or a GitHub Enterprise Server
 * through its GraphQL search API, one page at a time. fetchReviewQueue builds the search text with
 * searchQuery and wraps it into a document with graphQLDocument. It then posts each page with
 * buildRequest and performRequest, checks the answer and hands the body to parseSearchPage.
 * parseSearchPage drops withheld entries and turns each node into a PullRequest through
 * convertNode and the read helpers. The pages' lists, the last rate budget, the hidden parts and
 * the server's total count are gathered into one FetchedReviews, with truncated set when the
 * search's cap stopped the reading.
 */
#include "services/GitHubService.h"

#include "models/WebAddress.h"
#include "platform/Log.h"
#include "services/GitServiceError.h"
#include "services/HttpExecutor.h"
#include "services/JsonFields.h"
#include "services/PartialAnswer.h"
#include "services/ProviderRequests.h"
#include "services/ResponseChecks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace quorril {

namespace {
// The document is cut into three pieces around the two parts that vary, the search string and the
// page size, and graphQLDocument joins them. The viewer's login is asked for on every page so each
// page can tell requests to me from requests to others.
const char *const kDocumentHead = "query($cursor: String) {\n"
                                  "  viewer {\n"
                                  "    login\n"
                                  "  }\n"
                                  "  search(query: \"";
// Closes the search string literal; the page size number follows directly.
const char *const kDocumentMiddle = "\", type: ISSUE, first: ";
// The counts asked for here must stay in step with kReviewRequestsAsked (20) and
// kRequestEventsAsked (10), since the readers below judge by those numbers whether a list may have
// been cut short.
const char *const kDocumentTail =
    ", after: $cursor) {\n"
    "    issueCount\n"
    "    pageInfo {\n"
    "      hasNextPage\n"
    "      endCursor\n"
    "    }\n"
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
    "          __typename\n"
    "          login\n"
    "          avatarUrl\n"
    "        }\n"
    "        labels(first: 100) {\n"
    "          nodes {\n"
    "            name\n"
    "          }\n"
    "        }\n"
    "        reviewRequests(first: 20) {\n"
    "          nodes {\n"
    "            requestedReviewer {\n"
    "              __typename\n"
    "              ... on User {\n"
    "                login\n"
    "              }\n"
    "              ... on Team {\n"
    "                name\n"
    "              }\n"
    "            }\n"
    "          }\n"
    "        }\n"
    "        viewerLatestReview {\n"
    "          state\n"
    "          submittedAt\n"
    "        }\n"
    "        commits(last: 1) {\n"
    "          nodes {\n"
    "            commit {\n"
    "              statusCheckRollup {\n"
    "                state\n"
    "              }\n"
    "            }\n"
    "          }\n"
    "        }\n"
    "        timelineItems(itemTypes: [REVIEW_REQUESTED_EVENT], last: 10) {\n"
    "          nodes {\n"
    "            ... on ReviewRequestedEvent {\n"
    "              createdAt\n"
    "              requestedReviewer {\n"
    "                __typename\n"
    "                ... on User {\n"
    "                  login\n"
    "                }\n"
    "              }\n"
    "            }\n"
    "          }\n"
    "        }\n"
    "      }\n"
    "    }\n"
    "  }\n"
    "}";

/// A JSON array holding only objects.
std::optional<QJsonArray> arrayOfObjects(const QJsonValue &value) {
    // Fails as a whole when even one element is not an object; an empty array is returned as it
    // is.
    if (!value.isArray())
        return std::nullopt;
    QJsonArray array = value.toArray();
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    return array;
}

/// The review requests the document asks for; a longer list may hold mine further on.
constexpr qsizetype kReviewRequestsAsked = 20;

// A missing key or a non-object value reads as an empty object, so chains of objectAt never fail
// and simply end in empty values.
QJsonObject objectAt(const QJsonObject &object, const QString &key) {
    return object.value(key).toObject();
}

/// Whether I am asked myself, and through which of my teams. A list as long as the one asked
/// for may go on, so missing from it I may still be asked.
void readReviewRequests(const QJsonObject &node, const QString &viewerLogin,
                        PullRequest::Fields &fields) {
    // Without a nodes array, requestedDirectly and requestedTeams are left as they were.
    const QJsonValue nodes =
        objectAt(node, QStringLiteral("reviewRequests")).value(QStringLiteral("nodes"));
    if (!nodes.isArray())
        return;
    const QJsonArray requests = nodes.toArray();
    bool direct = false;
    // Never reads past the count the document asked for, even if the server sent more.
    const qsizetype read = std::min(requests.size(), kReviewRequestsAsked);
    for (qsizetype i = 0; i < read; ++i) {
        const QJsonObject reviewer =
            requests.at(i).toObject().value(QStringLiteral("requestedReviewer")).toObject();
        const QString type = reviewer.value(QStringLiteral("__typename")).toString();
        if (type == QLatin1String("User")) {
            const QString login = reviewer.value(QStringLiteral("login")).toString();
            // An empty reviewer login never matches, and logins compare without regard to case.
            direct = direct ||
                     (!login.isEmpty() && login.compare(viewerLogin, Qt::CaseInsensitive) == 0);
        } else if (type == QLatin1String("Team")) {
            const QString name = reviewer.value(QStringLiteral("name")).toString();
            // Team names are kept once each, in the order they first appear.
            if (!name.isEmpty() && !fields.requestedTeams.contains(name))
                fields.requestedTeams.append(name);
        }
    }
    if (direct)
        fields.requestedDirectly = true;
    else if (!viewerLogin.isEmpty() && requests.size() < kReviewRequestsAsked)
        fields.requestedDirectly = false;
}

// Both a state that parseReviewState accepts and a submittedAt string are required. A missing or
// null review reads as an empty object and gives no review.
std::optional<LastReview> readLatestReview(const QJsonObject &node) {
    const QJsonObject review = objectAt(node, QStringLiteral("viewerLatestReview"));
    // A pending review of mine is not one anybody has seen.
    const auto state = parseReviewState(review.value(QStringLiteral("state")).toString());
    const auto at = jsonString(review.value(QStringLiteral("submittedAt")));
    if (!state || !at)
        return std::nullopt;
    return LastReview{*state, *at};
}

// The document asks for only the last commit. A null rollup or a state outside the listed ones
// reads as an empty or unknown string and gives no checks state.
std::optional<ChecksState> readChecks(const QJsonObject &node) {
    const QJsonArray commits =
        objectAt(node, QStringLiteral("commits")).value(QStringLiteral("nodes")).toArray();
    if (commits.isEmpty())
        return std::nullopt;
    const QString state = objectAt(objectAt(commits.last().toObject(), QStringLiteral("commit")),
                                   QStringLiteral("statusCheckRollup"))
                              .value(QStringLiteral("state"))
                              .toString();
    if (state == QLatin1String("SUCCESS"))
        return ChecksState::success;
    if (state == QLatin1String("FAILURE") || state == QLatin1String("ERROR"))
        return ChecksState::failure;
    if (state == QLatin1String("PENDING") || state == QLatin1String("EXPECTED"))
        return ChecksState::pending;
    return std::nullopt;
}

/// The review requests read from the end of the timeline.
constexpr qsizetype kRequestEventsAsked = 10;

/// When my review was last asked for: the last request of me, or when I am asked only through
/// a team, of a team (a team's name needs a scope the token may lack, so any team counts). A
/// request of someone else later on does not reset it. When the events read hold none, mine is
/// older than all of them, so the earliest read is the nearest time known.
QString readLastRequestTime(const QJsonObject &node, const QString &viewerLogin,
                            const PullRequest::Fields &fields) {
    // Walks the events from the end of the array towards its start, and earliest keeps the time of
    // the last timed event visited.
    const QJsonArray events =
        objectAt(node, QStringLiteral("timelineItems")).value(QStringLiteral("nodes")).toArray();
    // When requestedDirectly is unknown, both flags are false, so the first timed event met from
    // the end is returned.
    const bool direct = fields.requestedDirectly == true;
    const bool teamOnly = fields.requestedDirectly == false;
    QString earliest;
    for (qsizetype i = events.size() - 1; i >= 0; --i) {
        const QJsonObject event = events.at(i).toObject();
        const QString at = event.value(QStringLiteral("createdAt")).toString();
        if (at.isEmpty())
            continue;
        earliest = at;
        const QJsonValue reviewerValue = event.value(QStringLiteral("requestedReviewer"));
        // Without the reviewer (an older answer), the last request is all there is to go by.
        if (reviewerValue.isUndefined() || (!direct && !teamOnly))
            return at;
        const QJsonObject reviewer = reviewerValue.toObject();
        const QString type = reviewer.value(QStringLiteral("__typename")).toString();
        const bool me = type == QLatin1String("User") && !viewerLogin.isEmpty() &&
                        reviewer.value(QStringLiteral("login"))
                                .toString()
                                .compare(viewerLogin, Qt::CaseInsensitive) == 0;
        // A reviewer the token may not read is one of the teams.
        const bool team = type == QLatin1String("Team") || reviewerValue.isNull();
        if ((direct && me) || (teamOnly && team))
            return at;
    }
    // With no match, a list of 10 or more may have been cut, so the earliest time read is given.
    // With fewer events all of them were seen, and the empty string means no request of mine is on
    // the timeline. For example, 3 events that all name someone else give an empty string.
    return events.size() >= kRequestEventsAsked ? earliest : QString();
}

/// The search nodes without those that came back null with an error of their own: entries an
/// organisation withholds.
QJsonValue withoutWithheldNodes(const QJsonValue &nodes, const std::optional<QJsonArray> &errors) {
    // An error whose path has three elements and a number last marks that index as withheld. Only
    // a node that is both null and marked is dropped; a non-null node at a marked index stays. For
    // example, nodes [a, null, c] with an error path ending in 1 give [a, c].
    if (!nodes.isArray() || !errors)
        return nodes;
    QSet<qsizetype> withheld;
    for (const QJsonValue &error : *errors) {
        const QJsonArray path = error.toObject().value(QStringLiteral("path")).toArray();
        // Indices refer to the positions in the array as received, before anything is dropped.
        if (path.size() == 3 && path.at(2).isDouble())
            withheld.insert(qsizetype(path.at(2).toDouble()));
    }
    QJsonArray kept;
    const QJsonArray all = nodes.toArray();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!(all.at(i).isNull() && withheld.contains(i)))
            kept.append(all.at(i));
    }
    return kept;
}

// Logs and throws invalidResponse; being noreturn, it lets callers go on without a return after
// it.
[[noreturn]] void failInvalidFormat(const QString &name) {
    Log::category(u"error").error("%s: Invalid response format", name);
    throw GitServiceError(GitServiceError::Kind::invalidResponse);
}
} // namespace

// The public GitHub form derives its GraphQL endpoint from apiRoot.
GitHubService::GitHubService(std::optional<QString> token, QString apiRoot,
                             std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock)
    : GitHubService(GitProvider::github, std::move(token), github::graphQLEndpoint(apiRoot),
                    std::move(transport), std::move(clock)) {}

GitHubService::GitHubService(GitProvider provider, std::optional<QString> token, QString endpoint,
                             std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock)
    : m_provider(provider)
    , m_token(std::move(token))
    , m_endpoint(std::move(endpoint))
    , m_transport(std::move(transport))
    , m_clock(std::move(clock)) {}

GitHubService GitHubService::enterpriseServer(std::optional<QString> token,
                                              const QString &serverAddress,
                                              std::shared_ptr<HttpTransport> transport,
                                              std::shared_ptr<Clock> clock) {
    // A refused address gives no server, and so an empty endpoint.
    const auto server = enterpriseServerAddress(serverAddress);
    // An empty endpoint fails as an invalid address before anything is sent.
    return GitHubService(GitProvider::githubEnterprise, std::move(token),
                         server ? githubEnterprise::graphQLEndpoint(*server) : QString(),
                         std::move(transport), std::move(clock));
}

// Empty labels are skipped. Double quotes inside a label are escaped, so the label a"b becomes
// -label:"a\"b".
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

// Backslashes must be escaped before quotes; the other way round, the backslashes added for quotes
// would be doubled again. Tracing the query -label:"a\"b": the backslash step gives
// -label:"a\\"b", and the quote step gives -label:\"a\\\"b\", which GraphQL reads back as
// -label:"a\"b".
QString GitHubService::graphQLDocument(const QString &searchQuery, int pageSize) {
    QString literal = searchQuery;
    literal.replace(u'\\', QStringLiteral("\\\\"));
    literal.replace(u'"', QStringLiteral("\\\""));
    return QString::fromLatin1(kDocumentHead) + literal + QString::fromLatin1(kDocumentMiddle) +
           QString::number(pageSize) + QString::fromLatin1(kDocumentTail);
}

// Each page sends the whole document again; only the cursor variable changes.
HttpRequest GitHubService::buildRequest(const QUrl &endpoint, const QString &token,
                                        const QString &document,
                                        const std::optional<QString> &cursor) {
    // The base request is always built with GitProvider::github, for Enterprise servers too.
    HttpRequest request = dataRequest(GitProvider::github, endpoint, token);
    request.method = "POST";
    // A null cursor asks for the first page.
    const QJsonValue after = cursor ? QJsonValue(*cursor) : QJsonValue(QJsonValue::Null);
    request.body = QJsonDocument(QJsonObject{
                                     {QStringLiteral("query"), document},
                                     {QStringLiteral("variables"),
                                      QJsonObject{{QStringLiteral("cursor"), after}}},
                                 })
                       .toJson(QJsonDocument::Compact);
    return request;
}

// Only number, title and url are required. Without id, the id becomes "github-pr-" followed by the
// number, and a missing state reads as open. The state is lowercased.
std::optional<PullRequest> GitHubService::convertNode(const QJsonObject &node,
                                                      const QString &viewerLogin) {
    const auto number = jsonInteger(node.value(QStringLiteral("number")));
    const auto title = jsonString(node.value(QStringLiteral("title")));
    const auto url = jsonString(node.value(QStringLiteral("url")));
    if (!number || !title || !url)
        return std::nullopt;
    // The search asks for open ones only; a deleted author's account reads as null.
    const QString state =
        jsonString(node.value(QStringLiteral("state"))).value_or(QStringLiteral("OPEN"));
    const QString createdAt =
        jsonString(node.value(QStringLiteral("createdAt"))).value_or(QString());
    const QString updatedAt =
        jsonString(node.value(QStringLiteral("updatedAt"))).value_or(QString());
    const QJsonObject author = node.value(QStringLiteral("author")).toObject();
    const QString login = authorLogin(author, QStringLiteral("login"));

    const auto id = jsonString(node.value(QStringLiteral("id")));
    const QJsonValue isDraft = node.value(QStringLiteral("isDraft"));
    QStringList labels;
    // If any label node is not an object, all labels are dropped; a label object without a string
    // name is skipped on its own.
    const auto labelNodes = arrayOfObjects(
        node.value(QStringLiteral("labels")).toObject().value(QStringLiteral("nodes")));
    if (labelNodes) {
        for (const QJsonValue &label : *labelNodes) {
            if (const auto name = jsonString(label.toObject().value(QStringLiteral("name"))))
                labels.append(*name);
        }
    }
    PullRequest::Fields fields{
        id.value_or(QStringLiteral("github-pr-%1").arg(*number)),
        *number,
        *title,
        *url,
        state.toLower(),
        isDraft.isBool() && isDraft.toBool(),
        User{login, author.value(QStringLiteral("avatarUrl")).toString(),
             author.value(QStringLiteral("__typename")) == QLatin1String("Bot")},
        createdAt,
        updatedAt,
        labels,
    };
    // This must run before readLastRequestTime, which chooses its events by the requestedDirectly
    // value set here.
    readReviewRequests(node, viewerLogin, fields);
    fields.yourLastReview = readLatestReview(node);
    fields.checks = readChecks(node);
    fields.waitingSince = readLastRequestTime(node, viewerLogin, fields);
    return PullRequest(std::move(fields));
}

// Throws invalidResponse when the body is not a JSON object, when data or search is not an object,
// or when a null node remains after withheld ones are dropped. It throws a network error when the
// errors are not all about withheld parts.
GitHubService::SearchPage GitHubService::parseSearchPage(const QByteArray &body,
                                                         GitProvider provider,
                                                         const QString &ssoHeader) {
    const QString name = displayName(provider);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        Log::category(u"error").error("%s: Failed to parse JSON response", name);
        throw GitServiceError(GitServiceError::Kind::invalidResponse);
    }
    const QJsonObject root = document.object();

    const QJsonValue data = root.value(QStringLiteral("data"));
    const QJsonValue search = data.toObject().value(QStringLiteral("search"));
    const QJsonValue nodesValue = search.toObject().value(QStringLiteral("nodes"));

    // Errors about reviewers or withheld entries leave the rest of the answer good to use.
    const auto errors = arrayOfObjects(root.value(QStringLiteral("errors")));
    std::optional<QList<HiddenPart>> hidden;
    if (errors && !errors->isEmpty()) {
        hidden = partialAnswerParts(*errors, nodesValue.toArray(), ssoHeader);
        if (!hidden) {
            // The thrown message is the first error's message, or a translated fallback when it
            // has none.
            const QString message =
                jsonString(errors->first().toObject().value(QStringLiteral("message")))
                    .value_or(tr("Unknown GraphQL error"));
            Log::category(u"error").error("%s: GraphQL error - %s", name, message);
            throw GitServiceError::networkError(message);
        }
        Log::category(u"network")
            .info("%s: Partial answer: %ld errors about withheld parts", name, errors->size());
    }

    if (!data.isObject() || !search.isObject())
        failInvalidFormat(name);
    const auto nodes = arrayOfObjects(withoutWithheldNodes(nodesValue, errors));
    if (!nodes)
        failInvalidFormat(name);

    // Without it, whether I am asked myself stays unknown.
    const QString viewerLogin = data.toObject()
                                    .value(QStringLiteral("viewer"))
                                    .toObject()
                                    .value(QStringLiteral("login"))
                                    .toString();
    SearchPage page;
    // Counts the raw nodes, withheld nulls and skipped nodes included, because they all use up the
    // search's cap.
    page.nodeCount = nodesValue.toArray().size();
    page.hidden = hidden.value_or(QList<HiddenPart>());
    for (const QJsonValue &value : *nodes) {
        const QJsonObject node = value.toObject();
        if (auto pullRequest = convertNode(node, viewerLogin)) {
            page.pullRequests.append(std::move(*pullRequest));
        } else {
            Log::category(u"network")
                .error("%s: Skipped PR due to missing fields (PR #%ld)", name,
                       skippedElementNumber(node, QStringLiteral("number")));
        }
    }
    const QJsonObject pageInfo = search.toObject().value(QStringLiteral("pageInfo")).toObject();
    const QJsonValue hasNextPage = pageInfo.value(QStringLiteral("hasNextPage"));
    // A missing pageInfo or a non-boolean hasNextPage means no next page.
    page.hasNextPage = hasNextPage.isBool() && hasNextPage.toBool();
    page.endCursor = jsonString(pageInfo.value(QStringLiteral("endCursor")));
    page.issueCount = jsonInteger(search.toObject().value(QStringLiteral("issueCount")));
    return page;
}

// Reads the body as public GitHub with no SSO header and keeps only the pull requests.
QList<PullRequest> GitHubService::parseResponse(const QByteArray &body) {
    return parseSearchPage(body).pullRequests;
}

// Keeps only the pull requests from the full queue read; paging and budget details are dropped.
QCoro::Task<QList<PullRequest>> GitHubService::fetchPullRequests(bool filterDrafts,
                                                                 QStringList excludedLabels,
                                                                 CancellationPtr cancellation) {
    auto fetching =
        fetchReviewQueue(filterDrafts, std::move(excludedLabels), std::move(cancellation));
    FetchedReviews fetched = co_await std::move(fetching);
    co_return std::move(fetched.pullRequests);
}

QCoro::Task<FetchedReviews> GitHubService::fetchReviewQueue(bool filterDrafts,
                                                            QStringList excludedLabels,
                                                            CancellationPtr cancellation) {
    const QString name = displayName(m_provider);
    const QByteArray logName = name.toUtf8();
    Log::category(u"network")
        .info("%s: Starting PR fetch (filterDrafts: %{bool}d, excludedLabels: %ld)", name,
              filterDrafts, excludedLabels.size());
    // Both the token check and the endpoint check throw before any request is sent.
    if (!m_token) {
        Log::category(u"error").error("%s: No token configured", name);
        throw GitServiceError(GitServiceError::Kind::tokenNotConfigured);
    }
    const QString query = searchQuery(filterDrafts, excludedLabels);
    const QString endpoint = m_endpoint;
    if (!parsesAsUrl(endpoint))
        throw GitServiceError(GitServiceError::Kind::invalidURL);

    FetchedReviews fetched;
    qsizetype resultsRead = 0;
    std::optional<QString> cursor;
    QSet<QString> cursorsSeen;
    bool moreAnnounced = false;
    while (true) {
        // The search never gives more than its cap, so the last page asks only for the rest.
        const int pageSize = static_cast<int>(
            std::min<qsizetype>(paging::kGitHubPageSize, paging::kGitHubResultCap - resultsRead));
        if (cursor) {
            Log::category(u"network")
                .debug("%s: Fetching page %d (%ld results so far)", name, fetched.pagesRead + 1,
                       resultsRead);
        }
        // The endpoint is parsed in strict mode; m_token was checked above to hold a value.
        HttpRequest request = buildRequest(QUrl(endpoint, QUrl::StrictMode), *m_token,
                                           graphQLDocument(query, pageSize), cursor);
        auto sending = performRequest(std::move(request), RetryPolicy::defaultPolicy(), m_transport,
                                      m_clock, cancellation);
        const HttpResult result = co_await std::move(sending);
        // Status and rate checks run before the body is parsed, so a failed answer never reaches
        // parseSearchPage.
        validateResponse(result.response);
        checkRateLimit(result.response, name);
        // Keeps the budget from the latest page that announced one; a page without one leaves the
        // earlier budget in place.
        if (auto budget = readRateBudget(result.response))
            fetched.rateLimit = budget;

        SearchPage page =
            parseSearchPage(result.body, m_provider,
                            headerValue(result.response, u"X-GitHub-SSO").value_or(QString()));
        ++fetched.pagesRead;
        // Hidden parts are gathered across pages, each equal part once.
        for (HiddenPart &part : page.hidden) {
            if (!fetched.hidden.contains(part))
                fetched.hidden.append(std::move(part));
        }
        resultsRead += page.nodeCount;
        fetched.pullRequests.append(std::move(page.pullRequests));
        // Kept from the latest page that gave a count.
        if (page.issueCount)
            fetched.totalCount = page.issueCount;
        moreAnnounced = page.hasNextPage;
        // Reading ends when the server announces no next page or when the cap is reached.
        if (!page.hasNextPage || resultsRead >= paging::kGitHubResultCap)
            break;
        // The three checks below send these cases to failPaging instead of asking again. An empty
        // page claiming more, a missing cursor or a repeated cursor could otherwise request the
        // same page without end.
        if (page.nodeCount == 0)
            //: Completes "Invalid response from API: %1." when paging goes astray
            failPaging(logName.constData(), tr("an empty page announces more results"));
        if (!page.endCursor)
            //: Completes "Invalid response from API: %1." when paging goes astray
            failPaging(logName.constData(), tr("the next page has no cursor"));
        if (cursorsSeen.contains(*page.endCursor))
            //: Completes "Invalid response from API: %1." when paging goes astray
            failPaging(logName.constData(), tr("the next-page cursor repeats an earlier one"));
        cursorsSeen.insert(*page.endCursor);
        cursor = page.endCursor;
    }
    // At the cap GitHub says no next page even when more match; its count tells.
    fetched.truncated = resultsRead >= paging::kGitHubResultCap &&
                        (moreAnnounced || fetched.totalCount.value_or(0) > resultsRead);
    if (fetched.truncated) {
        Log::category(u"network")
            .info("%s: Stopped after %ld results; more remain", name, resultsRead);
    }
    Log::category(u"network").info("%s: Fetched %ld PRs", name, fetched.pullRequests.size());
    co_return fetched;
}

} // namespace quorril
