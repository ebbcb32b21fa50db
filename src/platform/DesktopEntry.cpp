/*
 * Parses the main group of desktop entry text and converts a program path to and from the first
 * argument of an Exec value. desktopExecQuoted builds that argument in three layers: quoting,
 * doubling of percent signs, and string escapes. desktopExecProgram removes the same layers in
 * reverse order.
 */
#include "platform/DesktopEntry.h"

#include <algorithm>

namespace quorril {

namespace {

/// Characters that make an Exec argument need quotes.
bool isReserved(QChar c) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

/// The general escapes of string values; applied to the whole Exec value after quoting.
QString stringEscaped(const QString &value) {
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString stringUnescaped(const QString &value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        // The index moves past the escaped character, so a pair like "\\\\" yields one backslash
        // and the loop goes on after it.
        switch (value[++i].unicode()) {
        case u's':
            text += u' ';
            break;
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        default:
            // `\\` and, leniently, any other escaped character stand for themselves.
            text += value[i];
        }
    }
    return text;
}

} // namespace

QList<DesktopEntryLine> desktopEntryMainGroup(const QString &text) {
    QList<DesktopEntryLine> lines;
    bool inMainGroup = false;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            // Any other group header ends the main group, and lines before the first header belong
            // to no group.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq > 0 drops lines that have no key before the '='; a localised key such as Name[fr]
        // stays whole as the key.
        if (inMainGroup && eq > 0 && !line.startsWith(u'#'))
            lines.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return lines;
}

std::optional<QString> desktopEntryValue(const QList<DesktopEntryLine> &lines, const QString &key) {
    // When a key repeats, the first line with it wins.
    for (const auto &[k, value] : lines) {
        if (k == key)
            return value;
    }
    return std::nullopt;
}

QString desktopExecQuoted(const QString &program) {
    QString argument;
    // For example, "a$b" has a reserved character, so it becomes the quoted "a\$b"; stringEscaped
    // then doubles that backslash, giving "a\\$b" in the file.
    if (std::any_of(program.begin(), program.end(), isReserved)) {
        for (const QChar c : program) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                argument += u'\\';
            argument += c;
        }
        argument = u'"' + argument + u'"';
    } else {
        argument = program;
    }
    // A percent sign starts a field code.
    argument.replace(u'%', QStringLiteral("%%"));
    return stringEscaped(argument);
}

QString desktopExecProgram(const QString &exec) {
    const QString value = stringUnescaped(exec);
    QString program;
    // An unquoted program runs up to the first space.
    if (!value.startsWith(u'"')) {
        program = value.section(u' ', 0, 0);
    } else {
        qsizetype i = 1;
        for (; i < value.size() && value[i] != u'"'; ++i) {
            // Inside quotes, a backslash takes the next character literally, undoing the escapes
            // added before " ` $ and \.
            if (value[i] == u'\\' && i + 1 < value.size())
                ++i;
            program += value[i];
        }
        // No closing quote was found, so no program is returned.
        if (i == value.size())
            return {};
    }
    // Undoes the percent doubling. This is the last layer removed because desktopExecQuoted
    // applied it after the quoting.
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace quorril
