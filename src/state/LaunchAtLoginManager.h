#pragma once

#include "platform/LoginItemService.h"

#include <QObject>

namespace quorril {

/// The "Launch at Login" switch: starts Quorril at login or stops doing so. Stores nothing; the
/// truth is the login item, read afresh on every query.
class LaunchAtLoginManager : public QObject {
    Q_OBJECT
public:
    explicit LaunchAtLoginManager(LoginItemService service, QObject *parent = nullptr);
    static LaunchAtLoginManager &shared();

    bool isLaunchAtLoginEnabled() const;
    /// Registers when not enabled, unregisters when enabled; failures are only logged.
    void toggleLaunchAtLogin();

Q_SIGNALS:
    void launchAtLoginChanged();

private:
    LoginItemService m_service;
};

} // namespace quorril
