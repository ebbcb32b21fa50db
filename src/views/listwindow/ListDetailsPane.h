#pragma once

#include "views/menubar/MenuRows.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quorril {

/// A button of the details pane, run on the entry shown.
struct DetailsAction {
    QString text;
    /// A symbol name of the symbol table, or empty.
    QString symbol;
    std::function<void(const PullRequest &)> run;
};

/// Every field of the selected entry: its whole title, one label per detail line, and a row of
/// buttons that act on it. Shows a hint while no entry is selected.
class ListDetailsPane : public QWidget {
    Q_OBJECT
public:
    explicit ListDetailsPane(QWidget *parent = nullptr);

    /// Adds a button after those already there.
    void addAction(const DetailsAction &action);
    /// Shows the entry with its ages counted to `now`, or the hint when there is none.
    void showEntry(const std::optional<MenuRow> &row, const QDateTime &now);
    /// The entry shown, if any.
    const std::optional<MenuRow> &entry() const { return m_row; }

private:
    QLabel *m_hint;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QLabel *m_title;
    QVBoxLayout *m_lines;
    QHBoxLayout *m_buttons;
    std::optional<MenuRow> m_row;
};

} // namespace quorril
