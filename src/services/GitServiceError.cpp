/*
 * Builds and describes the errors of the service clients. The factory functions fill the fields
 * each kind uses, and describe turns the kind and fields into a message through a Words function.
 * description passes Qt's tr, so the text comes out in the user's language. englishDescription
 * passes a plain English function instead, and matches a translated text against sample errors to
 * recover its English source. Rate-limit texts depend on the moment they are described, so every
 * text is built when asked for.
 */
#include "services/GitServiceError.h"

#include "services/ResponseChecks.h"

#include <QRegularExpression>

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

// The reset date comes from the rate-limit headers when they parse. Otherwise the error has no
// date, and its text only says to try again later.
GitServiceError GitServiceError::rateLimited(const HttpResponse &response) {
    const auto info = parseRateLimitHeaders(response);
    GitServiceError e = rateLimited(info ? info->reset : std::nullopt);
    e.m_budget = readRateBudget(response);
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
    return describe(now, [](const char *text, int count) { return tr(text, nullptr, count); });
}

// Each text is handed to words with a count. -1 means the text has no %n, and only the rate-limit
// text with minutes passes a real count.
QString GitServiceError::describe(const QDateTime &now, const Words &words) const {
    switch (m_kind) {
    case Kind::rateLimited: {
        if (!m_resetDate)
            return words(QT_TR_NOOP("API rate limit exceeded. Try again later."), -1);
        // Minutes round up: a reset 90 s away gives ceil(1.5) = 2 minutes and one 30 s away gives
        // 1. A reset now or already past gives 0 or less, which selects the "try again now" text.
        const double seconds = static_cast<double>(now.msecsTo(*m_resetDate)) / 1000.0;
        const double minutes = std::ceil(seconds / 60.0);
        if (minutes < 1)
            return words(QT_TR_NOOP("API rate limit exceeded. Try again now."), -1);
        // A reset date far off must not overflow the count.
        const int count = static_cast<int>(std::min(minutes, double(INT_MAX)));
        return words(QT_TR_N_NOOP("API rate limit exceeded. Retry in %n minutes."), count);
    }
    case Kind::httpError:
        //: %1 is the HTTP status code, such as 500
        return words(QT_TR_NOOP("HTTP error: %1"), -1).arg(m_statusCode);
    case Kind::insufficientPermissions:
        //: %1 is the server's own explanation
        return words(QT_TR_NOOP("Insufficient permissions: %1"), -1).arg(m_message);
    case Kind::networkError:
        //: %1 is the reason the network layer or the server gave
        return words(QT_TR_NOOP("Network error: %1"), -1).arg(m_message);
    case Kind::tokenNotConfigured:
        return words(
            QT_TR_NOOP("Access token not found. Please restart the app to configure your token."),
            -1);
    case Kind::invalidURL:
        return words(QT_TR_NOOP("Invalid API URL."), -1);
    case Kind::invalidResponse:
        if (!m_message.isEmpty())
            //: %1 says what is wrong with the answer, such as "the next page has no cursor"
            return words(QT_TR_NOOP("Invalid response from API: %1."), -1).arg(m_message);
        return words(QT_TR_NOOP("Invalid response from API."), -1);
    case Kind::unauthorized:
        return words(QT_TR_NOOP("Unauthorized. Please check your access token."), -1);
    case Kind::forbidden:
        return words(QT_TR_NOOP("Access forbidden. Check token permissions."), -1);
    case Kind::noInternet:
        return words(QT_TR_NOOP("No internet connection. Check your network settings."), -1);
    case Kind::timeout:
        return words(QT_TR_NOOP("Request timed out. Check your connection or try again."), -1);
    case Kind::dnsFailure:
        return words(QT_TR_NOOP("Cannot reach server. Check your DNS or network settings."), -1);
    case Kind::connectionFailed:
        return words(QT_TR_NOOP("Connection failed. The server may be unreachable."), -1);
    case Kind::sslError:
        return words(QT_TR_NOOP("SSL/TLS error. Check your network security settings."), -1);
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

std::optional<QString> GitServiceError::englishDescription(QStringView text) {
    const auto english = [](const char *source, int count) {
        QString words = QString::fromUtf8(source);
        return count < 0 ? words : words.replace(QStringLiteral("%n"), QString::number(count));
    };
    // Stands for the part a server or the network layer fills in.
    const QString filler = QStringLiteral("\u0001");
    // One instant is used both to build and to describe every sample, so the rate-limit samples
    // keep the minute counts they were built with.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<GitServiceError> samples;
    for (Kind kind : {Kind::tokenNotConfigured, Kind::invalidURL, Kind::invalidResponse,
                      Kind::unauthorized, Kind::forbidden, Kind::noInternet, Kind::timeout,
                      Kind::dnsFailure, Kind::connectionFailed, Kind::sslError})
        samples << GitServiceError(kind);
    // rateLimited(now) yields the "try again now" text. httpError(0) stands for any status code
    // once digits are normalised.
    samples << rateLimited(std::nullopt) << rateLimited(now) << httpError(0)
            << insufficientPermissions(filler) << networkError(filler) << invalidResponse(filler);
    // Enough counts to meet every plural form of the shipped languages.
    for (int minutes : {1, 2, 5, 21, 22})
        samples << rateLimited(now.addSecs(minutes * 60));

    // Numbers may differ (a status code, a count of minutes); the filler takes any text.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    // Every run of digits becomes "0" in the text and in each translated sample, so "HTTP error:
    // 503" has the same shape as the sample "HTTP error: 0".
    const QString shape = text.toString().replace(digits, QStringLiteral("0"));
    // Samples are tried in order and the first match decides, so the fixed invalidResponse text is
    // tried before the one with a filler.
    for (const GitServiceError &sample : std::as_const(samples)) {
        const QString translated = sample.description(now).replace(digits, QStringLiteral("0"));
        const qsizetype at = translated.indexOf(filler);
        // Without a filler the shapes must be equal. The English text then gets the numbers of the
        // given text put back one by one: "HTTP error: 503" yields the English "HTTP error: 0" and
        // then "HTTP error: 503".
        if (at < 0) {
            if (shape != translated)
                continue;
            // The numbers of the text, in their order, in place of the sample's.
            QString result = sample.describe(now, english);
            QRegularExpressionMatchIterator numbers = digits.globalMatch(text);
            QStringList found;
            while (numbers.hasNext())
                found << numbers.next().captured();
            qsizetype from = 0;
            for (const QString &number : std::as_const(found)) {
                const QRegularExpressionMatch slot = digits.match(result, from);
                if (!slot.hasMatch())
                    break;
                result.replace(slot.capturedStart(), slot.capturedLength(), number);
                // The search resumes after the number just put in, so its digits are not taken as
                // the next slot.
                from = slot.capturedStart() + number.size();
            }
            return result;
        }
        // With a filler, the shape must begin with the translated words before the filler and end
        // with those after it. The middle part, cut from the original text so its digits survive,
        // replaces the filler in the English text. Example: "Network error: host closed" gives
        // "Network error: host closed".
        const QStringView before = QStringView(translated).left(at);
        const QStringView after = QStringView(translated).mid(at + filler.size());
        if (text.size() >= before.size() + after.size() && shape.startsWith(before) &&
            shape.endsWith(after)) {
            const QString filled =
                text.mid(before.size(), text.size() - before.size() - after.size()).toString();
            return sample.describe(now, english).replace(filler, filled);
        }
    }
    return std::nullopt;
}

// The rate budget is not compared, so two errors that differ only in it are equal.
bool GitServiceError::operator==(const GitServiceError &o) const {
    return m_kind == o.m_kind && m_resetDate == o.m_resetDate && m_statusCode == o.m_statusCode &&
           m_message == o.m_message;
}

} // namespace quorril
