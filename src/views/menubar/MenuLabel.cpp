#include "views/menubar/MenuLabel.h"

#include <algorithm>

namespace quorril {

QString menuLabel(QStringView text, MenuDialect dialect) {
    QString label = text.toString();
    if (dialect == MenuDialect::drawnByQt)
        return label.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (dialect == MenuDialect::exportedToGnomeShell) {
        // Qt turns the leading "&" into "_", and GNOME Shell deletes exactly that one underscore
        // (or, before leading underscores, the last of them). A text of underscores alone has
        // no underscore GNOME Shell would delete.
        const bool onlyUnderscores =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('_'); });
        return onlyUnderscores ? label : QLatin1Char('&') + label;
    }
    label.replace(QLatin1Char('_'), QStringLiteral("__"));
    // Qt rewrites only the first ampersand; doubling it leaves "_&" on the wire, a mnemonic on
    // a visible "&", and every later ampersand passes through as written.
    const qsizetype first = label.indexOf(QLatin1Char('&'));
    if (first >= 0)
        label.insert(first, QLatin1Char('&'));
    return label;
}

MenuDialect exportedMenuDialect(QStringView hostProcessName) {
    return hostProcessName == u"gnome-shell" ? MenuDialect::exportedToGnomeShell
                                             : MenuDialect::exportedOverDBus;
}

} // namespace quorril
