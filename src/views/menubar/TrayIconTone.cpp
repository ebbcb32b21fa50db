/*
 * Chooses whether the tray symbol is light or dark, from the user's setting and from what can be
 * learned of the panel and the desktop, and maps the chosen tone to a pair of colours.
 */
#include "views/menubar/TrayIconTone.h"

namespace quorril {

TrayIconTone trayIconTone(const TrayIconToneInputs &in) {
    switch (in.style) {
    case TrayIconStyle::light:
        return TrayIconTone::light;
    case TrayIconStyle::dark:
        return TrayIconTone::dark;
    case TrayIconStyle::automatic:
        break;
    }
    // Checked before the colour scheme, because GNOME Shell's bar stays dark whichever scheme the
    // desktop uses.
    if (in.panel == TrayPanel::gnomeShell)
        return TrayIconTone::light;
    if (in.colorScheme == ColorScheme::preferDark)
        return TrayIconTone::light;
    if (in.colorScheme == ColorScheme::preferLight)
        return TrayIconTone::dark;
    if (in.panel == TrayPanel::darkByDefault || in.paletteIsDark)
        return TrayIconTone::light;
    return TrayIconTone::dark;
}

TrayPanel trayPanel(QStringView hostProcessName, QStringView currentDesktop) {
    if (hostProcessName == u"gnome-shell")
        return TrayPanel::gnomeShell;
    if (hostProcessName == u"waybar")
        return TrayPanel::darkByDefault;
    if (!hostProcessName.isEmpty())
        return TrayPanel::unknown;
    // The list is colon-separated, so "ubuntu:GNOME" gives gnomeShell; it is read only when the
    // host's name is empty.
    for (const QStringView desktop : currentDesktop.split(u':')) {
        if (desktop.compare(u"GNOME", Qt::CaseInsensitive) == 0)
            return TrayPanel::gnomeShell;
    }
    return TrayPanel::unknown;
}

bool isDarkPalette(const QPalette &palette) {
    // Compares the HSL lightness of the window colour and the text colour.
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

TrayIconColors trayIconColors(TrayIconTone tone) {
    const QColor light(0xf6, 0xf5, 0xf4);
    const QColor dark(0x24, 0x24, 0x24);
    // The two colours swap roles between tones.
    return tone == TrayIconTone::light ? TrayIconColors{light, dark} : TrayIconColors{dark, light};
}

} // namespace quorril
