// The picture of a dive's graph, put together once for every surface that shows it with its
// legend (the saved picture, `rq9 graph`, the printed dive and the printed logbook's dive pages):
// the curves drawn by the painter, the markers of the dive's alerts and gas and mode changes
// over them, and one row of legend naming the series shown and the markers' kinds. The window
// draws the same curves and markers and names the series with its check boxes instead.
#pragma once

#include "graph/Canvas.h"
#include "graph/DivePainter.h"
#include "graph/GraphLegend.h"
#include "logbook/CLogbook.h"

namespace rq9 {

class DiveMoments;

// Where the legend's row goes and how its texts measure in the canvas's font.
struct LegendRow {
  int top = 0;         // the row's top
  int right = 0;       // an entry that would end past it is left out whole
  int textHeight = 0;  // the height of a line of text
  TextWidth textWidth;
  LegendWords words;  // English unless the window hands in its language's
};

// Draws the dive (a record of logbook) with its settings, its view window included, in the
// canvas's clip rectangle; then, when it drew curves, the markers over the plot and the legend
// in `legend`'s row from the plot's left edge: the series shown, then the kinds of markers.
// The markers come from `moments` when the caller has walked the dive already, from a walk here
// otherwise. Returns what the painter found.
PaintedGraph DrawDivePicture(Canvas& canvas, const CLogbook& logbook, const DiveRecord& dive,
                             const GraphSettings& settings, const LegendRow& legend,
                             const DiveMoments* moments = nullptr);

}  // namespace rq9
