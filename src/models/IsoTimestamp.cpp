/*
 * Strictly parses timestamps in the form yyyy-MM-ddTHH:mm:ss, with an optional fraction and a
 * required Z or ±HH:MM offset, into a UTC QDateTime. It formats times back in UTC to whole seconds
 * with a trailing Z. Every field sits at a fixed position, and any deviation or trailing character
 * returns nullopt.
 */
#include "models/IsoTimestamp.h"

namespace quorril {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

/// Reads exactly `count` ASCII digits at `pos`.
std::optional<int> digits(QStringView text, qsizetype pos, int count) {
    // Reading past the end fails rather than reading out of bounds.
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text[pos + i];
        if (!isAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool charAt(QStringView text, qsizetype pos, char16_t expected) {
    return pos < text.size() && text[pos] == QChar(expected);
}

} // namespace

std::optional<QDateTime> IsoTimestampParser::date(QStringView text) const {
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    // Each separator must sit at its fixed position, so "2024-1-05…" fails because index 7 is not
    // a dash.
    if (!year || !month || !day || !hour || !minute || !second || !charAt(text, 4, u'-') ||
        !charAt(text, 7, u'-') || !charAt(text, 10, u'T') || !charAt(text, 13, u':') ||
        !charAt(text, 16, u':'))
        return std::nullopt;

    qsizetype pos = 19;
    int milliseconds = 0;
    // Any number of fraction digits is accepted, but only the first three are kept, padded on the
    // right: ".5" gives 500 ms and ".123456" gives 123 ms.
    if (charAt(text, pos, u'.')) {
        ++pos;
        const qsizetype start = pos;
        while (pos < text.size() && isAsciiDigit(text[pos]))
            ++pos;
        if (pos == start)
            return std::nullopt;
        const QString fraction = text.mid(start, std::min<qsizetype>(pos - start, 3)).toString();
        milliseconds = fraction.leftJustified(3, u'0').toInt();
    }

    int offsetSeconds = 0;
    if (charAt(text, pos, u'Z')) {
        ++pos;
    } else if (charAt(text, pos, u'+') || charAt(text, pos, u'-')) {
        const int sign = text[pos] == u'-' ? -1 : 1;
        const auto offHours = digits(text, pos + 1, 2);
        const auto offMinutes = digits(text, pos + 4, 2);
        if (!offHours || !offMinutes || !charAt(text, pos + 3, u':') || *offHours > 23 ||
            *offMinutes > 59)
            return std::nullopt;
        // The offset is subtracted afterwards: 10:00:00+02:00 becomes 08:00:00 UTC.
        offsetSeconds = sign * (*offHours * 3600 + *offMinutes * 60);
        pos += 6;
    } else {
        return std::nullopt;
    }
    // Anything left after the zone designator rejects the whole string.
    if (pos != text.size())
        return std::nullopt;

    const QDate d(*year, *month, *day);
    const QTime t(*hour, *minute, *second, milliseconds);
    // QDate and QTime reject out-of-range fields, such as month 13, February 30, hour 24 or second
    // 60.
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    return QDateTime(d, t, Qt::UTC).addSecs(-offsetSeconds);
}

// Milliseconds are dropped, so a parsed ".500" does not survive a round trip.
QString IsoTimestampParser::string(const QDateTime &time) const {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
}

// One shared instance, built on first use.
const IsoTimestampParser &isoTimestampParser() {
    static const IsoTimestampParser parser;
    return parser;
}

} // namespace quorril
