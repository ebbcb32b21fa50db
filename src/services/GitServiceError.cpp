#include "services/GitServiceError.h"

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
            return QStringLiteral("API rate limit exceeded. Try again later.");
        const double seconds = static_cast<double>(now.msecsTo(*m_resetDate)) / 1000.0;
        const double minutes = std::ceil(seconds / 60.0);
        if (minutes < 1)
            return QStringLiteral("API rate limit exceeded. Try again now.");
        if (minutes == 1)
            return QStringLiteral("API rate limit exceeded. Retry in 1 minute.");
        return QStringLiteral("API rate limit exceeded. Retry in %1 minutes.")
            .arg(static_cast<qint64>(minutes));
    }
    case Kind::httpError:
        return QStringLiteral("HTTP error: %1").arg(m_statusCode);
    case Kind::insufficientPermissions:
        return QStringLiteral("Insufficient permissions: ") + m_message;
    case Kind::networkError:
        return QStringLiteral("Network error: ") + m_message;
    case Kind::tokenNotConfigured:
        return QStringLiteral(
            "Access token not found. Please restart the app to configure your token.");
    case Kind::invalidURL:
        return QStringLiteral("Invalid API URL.");
    case Kind::invalidResponse:
        if (!m_message.isEmpty())
            return QStringLiteral("Invalid response from API: ") + m_message + u'.';
        return QStringLiteral("Invalid response from API.");
    case Kind::unauthorized:
        return QStringLiteral("Unauthorized. Please check your access token.");
    case Kind::forbidden:
        return QStringLiteral("Access forbidden. Check token permissions.");
    case Kind::noInternet:
        return QStringLiteral("No internet connection. Check your network settings.");
    case Kind::timeout:
        return QStringLiteral("Request timed out. Check your connection or try again.");
    case Kind::dnsFailure:
        return QStringLiteral("Cannot reach server. Check your DNS or network settings.");
    case Kind::connectionFailed:
        return QStringLiteral("Connection failed. The server may be unreachable.");
    case Kind::sslError:
        return QStringLiteral("SSL/TLS error. Check your network security settings.");
    }
    return {};
}

bool GitServiceError::operator==(const GitServiceError &o) const {
    return m_kind == o.m_kind && m_resetDate == o.m_resetDate && m_statusCode == o.m_statusCode &&
           m_message == o.m_message;
}

} // namespace quorril
