#include "views/listwindow/ListRowText.h"

#include "models/IsoTimestamp.h"
#include "views/EntryDetails.h"
#include "views/menubar/PullRequestEntry.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace quorril {

namespace {

/// Far more than the widest screen shows in one line of the smallest font.
constexpr int kMaxShownGraphemes = 400;

QString isolated(const QString &text) {
    return QChar(0x2068) + text + QChar(0x2069);
}

QString ageUnit(qint64 count, const char *shortUnit, const char *spokenUnit, bool spoken) {
    if (!spoken)
        return QStringLiteral("%1 %2 ago").arg(count).arg(QLatin1String(shortUnit));
    return QStringLiteral("%1 %2%3 ago")
        .arg(count)
        .arg(QLatin1String(spokenUnit), count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

QString relativeAgeText(const QDateTime &then, const QDateTime &now, bool spoken) {
    if (!then.isValid() || !now.isValid())
        return {};
    const qint64 seconds = then.secsTo(now);
    constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour;
    if (seconds < minute)
        return QStringLiteral("just now");
    if (seconds < hour)
        return ageUnit(seconds / minute, "min", "minute", spoken);
    if (seconds < day)
        return ageUnit(seconds / hour, "h", "hour", spoken);
    if (seconds < 30 * day)
        return ageUnit(seconds / day, "d", "day", spoken);
    if (seconds < 365 * day)
        return ageUnit(seconds / (30 * day), "mo", "month", spoken);
    return ageUnit(seconds / (365 * day), "y", "year", spoken);
}

QString listRowDetailsText(const PullRequest &pr, const QDateTime &now) {
    const QString separator = QStringLiteral(" \u00B7 ");
    QStringList parts{isolated(pr.repositoryName()) + QStringLiteral(" #") +
                          QString::number(pr.number()),
                      isolated(pr.user().login)};
    if (const auto updated = isoTimestampParser().date(pr.updatedAt()))
        parts << QStringLiteral("updated ") + relativeAgeText(*updated, now);
    if (!pr.labels().isEmpty()) {
        QStringList labels;
        for (const QString &label : pr.labels())
            labels << isolated(label);
        parts << labels.join(QStringLiteral(", "));
    }
    return parts.join(separator);
}

QString listRowAccessibleName(const PullRequest &pr, const QDateTime &now) {
    QString name = entryAccessibilityLabel(pr);
    if (const auto updated = isoTimestampParser().date(pr.updatedAt()))
        name += QStringLiteral(", updated ") + relativeAgeText(*updated, now, true);
    return name;
}

QStringList listDetailsLines(const MenuRow &row, const QDateTime &now) {
    QStringList lines;
    for (const EntryDetailLine &line : entryDetails(row.pullRequest, row.notUpdatedSince, now))
        lines << line.text;
    lines << row.pullRequest.htmlURL();
    return lines;
}

QString rowLineText(const QString &text) {
    QString line;
    line.reserve(std::min<qsizetype>(text.size(), kMaxShownGraphemes * 2));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int graphemes = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (++graphemes > kMaxShownGraphemes) {
            line += QChar(0x2026);
            break;
        }
        const QStringView grapheme = QStringView(text).mid(start, end - start);
        // A cluster that starts with a control character (a line break, a tab, CR LF) is a
        // space on one line.
        if (grapheme.front().category() == QChar::Other_Control)
            line += u' ';
        else
            line += grapheme;
        start = end;
    }
    return line;
}

QString elideRowLine(const QString &line, const QFontMetrics &metrics, int width) {
    return metrics.elidedText(line, Qt::ElideRight, std::max(width, 0));
}

Qt::LayoutDirection rowLineDirection(const QString &line) {
    return line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace quorril
