/*
 * Wraps a login-item service as a process-wide switch. Queries read the service's status each
 * time. A toggle flips the registration and then signals listeners, even when the change failed.
 */
#include "state/LaunchAtLoginManager.h"

#include "platform/Log.h"

namespace quorril {

LaunchAtLoginManager::LaunchAtLoginManager(LoginItemService service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service)) {}

LaunchAtLoginManager &LaunchAtLoginManager::shared() {
    // Created once, on first call, and never deleted, so every reference it hands out stays valid
    // until exit.
    static LaunchAtLoginManager *const instance =
        new LaunchAtLoginManager(LoginItemService::forCurrentUser());
    return *instance;
}

bool LaunchAtLoginManager::isLaunchAtLoginEnabled() const {
    return m_service.status() == LoginItemService::Status::enabled;
}

void LaunchAtLoginManager::toggleLaunchAtLogin() {
    try {
        if (m_service.status() == LoginItemService::Status::enabled) {
            m_service.unregisterItem();
            Log::category(u"app").info("Launch at login disabled");
        } else {
            m_service.registerItem();
            Log::category(u"app").info("Launch at login enabled");
        }
    } catch (const DescribedError &error) {
        Log::category(u"error").error("Failed to toggle launch at login: %s", error.description());
    }
    // Emitted after a failure too, so views re-read the status and show what the service now
    // reports.
    Q_EMIT launchAtLoginChanged();
}

} // namespace quorril
