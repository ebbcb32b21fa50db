#include "views/WindowRouter.h"

#include "platform/Log.h"
#include "views/settings/SettingsView.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorril {

WindowRouter::WindowRouter(QObject *parent)
    : QObject(parent) {}

WindowRouter::WindowRouter(SettingsServices settings, QObject *parent)
    : QObject(parent)
    , m_settingsServices(std::move(settings)) {}

WindowRouter::~WindowRouter() {
    delete m_settings;
}

SettingsView *WindowRouter::settingsView() const {
    return m_settings;
}

void WindowRouter::openOnboarding() {
    Log::category(u"app").info("Window %s is not available in this build", "onboarding");
}

void WindowRouter::openSettings(SettingsTab tab) {
    if (!m_settingsServices) {
        Log::category(u"app").info("Window %s is not available in this build", "settings");
        return;
    }
    if (!m_settings) {
        // Top-level and kept when closed, so reopening is instant.
        m_settings = new SettingsView(*m_settingsServices);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = m_settings->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            m_settings->move(frame.topLeft());
        }
        Q_EMIT settingsViewCreated(m_settings);
    }
    m_settings->selectTab(tab);
    m_settings->show();
    m_settings->raise();
    m_settings->activateWindow();
}

} // namespace quorril
