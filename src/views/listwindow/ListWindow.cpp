#include "views/listwindow/ListWindow.h"

#include "state/AppState.h"
#include "views/Symbols.h"
#include "views/TopLevelWindow.h"
#include "views/listwindow/ListWindowTitle.h"
#include "views/menubar/MenuRows.h"
#include "views/menubar/PullRequestEntry.h"
#include "views/menubar/TrayController.h"
#include "views/settings/TextStyle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorril {

namespace {

constexpr int kPullRequestIndexRole = Qt::UserRole + 1;

/// Server texts are never read as markup.
QLabel *plainLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

/// The title and the detail lines the tray menu's submenu shows.
QString detailsText(const MenuRow &row) {
    return row.pullRequest.title() + u'\n' +
           entryDetailLines(row.pullRequest, row.notUpdatedSince).join(u'\n');
}

void clearLayout(QLayout *layout) {
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // A row's own button may be what triggered this rebuild: delete it later.
            widget->hide();
            widget->deleteLater();
        }
        if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

QPushButton *commandButton(const QString &text, const QKeySequence &shortcut,
                           const std::function<void()> &run, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    if (!shortcut.isEmpty()) {
        button->setShortcut(shortcut);
        button->setToolTip(shortcut.toString(QKeySequence::NativeText));
    }
    QObject::connect(button, &QPushButton::clicked, parent, [run] {
        if (run)
            run();
    });
    return button;
}

} // namespace

ListWindow::ListWindow(AppState &state, std::function<bool()> isConnected,
                       MenuContentActions actions, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_isConnected(std::move(isConnected))
    , m_actions(std::move(actions))
    , m_note(plainLabel(noTrayNoteText(), this))
    , m_status(new QWidget(this))
    , m_entries(new QTreeWidget(this))
    , m_listState(new QWidget(this))
    , m_details(plainLabel(QString(), this)) {
    setObjectName(QStringLiteral("listWindow"));
    m_note->setObjectName(QStringLiteral("noTrayNote"));
    setTextColour(m_note, TextColour::secondary);
    m_note->hide();
    m_status->setObjectName(QStringLiteral("statusBlock"));
    m_listState->setObjectName(QStringLiteral("listState"));
    m_details->setObjectName(QStringLiteral("details"));
    m_entries->setObjectName(QStringLiteral("entries"));
    m_entries->setHeaderHidden(true);
    m_entries->setRootIsDecorated(false);
    m_entries->setItemsExpandable(false);
    m_entries->setContextMenuPolicy(Qt::CustomContextMenu);
    markCurrentEntryWhenInactive();
    new QVBoxLayout(m_status);
    new QVBoxLayout(m_listState);
    m_status->layout()->setContentsMargins(0, 0, 0, 0);
    m_listState->layout()->setContentsMargins(0, 0, 0, 0);

    auto *commands = new QHBoxLayout;
    commands->addWidget(commandButton(QStringLiteral("Refresh Now"),
                                      QKeySequence(Qt::CTRL | Qt::Key_R), m_actions.refresh, this));
    commands->addWidget(commandButton(QStringLiteral("Settings..."),
                                      QKeySequence(Qt::CTRL | Qt::Key_Comma),
                                      m_actions.openSettings, this));
    commands->addStretch();
    commands->addWidget(commandButton(QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                      m_actions.quit, this));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_status);
    layout->addWidget(m_entries, 1);
    layout->addWidget(m_listState);
    layout->addWidget(m_details);
    layout->addLayout(commands);
    resize(540, 420);
    addCloseKeys(this);

    connect(m_entries, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (const PullRequest *pr = pullRequestAt(item))
            openPullRequest(*pr, m_actions.openUrl);
    });
    connect(m_entries, &QTreeWidget::currentItemChanged, this, &ListWindow::showDetails);
    connect(m_entries, &QWidget::customContextMenuRequested, this, &ListWindow::showContextMenu);
    connect(&state, &AppState::refreshStateChanged, this, &ListWindow::scheduleRebuild);
    connect(&state, &AppState::isDemoModeChanged, this, &ListWindow::scheduleRebuild);
    connect(&state, &AppState::accountsChanged, this, &ListWindow::scheduleRebuild);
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
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        entries.setBrush(QPalette::Inactive, role, entries.brush(QPalette::Active, role));
    m_entries->setPalette(entries);
}

void ListWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        markCurrentEntryWhenInactive();
}

void ListWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    focusEntries();
}

void ListWindow::focusEntries() {
    if (m_entries->isVisible())
        m_entries->setFocus(Qt::OtherFocusReason);
}

void ListWindow::scheduleRebuild() {
    if (m_rebuildScheduled)
        return;
    m_rebuildScheduled = true;
    QMetaObject::invokeMethod(this, &ListWindow::rebuild, Qt::QueuedConnection);
}

void ListWindow::rebuild() {
    m_rebuildScheduled = false;
    const MenuContentInputs inputs =
        menuContentInputs(m_state, m_isConnected ? m_isConnected() : true);
    setWindowTitle(listWindowTitle(trayLabel(trayLabelInputs(m_state)),
                                   QGuiApplication::applicationDisplayName()));
    // The rows' buttons go away below; the focus must not fall to a command by accident.
    QWidget *focus = focusWidget();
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
    fillEntries(entries);
    fillRows(static_cast<QVBoxLayout *>(m_listState->layout()), others);
    m_status->setVisible(!status.isEmpty());
    m_listState->setVisible(!others.isEmpty());
    m_entries->setVisible(!entries.isEmpty());
    showDetails();
    if (isVisible() && (focusInRows || !entriesWereShown))
        focusEntries();
}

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
            const MenuContentActions actions = m_actions;
            place(buttons, commandButton(
                               row.text, {},
                               [command, actions] { runMenuCommand(command, actions); }, owner));
            continue;
        }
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
        place(line, label, 1);
    }
    if (buttons)
        buttons->addStretch();
}

void ListWindow::fillEntries(const QList<MenuRow> &rows) {
    const PullRequest *selected = pullRequestAt(m_entries->currentItem());
    const QString selectedId = selected ? selected->id() : QString();
    m_entries->clear();
    m_shown.clear();
    QTreeWidgetItem *group = nullptr;
    QTreeWidgetItem *current = nullptr;
    for (const MenuRow &row : rows) {
        if (row.kind == MenuRow::Kind::groupHeader) {
            group = new QTreeWidgetItem(m_entries, {row.text});
            group->setFlags(Qt::ItemIsEnabled);
            QFont font = group->font(0);
            font.setBold(true);
            group->setFont(0, font);
            continue;
        }
        const PullRequest &pr = row.pullRequest;
        auto *item = group ? new QTreeWidgetItem(group, {row.text})
                           : new QTreeWidgetItem(m_entries, {row.text});
        item->setData(0, kPullRequestIndexRole, m_shown.size());
        if (pr.isDraft())
            item->setIcon(0, symbolIcon(u"pencil.and.outline"));
        item->setToolTip(0, Qt::convertFromPlainText(detailsText(row), Qt::WhiteSpaceNoWrap));
        item->setData(0, Qt::AccessibleTextRole, entryAccessibilityLabel(pr));
        m_shown << row;
        if (pr.id() == selectedId)
            current = item;
    }
    m_entries->expandAll();
    if (current)
        m_entries->setCurrentItem(current);
}

const MenuRow *ListWindow::rowAt(const QTreeWidgetItem *item) const {
    if (!item)
        return nullptr;
    const QVariant index = item->data(0, kPullRequestIndexRole);
    if (!index.isValid() || index.toInt() < 0 || index.toInt() >= m_shown.size())
        return nullptr;
    return &m_shown[index.toInt()];
}

const PullRequest *ListWindow::pullRequestAt(const QTreeWidgetItem *item) const {
    const MenuRow *row = rowAt(item);
    return row ? &row->pullRequest : nullptr;
}

void ListWindow::showDetails() {
    const MenuRow *row = rowAt(m_entries->currentItem());
    m_details->setText(row ? detailsText(*row) : QString());
    m_details->setVisible(row != nullptr);
}

void ListWindow::showContextMenu(const QPoint &position) {
    const PullRequest *pr = pullRequestAt(m_entries->itemAt(position));
    if (!pr)
        return;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const PullRequest target = *pr;
    const UrlOpener openUrl = m_actions.openUrl;
    QClipboard *clipboard = m_actions.clipboard;
    menu->addAction(symbolIcon(u"safari"), QStringLiteral("Open in Browser"), menu,
                    [target, openUrl] { openPullRequest(target, openUrl); });
    menu->addAction(symbolIcon(u"doc.on.doc"), QStringLiteral("Copy URL"), menu,
                    [target, clipboard] { copyPullRequestURL(target, clipboard); });
    menu->popup(m_entries->viewport()->mapToGlobal(position));
}

} // namespace quorril
