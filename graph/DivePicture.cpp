/*
 * Paints the curves first, because the markers are placed from the plot and time axis that paint
 * returns, then sets series names and marker kinds on one row, the second part starting at the x
 * the first hands back.
 */
#include "graph/DivePicture.h"

#include <vector>

#include "analysis/DiveMoments.h"
#include "graph/GraphMarkers.h"
#include "graph/GraphWindow.h"

namespace rq9 {

PaintedGraph DrawDivePicture(Canvas& canvas, const CLogbook& logbook, const DiveRecord& dive,
                             const GraphSettings& settings, const LegendRow& legend, const DiveMoments* moments) {
  const PaintedGraph graph = PaintDive(logbook, dive, settings, canvas);
  if (!LastTimeAxis(graph)) return graph;
  // Declared outside the if because moments may point to it until the markers are placed.
  DiveMoments walked;
  if (moments == nullptr) {
    walked.Build(logbook.ImageBytes(), dive);
    moments = &walked;
  }
  const std::vector<GraphMarker> markers = DrawMarkersOnGraph(moments->Events(), graph, canvas);
  const int x = DrawGraphLegend(settings, canvas, int(graph.plot.left), legend.top, legend.right, legend.textHeight,
                                legend.textWidth, legend.words);
  DrawMarkerLegend(markers, canvas, x, legend.top, legend.right, legend.textHeight, legend.textWidth, legend.words);
  return graph;
}

}  // namespace rq9
