// The markers of a dive graph: alerts, gas changes and dive-mode changes, each a small triangle
// in its kind's colour hanging from the plot's top edge at its time. Drawn over the graph by
// whoever shows it (the window, pictures, the printed page), on the same canvas; the graph's
// own drawing never includes them.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/Canvas.h"
#include "graph/GraphLegend.h"
#include "analysis/DiveMoments.h"
#include "graph/GraphWindow.h"

namespace rq9 {

// A marker hangs from the plot's top edge: this many pixels high, twice as wide plus one.
inline constexpr int MARKER_SIZE = 6;
// A marker stands for the events of its kind on its column and the next two: closer markers
// would hide behind each other.
inline constexpr int MARKER_COLUMNS = 3;

struct GraphMarker {
  int column = 0;
  DiveEvent::Kind kind = DiveEvent::Kind::Alert;
};

// The markers' colours, apart from every series colour and from each other.
TColor MarkerColour(DiveEvent::Kind kind);
// The legend's name of a kind: "Alert", "Gas change", "Mode change".
std::string MarkerLegendText(DiveEvent::Kind kind, const LegendWords& words = {});

// Calls f for the events inside an axis: those from its first to its last time (events come in
// time order).
template <typename F>
void ForEachEventOn(const std::vector<DiveEvent>& events, const TimeAxis& axis, F&& f) {
  auto e = std::lower_bound(events.begin(), events.end(), axis.first,
                            [](const DiveEvent& event, double t) { return event.time < t; });
  for (; e != events.end() && e->time <= axis.last; ++e) f(*e);
}

// The markers of the events on the axis, in stream order: one per kind within MARKER_COLUMNS
// columns.
std::vector<GraphMarker> PlaceGraphMarkers(const std::vector<DiveEvent>& events, const TimeAxis& axis);

// Draws the markers, their tips MARKER_SIZE below plotTop + 1.
void DrawGraphMarkers(const std::vector<GraphMarker>& markers, int plotTop, Canvas& canvas);

// Places the events' markers on the painted graph's time axis and draws them; returns them, for
// the legend (none when the graph drew no curve).
std::vector<GraphMarker> DrawMarkersOnGraph(const std::vector<DiveEvent>& events, const PaintedGraph& graph,
                                            Canvas& canvas);

// Draws the legend entries of the kinds among the markers, in the order alert, gas, mode, in
// one row from (left, top) as the series' legend does. Returns the x just past the last entry;
// entries past `right` are left out whole.
int DrawMarkerLegend(const std::vector<GraphMarker>& markers, Canvas& canvas, int left, int top, int right,
                     int textHeight, const std::function<int(std::string_view)>& textWidth,
                     const LegendWords& words = {});

}  // namespace rq9
