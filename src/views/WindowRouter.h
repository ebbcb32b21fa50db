#pragma once

#include "models/ProviderAccount.h"
#include "state/AppServices.h"
#include "views/menubar/MenuContent.h"
#include "views/settings/SettingsServices.h"
#include "views/settings/SettingsTab.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace quorril {

class AccountFormDialog;
class ListWindow;
class OnboardingWindow;
class SettingsView;

/// Opens, raises and closes the application's windows by identifier, so views never hold each
/// other. A window that has not been registered is reported in the log and not shown.
class WindowRouter : public QObject {
    Q_OBJECT
public:
    /// A router without windows: every request is reported as unavailable.
    explicit WindowRouter(QObject *parent = nullptr);
    /// A router whose windows work with these services.
    WindowRouter(SettingsServices settings, AppServices services, QObject *parent = nullptr);
    ~WindowRouter() override;

    /// The first-run window, identifier "onboarding".
    virtual void openOnboarding();
    /// Shows the settings window on that tab, created on first use and brought to the front.
    virtual void openSettings(SettingsTab tab);

    /// The list window, identifier "list": created on first use, shown and brought to the
    /// front. Needs setListWindowContent first.
    virtual void openListWindow();
    /// What the list window shows and does: the tray menu's connectivity and actions.
    void setListWindowContent(std::function<bool()> isConnected, MenuContentActions actions);
    /// The list window once it has been opened; null before.
    ListWindow *listWindow() const;

    /// The settings window once it has been opened; null before.
    SettingsView *settingsView() const;
    /// The first-run window while it is open; null otherwise.
    OnboardingWindow *onboardingWindow() const;
    /// The add-account form (window-modal over the settings window).
    void openAccountForm(GitProvider provider);
    /// The edit form of an account.
    void openAccountForm(const ProviderAccount &account);

public Q_SLOTS:
    /// Connectivity changed: the list window shows it.
    void listWindowInputsChanged();
    /// Whether a tray shows the icon; the list window says so when none does.
    void setTrayAvailable(bool available);

Q_SIGNALS:
    /// A new settings window exists, for connecting its requests.
    void settingsViewCreated(quorril::SettingsView *view);

private:
    void showForm(AccountFormDialog *form);

    std::optional<SettingsServices> m_settingsServices;
    std::optional<AppServices> m_services;
    QPointer<SettingsView> m_settings;
    QPointer<OnboardingWindow> m_onboarding;
    std::function<bool()> m_isConnected;
    std::optional<MenuContentActions> m_listActions;
    QPointer<ListWindow> m_list;
    bool m_trayAvailable = true;
};

} // namespace quorril
