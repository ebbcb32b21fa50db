#pragma once

#include "platform/DesktopAppearance.h"
#include "state/PreferenceValues.h"

#include <QColor>
#include <QPalette>
#include <QStringView>

#include <optional>

namespace quorril {

/// What is known of the panel that shows the icon, from the tray host.
enum class TrayPanel {
    unknown,
    /// GNOME Shell's top bar: dark whatever the desktop's colour scheme.
    gnomeShell,
    /// A bar whose stock style is dark (waybar) but which its user may restyle.
    darkByDefault,
};

/// Light: a light symbol for a dark panel. Dark: a dark symbol for a light panel.
enum class TrayIconTone { light, dark };

struct TrayIconToneInputs {
    TrayIconStyle style = TrayIconStyle::automatic;
    /// The desktop's colour scheme from the portal; none while it has not answered or when
    /// there is no portal.
    std::optional<ColorScheme> colorScheme;
    TrayPanel panel = TrayPanel::unknown;
    /// The application palette (the platform theme's) has a dark window colour.
    bool paletteIsDark = false;
};

/// The tone that stands out on the panel: the setting when it names one; on GNOME Shell light;
/// then the desktop's explicit colour scheme, a bar's dark stock style, the palette; dark when
/// nothing tells.
TrayIconTone trayIconTone(const TrayIconToneInputs &inputs);

/// The panel a tray host draws: by the host's process name, and where that cannot be told, by
/// the desktops named in XDG_CURRENT_DESKTOP.
TrayPanel trayPanel(QStringView hostProcessName, QStringView currentDesktop);

/// Whether a palette's window colour is darker than its text.
bool isDarkPalette(const QPalette &palette);

/// The colours the icon is drawn in: the symbol and badge, and the contrasting edge and digits.
struct TrayIconColors {
    QColor symbol;
    QColor contrast;
};
TrayIconColors trayIconColors(TrayIconTone tone);

} // namespace quorril
