#pragma once

#include "platform/HttpResponse.h"

#include <QDateTime>

#include <optional>

namespace quorril {

/// The request budget a server announced with its last answer.
struct RateBudget {
    qint64 remaining = 0;
    qint64 limit = 0;
    /// When the budget fills again; invalid when the server did not say.
    QDateTime resetAt;

    bool operator==(const RateBudget &) const = default;
};

/// The budget a response's rate-limit headers announce (GitHub's x-ratelimit-*, GitLab's
/// RateLimit-*, reset in seconds since 1970); none unless both remaining and limit are given.
std::optional<RateBudget> readRateBudget(const HttpResponse &response);

} // namespace quorril
