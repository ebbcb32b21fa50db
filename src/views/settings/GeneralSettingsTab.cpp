/*
 * Builds the General tab with a launch-at-login checkbox, a refresh interval picker and a checkbox
 * for new review notifications. User actions write through the launch-at-login manager or the
 * preferences. The show methods read those back into the controls under signal blockers, and they
 * run at construction, on every show, and when the manager or the preferences notifier reports a
 * change. When a refresh interval write fails, the failure message is shown and the picker is
 * rebuilt from the stored value.
 */
#include "views/settings/GeneralSettingsTab.h"

#include "state/AppState.h"
#include "state/LaunchAtLoginManager.h"
#include "views/settings/FormSection.h"
#include "views/settings/RefreshIntervalChoices.h"
#include "views/settings/SettingsWriteFailure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorril {

GeneralSettingsTab::GeneralSettingsTab(SettingsServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services)) {
    FormPage *page = FormPage::filling(this);

    FormSection *startup = page->addSection(
        //: Settings section title: what happens when the user logs in
        tr("Startup"), tr("Automatically start Quorril when you log in to your computer."));
    m_launchAtLogin = new QCheckBox(tr("Launch at Login"), startup);
    startup->content()->addWidget(m_launchAtLogin);

    FormSection *updates =
        //: Settings section title: how often pull requests are fetched (not software updates)
        page->addSection(tr("Updates"), tr("How often the app checks for new pull requests. More "
                                           "frequent updates may impact battery life."));
    auto *row = new QFormLayout;
    m_refreshInterval = new QComboBox(updates);
    row->addRow(tr("Refresh Interval"), m_refreshInterval);
    updates->content()->addLayout(row);

    FormSection *notifications = page->addSection(
        tr("Notifications"),
        tr("Show a desktop notification when a pull request newly asks for your review."));
    m_notifyNewReviews = new QCheckBox(tr("Notify about new review requests"), notifications);
    notifications->content()->addWidget(m_notifyNewReviews);
    connect(m_notifyNewReviews, &QCheckBox::clicked, this, [this](bool on) {
        // setNotifyNewReviews yields false when the write fails, and the stored failure message is
        // then shown.
        if (!m_services.preferences->setNotifyNewReviews(on))
            showSettingsWriteFailure(this, m_services.preferences->writeFailureMessage());
    });

    // clicked and activated come from the user only, never from showing stored values.
    connect(m_launchAtLogin, &QCheckBox::clicked, this, [this] {
        // The switch asks for a toggle; what it shows afterwards is the login item's real state.
        m_services.launchAtLogin->toggleLaunchAtLogin();
        // Reading the state back right after the toggle makes the box show the manager's result
        // even if no change signal follows.
        showLaunchAtLogin();
    });
    connect(m_services.launchAtLogin, &LaunchAtLoginManager::launchAtLoginChanged, this,
            &GeneralSettingsTab::showLaunchAtLogin);
    connect(m_refreshInterval, &QComboBox::activated, this,
            &GeneralSettingsTab::chooseRefreshInterval);
    // Another program (the command line) may change them while the window is open.
    connect(&m_services.preferences->notifier(), &PreferencesNotifier::changed, this, [this] {
        showRefreshInterval();
        showNotifyNewReviews();
    });
    showLaunchAtLogin();
    showRefreshInterval();
    showNotifyNewReviews();
}

void GeneralSettingsTab::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    showLaunchAtLogin();
    showRefreshInterval();
    showNotifyNewReviews();
}

void GeneralSettingsTab::showLaunchAtLogin() {
    const QSignalBlocker block(m_launchAtLogin);
    m_launchAtLogin->setChecked(m_services.launchAtLogin->isLaunchAtLoginEnabled());
}

void GeneralSettingsTab::showRefreshInterval() {
    const double stored = m_services.preferences->refreshInterval();
    const QList<RefreshIntervalChoice> choices = refreshIntervalChoices(stored);
    const QSignalBlocker block(m_refreshInterval);
    // The list is rebuilt each time because the choices depend on the stored value: an interval
    // that is none of the standard ones gets a Custom entry placed by length, so the index found
    // below points at the stored interval. For example, 450 seconds gives 5 minutes, Custom (7.5
    // minutes), 10, 15 and 30, with index 1 selected.
    m_refreshInterval->clear();
    for (const RefreshIntervalChoice &choice : choices)
        m_refreshInterval->addItem(choice.label, choice.seconds);
    m_refreshInterval->setCurrentIndex(int(refreshIntervalIndex(choices, stored)));
}

void GeneralSettingsTab::showNotifyNewReviews() {
    const QSignalBlocker block(m_notifyNewReviews);
    m_notifyNewReviews->setChecked(m_services.preferences->notifyNewReviews());
}

void GeneralSettingsTab::chooseRefreshInterval(int index) {
    // Each item's data holds its interval in seconds, as showRefreshInterval added it.
    const double seconds = m_refreshInterval->itemData(index).toDouble();
    // Picking the interval that is already stored writes nothing and leaves the timer as it is.
    if (seconds == m_services.preferences->refreshInterval())
        return;
    if (!m_services.preferences->setRefreshInterval(seconds)) {
        showSettingsWriteFailure(this, m_services.preferences->writeFailureMessage());
        // After a failed write the picker is rebuilt from the stored value, so it does not keep
        // showing the choice that was not saved.
        showRefreshInterval();
        return;
    }
    // Only a newly stored interval restarts the app state's refresh timer.
    m_services.state->restartRefreshTimer();
}

} // namespace quorril
