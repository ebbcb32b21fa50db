#include "platform/DBusMenuLayout.h"

#include <algorithm>

namespace quorril {

DBusMenuLabelStyle dbusMenuLabelStyle(QStringView hostProcessName) {
    return hostProcessName == u"gnome-shell" ? DBusMenuLabelStyle::gnomeShell
                                             : DBusMenuLabelStyle::underscoreMnemonics;
}

bool hostFillsSubmenusLate(QStringView hostProcessName) {
    return hostProcessName == u"kded5" || hostProcessName == u"kded6" ||
           hostProcessName == u"plasmashell";
}

QString dbusMenuLabel(QStringView text, DBusMenuLabelStyle style) {
    QString label = text.toString();
    if (style == DBusMenuLabelStyle::gnomeShell) {
        // The extension deletes one underscore: a leading one we add, or, before leading
        // underscores of the text, the last of them. A text of underscores alone loses none.
        const bool onlyUnderscores =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'_'; });
        return onlyUnderscores ? label : QLatin1Char('_') + label;
    }
    // Every underscore doubled leaves no mnemonic, so libdbusmenu sets the label as plain
    // text and shows each "__" as one underscore, however the menu was opened.
    return label.replace(u'_', QStringLiteral("__"));
}

QString symbolicIconName(QStringView themeName) {
    if (themeName.isEmpty())
        return {};
    if (themeName.endsWith(u"-symbolic"))
        return themeName.toString();
    // The browser's symbolic icon goes by a name of its own.
    if (themeName == u"internet-web-browser")
        return QStringLiteral("web-browser-symbolic");
    return themeName.toString() + QStringLiteral("-symbolic");
}

QVariantMap dbusMenuProperties(const DBusMenuItemFacts &item, DBusMenuLabelStyle style) {
    QVariantMap properties;
    if (item.separator) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        QString text = item.text;
        // GNOME Shell drops the icon of a row with a submenu; the word stays readable.
        if (style == DBusMenuLabelStyle::gnomeShell && item.hasSubmenu &&
            !item.iconStandIn.isEmpty())
            text = QStringLiteral("[%1] %2").arg(item.iconStandIn, text);
        properties.insert(QStringLiteral("label"), dbusMenuLabel(text, style));
        if (!item.iconName.isEmpty())
            properties.insert(QStringLiteral("icon-name"), item.iconName);
        else if (!item.iconPng.isEmpty())
            properties.insert(QStringLiteral("icon-data"), item.iconPng);
        if (item.hasSubmenu)
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    if (!item.enabled)
        properties.insert(QStringLiteral("enabled"), false);
    if (!item.visible)
        properties.insert(QStringLiteral("visible"), false);
    return properties;
}

QVariantMap selectProperties(const QVariantMap &all, const QStringList &names) {
    if (names.isEmpty())
        return all;
    QVariantMap chosen;
    for (const QString &name : names) {
        const auto found = all.constFind(name);
        if (found != all.constEnd())
            chosen.insert(name, *found);
    }
    return chosen;
}

} // namespace quorril
