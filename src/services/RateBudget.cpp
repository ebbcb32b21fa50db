/*
 * Turns parsed rate-limit headers into a budget, refusing a missing or negative count; a missing
 * reset becomes an invalid QDateTime.
 */
#include "services/RateBudget.h"

#include "services/ResponseChecks.h"

namespace quorril {

std::optional<RateBudget> readRateBudget(const HttpResponse &response) {
    const auto info = parseRateLimitHeaders(response);
    if (!info || !info->remaining || !info->limit || *info->remaining < 0 || *info->limit < 0)
        return std::nullopt;
    return RateBudget{*info->remaining, *info->limit, info->reset.value_or(QDateTime())};
}

} // namespace quorril
