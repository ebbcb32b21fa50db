/*
 * Declares the General settings tab; its show methods refresh each control from stored state, and
 * chooseRefreshInterval handles the user's pick in the interval box.
 */
#pragma once

#include "views/settings/SettingsServices.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace quorril {

/// Launch at login, the refresh interval and notifications.
class GeneralSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit GeneralSettingsTab(SettingsServices services, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showLaunchAtLogin();
    void showRefreshInterval();
    void showNotifyNewReviews();
    // Takes the index of the entry the user activated.
    void chooseRefreshInterval(int index);

    SettingsServices m_services;
    QCheckBox *m_launchAtLogin;
    QComboBox *m_refreshInterval;
    QCheckBox *m_notifyNewReviews;
};

} // namespace quorril
