#pragma once

#include "models/PullRequest.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

namespace quorril {

/// The menu entry's text: the title cut to 35 user-perceived characters plus "…", after the
/// repository name and " · " when asked.
QString entryTitle(const PullRequest &pr, bool showRepoName);

/// Title, repository and author for assistive technology.
QString entryAccessibilityLabel(const PullRequest &pr);

/// An abbreviated date and a short time in the given locale and zone ("Jan 5, 2025 at 3:04 PM").
QString entryDateText(const QDateTime &time, const QLocale &locale, const QTimeZone &zone);

/// The informational lines of the entry's submenu, top to bottom; a date that does not parse
/// drops its line.
QStringList entryDetailLines(const PullRequest &pr, const QLocale &locale = QLocale(),
                             const QTimeZone &zone = QTimeZone::systemTimeZone());

/// "Not updated since 3:04 PM" for an entry kept from an account whose refresh failed: the
/// time alone when it was today, "yesterday at" the time, else the whole date.
QString notUpdatedSinceText(const QDateTime &since, const QDateTime &now,
                            const QLocale &locale = QLocale(),
                            const QTimeZone &zone = QTimeZone::systemTimeZone());

/// The detail lines, with the not-updated line last when `notUpdatedSince` is valid.
QStringList entryDetailLines(const PullRequest &pr, const QDateTime &notUpdatedSince,
                             const QDateTime &now = QDateTime::currentDateTime());

} // namespace quorril
