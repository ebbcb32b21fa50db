#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace quorril {

/// One item of a menu as data, drawn by Qt or exported to a panel. Its key names what it stands
/// for (an entry by its web address, a command by its role) among its siblings, so a host keeps
/// addressing the same item across rebuilds.
struct MenuNode {
    QString key;
    /// As shown: no mnemonic markup.
    QString text;
    /// The symbol drawn before the text, by name; each renderer turns it into a picture once.
    QString symbol;
    /// A word that stands in for the icon of a submenu row on hosts that draw none there.
    QString iconStandIn;
    QString toolTip;
    bool separator = false;
    bool enabled = true;
    /// What a click does; rows with children open them instead.
    std::function<void()> activate;
    QList<MenuNode> children;

    bool hasSubmenu() const { return !children.isEmpty(); }

    /// Same rows, texts and icons; what the rows do is not compared.
    bool operator==(const MenuNode &other) const;
};

MenuNode menuSeparator();
MenuNode menuText(QString key, QString text);
MenuNode menuButton(QString key, QString text, std::function<void()> activate);

} // namespace quorril
