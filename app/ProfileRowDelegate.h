// Draws the cells of the profile grid: rows with an event mark white with the text in the
// row's colour; other rows as the grid draws them.
#pragma once

#include <QStyledItemDelegate>

namespace rq9 {

class ProfileRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace rq9
