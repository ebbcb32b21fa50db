/*
 * Fills lines greedily word by word, and runs of spaces collapse to one.
 */
#include "views/menubar/MenuTextLines.h"

namespace quorril {

QStringList menuTextLines(QStringView text, int width) {
    QStringList lines;
    QString line;
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        // With width 10, "aaaa bbbb cc" gives "aaaa bbbb" and "cc", since 9 + 1 + 2 exceeds 10.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        line += word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace quorril
