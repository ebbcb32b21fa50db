#include "views/menubar/PullRequestEntry.h"

#include "models/IsoTimestamp.h"

#include <QCoreApplication>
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
    //: Spoken name of a pull request: %1 is its title, %2 its repository, %3 its author's login
    return QCoreApplication::translate("PullRequestEntry", "%1 in %2 by %3")
        .arg(pr.title(), pr.repositoryName(), pr.user().login);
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
    if (local.date() == today.addDays(-1)) {
        // The joiner follows the locale, as in entryDateText.
        if (locale.language() == QLocale::English)
            //: %1 is a time of day
            return QCoreApplication::translate("PullRequestEntry",
                                               "Not updated since yesterday at %1")
                .arg(time);
        //: %1 is a time of day
        return QCoreApplication::translate("PullRequestEntry", "Not updated since yesterday, %1")
            .arg(time);
    }
    //: %1 is a time of day today, or a date and time
    return QCoreApplication::translate("PullRequestEntry", "Not updated since %1")
        .arg(local.date() == today ? time : entryDateText(since, locale, zone));
}

QStringList entryDetailLines(const PullRequest &pr, const QLocale &locale, const QTimeZone &zone) {
    QStringList lines;
    //: %1 is the author's login
    lines << QCoreApplication::translate("PullRequestEntry", "by %1").arg(pr.user().login);
    lines << pr.repositoryName() + QStringLiteral(" #") + QString::number(pr.number());
    if (pr.isDraft())
        //: The pull request is a draft
        lines << QCoreApplication::translate("PullRequestEntry", "Draft");
    if (!pr.labels().isEmpty())
        lines << pr.labels().join(QStringLiteral(", "));
    if (const auto created = isoTimestampParser().date(pr.createdAt()))
        //: %1 is a date and time
        lines << QCoreApplication::translate("PullRequestEntry", "Created %1")
                     .arg(entryDateText(*created, locale, zone));
    if (const auto updated = isoTimestampParser().date(pr.updatedAt()))
        //: %1 is a date and time
        lines << QCoreApplication::translate("PullRequestEntry", "Updated %1")
                     .arg(entryDateText(*updated, locale, zone));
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
