// The graph target's reader: the painter drawing one dive built from the input (DiveInput.h) on the
// recording canvas, first at its default window with every series shown on the graph area's
// design size, then at the window, canvas size, series and grid flag the input's header gives,
// as the navigation buttons, the zoom, a resized window and the check boxes would leave them.
//
// Besides the sanitizers (a coordinate too large for a pixel is undefined behaviour) it checks
// that a dive with fewer than two depth samples draws nothing, and that a selection without a
// dive draws nothing.
// Returns nullptr when the graph held, or the rule it broke.
#pragma once

#include <cstdint>

#include "fuzz/DiveInput.h"
#include "fuzz/StreamDriver.h"
#include "logbook/CLogbook.h"
#include "graph/ShownDive.h"
#include "graph/RecordingCanvas.h"

namespace rq9::fuzz {

inline const char* RunDiveGraph(const std::uint8_t* data, std::size_t size) {
  static RecordingCanvas canvas;
  static CLogbook logbook;
  static OneDiveImage image;
  CheckedDive checked;
  if (const char* broken = LoadCheckedDive(image, logbook, data, size, checked)) return broken;

  ShownDive store(logbook);
  store.Select(0);
  for (const GraphSeries s : ALL_GRAPH_SERIES) store.SetSeriesVisible(s, true);
  store.SetShowGrid(true);
  canvas.SetClipRect({0, 0, 831, 492});
  canvas.Clear();
  store.Paint(canvas);
  if (checked.depths < 2 && !canvas.Calls().empty()) return "the graph drew a dive of fewer than two depth samples";

  const std::uint8_t series = HeaderByte(data, size, header::Series);
  for (const GraphSeries s : ALL_GRAPH_SERIES) store.SetSeriesVisible(s, (series >> SeriesIndex(s)) & 1);
  store.SetShowGrid((series & 0x80) == 0);
  store.SetViewWindow(static_cast<std::int32_t>(HeaderU32(data, size, header::WindowStart)),
                      static_cast<std::int32_t>(HeaderU32(data, size, header::WindowEnd)));
  canvas.SetClipRect(
      {0, 0, HeaderByte(data, size, header::CanvasWidth) * 4, HeaderByte(data, size, header::CanvasHeight) * 4});
  canvas.Clear();
  store.Paint(canvas);
  if (checked.depths < 2 && !canvas.Calls().empty()) return "the graph drew a dive of fewer than two depth samples";

  store.Select(1);
  canvas.Clear();
  store.Paint(canvas);
  if (!canvas.Calls().empty()) return "the graph drew a dive that is not in the list";
  canvas.Clear();
  return nullptr;
}

}  // namespace rq9::fuzz
