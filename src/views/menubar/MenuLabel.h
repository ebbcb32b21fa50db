#pragma once

#include <QString>
#include <QStringView>

namespace quorril {

/// Who draws the menu decides which characters of an item's text are markup.
enum class MenuDialect {
    /// Qt paints the menu (XEmbed trays, the left-click popup): "&" marks a mnemonic, "&&" is
    /// one ampersand.
    drawnByQt,
    /// Qt exports the menu over DBusMenu: it turns the first "&" that is not the last character
    /// into "_", and the panel reads "_x" as a mnemonic and "__" as one underscore.
    exportedOverDBus,
    /// Exported like exportedOverDBus, but GNOME Shell's AppIndicator extension deletes only the
    /// first "_" that precedes another character and never folds "__".
    exportedToGnomeShell,
};

/// The dialect of an exported menu for the process that hosts the tray (the owner of the
/// StatusNotifierWatcher), by its process name.
MenuDialect exportedMenuDialect(QStringView hostProcessName);

/// The text to give a menu item so that the menu shows `text` exactly as written.
QString menuLabel(QStringView text, MenuDialect dialect);

} // namespace quorril
