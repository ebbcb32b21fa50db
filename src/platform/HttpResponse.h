#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace quorril {

/// What a request brought back: an HTTP status with its header fields in the order received.
/// isHttp is false for a response of another protocol, which the checks treat apart.
struct HttpResponse {
    bool isHttp = true;
    int statusCode = 0;
    QList<std::pair<QString, QString>> headers;

    bool operator==(const HttpResponse &) const = default;
};

} // namespace quorril
