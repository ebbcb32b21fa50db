/*
 * Serves fake paged review lists from a LoopbackHttpServer in the shape each provider uses, so
 * tests can walk many pages. servePagedReviews installs one responder that resolves each request
 * target against the server's own URL and dispatches by provider. GitLab and Gitea pages take
 * their number and size from the query string, while GitHub takes its page size from the GraphQL
 * query text and its offset from the cursor variable. Each page is a run of generated entries
 * numbered from the offset plus one, wrapped by answer into a compact 200 JSON reply with the
 * shared delay. Nothing is kept between requests: every page is recomputed from the request and
 * the PagedReviews copy held by the responder.
 */
#include "PagedReviewServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace quorril::test {

namespace {
// One fixed timestamp fills every created and updated field, so generated entries differ only by
// their number.
const QString kTime = QStringLiteral("2026-03-01T10:00:00Z");
} // namespace

// Visible outside the file through the header; labels nest their names under nodes the way GraphQL
// connections do, while the other builders give a flat array.
QJsonObject gitHubNode(int number) {
    return QJsonObject{
        {"id", QStringLiteral("PR_%1").arg(number)},
        {"number", number},
        {"title", QStringLiteral("Change %1").arg(number)},
        {"url", QStringLiteral("https://github.com/org/repo/pull/%1").arg(number)},
        {"state", "OPEN"},
        {"isDraft", false},
        {"createdAt", kTime},
        {"updatedAt", kTime},
        {"author", QJsonObject{{"login", "octocat"}}},
        {"labels", QJsonObject{{"nodes", QJsonArray{QJsonObject{{"name", "review"}}}}}},
    };
}

namespace {

// project_id is the same for every entry, so entries differ only by iid, title and address.
QJsonObject gitLabElement(int number) {
    return QJsonObject{
        {"iid", number},
        {"project_id", 7},
        {"title", QStringLiteral("Change %1").arg(number)},
        {"web_url", QStringLiteral("https://gitlab.com/org/repo/-/merge_requests/%1").arg(number)},
        {"state", "opened"},
        {"created_at", kTime},
        {"updated_at", kTime},
        {"draft", false},
        {"author", QJsonObject{{"username", "jdoe"}}},
        {"labels", QJsonArray{"review"}},
    };
}

QJsonObject giteaElement(int number) {
    return QJsonObject{
        {"number", number},
        {"title", QStringLiteral("Change %1").arg(number)},
        {"html_url", QStringLiteral("https://gitea.example.org/org/repo/pulls/%1").arg(number)},
        {"state", "open"},
        {"created_at", kTime},
        {"updated_at", kTime},
        {"user", QJsonObject{{"login", "alice"}}},
        {"labels", QJsonArray{QJsonObject{{"name", "review"}}}},
    };
}

// Appends entries numbered from + 1 through from + count, and yields an empty array when count is
// 0 or less. Example: from 20 and count 3 give entries 21, 22 and 23.
QJsonArray elements(int from, int count, QJsonObject (*make)(int)) {
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(make(from + i + 1));
    return array;
}

// Every answer has status 200; the headers carry the paging metadata for providers that page by
// header.
ScriptedResponse answer(const QJsonDocument &body, HeaderList headers, int delayMs) {
    ScriptedResponse response =
        ScriptedResponse::json(200, body.toJson(QJsonDocument::Compact), std::move(headers));
    response.delayMs = delayMs;
    return response;
}

// The page size is not a GraphQL variable here: it is scraped from the query text, so the query
// must contain the literal "first: N, after". Without a match, first reads as 0 and the page is
// empty.
ScriptedResponse gitHubPage(const RecordedRequest &request, const PagedReviews &reviews) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    static const QRegularExpression firstPattern(QStringLiteral("first: (\\d+), after"));
    int first = firstPattern.match(body.value("query").toString()).captured(1).toInt();
    // A positive cap shortens the page below what was asked, imitating a server that sends fewer
    // entries; 0 keeps the requested size.
    if (reviews.serverPageCap > 0)
        first = std::min(first, reviews.serverPageCap);
    const QString cursor = body.value("variables").toObject().value("cursor").toString();
    // A cursor is "cursor:" followed by the number of entries already served, and an empty or
    // missing cursor starts at 0. Example: endCursor "cursor:100" resumes with entry 101.
    const int offset = cursor.isEmpty() ? 0 : cursor.mid(QStringLiteral("cursor:").size()).toInt();
    // The search itself never goes past 1,000 results.
    const int available = std::min(reviews.total, 1000);
    // Example: total 1200, first 100 and offset 950 give available 1000 and count 50, so
    // hasNextPage turns false while issueCount still reports 1200. endCursor is set even on the
    // last page.
    const int count = std::clamp(available - offset, 0, first);
    const QJsonObject search{
        {"issueCount", reviews.total},
        {"pageInfo", QJsonObject{{"hasNextPage", offset + count < available},
                                 {"endCursor", QStringLiteral("cursor:%1").arg(offset + count)}}},
        {"nodes", elements(offset, count, gitHubNode)},
    };
    return answer(QJsonDocument(QJsonObject{{"data", QJsonObject{{"search", search}}}}), {},
                  reviews.delayMs);
}

// The /user path answers the identity request with one fixed account; every other path is served
// as the merge request list.
ScriptedResponse gitLabPage(const QUrl &url, const PagedReviews &reviews) {
    if (url.path().endsWith(QStringLiteral("/user")))
        return answer(QJsonDocument(QJsonObject{{"id", 42}, {"username", "me"}}), {},
                      reviews.delayMs);
    const QUrlQuery query(url);
    const int page = query.queryItemValue("page").toInt();
    const int perPage = query.queryItemValue("per_page").toInt();
    // Requires page of at least 1 and per_page above 0 in the query, since per_page is also the
    // divisor for the page count below.
    const int offset = (page - 1) * perPage;
    const int count = std::clamp(reviews.total - offset, 0, perPage);
    // Ceiling division: total 45 at per_page 20 gives 3 pages, so page 3 is last and X-Next-Page
    // goes out empty. A total of 0 gives 0 pages, and page 1 is then last.
    const int pages = (reviews.total + perPage - 1) / perPage;
    const bool last = page >= pages;
    HeaderList headers{{"X-Page", QByteArray::number(page)},
                       {"X-Per-Page", QByteArray::number(perPage)},
                       {"X-Total", QByteArray::number(reviews.total)},
                       {"X-Total-Pages", QByteArray::number(pages)},
                       {"X-Next-Page", last ? QByteArray() : QByteArray::number(page + 1)}};
    return answer(QJsonDocument(elements(offset, count, gitLabElement)), headers, reviews.delayMs);
}

// Gitea pages carry no next-page header, only X-Total-Count.
ScriptedResponse giteaPage(const QUrl &url, const PagedReviews &reviews) {
    const QUrlQuery query(url);
    const int page = query.queryItemValue("page").toInt();
    int limit = query.queryItemValue("limit").toInt();
    if (reviews.serverPageCap > 0)
        limit = std::min(limit, reviews.serverPageCap);
    // The offset uses the capped limit, so capped pages follow each other by the cap. Example:
    // limit 50 capped at 20 makes page 2 serve entries 21 to 40.
    const int offset = (page - 1) * limit;
    const int count = std::clamp(reviews.total - offset, 0, limit);
    return answer(QJsonDocument(elements(offset, count, giteaElement)),
                  {{"X-Total-Count", QByteArray::number(reviews.total)}}, reviews.delayMs);
}
} // namespace

// Gives tests the same GitLab entries the server serves, for comparison.
QJsonArray gitLabElements(int from, int count) {
    return elements(from, count, gitLabElement);
}

// provider and reviews are captured by value, so changing the PagedReviews afterwards leaves a
// running responder unchanged.
void servePagedReviews(LoopbackHttpServer &server, GitProvider provider, PagedReviews reviews) {
    server.setResponder(
        [provider, reviews, root = QUrl(server.url())](const RecordedRequest &request) {
            // Request targets come as paths with queries; resolving them against the server root
            // gives a full URL whose path and query the page functions read.
            const QUrl url = root.resolved(QUrl::fromEncoded(request.target));
            if (provider == GitProvider::gitlab)
                return gitLabPage(url, reviews);
            if (provider == GitProvider::gitea)
                return giteaPage(url, reviews);
            // Any provider other than GitLab or Gitea gets the GitHub GraphQL answer, whatever
            // path was requested.
            return gitHubPage(request, reviews);
        });
}

} // namespace quorril::test
