#pragma once

#include "views/menubar/MenuRows.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QStringList>

namespace quorril {

/// The list window's rows: repository headers and pull requests, narrowed by the search. A
/// header stays only while one of its entries does.
class ListEntryModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        /// True for a repository header.
        IsHeaderRole = Qt::UserRole + 1,
        /// The second line of an entry.
        DetailsRole,
        /// The symbol before the title, as in the tray: failing checks, asked again, or draft.
        MarkerSymbolRole,
        AvatarUrlRole,
        /// The entry's web address.
        AddressRole,
    };

    explicit ListEntryModel(QObject *parent = nullptr);

    /// Header and pull-request rows as the menu lists them; ages are counted to `now`.
    void setRows(const QList<MenuRow> &rows, const QDateTime &now);
    void setFilter(const QString &query);
    bool isFiltered() const { return !m_terms.isEmpty(); }

    int entryCount() const { return m_entryCount; }
    int shownEntryCount() const { return m_shownEntryCount; }
    /// The pull-request row shown at `row`; null for a header or outside the list.
    const MenuRow *entryAt(int row) const;
    /// The shown row of the entry with this web address; -1 when it is not shown.
    int rowOfAddress(const QString &address) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Row {
        MenuRow row;
        QString details;
        QString accessibleName;
        QString filterText;
        /// With an entry: the index of its group's header, or -1.
        int header = -1;
    };
    void applyFilter();

    QList<Row> m_rows;
    QStringList m_terms;
    /// Indexes into m_rows, in order.
    QList<int> m_shown;
    int m_entryCount = 0;
    int m_shownEntryCount = 0;
};

} // namespace quorril
