// Zoom and pan of the dive graph: the view window (first and last sample time the graph takes
// into account) moved around a time, and the mapping between plot columns and sample times of
// a paint. Plain arithmetic on a ViewWindow; the window only feeds it events.
#pragma once

#include <cstdint>
#include <optional>

#include "graph/DivePainter.h"

namespace rq9 {

// The shortest window zooming gives: two minutes, twelve samples of 10 seconds.
inline constexpr std::int32_t MIN_WINDOW_SAMPLES = 12;

// The window after zooming by factor (below 1 closer, above 1 farther) around the sample time
// anchor, which keeps its place on the plot. The result stays inside the whole dive and never
// shorter than MIN_WINDOW_SAMPLES; a window that covers the whole dive is (0, 0), the whole
// dive as a selection shows it.
ViewWindow ZoomWindow(ViewWindow current, std::int32_t wholeEnd, double anchor, double factor);

// The window moved by this many samples (later for positive), kept inside the whole dive, its
// length unchanged.
ViewWindow PanWindow(ViewWindow current, std::int32_t wholeEnd, std::int32_t samples);

// The time axis of a paint: the depth curve's first and last time over the plot's width.
struct TimeAxis {
  double left = 0;
  double right = 0;
  double first = 0;  // sample time at the left edge
  double last = 0;   // sample time at the right edge
  float kx = 0;      // pixels per sample, as the graph computed it

  // The sample time under a column, rounded to the nearest sample and held on the axis.
  std::int32_t SampleAt(double x) const;
  // The column the graph draws a sample time at.
  int ColumnOf(std::int32_t time) const;
  double SamplesPerPixel() const { return 1.0 / double(kx); }
};

// The axis of this paint, or none when it drew no curve.
std::optional<TimeAxis> LastTimeAxis(const PaintedGraph& graph);

}  // namespace rq9
