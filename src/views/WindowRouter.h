#pragma once

#include <QObject>

namespace quorril {

/// The settings window's tabs, in their order.
enum class SettingsTab { accounts, general, display, advanced, about };

/// Opens, raises and closes the application's windows by identifier, so views never hold each
/// other. A window that has not been registered is reported in the log and not shown.
class WindowRouter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The first-run window, identifier "onboarding".
    virtual void openOnboarding();
    virtual void openSettings(SettingsTab tab);
};

} // namespace quorril
