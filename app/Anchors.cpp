#include "app/Anchors.h"

#include <QEvent>
#include <QWidget>

namespace rq9 {

QRect AnchoredRect(const QRect& design, unsigned anchors, const QSize& designParent, const QSize& parent) {
  const int dw = parent.width() - designParent.width();
  const int dh = parent.height() - designParent.height();
  int x = design.x();
  int y = design.y();
  int w = design.width();
  int h = design.height();
  if (anchors & AnchorRight) {
    if (anchors & AnchorLeft) {
      w += dw;
    } else {
      x += dw;
    }
  }
  if (anchors & AnchorBottom) {
    if (anchors & AnchorTop) {
      h += dh;
    } else {
      y += dh;
    }
  }
  return QRect(x, y, std::max(w, 0), std::max(h, 0));
}

Anchors::Anchors(QWidget* parent, QSize designSize) : QObject(parent), parent_(parent), designSize_(designSize) {
  parent_->installEventFilter(this);
}

void Anchors::Place(QWidget* control, const QRect& design, unsigned anchors) {
  entries_.push_back({control, design, anchors});
  control->setGeometry(AnchoredRect(design, anchors, designSize_, parent_->size()));
}

void Anchors::Apply() {
  for (const Entry& e : entries_)
    e.control->setGeometry(AnchoredRect(e.design, e.anchors, designSize_, parent_->size()));
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent_ && event->type() == QEvent::Resize) Apply();
  return QObject::eventFilter(watched, event);
}

}  // namespace rq9
