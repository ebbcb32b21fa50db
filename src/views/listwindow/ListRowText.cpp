#include "views/listwindow/ListRowText.h"

#include "models/IsoTimestamp.h"
#include "views/EntryDetails.h"
#include "views/menubar/PullRequestEntry.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace quorril {

namespace {

/// Far more than the widest screen shows in one line of the smallest font.
constexpr int kMaxShownGraphemes = 400;

QString isolated(const QString &text) {
    return QChar(0x2068) + text + QChar(0x2069);
}

enum class AgeUnit { minute, hour, day, month, year };

/// "2 h ago" in a row, "2 hours ago" for a screen reader.
QString ageText(qint64 count, AgeUnit unit, bool spoken) {
    const int n = int(count);
    switch (unit) {
    case AgeUnit::minute:
        if (spoken)
            return QCoreApplication::translate("ListRowText", "%n minutes ago", nullptr, n);
        //: How long ago, short for a list row
        return QCoreApplication::translate("ListRowText", "%n min ago", nullptr, n);
    case AgeUnit::hour:
        if (spoken)
            return QCoreApplication::translate("ListRowText", "%n hours ago", nullptr, n);
        //: How long ago, short for a list row
        return QCoreApplication::translate("ListRowText", "%n h ago", nullptr, n);
    case AgeUnit::day:
        if (spoken)
            return QCoreApplication::translate("ListRowText", "%n days ago", nullptr, n);
        //: How long ago, short for a list row
        return QCoreApplication::translate("ListRowText", "%n d ago", nullptr, n);
    case AgeUnit::month:
        if (spoken)
            return QCoreApplication::translate("ListRowText", "%n months ago", nullptr, n);
        //: How long ago, short for a list row
        return QCoreApplication::translate("ListRowText", "%n mo ago", nullptr, n);
    case AgeUnit::year:
        break;
    }
    if (spoken)
        return QCoreApplication::translate("ListRowText", "%n years ago", nullptr, n);
    //: How long ago, short for a list row
    return QCoreApplication::translate("ListRowText", "%n y ago", nullptr, n);
}

} // namespace

QString relativeAgeText(const QDateTime &then, const QDateTime &now, bool spoken) {
    if (!then.isValid() || !now.isValid())
        return {};
    const qint64 seconds = then.secsTo(now);
    constexpr qint64 minute = 60, hour = 60 * minute, day = 24 * hour;
    if (seconds < minute)
        //: Updated less than a minute ago
        return QCoreApplication::translate("ListRowText", "just now");
    if (seconds < hour)
        return ageText(seconds / minute, AgeUnit::minute, spoken);
    if (seconds < day)
        return ageText(seconds / hour, AgeUnit::hour, spoken);
    if (seconds < 30 * day)
        return ageText(seconds / day, AgeUnit::day, spoken);
    if (seconds < 365 * day)
        return ageText(seconds / (30 * day), AgeUnit::month, spoken);
    return ageText(seconds / (365 * day), AgeUnit::year, spoken);
}

QString listRowDetailsText(const PullRequest &pr, const QDateTime &now) {
    const QString separator = QStringLiteral(" \u00B7 ");
    QStringList parts{isolated(pr.repositoryName()) + QStringLiteral(" #") +
                          QString::number(pr.number()),
                      isolated(pr.user().login)};
    if (const auto updated = isoTimestampParser().date(pr.updatedAt()))
        //: %1 says how long ago, such as "2 h ago"
        parts << QCoreApplication::translate("ListRowText", "updated %1")
                     .arg(relativeAgeText(*updated, now));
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
        //: What a screen reader says for a list row: %1 the entry, %2 how long ago
        name = QCoreApplication::translate("ListRowText", "%1, updated %2")
                   .arg(name, relativeAgeText(*updated, now, true));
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
