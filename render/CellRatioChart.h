// The chart of each oxygen cell's ratio at high partial pressure (analysis/CellHealth.h), dive after
// dive: across, the dives in time order, labelled by number; up, the ratio, from 0.80 to 1.10
// (widened by steps of 0.05 to take a ratio outside), with dashed lines at 0.95, under which two
// dives in a row call a cell weakening, and at 0.90, the current limit. One series per cell in
// the colour of its curve on the dive graph, each with a marker of its own (circle, square,
// triangle) and a legend above the plot; a dive without a ratio leaves a gap in its cell's line.
//
// Drawn with QPainter on any paint device, so the window, pictures and tests draw the same.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "analysis/CellHealth.h"

namespace rq9 {

// The ratios the chart's height spans at least, and the lines it draws.
inline constexpr double kChartLowestRatio = 0.80;
inline constexpr double kChartHighestRatio = 1.10;
inline constexpr double kWeakeningLine = 0.95;
inline constexpr double kCurrentLimitLine = 0.90;

// One dive on the chart: its number as the dives table writes it, and each cell's ratio.
struct ChartedDive {
  QString number;
  std::array<std::optional<double>, 3> ratios;
};
std::vector<ChartedDive> ChartedDives(std::span<const DiveCells> dives);

// Where the chart of some dives goes in an area.
struct CellRatioChartLayout {
  QRect plot;                        // inside the frame
  double low = kChartLowestRatio;    // the ratio at the plot's bottom edge
  double high = kChartHighestRatio;  // at its top edge
  int dives = 0;

  // The pixel row of a ratio (the top row is high, the bottom row low) and the pixel column of
  // the dive at this place in time order.
  int RowOf(double ratio) const;
  int ColumnOf(int dive) const;
};

// Ratios are written with decimalSeparator (the user's, in the window).
CellRatioChartLayout LayOutCellRatioChart(const QRect& area, std::span<const ChartedDive> dives,
                                          const QFontMetrics& metrics,
                                          const QString& decimalSeparator = QStringLiteral("."));

// Draws the chart of these dives (in time order) into area, on white, in the painter's font;
// returns where it went.
CellRatioChartLayout DrawCellRatioChart(QPainter& painter, const QRect& area, std::span<const ChartedDive> dives,
                                        const QString& decimalSeparator = QStringLiteral("."));

// The colour of cell 1, 2 or 3's series: its curve's on the dive graph.
QColor CellSeriesColour(int cell);
// The colours of the two dashed lines.
QColor WeakeningLineColour();
QColor CurrentLimitLineColour();

}  // namespace rq9
