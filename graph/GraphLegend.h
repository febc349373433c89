// The legend of a dive graph in a picture or on a printed page: for each series shown, a short
// line in its colour and pen width and its name with its unit ("Depth (m)", "Temp (°C)"). Drawn
// on the same canvas as the graph, below it; the graph's own drawing never includes it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "graph/DivePainter.h"

namespace rq9 {

// The legend's names, English unless the window hands in its language's: each series' caption
// in the window and its unit, in the order of GraphSeries, and each kind of marker's name in the
// order of DiveEvent::Kind.
struct LegendWords {
  std::array<std::string, GRAPH_SERIES_COUNT> series = {"Depth (m)",      "Temp (\u00B0C)", "Deco Ceiling (m)",
                                                        "Cell 1 (bar)",   "Cell 2 (bar)",   "Cell 3 (bar)",
                                                        "Set Point (bar)"};
  std::array<std::string, 3> markers = {"Alert", "Gas change", "Mode change"};
};

// "Depth (m)", "Deco Ceiling (m)", "Temp (°C)", "Set Point (bar)", "Cell 1 (bar)" ...: the
// series' caption in the window and its unit.
std::string SeriesLegendText(GraphSeries series, const LegendWords& words = {});

// Width in pixels of a text in the canvas' font.
using TextWidth = std::function<int(std::string_view)>;

// Draws the legend of the store's visible series in one row from (left, top), in the window's
// order of the series (Depth, Deco Ceiling, Temp, Set Point, Cell 1, Cell 2, Cell 3). Returns
// the x just past the last entry; entries past `right` are left out whole.
int DrawGraphLegend(const GraphSettings& settings, Canvas& canvas, int left, int top, int right, int textHeight,
                    const TextWidth& textWidth, const LegendWords& words = {});

// Where the legend's row goes in a picture of the graph: the strip under the time labels.
inline int PictureLegendTop(int pictureHeight, int textHeight) { return pictureHeight - textHeight - 4; }

}  // namespace rq9
