#include "views/menubar/TrayController.h"

#include "platform/Errors.h"
#include "platform/Log.h"
#include "state/AppState.h"
#include "views/WindowRouter.h"
#include "views/menubar/TrayHost.h"
#include "views/menubar/TrayIconView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>

namespace quorril {

MenuContentInputs menuContentInputs(const AppState &state, bool isConnected) {
    return MenuContentInputs{state.refreshState(), state.hasEnabledAccounts(),
                             state.accountErrorSummary(), isConnected};
}

TrayLabelInputs trayLabelInputs(const AppState &state) {
    const RefreshState &snapshot = state.refreshState();
    return TrayLabelInputs{snapshot.prs.size(), snapshot.isRefreshing,
                           snapshot.lastError.has_value() || state.hasAccountErrors(),
                           state.hasEnabledAccounts()};
}

TrayController::TrayController(AppState &state, std::function<bool()> isConnected,
                               WindowRouter &router, UrlOpener openUrl, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_isConnected(std::move(isConnected))
    , m_menu(std::make_unique<QMenu>())
    , m_icon(new TrayIconView(m_menu.get(), this)) {
    QPointer<WindowRouter> routerGuard(&router);
    AppState *statePointer = &state;
    m_actions.refresh = [statePointer] { statePointer->startManualRefresh(); };
    m_actions.configureToken = [routerGuard] {
        if (routerGuard)
            routerGuard->openSettings(SettingsTab::accounts);
    };
    m_actions.addAccount = [routerGuard] {
        if (routerGuard)
            routerGuard->openOnboarding();
    };
    m_actions.openSettings = [routerGuard] {
        if (routerGuard)
            routerGuard->openSettings(SettingsTab::accounts);
    };
    m_actions.quit = [] { QCoreApplication::quit(); };
    m_actions.openUrl = std::move(openUrl);
    m_actions.clipboard = QGuiApplication::clipboard();

    // Only an exported menu has a platform menu, created when the tray item took the menu.
    if (m_menu->platformMenu()) {
        m_dialect = exportedMenuDialect(trayHostProcessName());
        m_icon->setPopupMenu([this] {
            if (!m_popup) {
                m_popup = std::make_unique<QMenu>();
                buildMenuContent(*m_popup, menuContentInputs(m_state, m_isConnected()), m_actions);
            }
            return m_popup.get();
        });
    }
    connect(&state, &AppState::refreshStateChanged, this, &TrayController::scheduleRebuild);
    connect(&state, &AppState::isDemoModeChanged, this, &TrayController::scheduleRebuild);
    connect(&state, &AppState::accountsChanged, this, &TrayController::scheduleRebuild);
    rebuild();
}

TrayController::~TrayController() {
    // The tray item refers to the menu: it goes first.
    delete m_icon;
}

void TrayController::scheduleRebuild() {
    if (m_rebuildScheduled)
        return;
    m_rebuildScheduled = true;
    QMetaObject::invokeMethod(this, &TrayController::rebuild, Qt::QueuedConnection);
}

void TrayController::rebuild() {
    m_rebuildScheduled = false;
    const MenuContentInputs inputs = menuContentInputs(m_state, m_isConnected());
    buildMenuContent(*m_menu, inputs, m_actions, m_dialect);
    if (m_popup)
        buildMenuContent(*m_popup, inputs, m_actions);
    m_icon->show(trayLabel(trayLabelInputs(m_state)));
}

} // namespace quorril
