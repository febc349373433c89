// The graph area: a plain surface whose paint and mouse events go to the graph page's handlers.
#pragma once

#include <QWidget>
#include <functional>

class QMouseEvent;
class QWheelEvent;

namespace rq9 {

class GraphArea : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  std::function<void()> OnPaint;
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QMouseEvent*)> OnMouseUp;
  std::function<void(QMouseEvent*)> OnDoubleClick;
  std::function<void()> OnLeave;
  std::function<void(QWheelEvent*)> OnWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace rq9
