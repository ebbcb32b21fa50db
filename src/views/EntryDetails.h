#pragma once

#include "models/PullRequest.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace quorril {

/// One line of an entry's details: its text and a symbol name of the symbol table, or none.
struct EntryDetailLine {
    QString text;
    QString symbol;

    bool operator==(const EntryDetailLine &) const = default;
};

/// What a reviewer asks first, top to bottom: who was asked, whether I am asked again after a
/// review of mine, the checks, and how long it has waited at `now`. A piece the server did not
/// tell adds no line.
QList<EntryDetailLine> entryReviewDetails(const PullRequest &pr, const QDateTime &now,
                                          const QLocale &locale = QLocale(),
                                          const QTimeZone &zone = QTimeZone::systemTimeZone());

/// Every line of an entry's details in order: author, repository, draft, labels and dates,
/// then what a reviewer asks first, then "Not updated since" when `notUpdatedSince` is valid.
/// The tray's entry submenu and the list window's details both show these.
QList<EntryDetailLine> entryDetails(const PullRequest &pr, const QDateTime &notUpdatedSince,
                                    const QDateTime &now, const QLocale &locale = QLocale(),
                                    const QTimeZone &zone = QTimeZone::systemTimeZone());

/// "Requested from you", "Requested from team Core, Web", both together, or none.
std::optional<QString> requestedFromText(const PullRequest &pr);

/// "Re-requested: you requested changes on 3 Mar" and the like; the year shows when it is not
/// the year of `now`, and a date that does not parse is left out.
QString reRequestedText(const LastReview &review, const QDateTime &now, const QLocale &locale,
                        const QTimeZone &zone);

/// "Waiting 3 days": whole minutes below an hour, whole hours below a day, whole days after.
QString waitingText(const QDateTime &since, const QDateTime &now);

/// The symbol before an entry's title in the tray, with the word that stands in for it where
/// the host draws none: failing checks come first, then a repeated request, then a draft.
struct EntryMarker {
    QString symbol;
    QString standIn;

    bool operator==(const EntryMarker &) const = default;
};
std::optional<EntryMarker> entryMarker(const PullRequest &pr);

} // namespace quorril
