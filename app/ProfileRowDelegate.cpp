#include "app/ProfileRowDelegate.h"

#include <QFontMetrics>
#include <QPainter>

namespace rq9 {

void ProfileRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const std::size_t gridRow = std::size_t(index.row()) + 1;  // under the header row
  const TColor colour = gridRow < kinds_.size() ? RowKindColour(kinds_[gridRow]) : -1;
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
