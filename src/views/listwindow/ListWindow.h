#pragma once

#include "views/listwindow/ListWindowMemory.h"
#include "views/menubar/MenuContent.h"
#include "views/menubar/MenuRows.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QModelIndex;
class QSplitter;
class QVBoxLayout;

namespace quorril {

class AppState;
class AvatarCache;
class EntryListView;
class ListDetailsPane;
class ListEntryModel;

/// The pull requests in a window of their own, for desktops without a tray and for anyone who
/// wants more than the menu shows: two lines per entry at the window's width, a search, the
/// selected entry's details beside or below the list, and the menu's status and commands.
/// Closing it only hides it; its size, divider and selection outlast the process.
class ListWindow : public QWidget {
    Q_OBJECT
public:
    ListWindow(AppState &state, std::function<bool()> isConnected, MenuContentActions actions,
               QWidget *parent = nullptr);
    ~ListWindow() override;

    /// The pane showing the selected entry; further actions are added to it.
    ListDetailsPane *detailsPane() const { return m_details; }

public Q_SLOTS:
    /// Without a tray the window says so: closing it then leaves no visible way back in.
    void setTrayAvailable(bool available);
    /// Rebuilds on the next turn of the event loop; several calls before then rebuild once.
    void scheduleRebuild();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void focusEntries();
    void markCurrentEntryWhenInactive();
    void fillRows(QVBoxLayout *layout, const QList<MenuRow> &rows);
    void applyFilter();
    void selectRemembered();
    void currentChanged(const QModelIndex &current);
    void showShownCount();
    void showSnoozed(const QList<SnoozedEntry> &snoozed);
    void placeDetails();
    void closeOrClearSearch();
    void copySelected();
    const PullRequest *selectedPullRequest() const;
    void showContextMenu(const QPoint &position);
    void saveMemory() const;

    AppState &m_state;
    std::function<bool()> m_isConnected;
    MenuContentActions m_actions;
    QString m_memoryPath;
    ListWindowMemory m_memory;
    QLabel *m_note;
    QWidget *m_status;
    QLineEdit *m_search;
    QSplitter *m_splitter;
    AvatarCache *m_avatars;
    ListEntryModel *m_model;
    EntryListView *m_entries;
    ListDetailsPane *m_details;
    QWidget *m_listState;
    QLabel *m_shownCount;
    QPushButton *m_snoozed;
    bool m_rebuildScheduled = false;
    /// Set while the model is refilled, when the view's current entry says nothing of the
    /// user's choice.
    bool m_refilling = false;
};

} // namespace quorril
