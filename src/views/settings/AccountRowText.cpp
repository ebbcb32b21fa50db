#include "views/settings/AccountRowText.h"

#include "views/QueueTexts.h"

namespace quorril {

bool showsBaseUrl(const ProviderAccount &account) {
    if (needsServerAddress(account.provider))
        return true;
    return account.baseURL != defaultBaseURL(account.provider);
}

AccountStatusLine accountStatusLine(bool isEnabled, const AccountStatus &status,
                                    const QDateTime &now, const QLocale &locale) {
    if (!isEnabled)
        return {};
    switch (status.kind) {
    case AccountStatus::Kind::success: {
        QString text = QStringLiteral("Last: ") + relativeTimeText(status.lastFetch, now);
        if (status.rateLimit)
            text += QStringLiteral(" · ") + rateBudgetText(*status.rateLimit, locale);
        return {AccountStatusLine::Kind::lastFetch, text};
    }
    case AccountStatus::Kind::error:
        return {AccountStatusLine::Kind::error, status.error};
    case AccountStatus::Kind::loading:
        return {AccountStatusLine::Kind::fetching, QStringLiteral("Fetching...")};
    case AccountStatus::Kind::unknown:
        break;
    }
    return {};
}

QString relativeTimeText(const QDateTime &then, const QDateTime &now) {
    const qint64 seconds = then.secsTo(now);
    const auto count = [](qint64 n, const char *unit) {
        return n == 1 ? QStringLiteral("1 %1 ago").arg(QLatin1String(unit))
                      : QStringLiteral("%1 %2s ago").arg(n).arg(QLatin1String(unit));
    };
    if (seconds < 60)
        return QStringLiteral("just now");
    if (seconds < 3600)
        return count(seconds / 60, "minute");
    if (seconds < 86400)
        return count(seconds / 3600, "hour");
    return count(seconds / 86400, "day");
}

QString deleteConfirmationTitle(const QString &accountName) {
    return QStringLiteral("Delete ") + accountName + QStringLiteral("?");
}

} // namespace quorril
