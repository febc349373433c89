/*
 * Holds a copy of the dives to chart and repaints from it; painting and Layout work from the same
 * rectangle, dives and separator.
 */
#include "dialogs/CellRatioChartView.h"

#include <QPainter>
#include <utility>

namespace rq9 {

CellRatioChartView::CellRatioChartView(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background first, so the drawing has to cover the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 180);
}

void CellRatioChartView::SetDives(std::vector<ChartedDive> dives, const QString& decimalSeparator) {
  dives_ = std::move(dives);
  decimalSeparator_ = decimalSeparator;
  update();
}

CellRatioChartLayout CellRatioChartView::Layout() const {
  return LayOutCellRatioChart(rect(), dives_, fontMetrics(), decimalSeparator_);
}

void CellRatioChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  DrawCellRatioChart(painter, rect(), dives_, decimalSeparator_);
}

}  // namespace rq9
