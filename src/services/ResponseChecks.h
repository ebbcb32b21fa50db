#pragma once

#include "platform/HttpResponse.h"

#include <QDateTime>

#include <optional>

namespace quorril {

/// What a response's rate-limit headers announce.
struct RateLimitInfo {
    std::optional<qint64> remaining;
    std::optional<qint64> limit;
    std::optional<QDateTime> reset;

    bool operator==(const RateLimitInfo &) const = default;
};

/// Whether the server says "slow down": a 429, or a 403 carrying Retry-After or announcing no
/// requests remaining (GitHub answers rate limits with 403 too).
bool announcesRateLimit(const HttpResponse &response);

/// Succeeds only for status 200; otherwise throws the GitServiceError the status means.
void validateResponse(const HttpResponse &response);

/// Reads x-ratelimit-*, ratelimit-* and similar headers; none for a response that is not HTTP.
std::optional<RateLimitInfo> parseRateLimitHeaders(const HttpResponse &response);

/// Logs the remaining budget and throws rateLimited when none remains.
void checkRateLimit(const HttpResponse &response, const QString &providerName);

/// A short text (at most 12 characters) telling server instances apart in identifiers.
QString shortHostKey(const QString &baseAddress);

} // namespace quorril
