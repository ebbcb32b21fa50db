/*
 * Reads a response from text and checks that any Retry-After wait it yields is a finite number. It
 * then classifies the response for every attempt from 1 up to the default policy's maximum,
 * requiring each wait to be finite and no longer than the policy's cap. A fixed "now" makes
 * results depend only on the input.
 */
#include "FuzzSupport.h"

#include "services/RetryPolicy.h"

#include <cmath>

using namespace quorril;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::discardLogs();
    return 0;
}

// Input: a status line, then "Name: value" header lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const HttpResponse response = fuzz::responseFromText(fuzz::bytes(data, size));
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    if (const auto wait = parseRetryAfter(response, now))
        fuzz::expect(std::isfinite(*wait), "a server's wait is a number of seconds");
    const RetryPolicy &policy = RetryPolicy::defaultPolicy();
    for (int attempt = 1; attempt <= policy.maxAttempts; ++attempt) {
        const ResponseDecision decision = classifyResponse(response, attempt, policy, now);
        fuzz::expect(std::isfinite(decision.wait) && decision.wait <= policy.maxDelay,
                     "a wait is a number of seconds within the cap");
    }
    return 0;
}
