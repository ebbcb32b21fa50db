#include "views/listwindow/EntryListView.h"

#include "views/listwindow/ListEntryModel.h"

#include <QKeyEvent>

namespace quorril {

namespace {

bool isHeader(const QModelIndex &index) {
    return index.data(ListEntryModel::IsHeaderRole).toBool();
}

} // namespace

EntryListView::EntryListView(QWidget *parent)
    : QListView(parent) {}

QModelIndex EntryListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Taking the focus would make the first entry current, and show its details, before the
    // user chose anything.
    if (action == MoveNext && !currentIndex().isValid())
        return {};
    const QModelIndex target = QListView::moveCursor(action, modifiers);
    if (!target.isValid() || !isHeader(target))
        return target;
    const bool upwards = action == MoveUp || action == MovePageUp || action == MovePrevious;
    // A header leads its group: moving up onto it means leaving the group upwards, anything
    // else lands on the group's first entry.
    for (int row = target.row() + (upwards ? -1 : 1); row >= 0 && row < model()->rowCount();
         row += upwards ? -1 : 1) {
        const QModelIndex candidate = model()->index(row, 0);
        if (!isHeader(candidate))
            return candidate;
    }
    return upwards ? currentIndex() : target;
}

void EntryListView::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        Q_EMIT copyRequested();
        event->accept();
        return;
    }
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint() &&
        !text.at(0).isSpace()) {
        Q_EMIT typed(text);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace quorril
