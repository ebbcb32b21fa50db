#pragma once

#include <QStyledItemDelegate>

namespace quorril {

class AvatarCache;

/// Draws a list row: the author's picture, the title and its second line, each elided to the
/// row's width; or a repository header.
class ListEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// Without a cache every row shows the placeholder.
    explicit ListEntryDelegate(AvatarCache *avatars, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintHeader(QPainter *painter, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const;
    void paintAvatar(QPainter *painter, const QRect &rect, const QModelIndex &index) const;

    AvatarCache *m_avatars;
};

} // namespace quorril
