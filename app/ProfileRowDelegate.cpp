#include "app/ProfileRowDelegate.h"

#include <QFontMetrics>
#include <QPainter>

#include "views/ProfileTable.h"

namespace rq9 {

namespace {

// The colour of the index's row from its row mark, or -1 for a row drawn as the grid draws it.
TColor RowColour(const QModelIndex& index) {
  const QString mark = index.siblingAtColumn(ROW_MARK_COLUMN).data(Qt::DisplayRole).toString();
  if (mark.size() != 1) return -1;
  const char c = mark.front().toLatin1();
  return RowMarkColour(std::string_view(&c, 1));
}

}  // namespace

void ProfileRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const TColor colour = RowColour(index);
  if (colour < 0) return;
  // A row with an event: white, with the text in the row's colour, selected or not.
  painter->save();
  painter->setClipRect(option.rect);
  painter->fillRect(option.rect, Qt::white);
  painter->setPen(QColor(TColorRed(colour), TColorGreen(colour), TColorBlue(colour)));
  painter->setFont(option.font);
  // The text's top-left corner 2 pixels right of and 5 pixels below the cell's.
  const QPoint baseline = option.rect.topLeft() + QPoint(2, 5 + QFontMetrics(option.font).ascent());
  painter->drawText(baseline, index.data(Qt::DisplayRole).toString());
  painter->restore();
}

}  // namespace rq9
