#pragma once

#include "services/RateBudget.h"
#include "state/NoticeTexts.h"
#include "state/RefreshState.h"

#include <QLocale>
#include <QString>

namespace quorril {

/// "Showing the first 1,000 of 1,234 review requests", or "Rate limit reached for Work; next
/// refresh at 14:05" (with the day when not on the day of `now`, the current time when
/// invalid), or what a partial answer left out; with `nameAccount` a truncation names its
/// account too ("… for Work"). Numbers and times in the locale's form, times in local time.
QString accountNoticeText(const AccountNotice &notice, bool nameAccount,
                          const QLocale &locale = QLocale(), const QDateTime &now = {});

/// "API requests left: 4,812 of 5,000 (resets 14:05)"; without a reset time the part in
/// parentheses is left out.
QString rateBudgetText(const RateBudget &budget, const QLocale &locale = QLocale());

} // namespace quorril
