#pragma once

#include <QListView>

namespace quorril {

/// The list of entries: the arrows pass over repository headers, Ctrl+C asks for the selected
/// entry's address, and typing a character hands it to the search.
class EntryListView : public QListView {
    Q_OBJECT
public:
    explicit EntryListView(QWidget *parent = nullptr);

Q_SIGNALS:
    void copyRequested();
    /// Text typed while the list has the focus, for the search field.
    void typed(const QString &text);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorril
