#pragma once

#include "services/PartialAnswer.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace quorril {

// Texts an account's notices read the same in the menu, the settings window and the command
// line.

/// What a partial answer left out and why: "Team names need the read:org scope", or "Some pull
/// requests of ORG are hidden: authorise the token for its single sign-on".
QString hiddenPartText(const HiddenPart &part);

/// "Rate limit reached for Work; next refresh at 14:05", with the day when `nextRefresh` is not
/// on the day of `now` ("… at Tue 3 Mar 14:05"); times in local time, in the locale's form.
QString rateLimitText(const QString &accountName, const QDateTime &nextRefresh,
                      const QDateTime &now, const QLocale &locale = QLocale());

} // namespace quorril
