#pragma once

#include "state/Snooze.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace quorril {

/// One choice of an entry's "Snooze" menu.
struct SnoozeChoice {
    QString label;
    SnoozeLength length;
};

/// "Until It Changes", "For a Day", "For a Week", in that order.
QList<SnoozeChoice> snoozeChoices();

/// The same choices where they stand among an entry's other commands: "Snooze Until It
/// Changes", "Snooze for a Day", "Snooze for a Week".
QList<SnoozeChoice> entrySnoozeChoices();

/// "Snoozed (3)".
QString snoozedSectionTitle(qsizetype count);

/// As the list shows an entry: "owner/repo · Title" cut as entry titles are; the address alone
/// while no refresh has listed it.
QString snoozedEntryTitle(const SnoozedEntry &entry);

/// "Until it changes", or "Until Mar 5, 2026 at 8:30 AM" in the given locale and zone.
QString snoozedUntilText(const SnoozedEntry &entry, const QLocale &locale = QLocale(),
                         const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace quorril
