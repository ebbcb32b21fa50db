#include "views/settings/DisplaySettingsTab.h"

#include "platform/Errors.h"
#include "platform/Log.h"
#include "state/AppState.h"
#include "views/settings/FormSection.h"
#include "views/settings/SettingsWriteFailure.h"
#include "views/settings/TextStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quorril {

DisplaySettingsTab::DisplaySettingsTab(SettingsServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services)) {
    FormPage *page = FormPage::filling(this);

    FormSection *sorting = page->addSection(
        tr("Sorting"), tr("Pull requests are sorted by their last updated date. Choose whether to "
                          "show the newest or oldest PRs first."));
    m_sortNewestFirst = new QCheckBox(tr("Sort Newest First"), sorting);
    sorting->content()->addWidget(m_sortNewestFirst);
    m_waitingLongestFirst = new QCheckBox(tr("Longest waiting first"), sorting);
    m_waitingLongestFirst->setToolTip(tr("Put the pull requests that have waited longest for your "
                                         "review first, in place of the newest or oldest first."));
    sorting->content()->addWidget(m_waitingLongestFirst);

    FormSection *filtering = page->addSection(
        tr("Filtering"),
        tr("Hide draft PRs and exclude PRs with specific labels. Enter comma-separated label names "
           "(case-insensitive). Supported by GitHub, GitLab, and Gitea."));
    m_hideDrafts = new QCheckBox(tr("Hide Draft PRs"), filtering);
    filtering->content()->addWidget(m_hideDrafts);
    auto *labelsGroup = new QVBoxLayout;
    labelsGroup->setSpacing(8);
    auto *labelsTitle = new QLabel(tr("Exclude Labels:"), filtering);
    setTextFont(labelsTitle, TextFont::subheadline);
    m_excludedLabels = new QLineEdit(filtering);
    //: Placeholder: example pull request label names, comma-separated; the user's own labels
    //: are matched exactly, so keep names a project in this language would use
    m_excludedLabels->setPlaceholderText(tr("bug, wontfix, dependencies"));
    labelsTitle->setBuddy(m_excludedLabels);
    labelsGroup->addWidget(labelsTitle);
    labelsGroup->addWidget(m_excludedLabels);
    filtering->content()->addLayout(labelsGroup);
    auto *repositoriesGroup = new QVBoxLayout;
    repositoriesGroup->setSpacing(8);
    auto *repositoriesTitle = new QLabel(tr("Exclude Repositories:"), filtering);
    setTextFont(repositoriesTitle, TextFont::subheadline);
    m_excludedRepositories = new QLineEdit(filtering);
    m_excludedRepositories->setPlaceholderText(QStringLiteral("acme/docs, sandbox/*, */website"));
    m_excludedRepositories->setToolTip(
        //: "owner/name" stands for how a repository is written, such as acme/docs
        tr("Comma-separated owner/name, case-insensitive; * matches anything."));
    repositoriesTitle->setBuddy(m_excludedRepositories);
    repositoriesGroup->addWidget(repositoriesTitle);
    repositoriesGroup->addWidget(m_excludedRepositories);
    filtering->content()->addLayout(repositoriesGroup);
    m_hideBots = new QCheckBox(tr("Hide Requests from Bots"), filtering);
    filtering->content()->addWidget(m_hideBots);
    auto *teamRow = new QFormLayout;
    m_teamRequests = new QComboBox(filtering);
    // In the order of TeamRequests.
    m_teamRequests->addItems({
        //: Team review requests are listed together with the user's own requests
        tr("Show with mine"),
        //: Team review requests are listed in a group of their own
        tr("Show apart"),
        //: Team review requests are not listed
        tr("Hide"),
    });
    teamRow->addRow(tr("Team review requests:"), m_teamRequests);
    filtering->content()->addLayout(teamRow);

    FormSection *grouping = page->addSection(
        tr("Grouping"), tr("Organize pull requests by repository name for easier navigation across "
                           "multiple projects."));
    m_groupByRepo = new QCheckBox(tr("Group by Repository"), grouping);
    grouping->content()->addWidget(m_groupByRepo);

    FormSection *trayIcon = page->addSection(
        tr("Tray Icon"),
        //: "Automatic", "Light" and "Dark" name the choices of the Icon Color picker below
        tr("Automatic follows the desktop's light or dark style and is light on GNOME's top bar. "
           "Choose Light for a dark panel or Dark for a light one if the icon is hard to see."));
    auto *row = new QFormLayout;
    m_trayIconStyle = new QComboBox(trayIcon);
    // In the order of TrayIconStyle.
    m_trayIconStyle->addItems({
        //: Tray icon style that follows the desktop's light or dark style
        tr("Automatic"),
        //: Tray icon style: a light icon, for dark panels
        tr("Light"),
        //: Tray icon style: a dark icon, for light panels
        tr("Dark"),
    });
    row->addRow(tr("Icon Color"), m_trayIconStyle);
    m_menuEntryLimit = new QSpinBox(trayIcon);
    m_menuEntryLimit->setRange(kMinMenuEntryLimit, kMaxMenuEntryLimit);
    m_menuEntryLimit->setToolTip(
        tr("The menu lists this many pull requests; the list window shows them all."));
    //: How many pull requests the tray menu lists before "Show All"
    row->addRow(tr("Entries in the menu"), m_menuEntryLimit);
    trayIcon->content()->addLayout(row);

    // clicked and textEdited come from the user only, never from showing stored values.
    connect(m_sortNewestFirst, &QCheckBox::clicked, this, [this](bool on) {
        if (saved(m_services.preferences->setSortNewestFirst(on)))
            startRefresh();
    });
    connect(m_waitingLongestFirst, &QCheckBox::clicked, this, [this](bool on) {
        if (saved(m_services.preferences->setSortWaitingLongestFirst(on)))
            startRefresh();
    });
    connect(m_hideDrafts, &QCheckBox::clicked, this, [this](bool on) {
        if (saved(m_services.preferences->setFilterDrafts(on)))
            startRefresh();
    });
    connect(m_hideBots, &QCheckBox::clicked, this, [this](bool on) {
        if (saved(m_services.preferences->setHideBots(on)))
            startRefresh();
    });
    connect(m_teamRequests, &QComboBox::activated, this, [this](int index) {
        if (saved(m_services.preferences->setTeamRequests(static_cast<TeamRequests>(index))))
            startRefresh();
    });
    // The labels are stored once typing pauses or the field is left, not on every keystroke.
    m_labelsPause.setSingleShot(true);
    m_labelsPause.setInterval(kLabelsPauseMilliseconds);
    connect(&m_labelsPause, &QTimer::timeout, this, &DisplaySettingsTab::storeExcludedLabels);
    connect(m_excludedLabels, &QLineEdit::textEdited, this, [this] { m_labelsPause.start(); });
    connect(m_excludedLabels, &QLineEdit::editingFinished, this,
            &DisplaySettingsTab::storeExcludedLabels);
    connect(m_excludedLabels, &QLineEdit::returnPressed, this, &DisplaySettingsTab::startRefresh);
    m_repositoriesPause.setSingleShot(true);
    m_repositoriesPause.setInterval(kLabelsPauseMilliseconds);
    connect(&m_repositoriesPause, &QTimer::timeout, this,
            &DisplaySettingsTab::storeExcludedRepositories);
    connect(m_excludedRepositories, &QLineEdit::textEdited, this,
            [this] { m_repositoriesPause.start(); });
    connect(m_excludedRepositories, &QLineEdit::editingFinished, this,
            &DisplaySettingsTab::storeExcludedRepositories);
    connect(m_excludedRepositories, &QLineEdit::returnPressed, this,
            &DisplaySettingsTab::startRefresh);
    connect(m_groupByRepo, &QCheckBox::clicked, this, [this](bool on) {
        if (saved(m_services.preferences->setGroupByRepo(on)))
            m_services.state->regroup();
    });
    // The tray icon follows the preference itself.
    connect(m_trayIconStyle, &QComboBox::activated, this, [this](int index) {
        saved(m_services.preferences->setTrayIconStyle(static_cast<TrayIconStyle>(index)));
    });
    // Showing stored values blocks the box's signals; what remains is the user's.
    connect(m_menuEntryLimit, &QSpinBox::valueChanged, this,
            [this](int limit) { saved(m_services.preferences->setMenuEntryLimit(limit)); });
    // Another program (the command line) may change them while the window is open.
    connect(&m_services.preferences->notifier(), &PreferencesNotifier::changed, this,
            &DisplaySettingsTab::showStoredValues);
    showStoredValues();
}

DisplaySettingsTab::~DisplaySettingsTab() {
    // The field still emits as it goes (losing focus), when this object is no longer a tab.
    disconnect(m_excludedLabels, nullptr, this, nullptr);
    disconnect(m_excludedRepositories, nullptr, this, nullptr);
    disconnect(&m_services.preferences->notifier(), nullptr, this, nullptr);
    if (m_labelsPause.isActive())
        m_services.preferences->setExcludedLabels(m_excludedLabels->text());
    if (m_repositoriesPause.isActive())
        m_services.preferences->setExcludedRepositories(m_excludedRepositories->text());
}

void DisplaySettingsTab::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    if (m_labelsPause.isActive())
        storeExcludedLabels();
    if (m_repositoriesPause.isActive())
        storeExcludedRepositories();
}

void DisplaySettingsTab::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    showStoredValues();
}

void DisplaySettingsTab::showStoredValues() {
    const Preferences &preferences = *m_services.preferences;
    m_sortNewestFirst->setChecked(preferences.sortNewestFirst());
    m_waitingLongestFirst->setChecked(preferences.sortWaitingLongestFirst());
    // The longest-waiting order takes the place of this one.
    m_sortNewestFirst->setEnabled(!preferences.sortWaitingLongestFirst());
    m_hideDrafts->setChecked(preferences.filterDrafts());
    m_hideBots->setChecked(preferences.hideBots());
    m_teamRequests->setCurrentIndex(static_cast<int>(preferences.teamRequests()));
    m_groupByRepo->setChecked(preferences.groupByRepo());
    m_trayIconStyle->setCurrentIndex(static_cast<int>(preferences.trayIconStyle()));
    {
        const QSignalBlocker blocker(m_menuEntryLimit);
        m_menuEntryLimit->setValue(preferences.menuEntryLimit());
    }
    const QString labels = preferences.excludedLabels();
    // Labels typed but not yet stored stay as typed.
    if (!m_labelsPause.isActive() && m_excludedLabels->text() != labels)
        m_excludedLabels->setText(labels);
    const QString repositories = preferences.excludedRepositories();
    if (!m_repositoriesPause.isActive() && m_excludedRepositories->text() != repositories)
        m_excludedRepositories->setText(repositories);
}

void DisplaySettingsTab::storeExcludedRepositories() {
    m_repositoriesPause.stop();
    const QString text = m_excludedRepositories->text();
    if (text != m_services.preferences->excludedRepositories())
        saved(m_services.preferences->setExcludedRepositories(text));
}

void DisplaySettingsTab::storeExcludedLabels() {
    m_labelsPause.stop();
    const QString text = m_excludedLabels->text();
    if (text != m_services.preferences->excludedLabels())
        saved(m_services.preferences->setExcludedLabels(text));
}

bool DisplaySettingsTab::saved(bool written) {
    if (!written) {
        showSettingsWriteFailure(this, m_services.preferences->writeFailureMessage());
        showStoredValues();
    }
    return written;
}

void DisplaySettingsTab::startRefresh() {
    m_services.state->startManualRefresh();
}

} // namespace quorril
