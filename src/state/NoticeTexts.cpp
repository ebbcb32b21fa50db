/*
 * Builds translated notice sentences for hidden parts of an answer and for rate limits, all in the
 * QueueTexts translation context.
 */
#include "state/NoticeTexts.h"

#include <QCoreApplication>

namespace quorril {

QString hiddenPartText(const HiddenPart &part) {
    // Team-name notices ignore the organisation. Other kinds name it, or use a general sentence
    // when it is empty.
    if (part.kind == HiddenPart::Kind::teamNames)
        return QCoreApplication::translate("QueueTexts", "Team names need the read:org scope");
    if (part.organisation.isEmpty())
        return QCoreApplication::translate(
            "QueueTexts",
            "Some pull requests are hidden: authorise the token for your organisations' single "
            "sign-on");
    //: %1 is the name of an organisation on GitHub
    return QCoreApplication::translate(
               "QueueTexts",
               "Some pull requests of %1 are hidden: authorise the token for its single sign-on")
        .arg(part.organisation);
}

QString rateLimitText(const QString &accountName, const QDateTime &nextRefresh,
                      const QDateTime &now, const QLocale &locale) {
    const QDateTime local = nextRefresh.toLocalTime();
    QString when = locale.toString(local.time(), QLocale::ShortFormat);
    // Both times are compared as local dates. A refresh at 14:05 tomorrow gets the weekday and
    // date before the time; one today gets only the time.
    if (local.date() != now.toLocalTime().date())
        when = locale.toString(local.date(), QStringLiteral("ddd d MMM")) + u' ' + when;
    //: %1 is the account's name, %2 a time of day, with the day when not today
    return QCoreApplication::translate("QueueTexts",
                                       "Rate limit reached for %1; next refresh at %2")
        .arg(accountName, when);
}

} // namespace quorril
