#pragma once

#include "views/settings/SettingsServices.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace quorril {

/// Sorting, draft and label filters, and grouping of the menu's list.
class DisplaySettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit DisplaySettingsTab(SettingsServices services, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showStoredValues();
    void startRefresh();

    SettingsServices m_services;
    QCheckBox *m_sortNewestFirst;
    QCheckBox *m_hideDrafts;
    QLineEdit *m_excludedLabels;
    QCheckBox *m_groupByRepo;
};

} // namespace quorril
