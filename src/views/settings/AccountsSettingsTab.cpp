/*
 * Builds the Accounts tab as a scrolling form page with one section, whose content holds an
 * accounts list view made from the services; list() hands that view to the settings window.
 */
#include "views/settings/AccountsSettingsTab.h"

#include "views/settings/AccountsListView.h"
#include "views/settings/FormSection.h"

#include <QVBoxLayout>

namespace quorril {

AccountsSettingsTab::AccountsSettingsTab(SettingsServices services, QWidget *parent)
    : QWidget(parent) {
    FormPage *page = FormPage::filling(this);
    FormSection *section = page->addSection(
        tr("Accounts"), tr("Configure your Git service accounts to track pull requests across "
                           "multiple providers."));
    m_list = new AccountsListView(std::move(services), section);
    section->content()->addWidget(m_list);
}

} // namespace quorril
