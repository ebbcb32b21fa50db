#include "views/QueueTexts.h"

namespace quorril {

namespace {
QString shortTime(const QDateTime &time, const QLocale &locale) {
    return locale.toString(time.toLocalTime().time(), QLocale::ShortFormat);
}
} // namespace

QString accountNoticeText(const AccountNotice &notice, bool nameAccount, const QLocale &locale) {
    switch (notice.kind) {
    case AccountNotice::Kind::rateLimited:
        return QStringLiteral("Rate limit reached for %1; next refresh at %2")
            .arg(notice.accountName, shortTime(notice.nextRefresh, locale));
    case AccountNotice::Kind::truncated:
        break;
    }
    QString text = QStringLiteral("Showing the first %1").arg(locale.toString(notice.shown));
    if (notice.total)
        text += QStringLiteral(" of %1").arg(locale.toString(*notice.total));
    text += QStringLiteral(" review requests");
    if (nameAccount)
        text += QStringLiteral(" for ") + notice.accountName;
    return text;
}

QString rateBudgetText(const RateBudget &budget, const QLocale &locale) {
    QString text = QStringLiteral("API requests left: %1 of %2")
                       .arg(locale.toString(budget.remaining), locale.toString(budget.limit));
    if (budget.resetAt.isValid())
        text += QStringLiteral(" (resets %1)").arg(shortTime(budget.resetAt, locale));
    return text;
}

} // namespace quorril
