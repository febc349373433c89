// Draws the cells of the profile grid: rows of an event kind white with the text in the row's
// colour; plain rows as the grid draws them.
#pragma once

#include <QStyledItemDelegate>
#include <vector>

#include "tables/ProfileTable.h"

namespace rq9 {

class ProfileRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // kinds: the kind of each grid row, the header row first, as FillProfileTable gives them; the
  // model's rows are the grid's rows under its header. It must outlive the delegate; a row it
  // does not reach is plain.
  explicit ProfileRowDelegate(const std::vector<ProfileRowKind>& kinds, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), kinds_(kinds) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const std::vector<ProfileRowKind>& kinds_;
};

}  // namespace rq9
