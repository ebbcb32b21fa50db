#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <utility>

namespace quorril {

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

    void setHeader(const QByteArray &name, const QByteArray &value) {
        headers.append({name, value});
    }
};

} // namespace quorril
