/*
 * Builds and runs the list window: a note, a status block, a search field, a splitter holding the
 * entry list and the details pane, a list-state block and a row of command buttons, stacked top to
 * bottom. The constructor wires everything and calls rebuild once. Later AppState signals go
 * through scheduleRebuild, which merges them into one queued rebuild. rebuild sends entry and
 * group-header rows to ListEntryModel, draws the other rows as labels and buttons with fillRows,
 * then restores the remembered selection. m_refilling keeps selection changes caused by refilling
 * from overwriting the address in m_memory, which is saved on hide and on quit.
 */
#include "views/listwindow/ListWindow.h"

#include "platform/Clock.h"
#include "platform/HttpTransport.h"
#include "state/AppState.h"
#include "views/SnoozeTexts.h"
#include "views/Symbols.h"
#include "views/listwindow/AvatarCache.h"
#include "views/listwindow/EntryListView.h"
#include "views/listwindow/ListDetailsPane.h"
#include "views/listwindow/ListEntryDelegate.h"
#include "views/listwindow/ListEntryModel.h"
#include "views/listwindow/ListWindowTitle.h"
#include "views/menubar/PullRequestEntry.h"
#include "views/menubar/SnoozeMenu.h"
#include "views/menubar/TrayController.h"
#include "views/settings/TextStyle.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace quorril {

namespace {

// Used when no valid size is stored; the constructor bounds it by the primary screen's available
// area before use.
const QSize kDefaultSize(860, 540);
/// From this width on the details stand beside the list; below it, under it.
constexpr int kSideBySideWidth = 720;
// The list's share of the splitter when none is remembered; placeDetails turns it into sizes.
constexpr double kDefaultListShare = 0.55;

/// Server texts are never read as markup.
QLabel *plainLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Selectable so that a shown message, an error say, can be copied; only the mouse can select,
    // so the label takes no keyboard focus for it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Empties a layout by taking item 0 until none is left: widgets are hidden and deleted later,
// nested layouts are emptied first, then each item itself is deleted.
void clearLayout(QLayout *layout) {
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A row's own button may be what triggered this rebuild: delete it later.
            widget->hide();
            widget->deleteLater();
        }
        // A nested layout is its own item, so the delete below frees it once its contents are
        // gone.
        if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

// An empty shortcut sets neither shortcut nor tooltip; an empty `run` is checked at click time and
// does nothing.
QPushButton *commandButton(const QString &text, const QKeySequence &shortcut,
                           const std::function<void()> &run, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    if (!shortcut.isEmpty()) {
        button->setShortcut(shortcut);
        // The tooltip shows the shortcut in the platform's notation, such as "Ctrl+R".
        button->setToolTip(shortcut.toString(QKeySequence::NativeText));
    }
    // The connection lives as long as `parent`; `run` is held by value in the lambda.
    QObject::connect(button, &QPushButton::clicked, parent, [run] {
        if (run)
            run();
    });
    return button;
}

/// Down from the search field goes to the list, as in the desktop's own search lists.
class SearchKeys : public QObject {
public:
    SearchKeys(QWidget *list, QObject *parent)
        : QObject(parent)
        , m_list(list) {}

protected:
    // Returning true consumes the key so the line edit never sees it; with the list hidden
    // (nothing to list) Down reaches the line edit as usual.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && m_list->isVisible()) {
            m_list->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_list;
};

} // namespace

// m_memory is loaded from m_memoryPath, which works because m_memoryPath is declared before it;
// m_entries and m_details are parented to m_splitter, declared earlier too.
ListWindow::ListWindow(AppState &state, std::function<bool()> isConnected,
                       MenuContentActions actions, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_isConnected(std::move(isConnected))
    , m_actions(std::move(actions))
    , m_memoryPath(ListWindowMemory::standardFilePath())
    , m_memory(ListWindowMemory::load(m_memoryPath))
    , m_note(plainLabel(noTrayNoteText(), this))
    , m_status(new QWidget(this))
    , m_search(new QLineEdit(this))
    , m_splitter(new QSplitter(this))
    , m_avatars(new AvatarCache(NetworkTransport::shared(), SystemClock::shared(),
                                AvatarCache::standardFolder(), this))
    , m_model(new ListEntryModel(this))
    , m_entries(new EntryListView(m_splitter))
    , m_details(new ListDetailsPane(m_splitter))
    , m_listState(new QWidget(this))
    , m_shownCount(new QLabel(this))
    , m_snoozed(new QPushButton(this)) {
    setObjectName(QStringLiteral("listWindow"));
    m_note->setObjectName(QStringLiteral("noTrayNote"));
    setTextColour(m_note, TextColour::secondary);
    // Hidden until setTrayAvailable(false) reports a missing tray.
    m_note->hide();
    m_status->setObjectName(QStringLiteral("statusBlock"));
    m_listState->setObjectName(QStringLiteral("listState"));
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(tr("Search by title, repository, author or label"));
    m_search->setClearButtonEnabled(true);
    //: The search field's name for screen readers
    m_search->setAccessibleName(tr("Search pull requests"));
    // The filter is owned by the window and moves Down from the search into m_entries.
    m_search->installEventFilter(new SearchKeys(m_entries, this));
    m_shownCount->setObjectName(QStringLiteral("shownCount"));
    setTextColour(m_shownCount, TextColour::secondary);
    m_shownCount->hide();
    m_snoozed->setObjectName(QStringLiteral("snoozed"));
    // Owned by the button; showSnoozed empties and refills it on each rebuild.
    m_snoozed->setMenu(new QMenu(m_snoozed));
    m_snoozed->hide();

    m_entries->setObjectName(QStringLiteral("entries"));
    m_entries->setModel(m_model);
    // The delegate draws rows with avatars from m_avatars and is parented to the view.
    m_entries->setItemDelegate(new ListEntryDelegate(m_avatars, m_entries));
    m_entries->setSelectionMode(QAbstractItemView::SingleSelection);
    m_entries->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the view emit customContextMenuRequested, which showContextMenu answers.
    m_entries->setContextMenuPolicy(Qt::CustomContextMenu);
    //: The list's name for screen readers
    m_entries->setAccessibleName(tr("Pull requests"));
    // Run before the first show; changeEvent runs it again on a palette change.
    markCurrentEntryWhenInactive();

    // These two actions capture copies of the action members rather than `this`.
    m_details->addAction(
        //: Command on a list entry
        {tr("Open in Browser"), QStringLiteral("safari"),
         [openUrl = m_actions.openUrl](const PullRequest &pr) { openPullRequest(pr, openUrl); }});
    //: Command on a list entry: copies its web address
    m_details->addAction({tr("Copy URL"), QStringLiteral("doc.on.doc"),
                          [clipboard = m_actions.clipboard](const PullRequest &pr) {
                              copyPullRequestURL(pr, clipboard);
                          }});
    // Snooze is offered only when a snooze handler was given.
    if (m_actions.snooze) {
        m_details->addAction(
            //: Command on a list entry: hides it for a while
            {tr("Snooze"), QStringLiteral("clock"), [this](const PullRequest &pr) {
                 // A fresh menu on each use, freed by WA_DeleteOnClose when it closes.
                 auto *choices = new QMenu(this);
                 choices->setAttribute(Qt::WA_DeleteOnClose);
                 for (const SnoozeChoice &choice : snoozeChoices()) {
                     // Each choice holds the address and length by value, so picking it does not
                     // look the entry up again.
                     choices->addAction(choice.label, choices,
                                        [run = m_actions.snooze, url = pr.htmlURL(),
                                         length = choice.length] { run(url, length); });
                 }
                 choices->popup(QCursor::pos());
             }});
    }
    m_splitter->setObjectName(QStringLiteral("divider"));
    // Neither pane can be dragged down to nothing.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_entries);
    m_splitter->addWidget(m_details);

    // The layouts are installed here; fillRows later reaches them through layout().
    new QVBoxLayout(m_status);
    new QVBoxLayout(m_listState);
    m_status->layout()->setContentsMargins(0, 0, 0, 0);
    m_listState->layout()->setContentsMargins(0, 0, 0, 0);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_shownCount);
    commands->addWidget(m_snoozed);
    commands->addStretch();
    //: Button that fetches the pull requests again
    commands->addWidget(commandButton(tr("Refresh Now"), QKeySequence(Qt::CTRL | Qt::Key_R),
                                      m_actions.refresh, this));
    //: Button that opens the settings window
    commands->addWidget(commandButton(tr("Settings..."), QKeySequence(Qt::CTRL | Qt::Key_Comma),
                                      m_actions.openSettings, this));
    //: Button that ends Quorril, tray included
    commands->addWidget(
        commandButton(tr("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), m_actions.quit, this));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_status);
    layout->addWidget(m_search);
    // Stretch 1: the splitter takes all spare height.
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_listState);
    layout->addLayout(commands);

    // Stored size, else default, then shrunk per side to the screen: a stored 3000x2000 on a
    // 1920x1040 area gives 1920x1040.
    QSize size = m_memory.size.isValid() ? m_memory.size : kDefaultSize;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    // Sets orientation and split before the first show.
    placeDetails();

    // Escape clears a search first and closes only when the search is empty.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &ListWindow::closeOrClearSearch);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    connect(m_search, &QLineEdit::textChanged, this, &ListWindow::applyFilter);
    // Typing in the list moves to the search and adds the typed text there.
    connect(m_entries, &EntryListView::typed, this, [this](const QString &text) {
        m_search->setFocus(Qt::OtherFocusReason);
        m_search->insert(text);
    });
    connect(m_entries, &EntryListView::copyRequested, this, &ListWindow::copySelected);
    // Rows for which entryAt gives no entry do nothing when activated.
    connect(m_entries, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        if (const MenuRow *row = m_model->entryAt(index.row()))
            openPullRequest(row->pullRequest, m_actions.openUrl);
    });
    connect(m_entries->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { currentChanged(current); });
    connect(m_entries, &QWidget::customContextMenuRequested, this, &ListWindow::showContextMenu);
    // Stores the list's fraction of the two panes, clamped to 0.05–0.95: sizes 330 and 270 give
    // 0.55. A total of 0 records nothing.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = m_splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        if (total > 0)
            m_memory.listShare = std::clamp(double(sizes.value(0)) / total, 0.05, 0.95);
    });
    // Any avatar arriving repaints the viewport so the delegate can draw it.
    connect(m_avatars, &AvatarCache::avatarReady, m_entries->viewport(),
            qOverload<>(&QWidget::update));
    // Writes the state at quit too, when the window may still be shown.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &ListWindow::saveMemory);
    // All three signals merge into one rebuild through scheduleRebuild.
    connect(&state, &AppState::refreshStateChanged, this, &ListWindow::scheduleRebuild);
    connect(&state, &AppState::isDemoModeChanged, this, &ListWindow::scheduleRebuild);
    connect(&state, &AppState::accountsChanged, this, &ListWindow::scheduleRebuild);
    // Called directly so the window has content before it is first shown.
    rebuild();
}

ListWindow::~ListWindow() = default;

void ListWindow::setTrayAvailable(bool available) {
    m_note->setVisible(!available);
}

void ListWindow::markCurrentEntryWhenInactive() {
    // Some desktop themes draw an inactive selection like the background: the current entry
    // would vanish as soon as another window, the browser it opened say, had the focus.
    QPalette entries = palette();
    // Copies the active highlight brushes into the inactive group, for the list only.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        entries.setBrush(QPalette::Inactive, role, entries.brush(QPalette::Active, role));
    m_entries->setPalette(entries);
}

void ListWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // A new window palette would bring back the theme's inactive brushes, so they are copied
    // again.
    if (event->type() == QEvent::PaletteChange)
        markCurrentEntryWhenInactive();
}

void ListWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Ages count from now, not from the last refresh.
    rebuild();
    focusEntries();
}

void ListWindow::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Closing only hides, so this saves on each close.
    saveMemory();
}

void ListWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeDetails();
}

void ListWindow::placeDetails() {
    // At exactly 720 pixels the panes stand side by side; at 719, one above the other.
    const Qt::Orientation orientation = width() >= kSideBySideWidth ? Qt::Horizontal : Qt::Vertical;
    // The "placed" property lets the first call set sizes even when the orientation is already
    // right; later resizes with an unchanged orientation keep the user's divider.
    if (m_splitter->orientation() == orientation && m_splitter->property("placed").toBool())
        return;
    m_splitter->setOrientation(orientation);
    m_splitter->setProperty("placed", true);
    const double share = m_memory.listShare.value_or(kDefaultListShare);
    // QSplitter rescales the sizes to its space, so only the ratio counts: 0.55 gives 5500 and
    // 4500.
    constexpr int scale = 10000;
    m_splitter->setSizes({int(share * scale), int((1 - share) * scale)});
}

void ListWindow::saveMemory() const {
    // Copied so the method stays const; the size is taken at save time, not tracked.
    ListWindowMemory memory = m_memory;
    memory.size = size();
    memory.save(m_memoryPath);
}

void ListWindow::focusEntries() {
    if (m_entries->isVisible())
        m_entries->setFocus(Qt::OtherFocusReason);
}

// The flag is cleared as rebuild starts, so a change during a rebuild schedules another.
void ListWindow::scheduleRebuild() {
    if (m_rebuildScheduled)
        return;
    m_rebuildScheduled = true;
    QMetaObject::invokeMethod(this, &ListWindow::rebuild, Qt::QueuedConnection);
}

void ListWindow::rebuild() {
    m_rebuildScheduled = false;
    // Without a connectivity callback the app counts as connected.
    const MenuContentInputs inputs =
        menuContentInputs(m_state, m_isConnected ? m_isConnected() : true);
    setWindowTitle(listWindowTitle(trayLabel(trayLabelInputs(m_state)),
                                   QGuiApplication::applicationDisplayName()));
    // The rows' buttons go away below; the focus must not fall to a command by accident.
    QWidget *focus = focusWidget();
    // Focus inside the status or list-state rows is about to lose its widget.
    const bool focusInRows =
        focus && (m_status->isAncestorOf(focus) || m_listState->isAncestorOf(focus));
    const bool entriesWereShown = m_entries->isVisible();
    const QList<MenuRow> status = statusBlockRows(inputs);
    fillRows(static_cast<QVBoxLayout *>(m_status->layout()), status);

    QList<MenuRow> entries;
    QList<MenuRow> others;
    for (const MenuRow &row : listAreaRows(inputs)) {
        const bool isEntry =
            row.kind == MenuRow::Kind::pullRequest || row.kind == MenuRow::Kind::groupHeader;
        (isEntry ? entries : others) << row;
    }
    // The model's reset moves the current index; m_refilling makes currentChanged ignore it.
    m_refilling = true;
    m_model->setRows(entries, QDateTime::currentDateTimeUtc());
    m_refilling = false;
    selectRemembered();
    fillRows(static_cast<QVBoxLayout *>(m_listState->layout()), others);
    m_status->setVisible(!status.isEmpty());
    m_listState->setVisible(!others.isEmpty());
    // With nothing to list, the splitter and search are hidden and only the other rows show.
    const bool hasEntries = m_model->entryCount() > 0;
    m_splitter->setVisible(hasEntries);
    m_search->setVisible(hasEntries);
    showShownCount();
    showSnoozed(inputs.refreshState.snoozed);
    // Focus returns to the list only when its old place is being torn down or the list has just
    // appeared, so a search being typed keeps its focus.
    if (isVisible() && (focusInRows || !entriesWereShown))
        focusEntries();
}

void ListWindow::applyFilter() {
    m_refilling = true;
    m_model->setFilter(m_search->text());
    m_refilling = false;
    selectRemembered();
    showShownCount();
}

void ListWindow::showShownCount() {
    // Shown only while a filter is in effect and there is something to filter: "3 of 12 shown".
    const bool filtered = m_model->isFiltered() && m_model->entryCount() > 0;
    m_shownCount->setVisible(filtered);
    if (filtered)
        //: How many entries the search leaves of all of them
        m_shownCount->setText(
            tr("%1 of %2 shown").arg(m_model->shownEntryCount()).arg(m_model->entryCount()));
}

void ListWindow::showSnoozed(const QList<SnoozedEntry> &snoozed) {
    m_snoozed->setVisible(!snoozed.isEmpty());
    m_snoozed->setText(snoozedSectionTitle(snoozed.size()));
    QMenu *menu = m_snoozed->menu();
    // clear() leaves the submenus the menu owns behind; one of them may be sending the very
    // signal ("Wake Up") that led here, so they go once it has returned.
    const QList<QMenu *> submenus = menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    menu->clear();
    for (QMenu *submenu : submenus) {
        submenu->setParent(nullptr);
        submenu->deleteLater();
    }
    // Filled after the old submenus are detached, so the menu holds only the current entries.
    fillSnoozedMenu(*menu, snoozed, m_actions);
}

// Selects the entry at the remembered address, or clears the current index when it is filtered out
// or gone; the details pane follows. m_refilling stops setCurrentIndex from echoing into
// currentChanged.
void ListWindow::selectRemembered() {
    const int row = m_model->rowOfAddress(m_memory.selectedAddress);
    m_refilling = true;
    if (row >= 0)
        m_entries->setCurrentIndex(m_model->index(row, 0));
    else
        m_entries->selectionModel()->clearCurrentIndex();
    m_refilling = false;
    const MenuRow *shown = row >= 0 ? m_model->entryAt(row) : nullptr;
    m_details->showEntry(shown ? std::optional<MenuRow>(*shown) : std::nullopt,
                         QDateTime::currentDateTime());
}

// Only user-driven moves reach past the guard and update the remembered address.
void ListWindow::currentChanged(const QModelIndex &current) {
    if (m_refilling)
        return;
    const MenuRow *row = m_model->entryAt(current.row());
    // Moving onto nothing (a filter that hides the entry) keeps the choice for later.
    if (row)
        m_memory.selectedAddress = row->pullRequest.htmlURL();
    m_details->showEntry(row ? std::optional<MenuRow>(*row) : std::nullopt,
                         QDateTime::currentDateTime());
}

void ListWindow::closeOrClearSearch() {
    if (m_search->text().isEmpty()) {
        close();
        return;
    }
    m_search->clear();
    focusEntries();
}

// Points into the model's rows, so it holds only until the next refill.
const PullRequest *ListWindow::selectedPullRequest() const {
    const MenuRow *row = m_model->entryAt(m_entries->currentIndex().row());
    return row ? &row->pullRequest : nullptr;
}

void ListWindow::copySelected() {
    if (const PullRequest *pr = selectedPullRequest())
        copyPullRequestURL(*pr, m_actions.clipboard);
}

// Consecutive button rows share one line closed by a stretch; every other row gets its own line
// with an optional 16x16 icon and a wrapping label.
void ListWindow::fillRows(QVBoxLayout *layout, const QList<MenuRow> &rows) {
    clearLayout(layout);
    QWidget *owner = layout->parentWidget();
    // Shown at once, so the window is complete as soon as the rebuild returns.
    const auto place = [](QBoxLayout *line, QWidget *widget, int stretch = 0) {
        line->addWidget(widget, stretch);
        widget->show();
    };
    QHBoxLayout *buttons = nullptr;
    for (const MenuRow &row : rows) {
        if (row.kind == MenuRow::Kind::button) {
            if (!buttons) {
                buttons = new QHBoxLayout;
                layout->addLayout(buttons);
            }
            const MenuCommand command = row.command;
            // Copied into the lambda so the button does not reach back into the window or the row.
            const MenuContentActions actions = m_actions;
            place(buttons, commandButton(
                               row.text, {},
                               [command, actions] { runMenuCommand(command, actions); }, owner));
            continue;
        }
        // A non-button row closes the current button line so its buttons pack to the left.
        if (buttons) {
            buttons->addStretch();
            buttons = nullptr;
        }
        auto *line = new QHBoxLayout;
        layout->addLayout(line);
        if (!row.symbol.isEmpty()) {
            auto *icon = new QLabel(owner);
            icon->setPixmap(symbolIcon(row.symbol).pixmap(16, 16));
            place(line, icon);
        }
        QLabel *label = plainLabel(row.text, owner);
        switch (row.emphasis) {
        case MenuRow::Emphasis::title:
            setTextFont(label, TextFont::headline);
            break;
        case MenuRow::Emphasis::warningTitle:
            setTextFont(label, TextFont::headline);
            setTextColour(label, TextColour::orange);
            break;
        case MenuRow::Emphasis::secondary:
            setTextColour(label, TextColour::secondary);
            break;
        case MenuRow::Emphasis::normal:
            break;
        }
        // Stretch 1 lets the label take the line beside its icon.
        place(line, label, 1);
    }
    // A trailing run of buttons is closed the same way.
    if (buttons)
        buttons->addStretch();
}

// A right-click on no entry opens nothing.
void ListWindow::showContextMenu(const QPoint &position) {
    const MenuRow *row = m_model->entryAt(m_entries->indexAt(position).row());
    if (!row)
        return;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Copied so the menu's actions do not depend on the model's row surviving a rebuild while the
    // menu is open.
    const PullRequest target = row->pullRequest;
    const UrlOpener openUrl = m_actions.openUrl;
    QClipboard *clipboard = m_actions.clipboard;
    //: Command on a list entry
    menu->addAction(symbolIcon(u"safari"), tr("Open in Browser"), menu,
                    [target, openUrl] { openPullRequest(target, openUrl); });
    //: Command on a list entry: copies its web address
    menu->addAction(symbolIcon(u"doc.on.doc"), tr("Copy URL"), menu,
                    [target, clipboard] { copyPullRequestURL(target, clipboard); });
    addSnoozeMenu(*menu, target.htmlURL(), m_actions);
    // The position arrives in viewport coordinates, so it is mapped from the viewport.
    menu->popup(m_entries->viewport()->mapToGlobal(position));
}

} // namespace quorril
