#include "graph/GraphWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rq9 {

namespace {

// Holds [start, end] inside [0, wholeEnd], shifting it rather than cutting it; a window as long
// as the whole dive or longer is the whole dive.
ViewWindow Inside(std::int64_t start, std::int64_t end, std::int32_t wholeEnd) {
  const std::int64_t length = end - start;
  if (length >= wholeEnd || wholeEnd <= MIN_WINDOW_SAMPLES) return {0, 0};
  if (start < 0) start = 0;
  if (start + length > wholeEnd) start = wholeEnd - length;
  return {std::int32_t(start), std::int32_t(start + length)};
}

}  // namespace

ViewWindow ZoomWindow(ViewWindow current, std::int32_t wholeEnd, double anchor, double factor) {
  // A whole dive no longer than the shortest window (a record's end may even be negative) is
  // shown whole.
  if (wholeEnd <= MIN_WINDOW_SAMPLES) return {0, 0};
  if (current.end <= current.start) current = {0, wholeEnd};
  anchor = std::clamp(anchor, double(current.start), double(current.end));
  const double length = std::max(double(MIN_WINDOW_SAMPLES), (current.end - current.start) * factor);
  // The anchor keeps its share of the window on either side.
  const double share = (anchor - current.start) / double(current.end - current.start);
  const auto start = std::int64_t(std::llround(anchor - share * length));
  return Inside(start, start + std::int64_t(std::llround(length)), wholeEnd);
}

ViewWindow PanWindow(ViewWindow current, std::int32_t wholeEnd, std::int32_t samples) {
  if (current.end <= current.start) return {0, 0};
  return Inside(std::int64_t(current.start) + samples, std::int64_t(current.end) + samples, wholeEnd);
}

std::int32_t TimeAxis::SampleAt(double x) const {
  const double t = first + (x - left) / double(kx);
  return std::int32_t(std::llround(std::clamp(t, first, last)));
}

int TimeAxis::ColumnOf(std::int32_t time) const { return int(left + (time - first) * kx); }

std::optional<TimeAxis> LastTimeAxis(const PaintedGraph& graph) {
  const SeriesRange& depth = graph.Range(GraphSeries::Depth);
  if (!graph.curves) return std::nullopt;
  const PlotRect& plot = graph.plot;
  TimeAxis axis;
  axis.left = plot.left;
  axis.right = plot.right;
  axis.first = graph.view.start;
  axis.last = depth.high.time;
  axis.kx = float((plot.right - plot.left) / (depth.high.time - depth.low.time));
  return axis;
}

}  // namespace rq9
