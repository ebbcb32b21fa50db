#include "services/GitServiceError.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quorril {

GitServiceError::GitServiceError(Kind kind)
    : m_kind(kind) {}

GitServiceError GitServiceError::rateLimited(std::optional<QDateTime> resetDate) {
    GitServiceError e(Kind::rateLimited);
    e.m_resetDate = std::move(resetDate);
    return e;
}

GitServiceError GitServiceError::httpError(int statusCode) {
    GitServiceError e(Kind::httpError);
    e.m_statusCode = statusCode;
    return e;
}

GitServiceError GitServiceError::insufficientPermissions(QString message) {
    GitServiceError e(Kind::insufficientPermissions);
    e.m_message = std::move(message);
    return e;
}

GitServiceError GitServiceError::networkError(QString message) {
    GitServiceError e(Kind::networkError);
    e.m_message = std::move(message);
    return e;
}

GitServiceError GitServiceError::invalidResponse(QString detail) {
    GitServiceError e(Kind::invalidResponse);
    e.m_message = std::move(detail);
    return e;
}

QString GitServiceError::description() const {
    return description(QDateTime::currentDateTimeUtc());
}

QString GitServiceError::description(const QDateTime &now) const {
    switch (m_kind) {
    case Kind::rateLimited: {
        if (!m_resetDate)
            return tr("API rate limit exceeded. Try again later.");
        const double seconds = static_cast<double>(now.msecsTo(*m_resetDate)) / 1000.0;
        const double minutes = std::ceil(seconds / 60.0);
        if (minutes < 1)
            return tr("API rate limit exceeded. Try again now.");
        // A reset date far off must not overflow the count.
        const int count = static_cast<int>(std::min(minutes, double(INT_MAX)));
        return tr("API rate limit exceeded. Retry in %n minutes.", nullptr, count);
    }
    case Kind::httpError:
        //: %1 is the HTTP status code, such as 500
        return tr("HTTP error: %1").arg(m_statusCode);
    case Kind::insufficientPermissions:
        //: %1 is the server's own explanation
        return tr("Insufficient permissions: %1").arg(m_message);
    case Kind::networkError:
        //: %1 is the reason the network layer or the server gave
        return tr("Network error: %1").arg(m_message);
    case Kind::tokenNotConfigured:
        return tr("Access token not found. Please restart the app to configure your token.");
    case Kind::invalidURL:
        return tr("Invalid API URL.");
    case Kind::invalidResponse:
        if (!m_message.isEmpty())
            //: %1 says what is wrong with the answer, such as "the next page has no cursor"
            return tr("Invalid response from API: %1.").arg(m_message);
        return tr("Invalid response from API.");
    case Kind::unauthorized:
        return tr("Unauthorized. Please check your access token.");
    case Kind::forbidden:
        return tr("Access forbidden. Check token permissions.");
    case Kind::noInternet:
        return tr("No internet connection. Check your network settings.");
    case Kind::timeout:
        return tr("Request timed out. Check your connection or try again.");
    case Kind::dnsFailure:
        return tr("Cannot reach server. Check your DNS or network settings.");
    case Kind::connectionFailed:
        return tr("Connection failed. The server may be unreachable.");
    case Kind::sslError:
        return tr("SSL/TLS error. Check your network security settings.");
    }
    return {};
}

bool GitServiceError::operator==(const GitServiceError &o) const {
    return m_kind == o.m_kind && m_resetDate == o.m_resetDate && m_statusCode == o.m_statusCode &&
           m_message == o.m_message;
}

} // namespace quorril
