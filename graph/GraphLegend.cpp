/*
 * Lays out one row of entries from left to right, each a short line and a name in the series'
 * colour, and returns where a following entry would start.
 */
#include "graph/GraphLegend.h"

#include <array>

namespace rq9 {

namespace {

constexpr int kSwatch = 18;    // length of the line before each name
constexpr int kSwatchGap = 4;  // between the line and the name
constexpr int kEntryGap = 14;  // between two entries

// The order of the window's check boxes.
constexpr std::array<GraphSeries, GRAPH_SERIES_COUNT> kOrder = {
    GraphSeries::Depth, GraphSeries::Ceil, GraphSeries::Temp, GraphSeries::SP,
    GraphSeries::C1,    GraphSeries::C2,   GraphSeries::C3};

}  // namespace

std::string SeriesLegendText(GraphSeries series, const LegendWords& words) {
  // A value outside the array, negative ones included, gives an empty name.
  const auto index = static_cast<std::size_t>(series);
  return index < words.series.size() ? words.series[index] : std::string();
}

int DrawGraphLegend(const GraphSettings& settings, Canvas& canvas, int left, int top, int right, int textHeight,
                    const TextWidth& textWidth, const LegendWords& words) {
  int x = left;
  const int middle = top + textHeight / 2;
  for (const GraphSeries series : kOrder) {
    if (!settings.Visible(series)) continue;
    const std::string text = SeriesLegendText(series, words);
    const int width = kSwatch + kSwatchGap + textWidth(text);
    // An entry ending exactly at right still fits; the first that does not ends the row, even if a
    // later one is shorter.
    if (x + width > right) break;
    canvas.SetPenColour(settings.Colour(series));
    canvas.SetPenWidth(settings.PenWidth(series));
    canvas.MoveTo(x, middle);
    canvas.LineTo(x + kSwatch, middle);
    canvas.SetFontColour(settings.Colour(series));
    canvas.TextOut(x + kSwatch + kSwatchGap, top, text);
    // A 60-pixel name makes width 82, so x moves on by 96.
    x += width + kEntryGap;
  }
  return x;
}

}  // namespace rq9
