/*
 * Starts the tray application and wires its parts together. runTrayApplication sets the
 * application's names and icon and claims the per-session D-Bus name before a Shell exists. The
 * Shell constructor chooses the shared state or a demo-backed one. It then builds the window
 * router, settings watcher and tray controller, and connects network, tray-availability and
 * preference signals to them. The D-Bus face is attached only when this process owns the bus name.
 */
#include "app/Shell.h"

#include "Version.h"
#include "app/CommandLine.h"
#include "app/DBusFace.h"
#include "app/MenuAppearance.h"
#include "app/SingleInstance.h"
#include "platform/Log.h"
#include "services/DemoGitHubService.h"
#include "state/AppServices.h"
#include "state/AppState.h"
#include "state/NetworkMonitor.h"
#include "state/NewReviewTracker.h"
#include "state/RateBudgetStore.h"
#include "state/SettingsWatcher.h"
#include "views/ApplicationIcon.h"
#include "views/TrayAvailability.h"
#include "views/WindowRouter.h"
#include "views/menubar/TrayController.h"
#include "views/menubar/TrayIconView.h"
#include "views/notifications/ReviewNotifier.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTextStream>

#include <sys/prctl.h>

namespace quorril {

// A bare word makes this false, and a Qt option listed below skips the value after it. For
// example, ["-style", "fusion", "-mockData"] is true, ["fusion"] is false, and an empty list is
// true.
bool isTrayInvocation(const QStringList &arguments) {
    if (isCommandLineInvocation(arguments))
        return false;
    // Qt's own options whose value follows as the next argument.
    static const QStringList withValue = {
        QStringLiteral("-platform"),      QStringLiteral("-platformpluginpath"),
        QStringLiteral("-platformtheme"), QStringLiteral("-plugin"),
        QStringLiteral("-display"),       QStringLiteral("-style"),
        QStringLiteral("-stylesheet"),    QStringLiteral("-qwindowgeometry"),
        QStringLiteral("-qwindowtitle"),  QStringLiteral("-qwindowicon"),
        QStringLiteral("-session"),       QStringLiteral("-name")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith(QLatin1Char('-')))
            return false;
        if (withValue.contains(arguments[i]))
            ++i;
    }
    return true;
}

bool wantsMockData(const QStringList &arguments) {
    return arguments.contains(QStringLiteral("-mockData"));
}

namespace {
// Through QPointer, a reconnect that comes after the state is gone does nothing.
QCoro::Task<void> refreshIfAlive(QPointer<AppState> state) {
    if (state)
        co_await state->manualRefresh();
}
} // namespace

// The lookup searches the standard applications locations for "<id>.desktop". If no such entry
// exists, the plain name is used.
QString windowDesktopFileName() {
    const QString id = QString::fromLatin1(kApplicationId);
    const QString entry = id + QStringLiteral(".desktop");
    if (QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry).isEmpty())
        return QStringLiteral("Quorril");
    return id;
}

// Both a null pointer and an empty string give "unknown".
QString launchVersionText(const char *version) {
    const QString text = version ? QString::fromUtf8(version) : QString();
    return text.isEmpty() ? QStringLiteral("unknown") : text;
}

Shell::Shell(const QStringList &arguments, QObject *parent)
    : QObject(parent)
    , m_preferences(AppServices::standard().preferences) {
    // With -mockData the shell owns a private state backed by the demo client. Otherwise it points
    // at the shared state, which it does not own.
    if (wantsMockData(arguments)) {
        m_ownedState =
            std::make_unique<AppState>(AppStateDependencies::standard(),
                                       std::make_shared<DemoGitHubService>(SystemClock::shared()));
        m_state = m_ownedState.get();
    } else {
        m_state = &AppState::shared();
    }
    m_router = std::make_unique<WindowRouter>(SettingsServices::standard(*m_state),
                                              AppServices::standard());
    Log::category(u"app").log("Quorril app launching - version %s", launchVersionText(kVersion));

    NetworkMonitor &monitor = NetworkMonitor::shared();
    // The state this shell runs, never a second one made for the purpose.
    monitor.setReconnectRefresh(
        [state = QPointer<AppState>(m_state)] { return refreshIfAlive(state); });
    // Preference changes made elsewhere reach the running state through applyStoredChanges.
    m_settingsWatcher = std::make_unique<SettingsWatcher>(m_preferences);
    connect(m_settingsWatcher.get(), &SettingsWatcher::preferencesChanged, m_state,
            &AppState::applyStoredChanges);
    // The tray reads connectivity through the lambda, and every connectivity change schedules a
    // rebuild of it.
    m_tray = std::make_unique<TrayController>(
        *m_state, [&monitor] { return monitor.isConnected(); }, *m_router);
    connect(&monitor, &NetworkMonitor::isConnectedChanged, m_tray.get(),
            &TrayController::scheduleRebuild);
    m_tray->followPreferences(m_preferences);
    // Accounts are counted fresh on each menu show, so an account added later stops onboarding
    // from opening.
    connect(m_tray.get(), &TrayController::menuAboutToShow, this, [this] {
        menuContentAppeared(*m_preferences, !m_state->accounts().isEmpty(), *m_router);
    });

    // The list window reuses the tray menu's actions and rebuilds its inputs when connectivity
    // changes.
    m_router->setListWindowContent([&monitor] { return monitor.isConnected(); },
                                   m_tray->menuActions());
    connect(&monitor, &NetworkMonitor::isConnectedChanged, m_router.get(),
            &WindowRouter::listWindowInputsChanged);
    m_tray->showInTray();
    // Asking Qt about trays makes it set up its own D-Bus tray item, which would take our item's
    // bus name: the controller asks only once it has settled on an XEmbed tray.
    TrayAvailability *trayAvailability = TrayAvailability::forDesktop(
        [tray = m_tray.get()] { return tray->isTrayAvailable(); }, this);
    // Our own item knows its host at once; the watcher and XEmbed trays are followed for later.
    const auto followTray = [this, trayAvailability] {
        // The router treats the tray as present when either the controller's own item or the
        // desktop watcher reports one.
        m_router->setTrayAvailable(m_tray->isTrayAvailable() || trayAvailability->isAvailable());
    };
    // Called once now for the starting value, then again on each change from either source.
    followTray();
    connect(trayAvailability, &TrayAvailability::availabilityChanged, this, followTray);
    connect(m_tray.get(), &TrayController::trayAvailabilityChanged, this, followTray);
    // With no tray from either source, the message goes to stderr and the log, and the list window
    // opens in its place.
    if (!m_tray->isTrayAvailable() && !trayAvailability->isAvailable()) {
        QTextStream(stderr) << "quorril: "
                            << tr("no system tray is available; the tray icon cannot be shown "
                                  "until one starts")
                            << '\n';
        Log::category(u"error").error("No system tray is available");
        // Without a tray the window is the only way in.
        m_router->openListWindow();
    }
    m_tray->trayIconView()->followDesktopAppearance(m_preferences);
    launchOnboardingCheck(*m_preferences, !m_state->accounts().isEmpty(), *m_router);

    // The demo data never notifies.
    if (!wantsMockData(arguments)) {
        // The tracker and notifier are parented to the shell, so they live exactly as long as it
        // does.
        auto *tracker = new NewReviewTracker(
            *m_state, m_preferences, SeenReviewsStore(SeenReviewsStore::standardFilePath()), this);
        auto *notifier =
            new ReviewNotifier(QDBusConnection::sessionBus(), desktopUrlOpener(), this);
        connect(tracker, &NewReviewTracker::newReviewRequests, notifier, &ReviewNotifier::notify);
        // Where `quorril accounts` reads them.
        connect(m_state, &AppState::accountsFetched, this, [this] {
            // Runs after every accounts fetch, so the stored budgets follow the tray's latest
            // reads.
            storeRateBudgets(RateBudgetStore(RateBudgetStore::standardFilePath()), *m_state);
        });
        connect(notifier, &ReviewNotifier::listWindowRequested, m_router.get(),
                &WindowRouter::openListWindow);
    }
}

// Removes the reconnect refresh this shell installed, so the monitor no longer holds a callback
// tied to its state.
Shell::~Shell() {
    NetworkMonitor::shared().setReconnectRefresh(nullptr);
}

// The face mirrors the state together with connectivity and republishes when the network changes.
// Its three requests map onto a manual refresh, the list window and the accounts tab of settings.
void Shell::attachFace(DBusFace &face) {
    NetworkMonitor &monitor = NetworkMonitor::shared();
    face.follow(*m_state, [&monitor] { return monitor.isConnected(); });
    connect(&monitor, &NetworkMonitor::isConnectedChanged, &face, &DBusFace::update);
    AppState *state = m_state;
    connect(&face, &DBusFace::refreshRequested, this, [state] { state->startManualRefresh(); });
    connect(&face, &DBusFace::showWindowRequested, this, [this] { m_router->openListWindow(); });
    connect(&face, &DBusFace::showSettingsRequested, this,
            [this] { m_router->openSettings(SettingsTab::accounts); });
}

// The order matters: the process is marked non-dumpable, then the application is created and
// named, logging is set up, and the bus name is claimed. Only then is the Shell built.
int runTrayApplication(int &argc, char **argv) {
    ::prctl(PR_SET_DUMPABLE, 0); // no core dump or same-user debugger sees the tokens it holds
    QApplication app(argc, argv);
    // The tray item's title and id come from these names.
    QApplication::setApplicationName(QStringLiteral("Quorril"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorril"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // The windows and the About tab show it.
    QApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(windowDesktopFileName());
    // The tray lives on without any window open.
    QApplication::setQuitOnLastWindowClosed(false);
    Log::installDefaultSinks(false, true);
    // One tray per session, settled before the state touches settings, keyring or network.
    DBusFace face(QDBusConnection::sessionBus());
    const InstanceClaimResult claim = claimSingleInstance(QDBusConnection::sessionBus(), face);
    QTextStream err(stderr);
    // Only alreadyRunning and foreignOwner return here. claimed and unavailable both go on to
    // start the tray.
    if (const std::optional<int> status = settleInstanceClaim(claim, err))
        return *status;
    Shell shell(QApplication::arguments().mid(1));
    // With an unavailable bus the tray runs but publishes nothing on D-Bus.
    if (claim.outcome == InstanceClaim::claimed)
        shell.attachFace(face);
    return app.exec();
}

} // namespace quorril
