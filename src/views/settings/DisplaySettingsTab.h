#pragma once

#include "views/settings/SettingsServices.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quorril {

/// Sorting, draft and label filters, and grouping of the menu's list; the tray icon's colour.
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
    /// Shows the failure of a write and the values kept; yields whether it was written.
    bool saved(bool written);
    void startRefresh();

    static constexpr int kLabelsPauseMilliseconds = 700;

    SettingsServices m_services;
    QCheckBox *m_sortNewestFirst;
    QCheckBox *m_hideDrafts;
    QLineEdit *m_excludedLabels;
    QCheckBox *m_groupByRepo;
    QComboBox *m_trayIconStyle;
    QTimer m_labelsPause;
};

} // namespace quorril
