/*
 * Shows the selected entry in a side pane. While nothing is selected it shows a centred hint;
 * otherwise a scroll area holds the whole title, one selectable plain-text label per detail line,
 * and a row of action buttons. showEntry stores the row, switches between the two states and
 * enables or disables every button. The button handlers read that stored row when clicked. Detail
 * labels are reused from call to call: the list grows or shrinks to the new line count rather than
 * being rebuilt.
 */
#include "views/listwindow/ListDetailsPane.h"

#include "views/Symbols.h"
#include "views/listwindow/ListRowText.h"
#include "views/settings/TextStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorril {

namespace {

/// Server texts are never read as markup; a word longer than the pane is cut at its edge
/// rather than widening the window.
QLabel *plainLabel(QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // An ignored horizontal policy lets the layout give the label any width whatever its text.
    // Together with word wrap, that is what cuts a long word at the edge.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

ListDetailsPane::ListDetailsPane(QWidget *parent)
    : QWidget(parent)
    , m_hint(new QLabel(tr("Select a pull request to see its details."), this))
    , m_scroll(new QScrollArea(this))
    , m_content(new QWidget(this))
    , m_title(plainLabel(m_content))
    , m_lines(new QVBoxLayout)
    , m_buttons(new QHBoxLayout) {
    setObjectName(QStringLiteral("details"));
    m_title->setObjectName(QStringLiteral("detailsTitle"));
    setTextFont(m_title, TextFont::headline);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    setTextColour(m_hint, TextColour::secondary);

    auto *content = new QVBoxLayout(m_content);
    content->addWidget(m_title);
    content->addLayout(m_lines);
    content->addStretch();
    QScrollArea *scroll = m_scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_content);

    m_buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hint, 1);
    layout->addWidget(scroll, 1);
    layout->addLayout(m_buttons);
    // Starting in the hint state keeps the hint and the scroll area from both being visible, and
    // leaves the buttons disabled.
    showEntry(std::nullopt, {});
}

void ListDetailsPane::addAction(const DetailsAction &action) {
    auto *button = new QPushButton(action.text, this);
    if (!action.symbol.isEmpty())
        button->setIcon(symbolIcon(action.symbol));
    // The callback is copied into the lambda, so the button does not depend on the action
    // outliving this call. m_row is read at click time, so a click acts on the entry shown then.
    const auto run = action.run;
    connect(button, &QPushButton::clicked, this, [this, run] {
        if (m_row && run)
            run(m_row->pullRequest);
    });
    // Before the stretch that keeps the buttons at the leading edge.
    m_buttons->insertWidget(m_buttons->count() - 1, button);
    // A button added while an entry is shown starts enabled; otherwise it starts disabled, as
    // showEntry would set it.
    button->setEnabled(m_row.has_value());
}

void ListDetailsPane::showEntry(const std::optional<MenuRow> &row, const QDateTime &now) {
    m_row = row;
    const bool shown = row.has_value();
    m_hint->setVisible(!shown);
    m_scroll->setVisible(shown);
    // The stretch item has no widget and is skipped.
    for (int i = 0; i < m_buttons->count(); ++i) {
        if (QWidget *button = m_buttons->itemAt(i)->widget())
            button->setEnabled(shown);
    }
    const QStringList lines = shown ? listDetailsLines(*row, now) : QStringList();
    // Surplus labels are removed from the end, the widget and its layout item both deleted. With
    // five labels and three lines, two go.
    while (m_lines->count() > lines.size()) {
        QLayoutItem *item = m_lines->takeAt(m_lines->count() - 1);
        delete item->widget();
        delete item;
    }
    while (m_lines->count() < lines.size()) {
        QLabel *label = plainLabel(m_content);
        m_lines->addWidget(label);
        // Now, not on the next turn of the event loop as a layout would.
        label->show();
    }
    // The cast holds because m_lines only ever receives labels made by plainLabel.
    for (int i = 0; i < lines.size(); ++i)
        static_cast<QLabel *>(m_lines->itemAt(i)->widget())->setText(lines[i]);
    m_title->setText(shown ? row->pullRequest.title() : QString());
}

} // namespace quorril
