#include "views/menubar/PullRequestEntry.h"

#include "models/IsoTimestamp.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace quorril {

namespace {

constexpr int kTitleLimit = 35;

/// The text up to the end of its `count`-th grapheme cluster, or nullopt if it has no more.
std::optional<QString> cutAfterGraphemes(const QString &text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    qsizetype cut = -1;
    while (finder.toNextBoundary() != -1) {
        ++seen;
        if (seen == count)
            cut = finder.position();
        if (seen > count)
            return text.left(cut);
    }
    return std::nullopt;
}

/// The locale's long date without the weekday and with abbreviated month names.
QString abbreviatedDateFormat(const QLocale &locale) {
    QString format = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return format.trimmed();
}

/// English joins date and time with "at"; other languages with a comma.
QString dateTimeJoiner(const QLocale &locale) {
    return locale.language() == QLocale::English ? QStringLiteral(" at ") : QStringLiteral(", ");
}

} // namespace

QString entryTitle(const PullRequest &pr, bool showRepoName) {
    QString title = pr.title();
    if (const auto cut = cutAfterGraphemes(title, kTitleLimit))
        title = *cut + QChar(0x2026);
    if (!showRepoName)
        return title;
    return pr.repositoryName() + QStringLiteral(" \u00B7 ") + title;
}

QString entryAccessibilityLabel(const PullRequest &pr) {
    return pr.title() + QStringLiteral(" in ") + pr.repositoryName() + QStringLiteral(" by ") +
           pr.user().login;
}

QString entryDateText(const QDateTime &time, const QLocale &locale, const QTimeZone &zone) {
    const QDateTime local = time.toTimeZone(zone);
    return locale.toString(local.date(), abbreviatedDateFormat(locale)) + dateTimeJoiner(locale) +
           locale.toString(local.time(), QLocale::ShortFormat);
}

QString notUpdatedSinceText(const QDateTime &since, const QDateTime &now, const QLocale &locale,
                            const QTimeZone &zone) {
    const QDateTime local = since.toTimeZone(zone);
    const QDate today = now.toTimeZone(zone).date();
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    QString when;
    if (local.date() == today)
        when = time;
    else if (local.date() == today.addDays(-1))
        when = QStringLiteral("yesterday") + dateTimeJoiner(locale) + time;
    else
        when = entryDateText(since, locale, zone);
    return QStringLiteral("Not updated since ") + when;
}

QStringList entryDetailLines(const PullRequest &pr, const QLocale &locale, const QTimeZone &zone) {
    QStringList lines;
    lines << QStringLiteral("by ") + pr.user().login;
    lines << pr.repositoryName() + QStringLiteral(" #") + QString::number(pr.number());
    if (pr.isDraft())
        lines << QStringLiteral("Draft");
    if (!pr.labels().isEmpty())
        lines << pr.labels().join(QStringLiteral(", "));
    if (const auto created = isoTimestampParser().date(pr.createdAt()))
        lines << QStringLiteral("Created ") + entryDateText(*created, locale, zone);
    if (const auto updated = isoTimestampParser().date(pr.updatedAt()))
        lines << QStringLiteral("Updated ") + entryDateText(*updated, locale, zone);
    return lines;
}

QStringList entryDetailLines(const PullRequest &pr, const QDateTime &notUpdatedSince,
                             const QDateTime &now) {
    QStringList lines = entryDetailLines(pr);
    if (notUpdatedSince.isValid())
        lines << notUpdatedSinceText(notUpdatedSince, now);
    return lines;
}

} // namespace quorril
