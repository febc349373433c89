// The cells' ratio chart (render/CellRatioChart.h) as a widget: it keeps the dives it was given
// (their numbers and ratios, not the logbook's records) and draws them at its size.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "render/CellRatioChart.h"

namespace rq9 {

class CellRatioChartView : public QWidget {
 public:
  explicit CellRatioChartView(QWidget* parent = nullptr);

  // The dives to chart, in time order, and the decimal separator of the ratios' labels.
  void SetDives(std::vector<ChartedDive> dives, const QString& decimalSeparator);
  const std::vector<ChartedDive>& Dives() const { return dives_; }
  // Where the chart goes at the widget's present size and font.
  CellRatioChartLayout Layout() const;

  QSize sizeHint() const override { return QSize(600, 260); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<ChartedDive> dives_;
  QString decimalSeparator_ = QStringLiteral(".");
};

}  // namespace rq9
