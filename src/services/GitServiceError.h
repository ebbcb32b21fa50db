#pragma once

#include "platform/Errors.h"
#include "services/RateBudget.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>
#include <optional>

namespace quorril {

/// The errors of the service clients and the HTTP executor, each with the text a user sees.
class GitServiceError : public DescribedError {
    Q_DECLARE_TR_FUNCTIONS(GitServiceError)

public:
    enum class Kind {
        rateLimited,
        httpError,
        insufficientPermissions,
        networkError,
        tokenNotConfigured,
        invalidURL,
        invalidResponse,
        unauthorized,
        forbidden,
        noInternet,
        timeout,
        dnsFailure,
        connectionFailed,
        sslError,
    };

    static GitServiceError rateLimited(std::optional<QDateTime> resetDate);
    /// A rate limit with the budget the answer announced.
    static GitServiceError rateLimited(const HttpResponse &response);
    static GitServiceError httpError(int statusCode);
    static GitServiceError insufficientPermissions(QString message);
    static GitServiceError networkError(QString message);
    /// An answer that is unusable for a reason worth telling, such as paging that goes astray.
    static GitServiceError invalidResponse(QString detail);
    explicit GitServiceError(Kind kind);

    Kind kind() const { return m_kind; }
    const std::optional<QDateTime> &resetDate() const { return m_resetDate; }
    /// With rateLimited: the budget the answer announced, where it did.
    const std::optional<RateBudget> &rateBudget() const { return m_budget; }
    int statusCode() const { return m_statusCode; }
    const QString &message() const { return m_message; }

    /// Computed afresh each time: a rate limit's text depends on the current time.
    QString description() const override;
    QString description(const QDateTime &now) const;

    /// The English text of the error a description in the user's language came from, with the
    /// server's or network layer's own words kept; none when no error of this kind reads so.
    /// Whoever sorts errors by their English words reads this.
    static std::optional<QString> englishDescription(QStringView text);

    bool operator==(const GitServiceError &other) const;

private:
    /// Gives the words of a source text, translated or not; the count fills %n (-1: none).
    using Words = std::function<QString(const char *source, int count)>;
    QString describe(const QDateTime &now, const Words &words) const;

    Kind m_kind;
    std::optional<QDateTime> m_resetDate;
    std::optional<RateBudget> m_budget;
    int m_statusCode = 0;
    QString m_message;
};

} // namespace quorril
