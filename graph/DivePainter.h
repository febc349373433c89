// The dive graph's painter: draws one dive of a loaded logbook onto any canvas, from the
// settings of whoever shows it (series styles, grid, view window, decimal separator; the size
// is the canvas's), and hands back what the read-out and the axes need. It keeps nothing
// between paints and never changes the logbook.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "logbook/CLogbook.h"
#include "graph/Canvas.h"

namespace rq9 {

// The curves of the graph: depth, temperature, deco ceiling, the three oxygen cells and the set
// point. The per-series arrays (styles, ranges) hold them in this order, at SeriesIndex.
enum class GraphSeries : int { Depth, Temp, Ceil, C1, C2, C3, SP };
inline constexpr int GRAPH_SERIES_COUNT = 7;

// Every series, in the order of the per-series arrays.
inline constexpr std::array<GraphSeries, GRAPH_SERIES_COUNT> ALL_GRAPH_SERIES = {
    GraphSeries::Depth, GraphSeries::Temp, GraphSeries::Ceil, GraphSeries::C1,
    GraphSeries::C2,    GraphSeries::C3,   GraphSeries::SP};

// A series' place in the per-series arrays.
constexpr std::size_t SeriesIndex(GraphSeries series) { return static_cast<std::size_t>(series); }

struct GraphPoint {
  double time = 0;
  double value = 0;
};

struct SeriesStyle {
  bool visible = false;
  TColor colour = 0;
  std::int32_t penWidth = 1;
  bool operator==(const SeriesStyle&) const = default;
};

// One paint's scan results for one series.
struct SeriesRange {
  std::uint32_t firstPosition = 0;  // 0: the series has no sample yet
  std::uint32_t lastPosition = 0;
  GraphPoint low;   // time of the first sample; minimum value
  GraphPoint high;  // time of the last sample in the window; maximum value
  GraphPoint last;  // time and value of the last sample in the window
  GraphPoint pen;   // the last point drawn
};

// First and last sample time the dive graph takes into account; (0, 0) is the whole dive.
struct ViewWindow {
  std::int32_t start = 0;
  std::int32_t end = 0;
  bool operator==(const ViewWindow&) const = default;
};

struct PlotRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The series' styles as the window starts: depth, temperature and ceiling shown.
std::array<SeriesStyle, GRAPH_SERIES_COUNT> DefaultSeriesStyles();

// How a dive's graph is drawn.
struct GraphSettings {
  std::array<SeriesStyle, GRAPH_SERIES_COUNT> styles = DefaultSeriesStyles();
  bool showGrid = true;
  // A later start moves the graph's time axis to begin there.
  ViewWindow view;
  // The decimal separator of real numbers written on the graph.
  std::string decimalSeparator = ".";

  SeriesStyle& Style(GraphSeries series) { return styles[SeriesIndex(series)]; }
  const SeriesStyle& Style(GraphSeries series) const { return styles[SeriesIndex(series)]; }
  bool Visible(GraphSeries series) const { return Style(series).visible; }
  TColor Colour(GraphSeries series) const { return Style(series).colour; }
  std::int32_t PenWidth(GraphSeries series) const { return Style(series).penWidth; }
};

// What one paint found: each series' range, the plot rectangle and the window drawn (its end
// set for the whole dive). curves is false when the dive gave no time span to draw.
struct PaintedGraph {
  std::array<SeriesRange, GRAPH_SERIES_COUNT> ranges{};
  PlotRect plot;
  ViewWindow view;
  bool curves = false;

  const SeriesRange& Range(GraphSeries series) const { return ranges[SeriesIndex(series)]; }
};

// The end of the whole dive in samples of 10 seconds: the dive time plus one minute. Worked in
// 64 bits and held in the range of a view window's ends, so that no record value overflows it.
std::int32_t WholeDiveEnd(const DiveRecord& dive);

// Draws the dive (a record of logbook) on the canvas.
PaintedGraph PaintDive(const CLogbook& logbook, const DiveRecord& dive, const GraphSettings& settings, Canvas& canvas);

}  // namespace rq9
