/*
 * Reads status codes and rate-limit headers into the errors and log lines the clients act on.
 * parseRateLimitHeaders collects remaining, limit and reset from any header naming a rate limit.
 * announcesRateLimit and checkRateLimit use it to spot an exhausted budget, and validateResponse
 * lets only a 200 through.
 */
#include "services/ResponseChecks.h"

#include "models/IsoTimestamp.h"
#include "models/Text.h"
#include "platform/Log.h"
#include "services/GitServiceError.h"

#include <QTimeZone>

#include <cmath>

namespace quorril {

namespace {
std::optional<QDateTime> timeSince1970(QStringView text) {
    const auto seconds = parseDecimalNumber(text);
    if (!seconds || !std::isfinite(*seconds))
        return std::nullopt;
    // Fractional seconds are kept to the millisecond, e.g. "12.3456" gives 12,346 ms after 1970.
    return QDateTime::fromMSecsSinceEpoch(std::llround(*seconds * 1000.0), Qt::UTC);
}

bool namesRateLimit(const QString &lowerName) {
    return lowerName.contains(u"ratelimit") || lowerName.contains(u"rate-limit");
}
} // namespace

bool announcesRateLimit(const HttpResponse &response) {
    if (!response.isHttp)
        return false;
    // A 429 is a rate limit whatever the headers say; of the other statuses, only a 403 can be
    // one.
    if (response.statusCode == 429)
        return true;
    if (response.statusCode != 403)
        return false;
    for (const auto &[name, value] : response.headers) {
        if (name.compare(u"Retry-After", Qt::CaseInsensitive) == 0)
            return true;
    }
    const auto info = parseRateLimitHeaders(response);
    // An absent remaining count compares unequal to 0, so a 403 without rate-limit headers counts
    // as plain forbidden.
    return info && info->remaining == 0;
}

void validateResponse(const HttpResponse &response) {
    if (!response.isHttp)
        throw GitServiceError(GitServiceError::Kind::invalidResponse);
    // Checked before the status switch, so a rate-limited 403 is reported as rateLimited rather
    // than forbidden.
    if (announcesRateLimit(response))
        throw GitServiceError::rateLimited(response);
    switch (response.statusCode) {
    case 200:
        return;
    case 403:
        throw GitServiceError(GitServiceError::Kind::forbidden);
    case 401:
        throw GitServiceError(GitServiceError::Kind::unauthorized);
    default:
        throw GitServiceError::httpError(response.statusCode);
    }
}

std::optional<RateLimitInfo> parseRateLimitHeaders(const HttpResponse &response) {
    if (!response.isHttp)
        return std::nullopt;
    RateLimitInfo info;
    for (const auto &[name, value] : response.headers) {
        const QString lower = name.toLower();
        if (!namesRateLimit(lower))
            continue;
        // Headers are told apart by their endings, as in "x-ratelimit-remaining" or
        // "ratelimit-reset". A later header with the same ending overwrites an earlier one, and a
        // name that ends in ratelimit itself is never read as the limit.
        if (lower.endsWith(u"remaining")) {
            info.remaining = parseDecimalInteger(value);
        } else if (lower.endsWith(u"reset")) {
            info.reset = timeSince1970(value);
        } else if (lower.endsWith(u"limit") && !lower.endsWith(u"ratelimit") &&
                   !lower.endsWith(u"rate-limit")) {
            info.limit = parseDecimalInteger(value);
        }
    }
    // Any HTTP response yields info, with every field empty when no header matched.
    return info;
}

void checkRateLimit(const HttpResponse &response, const QString &providerName) {
    const auto info = parseRateLimitHeaders(response);
    if (!info)
        return;
    if (info->remaining && info->limit)
        Log::category(u"network")
            .debug("%s: Rate limit %ld/%ld", providerName, *info->remaining, *info->limit);
    // A count below 10 only logs; exactly 0 also throws, after both log lines.
    if (info->remaining && *info->remaining < 10)
        Log::category(u"network")
            .error("%s: Low rate limit remaining: %ld", providerName, *info->remaining);
    if (info->remaining && *info->remaining == 0) {
        const QString reset =
            info->reset ? isoTimestampParser().string(*info->reset) : QStringLiteral("nil");
        Log::category(u"error").error("%s: Rate limit exceeded, reset: %s", providerName, reset);
        throw GitServiceError::rateLimited(response);
    }
}

QString shortHostKey(const QString &baseAddress) {
    QString key = baseAddress;
    key.remove(QStringLiteral("https://"));
    key.remove(QStringLiteral("http://"));
    qsizetype begin = 0;
    qsizetype end = key.size();
    while (begin < end && key[begin] == u'/')
        ++begin;
    while (end > begin && key[end - 1] == u'/')
        --end;
    key = key.sliced(begin, end - begin);
    key.replace(u'/', u'-');
    key.replace(u':', u'-');
    return key.left(12);
}

} // namespace quorril
