/*
 * Helpers the paging clients share: header lookup by name, strict parsing of count headers,
 * finding the next page in a Link header, comparing two addresses' origins, and a fatal stop that
 * logs and then throws.
 */
#include "services/Paging.h"

#include "models/Text.h"
#include "platform/Log.h"
#include "services/GitServiceError.h"

namespace quorril {

std::optional<QString> headerValue(const HttpResponse &response, QStringView name) {
    // A linear scan; with repeated headers the first one wins.
    for (const auto &[headerName, value] : response.headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<qint64> countHeader(const HttpResponse &response, QStringView name) {
    const auto value = headerValue(response, name);
    if (!value)
        return std::nullopt;
    const QString text = value->trimmed();
    // A sign is no part of a count.
    if (text.isEmpty() || !text.front().isDigit())
        return std::nullopt;
    // Example: " 42 " trims to "42" and gives 42, while "-1" or "+5" already fail the digit check.
    const auto count = parseDecimalInteger(text);
    if (!count || *count < 0)
        return std::nullopt;
    return count;
}

namespace {
/// Whether the parameters after a link target, such as `; rel="next"; title="x"`, name the
/// relation next; rel may hold several space-separated relations.
bool namesNext(QStringView parameters) {
    // Example: `; rel="prev next"; title="x"` splits into an empty part, which has no '=' and is
    // skipped, and a rel part whose unquoted value "prev next" holds next, so the answer is true.
    for (QStringView parameter : parameters.split(u';')) {
        const qsizetype equals = parameter.indexOf(u'=');
        if (equals < 0)
            continue;
        if (parameter.left(equals).trimmed().compare(u"rel", Qt::CaseInsensitive) != 0)
            continue;
        QStringView value = parameter.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        for (QStringView relation : value.split(u' ', Qt::SkipEmptyParts)) {
            if (relation.compare(u"next", Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}
} // namespace

std::optional<QString> nextLinkTarget(QStringView linkHeader) {
    // Targets may hold commas (GitLab repeats not[labels]=a,b), so entries are split at the
    // angle brackets, and a comma inside a quoted parameter does not end an entry.
    qsizetype position = 0;
    while (true) {
        const qsizetype open = linkHeader.indexOf(u'<', position);
        if (open < 0)
            return std::nullopt;
        const qsizetype close = linkHeader.indexOf(u'>', open + 1);
        if (close < 0)
            return std::nullopt;
        qsizetype end = close + 1;
        bool quoted = false;
        // Scans from just past '>' to the first comma outside quotes, which is where this entry's
        // parameters end.
        for (; end < linkHeader.size(); ++end) {
            const QChar c = linkHeader[end];
            if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted)
                break;
        }
        // Example: `<a?x=1,2>; rel="prev", <b>; rel="next"` passes over the first entry, resumes
        // at its comma and returns "b".
        if (namesNext(linkHeader.mid(close + 1, end - close - 1)))
            return linkHeader.mid(open + 1, close - open - 1).trimmed().toString();
        position = end;
    }
}

// Scheme and host compare without regard to case; a missing port counts as 80 for http and 443
// otherwise, so an explicit :443 matches none on an https address.
bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("http") ? 80 : 443) ==
               b.port(b.scheme() == QLatin1String("http") ? 80 : 443);
}

void failPaging(const char *providerName, const QString &detail) {
    Log::category(u"error").error("%s: Paging stopped - %s", providerName, detail);
    throw GitServiceError::invalidResponse(detail);
}

} // namespace quorril
