#include "graph/GraphMarkers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace rq9 {

namespace {

constexpr int kSwatch = 18;    // room for the triangle before each name, as the series' line
constexpr int kSwatchGap = 4;  // between the triangle and the name
constexpr int kEntryGap = 14;  // between two entries

// A triangle with its flat side on row top, from column - MARKER_SIZE to column + MARKER_SIZE,
// its tip at (column, top + MARKER_SIZE): one line per row.
void DrawTriangle(Canvas& canvas, int column, int top) {
  for (int i = 0; i <= MARKER_SIZE; ++i) {
    canvas.MoveTo(column - (MARKER_SIZE - i), top + i);
    canvas.LineTo(column + (MARKER_SIZE - i), top + i);
  }
}

}  // namespace

TColor MarkerColour(DiveEvent::Kind kind) {
  switch (kind) {
    case DiveEvent::Kind::Alert:
      return RgbToTColor(230, 0, 120);
    case DiveEvent::Kind::Gas:
      return RgbToTColor(0, 170, 0);
    case DiveEvent::Kind::Mode:
      return RgbToTColor(0, 140, 230);
  }
  return RgbToTColor(128, 128, 128);
}

std::string MarkerLegendText(DiveEvent::Kind kind, const LegendWords& words) {
  const auto index = static_cast<std::size_t>(kind);
  return index < words.markers.size() ? words.markers[index] : std::string();
}

std::vector<GraphMarker> PlaceGraphMarkers(const std::vector<DiveEvent>& events, const TimeAxis& axis) {
  std::vector<GraphMarker> markers;
  // The column of the last marker of each kind: an event within reach of it shares it.
  std::array<int, 3> last;
  last.fill(std::numeric_limits<int>::min() / 2);
  ForEachEventOn(events, axis, [&](const DiveEvent& e) {
    const int column = axis.ColumnOf(e.time);
    int& previous = last[std::size_t(e.kind)];
    if (column - previous < MARKER_COLUMNS) return;
    previous = column;
    markers.push_back({column, e.kind});
  });
  return markers;
}

void DrawGraphMarkers(const std::vector<GraphMarker>& markers, int plotTop, Canvas& canvas) {
  canvas.SetPenWidth(1);
  for (const GraphMarker& m : markers) {
    canvas.SetPenColour(MarkerColour(m.kind));
    DrawTriangle(canvas, m.column, plotTop + 1);
  }
}

std::vector<GraphMarker> DrawMarkersOnGraph(const std::vector<DiveEvent>& events, const PaintedGraph& graph,
                                            Canvas& canvas) {
  const std::optional<TimeAxis> axis = LastTimeAxis(graph);
  if (!axis) return {};
  std::vector<GraphMarker> markers = PlaceGraphMarkers(events, *axis);
  DrawGraphMarkers(markers, int(graph.plot.top), canvas);
  return markers;
}

int DrawMarkerLegend(const std::vector<GraphMarker>& markers, Canvas& canvas, int left, int top, int right,
                     int textHeight, const std::function<int(std::string_view)>& textWidth, const LegendWords& words) {
  int x = left;
  const int triangleTop = top + (textHeight - MARKER_SIZE) / 2;
  for (const DiveEvent::Kind kind : {DiveEvent::Kind::Alert, DiveEvent::Kind::Gas, DiveEvent::Kind::Mode}) {
    if (std::none_of(markers.begin(), markers.end(), [kind](const GraphMarker& m) { return m.kind == kind; })) continue;
    const std::string text = MarkerLegendText(kind, words);
    const int width = kSwatch + kSwatchGap + textWidth(text);
    if (x + width > right) break;
    canvas.SetPenColour(MarkerColour(kind));
    canvas.SetPenWidth(1);
    DrawTriangle(canvas, x + kSwatch / 2, triangleTop);
    canvas.SetFontColour(MarkerColour(kind));
    canvas.TextOut(x + kSwatch + kSwatchGap, top, text);
    x += width + kEntryGap;
  }
  return x;
}

}  // namespace rq9
