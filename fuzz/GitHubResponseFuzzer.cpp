/*
 * Feeds arbitrary bytes to the GitHub response parser. Every parsed record must survive its JSON
 * round trip, and any GitServiceError must carry a non-empty description.
 */
#include "FuzzSupport.h"

#include "services/GitHubService.h"
#include "services/GitServiceError.h"

using namespace quorril;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    try {
        fuzz::expectJsonRoundTrip(GitHubService::parseResponse(fuzz::bytes(data, size)));
    } catch (const GitServiceError &error) {
        fuzz::expect(!error.description().isEmpty(), "every failure has a description");
    }
    return 0;
}
