/*
 * Turns a pull request's review facts into translated detail lines, each paired with a symbol
 * name, and picks a single marker for the tray. entryDetails joins the general lines from
 * entryDetailLines, the review lines of entryReviewDetails, and an optional not-updated line.
 * entryReviewDetails adds a line only for each fact the pull request carries. Dates go through the
 * given locale and time zone, and elapsed times are measured against the passed `now`.
 */
#include "views/EntryDetails.h"

#include "models/IsoTimestamp.h"
#include "views/menubar/PullRequestEntry.h"

#include <QCoreApplication>

namespace quorril {

namespace {

// Used when the review time does not parse, with one phrase per review state.
QString reRequestedUndated(ReviewState state) {
    switch (state) {
    case ReviewState::changesRequested:
        return QCoreApplication::translate("EntryDetails", "Re-requested: you requested changes");
    case ReviewState::approved:
        return QCoreApplication::translate("EntryDetails", "Re-requested: you approved");
    case ReviewState::commented:
        return QCoreApplication::translate("EntryDetails", "Re-requested: you commented");
    case ReviewState::dismissed:
        return QCoreApplication::translate("EntryDetails",
                                           "Re-requested: your review was dismissed");
    }
    // Reached only for a state value the switch does not name, giving empty text.
    return {};
}

QString reRequestedDated(ReviewState state, const QString &date) {
    switch (state) {
    case ReviewState::changesRequested:
        //: %1 is the date of my review, e.g. "3 Mar"
        return QCoreApplication::translate("EntryDetails",
                                           "Re-requested: you requested changes on %1")
            .arg(date);
    case ReviewState::approved:
        //: %1 is the date of my review, e.g. "3 Mar"
        return QCoreApplication::translate("EntryDetails", "Re-requested: you approved on %1")
            .arg(date);
    case ReviewState::commented:
        //: %1 is the date of my review, e.g. "3 Mar"
        return QCoreApplication::translate("EntryDetails", "Re-requested: you commented on %1")
            .arg(date);
    case ReviewState::dismissed:
        //: %1 is the date of my review, e.g. "3 Mar"
        return QCoreApplication::translate("EntryDetails",
                                           "Re-requested: your review was dismissed on %1")
            .arg(date);
    }
    return {};
}

// Pairs each checks state with its phrase and symbol; a state the switch does not name gives an
// empty line.
EntryDetailLine checksLine(ChecksState checks) {
    switch (checks) {
    case ChecksState::success:
        return {QCoreApplication::translate("EntryDetails", "Checks: passing"),
                QStringLiteral("checkmark.circle.fill")};
    case ChecksState::failure:
        return {QCoreApplication::translate("EntryDetails", "Checks: failing"),
                QStringLiteral("xmark.circle.fill")};
    case ChecksState::pending:
        return {QCoreApplication::translate("EntryDetails", "Checks: running"),
                QStringLiteral("ellipsis.circle")};
    }
    return {};
}

} // namespace

std::optional<QString> requestedFromText(const PullRequest &pr) {
    const QString teams = pr.requestedTeams().join(QStringLiteral(", "));
    // requestedDirectly has three outcomes: true, false, or none when unknown.
    const std::optional<bool> direct = pr.requestedDirectly();
    if (direct == true) {
        if (teams.isEmpty())
            return QCoreApplication::translate("EntryDetails", "Requested from you");
        //: %1 lists team names, e.g. "Core, Web"
        return QCoreApplication::translate("EntryDetails", "Requested from you and team %1")
            .arg(teams);
    }
    // Named teams decide the text whenever the request was not known to be direct.
    if (!teams.isEmpty())
        //: %1 lists team names, e.g. "Core, Web"
        return QCoreApplication::translate("EntryDetails", "Requested from team %1").arg(teams);
    // Not me, so one of my teams whose name the token may not read.
    if (direct == false)
        return QCoreApplication::translate("EntryDetails", "Requested from a team");
    // An unknown direct request and no named teams add no line.
    return std::nullopt;
}

QString reRequestedText(const LastReview &review, const QDateTime &now, const QLocale &locale,
                        const QTimeZone &zone) {
    const auto at = isoTimestampParser().date(review.at);
    if (!at)
        return reRequestedUndated(review.state);
    // The date is taken in `zone`, so a review at 23:30 UTC on 2 Mar shows as 3 Mar in any zone an
    // hour or more ahead of UTC.
    const QDate date = at->toTimeZone(zone).date();
    // The year of `now` is read in the same zone, so only a review from another calendar year
    // there gets the "d MMM yyyy" form.
    const bool thisYear = date.year() == now.toTimeZone(zone).date().year();
    return reRequestedDated(
        review.state,
        locale.toString(date, thisYear ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy")));
}

QString waitingText(const QDateTime &since, const QDateTime &now) {
    // Integer division truncates at each step, so 90 minutes give 1 hour and 47 hours give 1 day;
    // a `since` after `now` counts negative and reads as less than a minute.
    const int minutes = int(since.secsTo(now) / 60);
    const int hours = minutes / 60;
    const int days = hours / 24;
    if (minutes < 1)
        return QCoreApplication::translate("EntryDetails", "Waiting less than a minute");
    if (hours < 1)
        return QCoreApplication::translate("EntryDetails", "Waiting %n minutes", nullptr, minutes);
    if (days < 1)
        return QCoreApplication::translate("EntryDetails", "Waiting %n hours", nullptr, hours);
    return QCoreApplication::translate("EntryDetails", "Waiting %n days", nullptr, days);
}

QList<EntryDetailLine> entryReviewDetails(const PullRequest &pr, const QDateTime &now,
                                          const QLocale &locale, const QTimeZone &zone) {
    QList<EntryDetailLine> lines;
    if (const auto requested = requestedFromText(pr)) {
        // A direct request gets the single-person symbol and a team-only request the group symbol.
        lines.append({*requested, pr.requestedDirectly() == true
                                      ? QStringLiteral("person.fill")
                                      : QStringLiteral("person.2.fill")});
    }
    if (const auto &review = pr.yourLastReview())
        lines.append(
            {reRequestedText(*review, now, locale, zone), QStringLiteral("arrow.uturn.backward")});
    if (const auto checks = pr.checks())
        lines.append(checksLine(*checks));
    // A waitingSince that does not parse adds no waiting line.
    if (const auto since = isoTimestampParser().date(pr.waitingSince()))
        lines.append({waitingText(*since, now), QStringLiteral("clock")});
    return lines;
}

QList<EntryDetailLine> entryDetails(const PullRequest &pr, const QDateTime &notUpdatedSince,
                                    const QDateTime &now, const QLocale &locale,
                                    const QTimeZone &zone) {
    QList<EntryDetailLine> lines;
    // The general lines carry no symbol.
    for (const QString &line : entryDetailLines(pr, locale, zone))
        lines.append({line, QString()});
    lines += entryReviewDetails(pr, now, locale, zone);
    if (notUpdatedSince.isValid())
        lines.append({notUpdatedSinceText(notUpdatedSince, now, locale, zone), QString()});
    return lines;
}

std::optional<EntryMarker> entryMarker(const PullRequest &pr) {
    // The first matching condition wins, so a failing draft shows the failure marker, not the
    // draft one.
    if (pr.checks() == ChecksState::failure)
        //: Word before an entry's title where the tray draws no symbol: its checks fail
        return EntryMarker{QStringLiteral("xmark.circle.fill"),
                           QCoreApplication::translate("EntryDetails", "Failing")};
    if (pr.yourLastReview())
        //: Word before an entry's title where the tray draws no symbol: my review is asked again
        return EntryMarker{QStringLiteral("arrow.uturn.backward"),
                           QCoreApplication::translate("EntryDetails", "Re-requested")};
    if (pr.isDraft())
        //: Word before an entry's title where the tray draws no symbol: a draft pull request
        return EntryMarker{QStringLiteral("pencil.and.outline"),
                           QCoreApplication::translate("EntryDetails", "Draft")};
    return std::nullopt;
}

} // namespace quorril
