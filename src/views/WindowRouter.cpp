/*
 * Holds the application's top-level windows and opens them on request. Each window is created on
 * first open, held through a QPointer so one that deletes itself reads as null, and shown, raised
 * and activated on every request. A router built without services logs and refuses the onboarding,
 * settings and list requests. Account forms open only once the settings window exists, as children
 * of it, and the list window needs setListWindowContent before openListWindow can create it.
 */
#include "views/WindowRouter.h"

#include "platform/Log.h"
#include "views/accountform/AccountFormDialog.h"
#include "views/listwindow/ListWindow.h"
#include "views/onboarding/OnboardingWindow.h"
#include "views/settings/SettingsView.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorril {

// Both service optionals stay empty, so every open request below is refused.
WindowRouter::WindowRouter(QObject *parent)
    : QObject(parent) {}

WindowRouter::WindowRouter(SettingsServices settings, AppServices services, QObject *parent)
    : QObject(parent)
    , m_settingsServices(std::move(settings))
    , m_services(std::move(services)) {}

// The windows have no parent, so the router deletes them; a pointer already cleared by QPointer
// makes its delete a no-op.
WindowRouter::~WindowRouter() {
    delete m_list;
    delete m_onboarding;
    delete m_settings;
}

OnboardingWindow *WindowRouter::onboardingWindow() const {
    return m_onboarding;
}

SettingsView *WindowRouter::settingsView() const {
    return m_settings;
}

void WindowRouter::openOnboarding() {
    // The onboarding window needs both the application services and the settings state.
    if (!m_services || !m_settingsServices) {
        Log::category(u"app").info("Window %s is not available in this build", "onboarding");
        return;
    }
    // The window deletes itself when closed; a new request starts afresh.
    if (!m_onboarding)
        m_onboarding = new OnboardingWindow(*m_services, *m_settingsServices->state);
    m_onboarding->show();
    m_onboarding->raise();
    m_onboarding->activateWindow();
}

void WindowRouter::openAccountForm(GitProvider provider) {
    // The settings window is the form's parent, so before openSettings has created it the request
    // is dropped without a log entry.
    if (!m_services || !m_settings)
        return;
    // The settings window exists only after openSettings, which requires the settings services, so
    // the dereference finds a value.
    showForm(new AccountFormDialog(provider, false, *m_services, *m_settingsServices->state,
                                   m_settings));
}

void WindowRouter::openAccountForm(const ProviderAccount &account) {
    if (!m_services || !m_settings)
        return;
    showForm(new AccountFormDialog(account, *m_services, *m_settingsServices->state, m_settings));
}

void WindowRouter::showForm(AccountFormDialog *form) {
    // open() shows the dialog modal to its parent window and returns at once.
    form->open();
    form->raise();
    form->activateWindow();
}

void WindowRouter::openSettings(SettingsTab tab) {
    if (!m_settingsServices) {
        Log::category(u"app").info("Window %s is not available in this build", "settings");
        return;
    }
    if (!m_settings) {
        // Top-level and kept when closed, so reopening is instant.
        m_settings = new SettingsView(*m_settingsServices);
        // Centred on the primary screen's available area only when first created; later opens keep
        // wherever the window was left.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = m_settings->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            m_settings->move(frame.topLeft());
        }
        // The settings view's account requests come back through the router, so the view never
        // creates forms itself.
        connect(m_settings, &SettingsView::addAccountRequested, this,
                [this](GitProvider provider) { openAccountForm(provider); });
        connect(m_settings, &SettingsView::editAccountRequested, this,
                [this](const ProviderAccount &account) { openAccountForm(account); });
        // Emitted once for each settings view created.
        Q_EMIT settingsViewCreated(m_settings);
    }
    // The tab is selected on every open, also when the window already exists.
    m_settings->selectTab(tab);
    m_settings->show();
    m_settings->raise();
    m_settings->activateWindow();
}

void WindowRouter::setListWindowContent(std::function<bool()> isConnected,
                                        MenuContentActions actions) {
    // Stored here and read when the list window is first created.
    m_isConnected = std::move(isConnected);
    m_listActions = std::move(actions);
}

ListWindow *WindowRouter::listWindow() const {
    return m_list;
}

void WindowRouter::listWindowInputsChanged() {
    // Nothing to do before the list window exists; when it does, a rebuild is scheduled rather
    // than run at once.
    if (m_list)
        m_list->scheduleRebuild();
}

void WindowRouter::setTrayAvailable(bool available) {
    // Remembered so that a list window created later starts with it; it is true until told
    // otherwise.
    m_trayAvailable = available;
    if (m_list)
        m_list->setTrayAvailable(available);
}

void WindowRouter::openListWindow() {
    // Refused until setListWindowContent has supplied the actions.
    if (!m_settingsServices || !m_listActions) {
        Log::category(u"app").info("Window %s is not available in this build", "list");
        return;
    }
    if (!m_list) {
        // Top-level and kept when closed: closing only hides it.
        m_list = new ListWindow(*m_settingsServices->state, m_isConnected, *m_listActions);
        m_list->setTrayAvailable(m_trayAvailable);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = m_list->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            m_list->move(frame.topLeft());
        }
    }
    m_list->show();
    m_list->raise();
    m_list->activateWindow();
}

} // namespace quorril
