/*
 * Builds the Advanced tab with a single Demo Mode checkbox that writes through the app state and
 * reads it back. A user click sets demo mode on the state, and the state's change signal and the
 * constructor both call showDemoMode, which updates the box with its signals blocked.
 */
#include "views/settings/AdvancedSettingsTab.h"

#include "state/AppState.h"
#include "views/settings/FormSection.h"
#include "views/settings/SettingsWriteFailure.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorril {

AdvancedSettingsTab::AdvancedSettingsTab(SettingsServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services)) {
    FormPage *page = FormPage::filling(this);

    FormSection *preview = page->addSection(
        //: Settings section title: trying the application with sample data
        tr("Preview"),
        tr("Enable demo mode to preview the app with sample pull requests. No account "
           "configuration required. Perfect for screenshots and app store reviews."));
    m_demoMode = new QCheckBox(tr("Demo Mode"), preview);
    preview->content()->addWidget(m_demoMode);

    connect(m_demoMode, &QCheckBox::clicked, this, [this](bool on) {
        m_services.state->setDemoMode(on);
        // Reading the preference back shows whether setDemoMode was stored; if the stored value
        // differs from the click, the write failed and its message is shown.
        if (m_services.preferences->isDemoMode() != on)
            showSettingsWriteFailure(this, m_services.preferences->writeFailureMessage());
    });
    connect(m_services.state, &AppState::isDemoModeChanged, this,
            &AdvancedSettingsTab::showDemoMode);
    showDemoMode();
}

void AdvancedSettingsTab::showDemoMode() {
    const QSignalBlocker block(m_demoMode);
    m_demoMode->setChecked(m_services.state->isDemoMode());
}

} // namespace quorril
