/*
 * Holds the list window's rows and the subset the search shows. setRows computes once, for each
 * entry, its details line, its spoken name and its search text, and ties it to the header before
 * it. applyFilter fills m_shown with indexes into m_rows. rowCount, data, flags, entryAt and
 * rowOfAddress all go through m_shown, so a shown row number is never an m_rows index. setRows and
 * setFilter change state only between beginResetModel and endResetModel, so views fetch every row
 * again.
 */
#include "views/listwindow/ListEntryModel.h"

#include "views/EntryDetails.h"
#include "views/listwindow/ListFilter.h"
#include "views/listwindow/ListRowText.h"

namespace quorril {

ListEntryModel::ListEntryModel(QObject *parent)
    : QAbstractListModel(parent) {}

void ListEntryModel::setRows(const QList<MenuRow> &rows, const QDateTime &now) {
    QList<Row> built;
    built.reserve(rows.size());
    // Entries before the first header keep -1 and are shown without a header.
    int header = -1;
    int entries = 0;
    for (const MenuRow &row : rows) {
        // Rows of any other kind are dropped, so they never show and are not counted.
        if (row.kind == MenuRow::Kind::groupHeader) {
            header = int(built.size());
            built.append(Row{row, {}, row.text, {}, -1});
        } else if (row.kind == MenuRow::Kind::pullRequest) {
            const PullRequest &pr = row.pullRequest;
            built.append(Row{row, listRowDetailsText(pr, now), listRowAccessibleName(pr, now),
                             listFilterText(pr), header});
            ++entries;
        }
    }
    // Rows are built before the reset starts, so the model is in reset only for the swap and the
    // filter pass.
    beginResetModel();
    m_rows = std::move(built);
    m_entryCount = entries;
    applyFilter();
    endResetModel();
}

void ListEntryModel::setFilter(const QString &query) {
    QStringList terms = listFilterTerms(query);
    // Queries with the same words cause no reset. For example, "Foo" and "foo  " fold to the same
    // single term.
    if (terms == m_terms)
        return;
    beginResetModel();
    m_terms = std::move(terms);
    applyFilter();
    endResetModel();
}

void ListEntryModel::applyFilter() {
    m_shown.clear();
    m_shownEntryCount = 0;
    // pendingHeader is the last header not yet shown. It is added just before its first matching
    // entry and then cleared, so it appears once. With a header at 0 and entries 1 and 2, where
    // only 2 matches, m_shown is {0, 2}.
    int pendingHeader = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        if (row.row.kind == MenuRow::Kind::groupHeader) {
            pendingHeader = i;
            continue;
        }
        if (!listFilterMatches(row.filterText, m_terms))
            continue;
        // An entry with no header (-1) never emits one; neither does an entry whose header differs
        // from the pending one.
        if (pendingHeader >= 0 && row.header == pendingHeader) {
            m_shown.append(pendingHeader);
            pendingHeader = -1;
        }
        m_shown.append(i);
        ++m_shownEntryCount;
    }
}

const MenuRow *ListEntryModel::entryAt(int row) const {
    if (row < 0 || row >= m_shown.size())
        return nullptr;
    const MenuRow &shown = m_rows[m_shown[row]].row;
    // A header row gives null here too, not only an out-of-range row.
    return shown.kind == MenuRow::Kind::pullRequest ? &shown : nullptr;
}

int ListEntryModel::rowOfAddress(const QString &address) const {
    // An empty address returns -1 at once, so it cannot match an entry whose address is empty.
    if (address.isEmpty())
        return -1;
    for (int i = 0; i < m_shown.size(); ++i) {
        const MenuRow &row = m_rows[m_shown[i]].row;
        if (row.kind == MenuRow::Kind::pullRequest && row.pullRequest.htmlURL() == address)
            return i;
    }
    return -1;
}

int ListEntryModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ListEntryModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const Row &row = m_rows[m_shown[index.row()]];
    const bool isHeader = row.row.kind == MenuRow::Kind::groupHeader;
    switch (role) {
    case Qt::DisplayRole:
        return isHeader ? row.row.text : row.row.pullRequest.title();
    case Qt::AccessibleTextRole:
        return row.accessibleName;
    case IsHeaderRole:
        return isHeader;
    case DetailsRole:
        return row.details;
    case MarkerSymbolRole: {
        const std::optional<EntryMarker> marker =
            isHeader ? std::nullopt : entryMarker(row.row.pullRequest);
        return marker ? marker->symbol : QString();
    }
    case AvatarUrlRole:
        return isHeader ? QString() : row.row.pullRequest.user().avatarURL;
    case AddressRole:
        return isHeader ? QString() : row.row.pullRequest.htmlURL();
    default:
        return {};
    }
}

Qt::ItemFlags ListEntryModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A header is read, never chosen: the arrows pass over it.
    if (data(index, IsHeaderRole).toBool())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace quorril
