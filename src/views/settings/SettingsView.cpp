/*
 * Builds the settings window: a fixed-width window with bounded height that holds a tab widget
 * with one tab per SettingsTab value, each tab built from its own copy of the same services. The
 * accounts list's add and edit requests are forwarded as the view's own signals, and currentTab
 * and selectTab convert between tab indices and SettingsTab.
 */
#include "views/settings/SettingsView.h"

#include "views/Symbols.h"
#include "views/TopLevelWindow.h"
#include "views/settings/AboutSettingsTab.h"
#include "views/settings/AccountsListView.h"
#include "views/settings/AccountsSettingsTab.h"
#include "views/settings/AdvancedSettingsTab.h"
#include "views/settings/DisplaySettingsTab.h"
#include "views/settings/GeneralSettingsTab.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace quorril {

SettingsView::SettingsView(SettingsServices services, QWidget *parent)
    : QWidget(parent) {
    setWindowTitle(windowTitleFor(tr("Settings")));
    addCloseKeys(this);
    // The width is fixed at 550, while the height may range from 450 to 600 and starts at 500.
    setFixedWidth(550);
    setMinimumHeight(450);
    setMaximumHeight(600);
    resize(550, 500);

    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    auto *accounts = new AccountsSettingsTab(services, m_tabs);
    // The list pointer is kept so its signals can be forwarded below.
    m_accountsList = accounts->list();
    // In the order of SettingsTab.
    m_tabs->addTab(accounts, symbolIcon(u"person.2.fill"), tr("Accounts"));
    m_tabs->addTab(new GeneralSettingsTab(services, m_tabs), symbolIcon(u"gearshape.fill"),
                   //: Settings tab
                   tr("General"));
    m_tabs->addTab(new DisplaySettingsTab(services, m_tabs), symbolIcon(u"rectangle.3.group.fill"),
                   //: Settings tab: sorting, filtering, grouping and the tray icon's look
                   tr("Display"));
    m_tabs->addTab(new AdvancedSettingsTab(services, m_tabs), symbolIcon(u"slider.horizontal.3"),
                   //: Settings tab
                   tr("Advanced"));
    m_tabs->addTab(new AboutSettingsTab(services, m_tabs), symbolIcon(u"info.circle.fill"),
                   //: Settings tab: the application's name, version and support page
                   tr("About"));
    // The window opens on the Accounts tab.
    m_tabs->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    connect(m_accountsList, &AccountsListView::addAccountRequested, this,
            &SettingsView::addAccountRequested);
    connect(m_accountsList, &AccountsListView::editAccountRequested, this,
            &SettingsView::editAccountRequested);
}

SettingsTab SettingsView::currentTab() const {
    // The cast relies on the tabs having been added in SettingsTab order; index 2, for example, is
    // display.
    return SettingsTab(m_tabs->currentIndex());
}

void SettingsView::selectTab(SettingsTab tab) {
    m_tabs->setCurrentIndex(int(tab));
}

} // namespace quorril
