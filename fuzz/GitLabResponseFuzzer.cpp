/*
 * Runs the same arbitrary bytes through both GitLab parsers, each inside its own try block, so a
 * failure in the user-id parser still lets the merge-request parser run. Every merge request that
 * parses must survive its JSON round trip, and every failure must describe itself.
 */
#include "FuzzSupport.h"

#include "services/GitLabService.h"
#include "services/GitServiceError.h"

using namespace quorril;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

// The same bytes as the answer to the user request and to the merge-request request.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    try {
        // The parsed id is discarded; only a throw or a crash matters here.
        GitLabService::parseUserId(body);
    } catch (const GitServiceError &error) {
        fuzz::expect(!error.description().isEmpty(), "every failure has a description");
    }
    try {
        fuzz::expectJsonRoundTrip(
            GitLabService::parseMergeRequests(body, QStringLiteral("gitlab.examp")));
    } catch (const GitServiceError &error) {
        fuzz::expect(!error.description().isEmpty(), "every failure has a description");
    }
    return 0;
}
