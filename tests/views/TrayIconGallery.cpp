// Shows the tray icon for a count in the session's tray, for pictures of it on real panels:
// quorril_tray_icon_gallery COUNT [auto|light|dark]
#include "state/Preferences.h"
#include "views/menubar/TrayIconView.h"
#include "views/menubar/TrayLabel.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

using namespace quorril;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The first argument is the count; when it is missing or not a number, toLongLong gives 0.
    const qint64 count = arguments.value(1, QStringLiteral("0")).toLongLong();
    QTemporaryDir dir;
    // Preferences live in a temporary directory, so choosing a style here leaves the user's
    // settings alone.
    auto preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf")));
    // A missing or unrecognised style argument falls back to automatic.
    preferences->setTrayIconStyle(
        parseTrayIconStyle(arguments.value(2)).value_or(TrayIconStyle::automatic));
    QMenu menu;
    menu.addAction(QStringLiteral("Quit"), &app, &QApplication::quit);
    TrayIconView view;
    QSystemTrayIcon tray;
    tray.setContextMenu(&menu);
    // The tray takes the icon again every time the view redraws it, for example when the desktop
    // appearance changes.
    QObject::connect(&view, &TrayIconView::iconChanged, &tray,
                     [&tray, &view] { tray.setIcon(view.icon()); });
    view.show(trayLabel({count, false, false, true}));
    view.followDesktopAppearance(preferences);
    // Sets the icon drawn so far, so the tray has one even if no change signal follows.
    tray.setIcon(view.icon());
    tray.show();
    return QApplication::exec();
}
