/*
 * Builds the settings forms. FormPage::filling puts a scrolling FormPage edge to edge in a tab,
 * addSection appends FormSections to it, and callers add their controls to each section's content
 * layout. Sections stack from the top above a stretch that keeps them there.
 */
#include "views/settings/FormSection.h"

#include "views/settings/TextStyle.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace quorril {

FormSection::FormSection(const QString &header, const QString &footer, QWidget *parent)
    : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // An empty header or footer adds no label, so the section starts or ends at the framed box.
    if (!header.isEmpty()) {
        auto *title = new QLabel(header, this);
        setTextFont(title, TextFont::headline);
        layout->addWidget(title);
    }
    auto *box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Plain);
    m_content = new QVBoxLayout(box);
    m_content->setContentsMargins(12, 10, 12, 10);
    m_content->setSpacing(8);
    layout->addWidget(box);
    if (!footer.isEmpty()) {
        auto *note = new QLabel(footer, this);
        note->setWordWrap(true);
        setTextFont(note, TextFont::caption);
        setTextColour(note, TextColour::secondary);
        layout->addWidget(note);
    }
}

FormPage::FormPage(QWidget *parent)
    : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *page = new QWidget(this);
    m_sections = new QVBoxLayout(page);
    m_sections->setContentsMargins(20, 16, 20, 16);
    m_sections->setSpacing(18);
    // The stretch stays last because addSection inserts before it, so spare height collects below
    // the sections.
    m_sections->addStretch(1);
    setWidget(page);
}

FormPage *FormPage::filling(QWidget *tab) {
    auto *page = new FormPage(tab);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    return page;
}

FormSection *FormPage::addSection(const QString &header, const QString &footer) {
    // The section is parented to the scrolled page widget, not to the scroll area itself.
    auto *section = new FormSection(header, footer, widget());
    // Before the closing stretch.
    m_sections->insertWidget(m_sections->count() - 1, section);
    return section;
}

} // namespace quorril
