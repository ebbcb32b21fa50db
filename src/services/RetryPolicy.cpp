/*
 * Decides, for each response, whether a request is handed back, retried after exponential
 * back-off, or retried after a wait the server announced, and computes those waits.
 * classifyResponse applies announcesRateLimit and isPermanentFailureStatus, then the policy's
 * attempt limit and retryable statuses, and takes a rate-limit wait from parseRetryAfter.
 * backoffDelay turns an attempt number and a draw from secureJitterDraw into seconds. The caller
 * passes in the current time and the draw, so each function's result depends only on its
 * arguments.
 */
#include "services/RetryPolicy.h"

#include "models/Text.h"
#include "services/ResponseChecks.h"

#include <QRandomGenerator>

#include <cmath>

namespace quorril {

const RetryPolicy &RetryPolicy::defaultPolicy() {
    // Built once, on the first call, with the member defaults: 3 attempts, a 1 s base and a 30 s
    // cap.
    static const RetryPolicy policy;
    return policy;
}

bool isPermanentFailureStatus(int statusCode) {
    switch (statusCode) {
    case 400:
    case 401:
    case 403:
    case 404:
    case 422:
        return true;
    default:
        return false;
    }
}

ResponseDecision classifyResponse(const HttpResponse &response, int attempt,
                                  const RetryPolicy &policy, const QDateTime &now) {
    using Action = ResponseDecision::Action;
    // A default ResponseDecision is handBack with no wait, so every early `return {}` hands the
    // response back.
    if (!response.isHttp)
        return {};
    const int status = response.statusCode;
    if (status >= 200 && status <= 299)
        return {};
    // This is worked out before the permanent-status test so that a 403 announcing a rate limit is
    // not handed back as a plain denial.
    const bool rateLimited = announcesRateLimit(response);
    if (isPermanentFailureStatus(status) && !rateLimited)
        return {};
    // Attempts count the first one, so with maxAttempts 3 the third failing attempt is handed
    // back.
    if (attempt >= policy.maxAttempts)
        return {};
    if (rateLimited) {
        // A rate limit without a readable wait falls through to backoffRetry, even for a status
        // such as 403 that is not in retryableStatusCodes.
        if (const auto wait = parseRetryAfter(response, now)) {
            // A reset further off is the account's pause to wait for, not the request's.
            if (*wait > kLongestRateLimitRetry)
                return {};
            // With maxDelay 30, a 45 s wait becomes 30 s; a 75 s wait was already handed back
            // above.
            return {Action::rateLimitWait, std::min(policy.maxDelay, *wait)};
        }
    } else if (!policy.retryableStatusCodes.contains(status)) {
        return {};
    }
    // The wait stays 0 here; backoffDelay gives the delay for this action.
    return {Action::backoffRetry, 0.0};
}

quint64 secureJitterDraw() {
    // bounded(n) yields 0 … n−1, so the +1 makes kJitterDrawMax itself reachable, as the inclusive
    // range requires.
    return QRandomGenerator::system()->bounded(kJitterDrawMax + 1);
}

double backoffDelay(const RetryPolicy &policy, int attempt, quint64 draw) {
    // The base doubles with each attempt: with baseDelay 1, attempt 1 gives 1 s and attempt 3
    // gives 4 s.
    const double base = policy.baseDelay * std::pow(2.0, attempt - 1);
    // draw × 2^−53 lies in [0, 1]. The largest draw gives the full 30 %. A draw of 2^52 gives
    // 0.15, so a 4 s base becomes 4.6 s.
    const double jitter =
        draw >= kJitterDrawMax ? 0.3 : static_cast<double>(draw) * std::ldexp(1.0, -53) * 0.3;
    // The cap applies after jitter: attempt 6 has a 32 s base, which is cut to 30 s.
    return std::min(policy.maxDelay, base + base * jitter);
}

std::optional<double> parseRetryAfter(const HttpResponse &response, const QDateTime &now) {
    // Header names are case-insensitive; HTTP/2 servers send them in lower case.
    for (const auto &[name, value] : response.headers) {
        if (name.compare(u"Retry-After", Qt::CaseInsensitive) != 0)
            continue;
        // A Retry-After value that parseDecimalNumber rejects is skipped, and the search goes on
        // to the next header with that name.
        if (const auto seconds = parseDecimalNumber(value))
            return *seconds;
    }
    for (const auto &[name, value] : response.headers) {
        // This matches names such as x-ratelimit-reset or rate-limit-reset. It is reached only
        // when no Retry-After gave a number.
        const QString lower = name.toLower();
        if (!(lower.contains(u"ratelimit") || lower.contains(u"rate-limit")) ||
            !lower.endsWith(u"reset"))
            continue;
        const auto reset = parseDecimalNumber(value);
        if (!reset)
            continue;
        // The reset is read as seconds since the epoch: at now = 100.5 s, a reset of 130 leaves
        // 29.5 s.
        const double remaining = *reset - static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0;
        // A reset at or before now still asks for a 1 s wait rather than none.
        return remaining > 0 ? remaining : 1.0;
    }
    return std::nullopt;
}

} // namespace quorril
