#pragma once

#include "platform/HttpResponse.h"

#include <QDateTime>
#include <QSet>

#include <optional>

namespace quorril {

/// How often and how patiently a request is tried again.
struct RetryPolicy {
    /// Attempts in total, the first included; at least 1.
    int maxAttempts = 3;
    /// Back-off before the second attempt, before jitter.
    double baseDelay = 1.0;
    /// Cap of every wait, back-off and rate-limit waits alike.
    double maxDelay = 30.0;
    QSet<int> retryableStatusCodes{408, 429, 500, 502, 503, 504};

    static const RetryPolicy &defaultPolicy();
};

/// Statuses that no further attempt can change.
bool isPermanentFailureStatus(int statusCode);

/// What to do with a response on a given attempt.
struct ResponseDecision {
    enum class Action { handBack, backoffRetry, rateLimitWait };
    Action action = Action::handBack;
    /// The wait in seconds for rateLimitWait.
    double wait = 0.0;

    bool operator==(const ResponseDecision &) const = default;
};

/// Seconds up to which a rate-limited request waits and tries again; a later reset hands the
/// answer back at once.
inline constexpr double kLongestRateLimitRetry = 60.0;

/// A rate limit whose reset is more than kLongestRateLimitRetry away is handed back at once.
ResponseDecision classifyResponse(const HttpResponse &response, int attempt,
                                  const RetryPolicy &policy, const QDateTime &now);

/// The largest jitter draw: draws are uniform over 0 ... kJitterDrawMax inclusive.
inline constexpr quint64 kJitterDrawMax = quint64(1) << 53;

/// A uniform draw for the jitter from the system's secure random source.
quint64 secureJitterDraw();

/// Exponential back-off before the attempt after `attempt`, with 0–30 % jitter from `draw`,
/// capped at the policy's maximum.
double backoffDelay(const RetryPolicy &policy, int attempt, quint64 draw);

/// Seconds the server asks us to wait: Retry-After in seconds, else the time until a
/// rate-limit reset (1 s when already past); none when neither is given.
std::optional<double> parseRetryAfter(const HttpResponse &response, const QDateTime &now);

} // namespace quorril
