#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <utility>

namespace quorril {

/// The largest body a request accepts unless it asks for less.
inline constexpr qint64 kDefaultMaxBodyBytes = 10 * 1024 * 1024;

/// One complete HTTP request, sent unchanged on every attempt.
struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    /// Header fields in the order they are set.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// Longest stretch without any progress before the request fails as timed out.
    double timeoutSeconds = 60.0;
    /// Longest time the whole request may take, however steadily data arrives.
    double totalLimitSeconds = 120.0;
    /// Largest body accepted; a longer one fails the request as soon as it is announced or read.
    qint64 maxBodyBytes = kDefaultMaxBodyBytes;

    void setHeader(const QByteArray &name, const QByteArray &value) {
        headers.append({name, value});
    }
};

} // namespace quorril
