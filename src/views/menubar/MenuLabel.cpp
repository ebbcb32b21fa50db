/*
 * Doubles every ampersand, so "R&D" becomes "R&&D" and Qt shows it as written.
 */
#include "views/menubar/MenuLabel.h"

namespace quorril {

QString menuLabel(QStringView text) {
    return text.toString().replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace quorril
