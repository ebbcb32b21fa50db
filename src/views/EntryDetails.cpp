#include "views/EntryDetails.h"

#include "models/IsoTimestamp.h"
#include "views/menubar/PullRequestEntry.h"

namespace quorril {

namespace {

QString reviewPhrase(ReviewState state) {
    switch (state) {
    case ReviewState::changesRequested:
        return QStringLiteral("you requested changes");
    case ReviewState::approved:
        return QStringLiteral("you approved");
    case ReviewState::commented:
        return QStringLiteral("you commented");
    case ReviewState::dismissed:
        return QStringLiteral("your review was dismissed");
    }
    return {};
}

EntryDetailLine checksLine(ChecksState checks) {
    switch (checks) {
    case ChecksState::success:
        return {QStringLiteral("Checks: passing"), QStringLiteral("checkmark.circle.fill")};
    case ChecksState::failure:
        return {QStringLiteral("Checks: failing"), QStringLiteral("xmark.circle.fill")};
    case ChecksState::pending:
        return {QStringLiteral("Checks: running"), QStringLiteral("ellipsis.circle")};
    }
    return {};
}

QString plural(qint64 n, const char *one, const char *many) {
    return QString::number(n) + u' ' + QLatin1String(n == 1 ? one : many);
}

} // namespace

std::optional<QString> requestedFromText(const PullRequest &pr) {
    const QString teams = pr.requestedTeams().join(QStringLiteral(", "));
    const std::optional<bool> direct = pr.requestedDirectly();
    if (direct == true) {
        if (teams.isEmpty())
            return QStringLiteral("Requested from you");
        return QStringLiteral("Requested from you and team ") + teams;
    }
    if (!teams.isEmpty())
        return QStringLiteral("Requested from team ") + teams;
    // Not me, so one of my teams whose name the token may not read.
    if (direct == false)
        return QStringLiteral("Requested from a team");
    return std::nullopt;
}

QString reRequestedText(const LastReview &review, const QDateTime &now, const QLocale &locale,
                        const QTimeZone &zone) {
    QString text = QStringLiteral("Re-requested: ") + reviewPhrase(review.state);
    if (const auto at = isoTimestampParser().date(review.at)) {
        const QDate date = at->toTimeZone(zone).date();
        const bool thisYear = date.year() == now.toTimeZone(zone).date().year();
        text +=
            QStringLiteral(" on ") + locale.toString(date, thisYear ? QStringLiteral("d MMM")
                                                                    : QStringLiteral("d MMM yyyy"));
    }
    return text;
}

QString waitingText(const QDateTime &since, const QDateTime &now) {
    const qint64 minutes = since.secsTo(now) / 60;
    if (minutes < 1)
        return QStringLiteral("Waiting less than a minute");
    if (minutes < 60)
        return QStringLiteral("Waiting ") + plural(minutes, "minute", "minutes");
    if (minutes < 24 * 60)
        return QStringLiteral("Waiting ") + plural(minutes / 60, "hour", "hours");
    return QStringLiteral("Waiting ") + plural(minutes / (24 * 60), "day", "days");
}

QList<EntryDetailLine> entryReviewDetails(const PullRequest &pr, const QDateTime &now,
                                          const QLocale &locale, const QTimeZone &zone) {
    QList<EntryDetailLine> lines;
    if (const auto requested = requestedFromText(pr)) {
        lines.append({*requested, pr.requestedDirectly() == true
                                      ? QStringLiteral("person.fill")
                                      : QStringLiteral("person.2.fill")});
    }
    if (const auto &review = pr.yourLastReview())
        lines.append(
            {reRequestedText(*review, now, locale, zone), QStringLiteral("arrow.uturn.backward")});
    if (const auto checks = pr.checks())
        lines.append(checksLine(*checks));
    if (const auto since = isoTimestampParser().date(pr.waitingSince()))
        lines.append({waitingText(*since, now), QStringLiteral("clock")});
    return lines;
}

QList<EntryDetailLine> entryDetails(const PullRequest &pr, const QDateTime &notUpdatedSince,
                                    const QDateTime &now, const QLocale &locale,
                                    const QTimeZone &zone) {
    QList<EntryDetailLine> lines;
    for (const QString &line : entryDetailLines(pr, locale, zone))
        lines.append({line, QString()});
    lines += entryReviewDetails(pr, now, locale, zone);
    if (notUpdatedSince.isValid())
        lines.append({notUpdatedSinceText(notUpdatedSince, now, locale, zone), QString()});
    return lines;
}

std::optional<EntryMarker> entryMarker(const PullRequest &pr) {
    if (pr.checks() == ChecksState::failure)
        return EntryMarker{QStringLiteral("xmark.circle.fill"), QStringLiteral("Failing")};
    if (pr.yourLastReview())
        return EntryMarker{QStringLiteral("arrow.uturn.backward"), QStringLiteral("Re-requested")};
    if (pr.isDraft())
        return EntryMarker{QStringLiteral("pencil.and.outline"), QStringLiteral("Draft")};
    return std::nullopt;
}

} // namespace quorril
