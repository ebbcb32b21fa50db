#pragma once

#include "LoopbackHttpServer.h"
#include "models/GitProvider.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quorril::test {

/// What a paged server holds and how it behaves.
struct PagedReviews {
    /// Review requests that match the search.
    int total = 0;
    /// Most entries in one answer, whatever was asked (Gitea's MAX_RESPONSE_ITEMS, or a GitHub
    /// page that comes back short). 0 answers as asked.
    int serverPageCap = 0;
    /// Milliseconds before each answer.
    int delayMs = 0;
};

/// One open review request numbered `number` as GitHub's search lists it.
QJsonObject gitHubNode(int number);
/// Review requests numbered from `from + 1` as GitLab's merge request list gives them.
QJsonArray gitLabElements(int from, int count);

/// Makes `server` answer a provider's review search the way that provider pages it: GitHub's
/// GraphQL search with cursors and its own 1,000-result cap, GitLab's /user and merge requests
/// with X-Next-Page, X-Total and Link, Gitea's issue search with X-Total-Count. Entries are
/// numbered from 1 in the order served.
void servePagedReviews(LoopbackHttpServer &server, GitProvider provider, PagedReviews reviews);

} // namespace quorril::test
