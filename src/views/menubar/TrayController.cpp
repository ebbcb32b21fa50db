/*
 * Builds the tray item and its menu from the application state and keeps both current. The
 * constructor binds the menu commands to AppState and WindowRouter, and connects state changes to
 * scheduleRebuild, which merges them into one queued rebuild. A rebuild turns the state into a
 * MenuNode tree, exports it over D-Bus and updates the icon view. showInTray must be called before
 * the item appears: it registers the StatusNotifierItem, and followHost then switches between that
 * host and a Qt XEmbed icon as hosts come and go. Qt's own QMenu is drawn from the tree only for
 * the XEmbed tray or when menu() is called.
 */
#include "views/menubar/TrayController.h"

#include "Version.h"
#include "platform/ActivationToken.h"
#include "platform/DBusMenuExporter.h"
#include "platform/Log.h"
#include "platform/NotificationBus.h"
#include "platform/StatusNotifierItem.h"
#include "state/AppState.h"
#include "state/Preferences.h"
#include "views/Symbols.h"
#include "views/WindowRouter.h"
#include "views/menubar/TrayClipboard.h"
#include "views/menubar/TrayHost.h"
#include "views/menubar/TrayIconView.h"
#include "views/menubar/TrayMenu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

namespace quorril {

namespace {
// The same path is given to the exporter and to the item's menu property, so that a host finds the
// exported menu there.
const QString kMenuPath = QStringLiteral("/MenuBar");
} // namespace

MenuContentInputs menuContentInputs(const AppState &state, bool isConnected) {
    return MenuContentInputs{state.refreshState(), state.hasEnabledAccounts(),
                             state.accountErrorSummary(), isConnected};
}

TrayLabelInputs trayLabelInputs(const AppState &state) {
    const RefreshState &snapshot = state.refreshState();
    // The label shows an error when the last refresh failed or when any account has an error.
    return TrayLabelInputs{snapshot.prs.size(), snapshot.isRefreshing,
                           snapshot.lastError.has_value() || state.hasAccountErrors(),
                           state.hasEnabledAccounts()};
}

QString trayAccessibleDescription(const TrayLabel &label) {
    // An empty value leaves the label on its own; otherwise the two parts are joined by the
    // translated "%1, %2" pattern.
    if (label.accessibilityValue.isEmpty())
        return label.accessibilityLabel;
    //: Spoken tray description: %1 is the count or account state, %2 e.g. "Refreshing"
    return QCoreApplication::translate("TrayController", "%1, %2")
        .arg(label.accessibilityLabel, label.accessibilityValue);
}

TrayController::TrayController(AppState &state, std::function<bool()> isConnected,
                               WindowRouter &router, UrlOpener openUrl, QObject *parent,
                               QDBusConnection bus)
    : QObject(parent)
    , m_state(state)
    , m_isConnected(std::move(isConnected))
    , m_bus(bus)
    , m_menu(std::make_unique<QMenu>())
    , m_icon(new TrayIconView(this))
    , m_item(new StatusNotifierItem(bus, QString::fromLatin1(kApplicationId),
                                    QStringLiteral("Quorril"), this))
    , m_exporter(new DBusMenuExporter(bus, kMenuPath, this)) {
    // The QPointer becomes null if the router is destroyed, so each router command checks it and
    // then does nothing. The state is captured as a plain pointer instead.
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
    // Captures this, so the copy command works only while the controller lives; it reads
    // m_actions.clipboard when it runs.
    m_actions.copyUrl = [this](const PullRequest &pr) {
        copyFromTray(pr, m_actions.clipboard,
                     [this](const QString &message) { tellUser(message); });
    };
    m_actions.snooze = [statePointer](const QString &url, SnoozeLength length) {
        statePointer->snooze(url, length);
    };
    m_actions.wake = [statePointer](const QString &url) { statePointer->wake(url); };
    m_actions.showAll = [routerGuard] {
        if (routerGuard)
            routerGuard->openListWindow();
    };

    m_exporter->setIconSource([](const QString &symbol) { return symbolIcon(symbol); });
    m_item->setMenu(QDBusObjectPath(kMenuPath));
    // A click on the item is for the window that lists everything; the menu has its own button.
    connect(m_item, &StatusNotifierItem::activated, this, [this, routerGuard] {
        if (routerGuard)
            activateWithToken(m_item->takeActivationToken(),
                              [routerGuard] { routerGuard->openListWindow(); });
    });
    connect(m_item, &StatusNotifierItem::watcherPresenceChanged, this, &TrayController::followHost);
    connect(m_icon, &TrayIconView::iconChanged, this, [this] {
        // Both trays get the same rendered icon; the XEmbed icon only once it exists.
        m_item->setIcon(m_icon->icon());
        if (m_xembed)
            m_xembed->setIcon(m_icon->icon());
    });
    connect(m_icon, &TrayIconView::labelChanged, this, [this] {
        m_item->setToolTip(m_icon->toolTip());
        m_item->setAccessibleDescription(trayAccessibleDescription(m_icon->label()));
        if (m_xembed)
            m_xembed->setToolTip(m_icon->toolTip());
    });
    connect(m_menu.get(), &QMenu::aboutToShow, this, &TrayController::menuAboutToShow);
    connect(m_exporter, &DBusMenuExporter::aboutToShow, this, [this](int id) {
        // Only the root menu (id 0) causes a rebuild; opening a submenu does not.
        if (id != 0)
            return;
        // Times the entries tell ("waiting for 2 h") as of the moment the panel opens the menu.
        rebuild();
        Q_EMIT menuAboutToShow();
    });
    // These signals only schedule a rebuild, so a burst of state changes costs one rebuild.
    connect(&state, &AppState::refreshStateChanged, this, &TrayController::scheduleRebuild);
    connect(&state, &AppState::isDemoModeChanged, this, &TrayController::scheduleRebuild);
    connect(&state, &AppState::accountsChanged, this, &TrayController::scheduleRebuild);
    // Built at once, so the menu and icon already exist when showInTray runs.
    rebuild();
}

TrayController::~TrayController() {
    // The tray icon refers to the menu: it goes first.
    delete m_xembed;
}

void TrayController::followPreferences(std::shared_ptr<Preferences> preferences) {
    // The old notifier is disconnected first, so that after a switch only the new preferences can
    // cause rebuilds.
    if (m_preferences)
        disconnect(&m_preferences->notifier(), nullptr, this, nullptr);
    m_preferences = std::move(preferences);
    if (m_preferences)
        connect(&m_preferences->notifier(), &PreferencesNotifier::changed, this,
                [this](const QStringList &keys) {
                    // Only the entry limit changes the menu; other preference keys are ignored
                    // here.
                    if (keys.contains(QLatin1String(PreferenceKeys::menuEntryLimit)))
                        scheduleRebuild();
                });
    // Also runs when preferences is null, so the menu returns to the default limit.
    scheduleRebuild();
}

void TrayController::showInTray() {
    // m_shown makes repeated calls do nothing; followHost also ignores hosts until it is set.
    if (m_shown)
        return;
    m_shown = true;
    // If the item cannot be registered, the XEmbed tray is used and no host is consulted.
    if (!m_item->start()) {
        useXEmbedTray(true);
        return;
    }
    followHost(m_item->isWatcherPresent());
}

bool TrayController::isTrayAvailable() const {
    if (m_item->isWatcherPresent())
        return true;
    return m_xembed && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayController::followHost(bool hostPresent) {
    // m_hostPresent starts empty, so the first call always proceeds, even with false; later calls
    // act only on a change.
    if (!m_shown || m_hostPresent == hostPresent)
        return;
    m_hostPresent = hostPresent;
    if (hostPresent) {
        // The host's process name chooses the label style and whether submenus are announced when
        // opened.
        const QString host = trayHostProcessName();
        m_exporter->setLabelStyle(dbusMenuLabelStyle(host));
        m_exporter->setAnnounceSubmenusOnOpen(hostFillsSubmenusLate(host));
    }
    // The XEmbed icon is shown exactly while no host is present.
    useXEmbedTray(!hostPresent);
    Log::category(u"app").info(hostPresent ? "Tray item shown by a StatusNotifierItem host"
                                           : "No StatusNotifierItem host, using the XEmbed tray");
    Q_EMIT trayAvailabilityChanged(isTrayAvailable());
}

void TrayController::useXEmbedTray(bool use) {
    // The XEmbed icon is made at most once and from then on only shown or hidden; it uses m_menu
    // as its context menu.
    if (use && !m_xembed) {
        // Qt decides once per process, when its first tray icon is made, whether its icons go
        // over D-Bus: made while no host is on the bus, this one and any later one are XEmbed.
        m_xembed = new QSystemTrayIcon(m_icon->icon(), this);
        m_xembed->setToolTip(m_icon->toolTip());
        m_xembed->setContextMenu(m_menu.get());
        connect(m_xembed, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // A primary click also opens the menu at the cursor, unless the menu is
                    // already open.
                    if (reason == QSystemTrayIcon::Trigger && !m_menu->isVisible())
                        m_menu->popup(QCursor::pos());
                });
    }
    if (m_xembed)
        m_xembed->setVisible(use);
    // Drawn on switching, so the XEmbed menu is current when it first opens.
    if (use)
        drawMenu();
}

void TrayController::tellUser(const QString &message) {
    // The notification client is made only on the first failure.
    if (!m_notifications)
        m_notifications = new NotificationBus(m_bus, this);
    DesktopNotification notification;
    notification.summary = QCoreApplication::translate("PullRequestMenu", "Copy URL");
    notification.body = message;
    m_notifications->send(notification, [](uint) {});
}

void TrayController::scheduleRebuild() {
    // The flag stays set until rebuild runs, so at most one rebuild is queued at a time.
    if (m_rebuildScheduled)
        return;
    m_rebuildScheduled = true;
    // Queued, so it runs on the event loop after the current signal handlers return.
    QMetaObject::invokeMethod(this, &TrayController::rebuild, Qt::QueuedConnection);
}

void TrayController::rebuild() {
    // Cleared first, so a change signalled during the rebuild schedules a new one instead of being
    // lost.
    m_rebuildScheduled = false;
    MenuContentInputs inputs = menuContentInputs(m_state, m_isConnected());
    if (m_preferences)
        inputs.menuEntryLimit = m_preferences->menuEntryLimit();
    m_tree = trayMenu(inputs, m_actions);
    // Hosts hear of a change only; the items' commands are always the latest.
    m_exporter->setMenu(m_tree);
    // Qt draws the menu only in an XEmbed tray: a panel draws its own from the export.
    if (m_xembed && m_xembed->isVisible())
        drawMenu();
    // The icon label is updated from the same state on every rebuild.
    m_icon->show(trayLabel(trayLabelInputs(m_state)));
}

void TrayController::drawMenu() const {
    // The whole tree is compared with the last drawn one, so an unchanged tree is not drawn again;
    // the first call always draws because m_drawnMenu starts empty.
    if (m_tree == m_drawnMenu)
        return;
    renderMenu(*m_menu, m_tree);
    m_drawnMenu = m_tree;
}

QMenu *TrayController::menu() const {
    // Brings Qt's menu up to date even while the XEmbed tray is hidden; m_drawnMenu is mutable,
    // which lets this const method draw.
    drawMenu();
    return m_menu.get();
}

} // namespace quorril
