#include "views/settings/AccountRowText.h"

#include "views/QueueTexts.h"

#include <QCoreApplication>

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
        const QString when = relativeTimeText(status.lastFetch, now);
        AccountStatusLine line{AccountStatusLine::Kind::lastFetch, {}};
        if (!status.rateLimit || !status.rateLimitNotice.isEmpty())
            //: Account row: when the account's pull requests were last fetched, e.g. "3 hours ago"
            line.text = QCoreApplication::translate("AccountRowText", "Last: %1").arg(when);
        else
            //: Account row: the last fetch, then the request budget the server announced
            line.text = QCoreApplication::translate("AccountRowText", "Last: %1 · %2")
                            .arg(when, rateBudgetText(*status.rateLimit, locale));
        // What the read left out belongs beside it, not hidden behind a success.
        if (!status.rateLimitNotice.isEmpty())
            line.text += QStringLiteral(" · ") + status.rateLimitNotice;
        for (const HiddenPart &part : status.hidden)
            line.text += QStringLiteral(" · ") + hiddenPartText(part);
        return line;
    }
    case AccountStatus::Kind::error:
        return {AccountStatusLine::Kind::error, status.error};
    case AccountStatus::Kind::loading:
        if (!status.rateLimitNotice.isEmpty())
            return {AccountStatusLine::Kind::lastFetch, status.rateLimitNotice};
        return {AccountStatusLine::Kind::fetching,
                QCoreApplication::translate("AccountRowText", "Fetching...")};
    case AccountStatus::Kind::unknown:
        // Never read yet, and already told to wait.
        if (!status.rateLimitNotice.isEmpty())
            return {AccountStatusLine::Kind::lastFetch, status.rateLimitNotice};
        break;
    }
    return {};
}

QString relativeTimeText(const QDateTime &then, const QDateTime &now) {
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60)
        return QCoreApplication::translate("AccountRowText", "just now");
    // Counted apart from the calls: lupdate stalls on a division among translate()'s arguments.
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    if (hours < 1)
        return QCoreApplication::translate("AccountRowText", "%n minutes ago", nullptr,
                                           int(minutes));
    if (hours < 24)
        return QCoreApplication::translate("AccountRowText", "%n hours ago", nullptr, int(hours));
    const int days = int(hours / 24);
    return QCoreApplication::translate("AccountRowText", "%n days ago", nullptr, days);
}

QString deleteConfirmationTitle(const QString &accountName) {
    //: Title of the confirmation before an account is deleted; %1 is the account's name
    return QCoreApplication::translate("AccountRowText", "Delete %1?").arg(accountName);
}

} // namespace quorril
