/*
 * Declares the Advanced settings tab, which keeps its services and a pointer to the demo mode
 * checkbox.
 */
#pragma once

#include "views/settings/SettingsServices.h"

#include <QWidget>

class QCheckBox;

namespace quorril {

/// Demo mode.
class AdvancedSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedSettingsTab(SettingsServices services, QWidget *parent = nullptr);

private:
    void showDemoMode();

    SettingsServices m_services;
    QCheckBox *m_demoMode;
};

} // namespace quorril
