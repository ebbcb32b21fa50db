#pragma once

#include "platform/HttpResponse.h"

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace quorril {

/// How far each client reads. GitHub's search stops at 1,000 results of its own accord; the
/// page caps of GitLab and Gitea keep one refresh to a bounded number of requests.
namespace paging {
inline constexpr int kGitHubPageSize = 100;
inline constexpr int kGitHubResultCap = 1000;
inline constexpr int kGitLabPageSize = 100;
inline constexpr int kGitLabPageCap = 10;
inline constexpr int kGiteaPageSize = 50;
inline constexpr int kGiteaPageCap = 20;
} // namespace paging

/// The value of the first header named `name`, without regard to case.
std::optional<QString> headerValue(const HttpResponse &response, QStringView name);

/// A count header such as X-Total: a non-negative decimal integer; none for anything else.
std::optional<qint64> countHeader(const HttpResponse &response, QStringView name);

/// The target of the entry with rel="next" in a Link header value (RFC 8288), as written.
std::optional<QString> nextLinkTarget(QStringView linkHeader);

/// Whether both addresses have the same scheme, host and port.
bool sameOrigin(const QUrl &a, const QUrl &b);

/// Logs why paging stopped and throws invalidResponse carrying `detail`.
[[noreturn]] void failPaging(const char *providerName, const QString &detail);

} // namespace quorril
