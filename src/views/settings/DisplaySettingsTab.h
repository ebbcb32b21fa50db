#pragma once

#include "views/settings/SettingsServices.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace quorril {

/// Sorting, the filters (drafts, labels, repositories, bots, team requests) and grouping of the
/// menu's list; the tray icon's colour.
class DisplaySettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit DisplaySettingsTab(SettingsServices services, QWidget *parent = nullptr);
    ~DisplaySettingsTab() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showStoredValues();
    void storeExcludedLabels();
    void storeExcludedRepositories();
    /// Shows the failure of a write and the values kept; yields whether it was written.
    bool saved(bool written);
    void startRefresh();

    static constexpr int kLabelsPauseMilliseconds = 700;

    SettingsServices m_services;
    QCheckBox *m_sortNewestFirst;
    QCheckBox *m_waitingLongestFirst;
    QCheckBox *m_hideDrafts;
    QLineEdit *m_excludedLabels;
    QLineEdit *m_excludedRepositories;
    QCheckBox *m_hideBots;
    QComboBox *m_teamRequests;
    QCheckBox *m_groupByRepo;
    QComboBox *m_trayIconStyle;
    QSpinBox *m_menuEntryLimit;
    QTimer m_labelsPause;
    QTimer m_repositoriesPause;
};

} // namespace quorril
