/*
 * Parses arbitrary bytes as a Gitea pull-request list and round-trips each record through JSON. It
 * then passes the list through the review filter, which may only drop records and never add them.
 * A parse failure must carry a description.
 */
#include "FuzzSupport.h"

#include "services/GitServiceError.h"
#include "services/GiteaService.h"
#include "services/ReviewFilter.h"

using namespace quorril;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    try {
        const QList<PullRequest> parsed = GiteaService::parsePullRequests(
            fuzz::bytes(data, size), QStringLiteral("gitea.exampl"));
        fuzz::expectJsonRoundTrip(parsed);
        const QList<PullRequest> kept =
            applyReviewFilters(parsed, true, {QStringLiteral(" Bug "), QStringLiteral("wip")});
        fuzz::expect(kept.size() <= parsed.size(), "the review filter only leaves out");
    } catch (const GitServiceError &error) {
        fuzz::expect(!error.description().isEmpty(), "every failure has a description");
    }
    return 0;
}
