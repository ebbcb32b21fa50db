#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantMap>

namespace quorril {

/// How a host that draws an exported menu reads an item's label.
enum class DBusMenuLabelStyle {
    /// libdbusmenu and the hosts built on it: "__" is one underscore, a single "_" before a
    /// character marks a mnemonic. A label with no mnemonic is shown as plain text.
    underscoreMnemonics,
    /// GNOME Shell's AppIndicator extension: deletes the first "_" that precedes a character
    /// other than "_", and folds nothing.
    gnomeShell,
};

/// Whether the tray's host, by the process that owns the StatusNotifierWatcher (kded on KDE
/// Plasma), builds each submenu empty and fills it only when first hovered, too late to show it.
bool hostFillsSubmenusLate(QStringView hostProcessName);

/// The label style of the process that hosts the tray (the owner of the
/// StatusNotifierWatcher), by its process name.
DBusMenuLabelStyle dbusMenuLabelStyle(QStringView hostProcessName);

/// The label to send so that the host shows `text` exactly as written, with no mnemonic.
QString dbusMenuLabel(QStringView text, DBusMenuLabelStyle style);

/// The symbolic name a host colours for its own menus, for a freedesktop icon name; empty
/// when the name has none.
QString symbolicIconName(QStringView themeName);

/// What the exporter knows of one menu item.
struct DBusMenuItemFacts {
    /// As shown, with no mnemonic markup.
    QString text;
    bool separator = false;
    bool enabled = true;
    bool visible = true;
    bool hasSubmenu = false;
    /// A themed icon the host looks up, preferred over the pixels.
    QString iconName;
    /// The icon's pixels as PNG, where there is no name.
    QByteArray iconPng;
    /// A word that stands in for the icon of a submenu row where the host draws none.
    QString iconStandIn;
};

/// The item's DBusMenu properties; those at their default value are left out.
QVariantMap dbusMenuProperties(const DBusMenuItemFacts &item, DBusMenuLabelStyle style);

/// The properties among `all` that a caller asked for by name; every one when `names` is empty.
QVariantMap selectProperties(const QVariantMap &all, const QStringList &names);

} // namespace quorril
