/*
 * Paints each row of the entry list and sizes it. A header row is one bold line. An entry row
 * draws the style's item background, a round author picture at the leading edge, and two elided
 * lines beside it. The first is the title, after an optional marker symbol, in the text colour;
 * the second is the details line in a fainter shade. Everything comes from ListEntryModel's roles,
 * and pictures from the AvatarCache passed in, if any. The whole layout mirrors when the row's
 * direction is right to left.
 */
#include "views/listwindow/ListEntryDelegate.h"

#include "views/listwindow/AvatarCache.h"
#include "views/listwindow/ListEntryModel.h"
#include "views/listwindow/ListRowText.h"
#include "views/settings/TextStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace quorril {

namespace {

// Pixel measures shared by sizeHint and paint; changing one keeps the row height and the drawing
// in step.
constexpr int kPadding = 6;
constexpr int kAvatarSize = 32;
constexpr int kGap = 8;
constexpr int kSymbolSize = 16;

/// One line of text in its own direction, elided to the rectangle's width.
void drawLine(QPainter *painter, const QRect &rect, const QString &text) {
    // The direction comes from the flattened text, not the widget, so a right-to-left title keeps
    // its reading order in a left-to-right list.
    const QString line = rowLineText(text);
    const QString shown = elideRowLine(line, painter->fontMetrics(), rect.width());
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setTextDirection(rowLineDirection(line));
    option.setWrapMode(QTextOption::NoWrap);
    painter->drawText(rect, shown, option);
}

} // namespace

ListEntryDelegate::ListEntryDelegate(AvatarCache *avatars, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_avatars(avatars) {}

// Width 0 leaves the width to the view. With a 16-pixel line, an entry row is max(32, 34) + 12 =
// 46 pixels and a header 16 + 12 = 28. The extra 2 is the gap paint leaves between the two lines.
QSize ListEntryDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    const int line = option.fontMetrics.height();
    if (index.data(ListEntryModel::IsHeaderRole).toBool())
        return {0, line + 2 * kPadding};
    return {0, std::max(kAvatarSize, 2 * line + 2) + 2 * kPadding};
}

void ListEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    if (index.data(ListEntryModel::IsHeaderRole).toBool()) {
        paintHeader(painter, option, index);
        return;
    }
    // The style draws only the selection and hover background; clearing text and icon stops it
    // from drawing the model's title under the delegate's own.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    const QWidget *widget = option.widget;
    // Without a view widget the application's style draws the background.
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    painter->save();
    const QRect inner = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    QRect avatar(inner.left(), inner.top() + (inner.height() - kAvatarSize) / 2, kAvatarSize,
                 kAvatarSize);
    QRect text = inner.adjusted(kAvatarSize + kGap, 0, 0, 0);
    // Mirrored: the picture moves to the right edge and the text area ends before it.
    if (rightToLeft) {
        avatar.moveRight(inner.right());
        text = inner.adjusted(0, 0, -(kAvatarSize + kGap), 0);
    }
    paintAvatar(painter, avatar, index);

    const bool selected = option.state & QStyle::State_Selected;
    // A disabled view gets the disabled colours; a selected row gets the highlighted text colour.
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor primary =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    QColor secondary = primary;
    // The second line is the title colour at 62% opacity, so it follows selection and theme.
    secondary.setAlphaF(0.62f);

    const int line = option.fontMetrics.height();
    QRect titleRect(text.left(), text.top() + (text.height() - 2 * line - 2) / 2, text.width(),
                    line);
    if (const QString marker = index.data(ListEntryModel::MarkerSymbolRole).toString();
        !marker.isEmpty()) {
        // The symbol is centred on the title line, and the title is narrowed by the symbol and a
        // 4-pixel gap on the leading side.
        QRect symbol(0, titleRect.top() + (line - kSymbolSize) / 2, kSymbolSize, kSymbolSize);
        if (rightToLeft) {
            symbol.moveRight(titleRect.right());
            titleRect.setRight(symbol.left() - 4);
        } else {
            symbol.moveLeft(titleRect.left());
            titleRect.setLeft(symbol.right() + 4);
        }
        // In the text's colour, so it shows on dark themes and selected rows alike.
        painter->drawPixmap(symbol, symbolPixmap(marker, kSymbolSize, primary));
    }
    painter->setPen(primary);
    drawLine(painter, titleRect, index.data(Qt::DisplayRole).toString());
    painter->setPen(secondary);
    drawLine(painter, QRect(text.left(), titleRect.bottom() + 3, text.width(), line),
             index.data(ListEntryModel::DetailsRole).toString());
    painter->restore();
}

void ListEntryDelegate::paintHeader(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const {
    painter->save();
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    // Headers always take the Normal colour group, whatever the view's state.
    painter->setPen(option.palette.color(QPalette::Normal, QPalette::Text));
    drawLine(painter, option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding),
             index.data(Qt::DisplayRole).toString());
    painter->restore();
}

void ListEntryDelegate::paintAvatar(QPainter *painter, const QRect &rect,
                                    const QModelIndex &index) const {
    // Without a cache, or when the cache returns a null image, the placeholder disc is drawn. The
    // cache gets both the picture address and the entry address.
    const QImage image =
        m_avatars ? m_avatars->avatar(index.data(ListEntryModel::AvatarUrlRole).toString(),
                                      index.data(ListEntryModel::AddressRole).toString())
                  : QImage();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect));
    if (image.isNull()) {
        // A neutral disc: the same for everyone until a picture arrives, or when none does.
        QColor disc = QApplication::palette().color(QPalette::Mid);
        disc.setAlphaF(0.5f);
        painter->fillPath(circle, disc);
    } else {
        // Clipping to the circle makes the square picture round; antialiasing smooths the clip's
        // edge.
        painter->setClipPath(circle);
        painter->drawImage(QRectF(rect), image);
    }
    painter->restore();
}

} // namespace quorril
