#pragma once

#include "platform/MenuTree.h"
#include "views/menubar/MenuContent.h"
#include "views/menubar/PullRequestActions.h"
#include "views/menubar/TrayLabel.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QSystemTrayIcon;

namespace quorril {

class AppState;
class DBusMenuExporter;
class NotificationBus;
class Preferences;
class StatusNotifierItem;
class TrayIconView;
class WindowRouter;

/// What the menu and the tray label show of the state at this moment.
MenuContentInputs menuContentInputs(const AppState &state, bool isConnected);
TrayLabelInputs trayLabelInputs(const AppState &state);

/// What assistive technology hears of the tray item: the label, then the value.
QString trayAccessibleDescription(const TrayLabel &label);

/// Keeps the tray item and its menu in step with the application state: every observed change
/// schedules one rebuild on the event loop. The item goes to a StatusNotifierItem host while
/// one is on the session bus, with the menu exported by us, and to an XEmbed tray otherwise.
class TrayController : public QObject {
    Q_OBJECT
public:
    TrayController(AppState &state, std::function<bool()> isConnected, WindowRouter &router,
                   UrlOpener openUrl = desktopUrlOpener(), QObject *parent = nullptr,
                   QDBusConnection bus = QDBusConnection::sessionBus());
    ~TrayController() override;

    /// The menu as Qt draws it, for an XEmbed tray.
    QMenu *menu() const;
    /// What the menu's commands and entries do; the list window does the same.
    const MenuContentActions &menuActions() const { return m_actions; }
    TrayIconView *trayIconView() const { return m_icon; }

    /// Follows the menu's entry limit; without preferences the menu lists the default number.
    void followPreferences(std::shared_ptr<Preferences> preferences);

    /// Puts the item in a tray and follows the StatusNotifierItem hosts coming and going.
    void showInTray();
    /// Whether a tray shows the item at this moment, as far as can be told.
    bool isTrayAvailable() const;

public Q_SLOTS:
    /// Rebuilds on the next turn of the event loop; several calls before then rebuild once.
    void scheduleRebuild();

Q_SIGNALS:
    /// A StatusNotifierItem host appeared or went away.
    void trayAvailabilityChanged(bool available);
    /// The menu is about to open, drawn by Qt or by a panel.
    void menuAboutToShow();

private:
    void rebuild();
    void drawMenu() const;
    void followHost(bool hostPresent);
    void useXEmbedTray(bool use);
    /// A notification for something the menu could not do.
    void tellUser(const QString &message);

    AppState &m_state;
    std::function<bool()> m_isConnected;
    QDBusConnection m_bus;
    NotificationBus *m_notifications = nullptr;
    std::unique_ptr<QMenu> m_menu;
    TrayIconView *m_icon;
    StatusNotifierItem *m_item;
    DBusMenuExporter *m_exporter;
    /// Made only while no StatusNotifierItem host is on the bus.
    QSystemTrayIcon *m_xembed = nullptr;
    bool m_shown = false;
    std::optional<bool> m_hostPresent;
    MenuContentActions m_actions;
    std::shared_ptr<Preferences> m_preferences;
    MenuNode m_tree;
    /// What Qt's menu shows; it is drawn again only when the tree changed.
    mutable std::optional<MenuNode> m_drawnMenu;
    bool m_rebuildScheduled = false;
};

} // namespace quorril
