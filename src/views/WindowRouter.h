#pragma once

#include "views/settings/SettingsServices.h"
#include "views/settings/SettingsTab.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace quorril {

class SettingsView;

/// Opens, raises and closes the application's windows by identifier, so views never hold each
/// other. A window that has not been registered is reported in the log and not shown.
class WindowRouter : public QObject {
    Q_OBJECT
public:
    /// A router without windows: every request is reported as unavailable.
    explicit WindowRouter(QObject *parent = nullptr);
    /// A router whose settings window works with these services.
    explicit WindowRouter(SettingsServices settings, QObject *parent = nullptr);
    ~WindowRouter() override;

    /// The first-run window, identifier "onboarding".
    virtual void openOnboarding();
    /// Shows the settings window on that tab, created on first use and brought to the front.
    virtual void openSettings(SettingsTab tab);

    /// The settings window once it has been opened; null before.
    SettingsView *settingsView() const;

Q_SIGNALS:
    /// A new settings window exists, for connecting its requests.
    void settingsViewCreated(quorril::SettingsView *view);

private:
    std::optional<SettingsServices> m_settingsServices;
    QPointer<SettingsView> m_settings;
};

} // namespace quorril
