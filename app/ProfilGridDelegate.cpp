#include "app/ProfilGridDelegate.h"

namespace rq9 {

// Not yet built: rows are drawn as the grid draws them.
void ProfilGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace rq9
