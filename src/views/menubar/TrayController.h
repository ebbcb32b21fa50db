#pragma once

#include "views/menubar/MenuContent.h"
#include "views/menubar/PullRequestActions.h"
#include "views/menubar/TrayLabel.h"

#include <QObject>

#include <functional>
#include <memory>

class QMenu;

namespace quorril {

class AppState;
class TrayIconView;
class WindowRouter;

/// What the menu and the tray label show of the state at this moment.
MenuContentInputs menuContentInputs(const AppState &state, bool isConnected);
TrayLabelInputs trayLabelInputs(const AppState &state);

/// Keeps the tray item and its menu in step with the application state: every observed change
/// schedules one rebuild on the event loop.
class TrayController : public QObject {
    Q_OBJECT
public:
    TrayController(AppState &state, std::function<bool()> isConnected, WindowRouter &router,
                   UrlOpener openUrl = desktopUrlOpener(), QObject *parent = nullptr);
    ~TrayController() override;

    QMenu *menu() const { return m_menu.get(); }
    /// How the context menu's texts are escaped: Qt exports it over DBusMenu when a tray host
    /// is registered on the session bus at start, and draws it itself otherwise.
    MenuDialect menuDialect() const { return m_dialect; }
    /// What the menu's commands and entries do; the list window does the same.
    const MenuContentActions &menuActions() const { return m_actions; }
    TrayIconView *trayIconView() const { return m_icon; }

public Q_SLOTS:
    /// Rebuilds on the next turn of the event loop; several calls before then rebuild once.
    void scheduleRebuild();

private:
    void rebuild();

    AppState &m_state;
    std::function<bool()> m_isConnected;
    std::unique_ptr<QMenu> m_menu;
    /// Qt draws the left-click popup itself, so an exported menu needs a drawn twin.
    std::unique_ptr<QMenu> m_popup;
    TrayIconView *m_icon;
    MenuDialect m_dialect = MenuDialect::drawnByQt;
    MenuContentActions m_actions;
    bool m_rebuildScheduled = false;
};

} // namespace quorril
