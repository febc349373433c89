// The legend of a dive graph in a picture or on a printed page: for each series shown, a short
// line in its colour and pen width and its name with its unit ("Depth (m)", "Temp (°C)"). Drawn
// on the same canvas as the graph, below it; the graph's own drawing never includes it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "graph/DivePainter.h"

namespace rq9 {

// "Depth (m)", "Deco Ceiling (m)", "Temp (°C)", "Set Point (bar)", "Cell 1 (bar)" ...: the
// series' caption in the window and its unit.
std::string SeriesLegendText(GraphSeries series);

// Width in pixels of a text in the canvas' font.
using TextWidth = std::function<int(std::string_view)>;

// Draws the legend of the store's visible series in one row from (left, top), in the window's
// order of the series (Depth, Deco Ceiling, Temp, Set Point, Cell 1, Cell 2, Cell 3). Returns
// the x just past the last entry; entries past `right` are left out whole.
int DrawGraphLegend(const GraphSettings& settings, Canvas& canvas, int left, int top, int right, int textHeight,
                    const TextWidth& textWidth);

// Where the legend's row goes in a picture of the graph: the strip under the time labels.
inline int PictureLegendTop(int pictureHeight, int textHeight) { return pictureHeight - textHeight - 4; }

}  // namespace rq9
