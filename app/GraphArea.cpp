#include "app/GraphArea.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace rq9 {

void GraphArea::paintEvent(QPaintEvent*) {
  if (OnPaint) OnPaint();
}

void GraphArea::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event);
}

void GraphArea::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(event);
}

void GraphArea::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouseUp) OnMouseUp(event);
}

void GraphArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDoubleClick) OnDoubleClick(event);
}

void GraphArea::leaveEvent(QEvent*) {
  if (OnLeave) OnLeave();
}

void GraphArea::wheelEvent(QWheelEvent* event) {
  event->ignore();
  if (OnWheel) OnWheel(event);
}

}  // namespace rq9
