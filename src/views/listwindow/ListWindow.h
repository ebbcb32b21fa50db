#pragma once

#include "views/menubar/MenuContent.h"
#include "views/menubar/MenuRows.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace quorril {

class AppState;

/// The tray menu as a window, for desktops without a tray: the same status block, entries and
/// commands, rendered from the same rows. Closing it only hides it.
class ListWindow : public QWidget {
    Q_OBJECT
public:
    ListWindow(AppState &state, std::function<bool()> isConnected, MenuContentActions actions,
               QWidget *parent = nullptr);
    ~ListWindow() override;

public Q_SLOTS:
    /// Without a tray the window says so: closing it then leaves no visible way back in.
    void setTrayAvailable(bool available);
    /// Rebuilds on the next turn of the event loop; several calls before then rebuild once.
    void scheduleRebuild();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void focusEntries();
    void markCurrentEntryWhenInactive();
    void fillRows(QVBoxLayout *layout, const QList<MenuRow> &rows);
    void fillEntries(const QList<MenuRow> &rows);
    void showDetails();
    const MenuRow *rowAt(const QTreeWidgetItem *item) const;
    const PullRequest *pullRequestAt(const QTreeWidgetItem *item) const;
    void showContextMenu(const QPoint &position);

    AppState &m_state;
    std::function<bool()> m_isConnected;
    MenuContentActions m_actions;
    QLabel *m_note;
    QWidget *m_status;
    QTreeWidget *m_entries;
    QWidget *m_listState;
    QLabel *m_details;
    /// The pull-request rows shown, by the index their items carry.
    QList<MenuRow> m_shown;
    bool m_rebuildScheduled = false;
};

} // namespace quorril
