/*
 * Turns account notices and API rate budgets into translated status lines with numbers and times
 * in the locale's form. accountNoticeText hands rate-limit and hidden-part notices to
 * rateLimitText and hiddenPartText and builds only the truncation texts itself. rateBudgetText
 * formats the remaining budget and, when a reset time is known, adds it through shortTime.
 */
#include "views/QueueTexts.h"

#include <QCoreApplication>

namespace quorril {

namespace {
// Converts to local time before taking the time of day, so a reset given in UTC shows as the local
// clock reads; the date is dropped.
QString shortTime(const QDateTime &time, const QLocale &locale) {
    return locale.toString(time.toLocalTime().time(), QLocale::ShortFormat);
}
} // namespace

QString accountNoticeText(const AccountNotice &notice, bool nameAccount, const QLocale &locale,
                          const QDateTime &now) {
    switch (notice.kind) {
    case AccountNotice::Kind::rateLimited:
        // An invalid `now` (the default) is replaced by the current time at the moment of the
        // call.
        return rateLimitText(notice.accountName, notice.nextRefresh,
                             now.isValid() ? now : QDateTime::currentDateTime(), locale);
    case AccountNotice::Kind::teamNamesHidden:
    case AccountNotice::Kind::singleSignOnHidden:
        // Any kind other than teamNamesHidden reaching this call is singleSignOnHidden, so the two
        // notice kinds map one-to-one onto the two HiddenPart kinds.
        return hiddenPartText({notice.kind == AccountNotice::Kind::teamNamesHidden
                                   ? HiddenPart::Kind::teamNames
                                   : HiddenPart::Kind::singleSignOn,
                               notice.organisation});
    case AccountNotice::Kind::truncated:
        // Only a truncation falls through to the count texts below; every other kind has returned
        // above.
        break;
    }
    const QString shown = locale.toString(notice.shown);
    // The total is optional; without it the text gives only the shown count, e.g. 1000 shown in an
    // English locale gives "Showing the first 1,000 review requests".
    if (notice.total) {
        const QString total = locale.toString(*notice.total);
        if (nameAccount)
            //: %1 and %2 are counts, %3 is the account's name
            return QCoreApplication::translate("QueueTexts",
                                               "Showing the first %1 of %2 review requests for %3")
                .arg(shown, total, notice.accountName);
        //: %1 and %2 are counts
        return QCoreApplication::translate("QueueTexts",
                                           "Showing the first %1 of %2 review requests")
            .arg(shown, total);
    }
    if (nameAccount)
        //: %1 is a count, %2 is the account's name
        return QCoreApplication::translate("QueueTexts",
                                           "Showing the first %1 review requests for %2")
            .arg(shown, notice.accountName);
    //: %1 is a count
    return QCoreApplication::translate("QueueTexts", "Showing the first %1 review requests")
        .arg(shown);
}

QString rateBudgetText(const RateBudget &budget, const QLocale &locale) {
    const QString remaining = locale.toString(budget.remaining);
    const QString limit = locale.toString(budget.limit);
    // An invalid reset time leaves out the parenthesised part.
    if (budget.resetAt.isValid())
        //: %1 of %2 requests to the server's API are left; %3 is the time the budget resets
        return QCoreApplication::translate("QueueTexts", "API requests left: %1 of %2 (resets %3)")
            .arg(remaining, limit, shortTime(budget.resetAt, locale));
    //: %1 of %2 requests to the server's API are left
    return QCoreApplication::translate("QueueTexts", "API requests left: %1 of %2")
        .arg(remaining, limit);
}

} // namespace quorril
