/*
 * Turns per-dive cell ratios into a chart in two stages: a layout that fixes the ratio range and
 * reserves margins from the font's measurements, then the painting, which takes its rows and
 * columns from that layout. The painting is layered, with the grid first, then the dashed lines,
 * frame and captions, and the series last, so that curves lie over the grid. The painter's state
 * is saved before the first change and restored on both ways out. The layout is returned, so a
 * caller can tell where a dive or a ratio was put.
 */
#include "render/CellRatioChart.h"

#include <QCoreApplication>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "render/PainterCanvas.h"
#include "graph/DivePainter.h"
#include "tables/DivesTable.h"

namespace rq9 {

namespace {

constexpr double kStep = 0.05;     // between the ratio labels and grid lines
constexpr int kTick = 4;           // a tick's length, pixels
constexpr int kMarker = 4;         // a marker's half width, pixels
constexpr int kLegendSample = 24;  // the length of a legend entry's line, pixels
constexpr int kLabelGap = 4;       // between a tick and its label
const QColor kFrame(0x80, 0x80, 0x80);
const QColor kGrid(0xE4, 0xE4, 0xE4);
const QColor kOneLine(0xB4, 0xB4, 0xB4);  // the ratio 1.00: the cell reads as the others
const QColor kText(0, 0, 0);

QString RatioText(double ratio, const QString& separator) {
  return QString::number(ratio, 'f', 2).replace(QLatin1Char('.'), separator);
}

// Looked up at each call, so the words follow the translator installed by then; a constant set at
// program start would come too early for one.
QString WeakeningLabel() { return QCoreApplication::translate("rq9::PrintedPages", "weakening"); }
QString CurrentLimitLabel() { return QCoreApplication::translate("rq9::PrintedPages", "current limit"); }

QString LineLabel(double ratio, const QString& words, const QString& separator) {
  return RatioText(ratio, separator) + QLatin1Char(' ') + words;
}

// The lowest and highest ratio of any cell on these dives.
std::optional<std::pair<double, double>> RatioSpan(std::span<const ChartedDive> dives) {
  std::optional<std::pair<double, double>> span;
  for (const ChartedDive& d : dives) {
    for (const std::optional<double>& ratio : d.ratios) {
      if (!ratio) continue;
      // The first ratio found seeds both ends, so no invented start value can stretch the span.
      // With no ratio at all the result stays empty and the layout keeps its default range.
      if (!span) span.emplace(*ratio, *ratio);
      span->first = std::min(span->first, *ratio);
      span->second = std::max(span->second, *ratio);
    }
  }
  return span;
}

// Uses the painter's current pen and brush, so the caller sets the colour and whether the shape is
// filled.
void DrawMarker(QPainter& painter, int cell, QPointF at) {
  const double m = kMarker;
  switch (cell) {
    case 1:
      painter.drawEllipse(at, m, m);
      break;
    case 2:
      painter.drawRect(QRectF(at.x() - m, at.y() - m, 2 * m, 2 * m));
      break;
    default:
      // The triangle reaches one pixel further up and sideways than the square: around (100, 50)
      // its corners are (100, 45), (105, 54) and (95, 54).
      painter.drawPolygon(QPolygonF(
          {QPointF(at.x(), at.y() - m - 1), QPointF(at.x() + m + 1, at.y() + m), QPointF(at.x() - m - 1, at.y() + m)}));
      break;
  }
}

// An empty separator falls back to a point, as otherwise 0.95 would be printed as 095.
QString SeparatorOf(const QString& separator) { return separator.isEmpty() ? QStringLiteral(".") : separator; }

}  // namespace

// Keeps one entry per dive in the given order, even when no cell has a ratio, because a dive's
// index here decides its column on the chart.
std::vector<ChartedDive> ChartedDives(std::span<const DiveCells> dives) {
  std::vector<ChartedDive> charted;
  charted.reserve(dives.size());
  for (const DiveCells& d : dives) {
    charted.push_back({QString::fromStdString(DiveCellText(d.dive.Record(), 0)),
                       {d.cells[0].ratio, d.cells[1].ratio, d.cells[2].ratio}});
  }
  return charted;
}

QColor CellSeriesColour(int cell) {
  const GraphSeries series[] = {GraphSeries::C1, GraphSeries::C2, GraphSeries::C3};
  // The clamp keeps the array index valid for any number: 0 gives cell 1's colour, 7 gives cell
  // 3's.
  return ToQColor(DefaultSeriesStyles()[SeriesIndex(series[std::clamp(cell, 1, 3) - 1])].colour);
}

QColor WeakeningLineColour() { return QColor(0xC0, 0x78, 0x00); }
QColor CurrentLimitLineColour() { return QColor(0xD5, 0x3E, 0x00); }

int CellRatioChartLayout::RowOf(double ratio) const {
  // Guards the division below and a plot too flat to spread ratios over; every ratio then falls on
  // the top row.
  if (high <= low || plot.height() < 2) return plot.top();
  // height - 1 makes both ends land inside the plot. With 301 rows and a range of 0.80 to 1.10,
  // the ratio 0.95 lies 150 rows below the top.
  return plot.top() + int(std::lround((high - ratio) / (high - low) * (plot.height() - 1)));
}

int CellRatioChartLayout::ColumnOf(int dive) const {
  if (dives <= 0) return plot.left();
  // Each dive gets an equal slot and stands in its middle: four dives over 200 pixels are at 25,
  // 75, 125 and 175 from the left edge.
  return plot.left() + int((dive + 0.5) * plot.width() / dives);
}

CellRatioChartLayout LayOutCellRatioChart(const QRect& area, std::span<const ChartedDive> dives,
                                          const QFontMetrics& metrics, const QString& decimalSeparator) {
  const QString separator = SeparatorOf(decimalSeparator);
  CellRatioChartLayout layout;
  layout.dives = int(dives.size());
  if (const auto span = RatioSpan(dives)) {
    // Whole steps of 0.05 around every ratio; the small sum keeps a ratio of exactly a step on it.
    layout.low = std::min(kChartLowestRatio, std::floor(span->first / kStep + 1e-9) * kStep);
    // A highest ratio of 1.13 is 22.6 steps, rounded up to 23, so the top is 1.15; a lowest of
    // 0.72 is 14.4 steps, rounded down to 14, so the bottom is 0.70. Ratios inside the default
    // range leave it as it is.
    layout.high = std::max(kChartHighestRatio, std::ceil(span->second / kStep - 1e-9) * kStep);
  }
  const int labels = std::max(metrics.horizontalAdvance(RatioText(layout.low, separator)),
                              metrics.horizontalAdvance(RatioText(layout.high, separator)));
  // The word "Dive" is drawn in the same margin as the ratio labels, so the wider of the two
  // decides.
  const int left =
      std::max(labels, metrics.horizontalAdvance(QCoreApplication::translate("rq9::PrintedPages", "Dive"))) + kTick +
      kLabelGap + 2;
  const int right = std::max(metrics.horizontalAdvance(LineLabel(kWeakeningLine, WeakeningLabel(), separator)),
                             metrics.horizontalAdvance(LineLabel(kCurrentLimitLine, CurrentLimitLabel(), separator))) +
                    2 * kLabelGap;
  // One text line with a gap on either side for the legend, plus half a line because the topmost
  // ratio label is centred on the plot's first row.
  const int top = metrics.height() + 2 * kLabelGap + metrics.height() / 2;
  const int bottom = kTick + kLabelGap + metrics.height() + 2;
  layout.plot = area.adjusted(left, top, -right, -bottom);
  return layout;
}

CellRatioChartLayout DrawCellRatioChart(QPainter& painter, const QRect& area, std::span<const ChartedDive> dives,
                                        const QString& decimalSeparator) {
  const QString separator = SeparatorOf(decimalSeparator);
  const QFontMetrics metrics(painter.font());
  // Measured in the font the text is drawn in, so the margins fit the labels.
  const CellRatioChartLayout layout = LayOutCellRatioChart(area, dives, metrics, separator);
  const QRect& plot = layout.plot;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(area, Qt::white);
  // Margins larger than the area give a plot of negative size. The area is already white by now,
  // so a chart that is too small is left blank.
  if (plot.width() < 4 || plot.height() < 4) {
    painter.restore();
    return layout;
  }
  const int ascent = metrics.ascent();
  // drawText takes the baseline, so it is worked out from the centre: at row 100 with height 16
  // and ascent 12 it is 104. The pen is left in the text's colour, so any line drawn afterwards
  // must set its own.
  const auto textAt = [&](int x, int centreY, const QString& text, const QColor& colour) {
    painter.setPen(colour);
    painter.drawText(x, centreY - metrics.height() / 2 + ascent, text);
  };

  // The ratio's grid and labels: every 0.05, or every 0.10 where the labels would touch.
  const int steps = int(std::lround((layout.high - layout.low) / kStep));
  const int every = (layout.RowOf(layout.low) - layout.RowOf(layout.low + kStep)) >= metrics.height() ? 1 : 2;
  for (int i = 0; i <= steps; ++i) {
    const double ratio = layout.low + i * kStep;
    const int y = layout.RowOf(ratio);
    // Compared in hundredths because the ratio is a sum of inexact steps. The 1.00 label is
    // written even where its turn would be skipped.
    const bool one = std::lround(ratio * 100) == 100;
    painter.setPen(QPen(one ? kOneLine : kGrid, 1));
    if (i > 0 && i < steps) painter.drawLine(plot.left(), y, plot.right(), y);
    painter.setPen(QPen(kFrame, 1));
    painter.drawLine(plot.left() - 1 - kTick, y, plot.left() - 1, y);
    if (i % every == 0 || one) {
      const QString text = RatioText(ratio, separator);
      textAt(plot.left() - 1 - kTick - kLabelGap - metrics.horizontalAdvance(text), y, text, kText);
    }
  }

  // The two lines, dashed, labelled to the right of the plot (the lower label moved down if the
  // two would touch).
  struct Line {
    double ratio;
    QString words;
    QColor colour;
  };
  const Line lines[] = {{kWeakeningLine, WeakeningLabel(), WeakeningLineColour()},
                        {kCurrentLimitLine, CurrentLimitLabel(), CurrentLimitLineColour()}};
  // One text height above the plot, so the first label is never pushed off its line.
  int lastLabel = plot.top() - metrics.height();
  for (const Line& line : lines) {
    const int y = layout.RowOf(line.ratio);
    QPen pen(line.colour, 1, Qt::CustomDashLine);
    pen.setDashPattern({6, 3});
    painter.setPen(pen);
    painter.drawLine(plot.left(), y, plot.right(), y);
    // Relies on the lines being listed from the higher ratio to the lower. With text 14 high and
    // lines at rows 100 and 108, the second label moves to 114.
    const int labelY = std::max(y, lastLabel + metrics.height());
    textAt(plot.right() + 1 + kLabelGap, labelY, LineLabel(line.ratio, line.words, separator), line.colour);
    lastLabel = labelY;
  }

  // The frame, on the rows and columns just outside the plot.
  painter.setPen(QPen(kFrame, 1));
  // Without this a brush set by the caller would fill the frame and cover the grid.
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one column and row more than the rectangle's size, so this reaches
  // plot.right() + 1 and plot.bottom() + 1.
  painter.drawRect(plot.adjusted(-1, -1, 0, 0));

  // The dives along the bottom: a tick each, their numbers as far apart as they fit.
  const int labelRow = plot.bottom() + 1 + kTick + kLabelGap + metrics.height() / 2;
  if (layout.dives > 0) {
    int widest = 0;
    for (const ChartedDive& d : dives) widest = std::max(widest, metrics.horizontalAdvance(d.number));
    const double step = double(plot.width()) / layout.dives;
    // Numbers up to 20 wide need 28 pixels with their gaps; at 10 pixels a dive that is 2.8, so
    // every third dive is labelled.
    const int labelEvery = std::max(1, int(std::ceil((widest + 2 * kLabelGap) / step)));
    for (int i = 0; i < layout.dives; ++i) {
      const int x = layout.ColumnOf(i);
      painter.setPen(QPen(kFrame, 1));
      painter.drawLine(x, plot.bottom() + 1, x, plot.bottom() + kTick);
      if (i % labelEvery != 0) continue;
      const QString text = dives[std::size_t(i)].number;
      textAt(x - metrics.horizontalAdvance(text) / 2, labelRow, text, kText);
    }
  }
  const QString dive = QCoreApplication::translate("rq9::PrintedPages", "Dive");
  textAt(plot.left() - 1 - kTick - kLabelGap - metrics.horizontalAdvance(dive), labelRow, dive, kText);

  // What the chart shows, and its legend, above the plot.
  const int legendRow = area.top() + kLabelGap + metrics.height() / 2;
  const auto entryText = [](int cell) { return QCoreApplication::translate("rq9::PrintedPages", "Cell %1").arg(cell); };
  // The two gaps between three entries, each three label gaps wide, matching the advance at the
  // end of the drawing loop.
  int legendWidth = 2 * 3 * kLabelGap;
  for (int cell = 1; cell <= 3; ++cell) {
    legendWidth += kLegendSample + kLabelGap + metrics.horizontalAdvance(entryText(cell));
  }
  const int legendLeft = plot.right() + 1 - legendWidth;
  const QString title =
      QCoreApplication::translate("rq9::PrintedPages", "Each cell's ratio to the others at 1.20 bar and more");
  // The title gives way to the legend: it is left out when it would come too close.
  if (plot.left() + metrics.horizontalAdvance(title) + 3 * kLabelGap < legendLeft) {
    textAt(plot.left(), legendRow, title, kText);
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Markers stay outlines, so a line passing through one remains visible.
  painter.setBrush(Qt::NoBrush);
  int x = legendLeft;
  for (int cell = 1; cell <= 3; ++cell) {
    painter.setPen(QPen(CellSeriesColour(cell), 2));
    painter.drawLine(x, legendRow, x + kLegendSample, legendRow);
    DrawMarker(painter, cell, QPointF(x + kLegendSample / 2.0, legendRow));
    x += kLegendSample + kLabelGap;
    const QString text = entryText(cell);
    textAt(x, legendRow, text, kText);
    x += metrics.horizontalAdvance(text) + 3 * kLabelGap;
  }

  // The series: a line between two dives in a row that both have a ratio, a marker at each
  // ratio; a dive without one leaves a gap.
  painter.setClipRect(plot.adjusted(-kMarker - 1, -kMarker - 1, kMarker + 1, kMarker + 1));
  bool any = false;
  for (int cell = 1; cell <= 3; ++cell) {
    painter.setPen(QPen(CellSeriesColour(cell), 2));
    std::optional<QPointF> last;
    for (int i = 0; i < layout.dives; ++i) {
      const std::optional<double>& ratio = dives[std::size_t(i)].ratios[std::size_t(cell - 1)];
      if (!ratio) {
        // Forgetting the last point breaks the line, so a ratio with gaps on both sides shows as a
        // marker alone.
        last.reset();
        continue;
      }
      const QPointF at(layout.ColumnOf(i), layout.RowOf(*ratio));
      if (last) painter.drawLine(*last, at);
      DrawMarker(painter, cell, at);
      last = at;
      any = true;
    }
  }
  // The message below may be wider than the plot, so the clip must be off before it is drawn.
  painter.setClipping(false);
  if (!any) {
    const QString text =
        dives.empty()
            ? QCoreApplication::translate("rq9::PrintedPages", "No dives")
            : QCoreApplication::translate("rq9::PrintedPages", "No ratio: no dive has 6 samples at 1.20 bar or more");
    textAt(plot.center().x() - metrics.horizontalAdvance(text) / 2, plot.center().y(), text, kText);
  }
  painter.restore();
  return layout;
}

}  // namespace rq9
