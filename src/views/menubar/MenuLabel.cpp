#include "views/menubar/MenuLabel.h"

namespace quorril {

QString menuLabel(QStringView text, MenuDialect dialect) {
    QString label = text.toString();
    if (dialect == MenuDialect::drawnByQt)
        return label.replace(QLatin1Char('&'), QStringLiteral("&&"));
    label.replace(QLatin1Char('_'), QStringLiteral("__"));
    // Qt rewrites only the first ampersand; doubling it leaves "_&" on the wire, a mnemonic on
    // a visible "&", and every later ampersand passes through as written.
    const qsizetype first = label.indexOf(QLatin1Char('&'));
    if (first >= 0)
        label.insert(first, QLatin1Char('&'));
    return label;
}

} // namespace quorril
