// The dive graph: depth, deco ceiling, temperature, set point and the three oxygen cells of the
// dive over its time, with a grid, scale labels and a frame. The time axis runs from
// the view window's start (0 for the whole dive) to its end: x = left + (t - start) * kx.
//
// Two passes over the dive's sample stream, both by the one stream walk: a scan pass that finds
// each series' time span and value range (TrackSample), then a drawing pass that draws every
// series sample by sample (DrawSegment). Time is counted in depth samples of 10 seconds each.
// The depth curve is drawn last, by a walk of its own, so that it stays visible over a ceiling
// held at the same depth.
//
// A cell reading of 250 or more is a cell switched off, not a reading: it ends that cell's line
// (the line starts again at the next live reading) and stays out of the oxygen scale.
//
// A window that is not the whole dive invents nothing: a series other than depth ends at the
// window's edge with the value in force there, and the scale labels are rounded to what the
// series hold (depth 0.1 m, temperature 1 degree, oxygen 0.01 bar). The whole dive keeps the
// graph's own rules: a series closed by a later sample on the straight line to it, labels as
// they come.
//
// Which quantities are single precision matters to the pixel: the scales kx, kd, kt, kp, the
// grid steps and the oxygen axis (low, high, base) are float; the series points, the plot
// rectangle and the temperature base are double. Every coordinate is cut to a whole pixel
// toward zero, each one separately.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "logbook/StreamEvents.h"
#include "graph/DivePainter.h"
#include "tables/NumberFormat.h"

namespace rq9 {

using enum GraphSeries;

namespace {

constexpr TColor kGridColour = 0xC0C0C0;  // silver
constexpr TColor kFrameColour = 0x555555;
constexpr double kPlotMargin = 40;
constexpr double kPlotTop = 10;

// A coordinate cut to a whole pixel toward zero. Values no screen can show (from a degenerate
// plot rectangle) are held inside the int range instead of overflowing it.
int Pixel(double v) {
  constexpr double kLimit = 1 << 30;
  if (std::isnan(v)) return 0;
  if (v > kLimit) return int(kLimit);
  if (v < -kLimit) return -int(kLimit);
  return static_cast<int>(v);
}

bool IsCell(GraphSeries series) { return series == C1 || series == C2 || series == C3; }
bool IsStepped(GraphSeries series) { return series == Temp || series == Ceil || series == SP; }
bool IsOff(GraphSeries series, double value) { return IsCell(series) && value >= CELL_OFF; }

// One paint: what it reads, where it draws, what it finds.
struct Painting {
  const std::uint8_t* image;
  const GraphSettings& settings;
  Canvas& canvas;
  PaintedGraph& out;

  SeriesRange& Range(GraphSeries series) { return out.ranges[SeriesIndex(series)]; }
  const SeriesRange& Range(GraphSeries series) const { return out.ranges[SeriesIndex(series)]; }
  const ViewWindow& View() const { return out.view; }
  const PlotRect& Plot() const { return out.plot; }
};

// What the scan pass keeps besides the series ranges.
struct ScanState {
  bool zoomed = false;  // the window is not the whole dive
  // The range's minimum and maximum hold a value: false while a cell has given off readings only.
  std::array<bool, GRAPH_SERIES_COUNT> valued{};
};

// The scales and bases of one paint, computed from the scan results.
struct Scales {
  float kx = 1;
  float kd = 1;
  float kt = 1;
  float kp = 1;
  double depthBase = 0;  // the Depth minimum
  double tbase = 0;
  float oxygenLow = 0;
  float oxygenHigh = 0;
  float pbase = 0;
  bool rounded = false;  // labels rounded to what the series hold (a window of part of the dive)
};

// The scan-pass step: takes the sample at image offset `position` (its value is the byte
// there) into the series' range. An off cell reading moves the series' points but never enters
// its minimum and maximum; a cell with off readings only keeps the range of a cell without any.
void TrackSample(Painting& log, ScanState& scan, GraphSeries series, std::int32_t t, std::uint32_t position) {
  SeriesRange& r = log.Range(series);
  const ViewWindow& view = log.View();
  const double v = log.image[position];
  const double time = t;
  bool& valued = scan.valued[SeriesIndex(series)];
  if (t <= view.start || r.firstPosition == 0) {
    r.firstPosition = position;
    r.lastPosition = position;
    valued = !IsOff(series, v);
    const double level = valued ? v : 0;
    r.low = {time, level};
    r.high = {time, level};
    r.last = {time, v};
    r.pen = {time, v};
    return;
  }
  if (r.last.time < view.start) {
    // The first sample inside a window that starts later than the series' last sample before
    // it: the series enters the window at its start with the value in force there. Never at
    // start 0, where no sample lies before the window.
    const double start = view.start;
    const double entry = r.last.value;
    valued = !IsOff(series, entry);
    const double level = valued ? entry : 0;
    r.low = {start, level};
    r.high = {start, level};
    r.last = {start, entry};
    r.pen = {start, entry};
  }
  double value = v;
  if (t <= view.end) {
    r.last = {time, v};
    r.high.time = time;
  } else if (r.high.time < view.end) {
    // The first sample after the window closes the series at the window end. A window of part
    // of the dive holds the value in force there; the whole dive takes the straight line between
    // the last sample and this one, unless either is an off cell.
    const double end = view.end;
    if (!scan.zoomed && !IsOff(series, v) && !IsOff(series, r.last.value)) {
      value = r.last.value + (end - r.last.time) * (v - r.last.value) / (time - r.last.time);
    } else {
      value = r.last.value;
    }
    r.last = {end, value};
    r.high.time = end;
  } else {
    return;
  }
  r.lastPosition = position;
  if (IsOff(series, value)) return;
  if (!valued) {
    valued = true;
    r.low.value = value;
    r.high.value = value;
    return;
  }
  if (value > r.high.value) r.high.value = value;
  if (value < r.low.value) r.low.value = value;
}

// The drawing-pass step: continues the series from its pen point to (t, v). Depth and the
// ceiling hang down from the top on the depth axis; the others stand up from the bottom.
void DrawSegment(Painting& log, const Scales& s, GraphSeries series, double t, double v, float scale, double base) {
  const SeriesStyle& style = log.settings.Style(series);
  if (!style.visible) return;
  GraphPoint& pen = log.Range(series).pen;
  if (IsOff(series, v) || IsOff(series, pen.value)) {
    // No line to or from an off cell: the line ends there and starts again at the next live
    // reading.
    pen = {t, v};
    return;
  }
  Canvas& canvas = log.canvas;
  const PlotRect& plot = log.Plot();
  canvas.SetPenColour(style.colour);
  canvas.SetPenWidth(style.penWidth);
  const bool downward = series == Depth || series == Ceil;
  const double penY = downward ? plot.top + (pen.value - base) * scale : plot.bottom - (pen.value - base) * scale;
  const double newY = downward ? plot.top + (v - base) * scale : plot.bottom - (v - base) * scale;
  // Times run from the window start at the plot's left edge; a point from before the window
  // (a level carried in from earlier) starts at the left edge.
  const double start = log.View().start;
  const int x = Pixel(plot.left + (std::max(t, start) - start) * s.kx);
  canvas.MoveTo(Pixel(plot.left + (std::max(pen.time, start) - start) * s.kx), Pixel(penY));
  if (IsStepped(series)) {
    canvas.LineTo(x, Pixel(penY));
  }
  canvas.LineTo(x, Pixel(newY));
  pen = {t, v};
}

// How far a flat window's scale opens either side of its value: 1 m, 1 degree, 0.05 bar.
constexpr double kFlatDepth = 1;
constexpr double kFlatTemperature = 1;
constexpr float kFlatOxygen = 5;

// In a window of part of the dive, a depth or temperature that does not change there would
// give the scale no span: its curve would lie on the frame with one label. The scale opens
// around the value instead, so that the curve runs inside the plot between a label above and
// one below. The whole dive keeps its drawing.
void OpenFlatRanges(Painting& log) {
  SeriesRange& depth = log.Range(Depth);
  if (depth.high.value == depth.low.value) {
    depth.low.value -= kFlatDepth;
    depth.high.value += kFlatDepth;
  }
  SeriesRange& temp = log.Range(Temp);
  if (temp.firstPosition != 0 && temp.high.value == temp.low.value) {
    temp.low.value -= kFlatTemperature;
    temp.high.value += kFlatTemperature;
  }
}

Scales ComputeScales(const Painting& log, const ScanState& scan) {
  const PlotRect& plot = log.Plot();
  const double h = plot.bottom - plot.top;
  const SeriesRange& depth = log.Range(Depth);
  const SeriesRange& temp = log.Range(Temp);
  Scales s;
  s.kx = float((plot.right - plot.left) / (depth.high.time - depth.low.time));
  s.depthBase = depth.low.value;
  s.kd = depth.high.value == depth.low.value ? 1.0f : float(h / (depth.high.value - depth.low.value));
  s.kt = temp.high.value == temp.low.value ? 1.0f : float(h / (temp.high.value - temp.low.value) * 0.5);
  s.tbase = temp.low.value - h * 0.25 / s.kt;

  // The cells' least reading; a cell with off readings only takes no part, unless none of them
  // has a live one, when the cells count as the empty ranges they are without any sample.
  float low = 0;
  bool lowSet = false;
  for (GraphSeries cell : {C1, C2, C3}) {
    const float v = float(log.Range(cell).low.value);
    if (log.Range(cell).firstPosition != 0 && !scan.valued[SeriesIndex(cell)]) continue;
    if (!lowSet || v < low) low = v;
    lowSet = true;
  }
  if (low == 0) low = 100;
  if (log.Range(SP).low.value < low) low = float(log.Range(SP).low.value);
  float high = float(log.Range(C1).high.value);
  for (GraphSeries series : {C2, C3, SP}) {
    if (log.Range(series).high.value > high) high = float(log.Range(series).high.value);
  }
  if (scan.zoomed && high == low) {
    // A flat window opens its scale around the value, as OpenFlatRanges does.
    low -= kFlatOxygen;
    high += kFlatOxygen;
  }
  s.oxygenLow = low;
  s.oxygenHigh = high;
  s.kp = high == low ? 1.0f : float(h / (high - low) * 2 / 3);
  s.pbase = float(low - h / 6 / s.kp);
  return s;
}

void DrawTimeGrid(Painting& log, const Scales& s) {
  Canvas& canvas = log.canvas;
  const PlotRect& plot = log.Plot();
  const SeriesRange& depth = log.Range(Depth);
  const float dt = float((depth.high.time - depth.low.time) * 0.1);
  for (int i = 0; i <= 10; ++i) {
    const double t = depth.low.time + static_cast<float>(i) * dt;
    const int x = Pixel(plot.left + (t - log.View().start) * s.kx);
    if (log.settings.showGrid) {
      canvas.MoveTo(x, Pixel(plot.top));
      canvas.LineTo(x, Pixel(plot.bottom));
    }
    canvas.TextOut(x, Pixel(plot.bottom + 2), SampleTimeText(t));
  }
}

void DrawDepthGrid(Painting& log, const Scales& s) {
  Canvas& canvas = log.canvas;
  const PlotRect& plot = log.Plot();
  const SeriesRange& depth = log.Range(Depth);
  const float dd = float((depth.high.value - depth.low.value) * 0.1);
  for (int j = 0; j <= 10; ++j) {
    const int y = Pixel(plot.top + static_cast<float>(j) * dd * s.kd);
    if (log.settings.showGrid) {
      canvas.MoveTo(Pixel(plot.left), y);
      canvas.LineTo(Pixel(plot.right), y);
    }
    // One decimal: cut off rather than rounded for the whole dive, rounded in a window of it.
    const double scaled = (depth.low.value + static_cast<float>(j) * dd) * 10;
    const long long tenths = s.rounded ? std::llround(scaled) : static_cast<long long>(scaled);
    canvas.TextOut(1, y, FormatGeneral(double(tenths) * 0.1, log.settings.decimalSeparator));
  }
}

void DrawAxisLabels(Painting& log, const Scales& s) {
  Canvas& canvas = log.canvas;
  const PlotRect& plot = log.Plot();
  const std::string& sep = log.settings.decimalSeparator;
  // Whole degrees and hundredths of a bar when rounded.
  auto temperature = [&](double v) { return FormatGeneral(s.rounded ? std::round(v) : v, sep); };
  auto bar = [&](float v) { return FormatGeneral(s.rounded ? std::round(double(v)) * 0.01 : v * 0.01, sep); };
  if (log.settings.Visible(Temp)) {
    const SeriesRange& temp = log.Range(Temp);
    canvas.SetFontColour(log.settings.Colour(Temp));
    canvas.TextOut(20, Pixel(plot.bottom - (temp.low.value - s.tbase) * s.kt), temperature(temp.low.value));
    canvas.TextOut(20, Pixel(plot.bottom - (temp.high.value - s.tbase) * s.kt), temperature(temp.high.value));
  }
  if (log.settings.Visible(SP)) {
    const int x = Pixel(plot.right + 5);
    canvas.SetFontColour(log.settings.Colour(SP));
    canvas.TextOut(x, Pixel(plot.bottom - (s.oxygenLow - s.pbase) * s.kp), bar(s.oxygenLow));
    canvas.TextOut(x, Pixel(plot.bottom - (s.oxygenHigh - s.pbase) * s.kp), bar(s.oxygenHigh));
  }
}

}  // namespace

std::array<SeriesStyle, GRAPH_SERIES_COUNT> DefaultSeriesStyles() {
  return {{
      {true, 0x000000, 3},   // depth: black
      {true, 0x808000, 2},   // temperature: teal
      {true, 0x0000FF, 3},   // ceiling: red
      {false, 0x800000, 1},  // cell 1: navy
      {false, 0x008080, 1},  // cell 2: olive
      {false, 0x800080, 1},  // cell 3: purple
      {false, 0xFF0000, 2},  // set point: blue
  }};
}

std::int32_t WholeDiveEnd(const DiveRecord& dive) {
  const std::int64_t end = (std::int64_t(dive.DiveTimeMin()) * 60 + 60) / 10;
  return std::int32_t(std::clamp<std::int64_t>(end, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

PaintedGraph PaintDive(const CLogbook& logbook, const DiveRecord& dive, const GraphSettings& settings, Canvas& canvas) {
  PaintedGraph out;
  Painting paint{logbook.ImageBytes(), settings, canvas, out};
  const CanvasRect clip = canvas.ClipRect();
  out.plot = {kPlotMargin, kPlotTop, clip.Width() - kPlotMargin, clip.Height() - kPlotMargin};
  const PlotRect& plot = out.plot;

  // (0, 0) and a window ending where the whole dive ends both show the whole dive.
  const std::int32_t wholeEnd = WholeDiveEnd(dive);
  ViewWindow& view = out.view;
  view = settings.view;
  if (view.end == 0) view.end = wholeEnd;
  ScanState scan;
  scan.zoomed = view.start != 0 || view.end != wholeEnd;

  // A record whose stream lies outside the image has nothing to show.
  const std::uint32_t first = dive.ProfileFirst();
  const std::uint32_t last = dive.ProfileLast();
  if (first >= IMAGE_SIZE || last >= IMAGE_SIZE) return out;

  // Scan pass.
  std::int32_t c = 0;
  using K = StreamEvent::Kind;
  DecodeStream(logbook.ImageBytes(), first, last, [&](const StreamEvent& e) {
    // A series remembers where its values lie in the image: the sample itself for depth, the
    // tag's data bytes for the others.
    const std::uint32_t p = e.position;
    switch (e.kind) {
      case K::Depth:
        TrackSample(paint, scan, Depth, c, p);
        ++c;
        break;
      case K::Temperature:
        TrackSample(paint, scan, Temp, c, p + 1);
        break;
      case K::SetPoint:
        TrackSample(paint, scan, SP, c, p + 1);
        break;
      case K::Ceiling:
        TrackSample(paint, scan, Ceil, c, p + 1);
        break;
      case K::Cells:
        TrackSample(paint, scan, C1, c, p + 1);
        TrackSample(paint, scan, C2, c, p + 2);
        TrackSample(paint, scan, C3, c, p + 3);
        break;
      default:
        break;
    }
  });

  // Fewer than two depth samples in the window give no time span to spread over the width.
  const SeriesRange& depth = out.Range(Depth);
  if (depth.firstPosition == 0 || depth.high.time == depth.low.time) return out;
  out.curves = true;

  if (scan.zoomed) OpenFlatRanges(paint);
  Scales s = ComputeScales(paint, scan);
  s.rounded = scan.zoomed;

  canvas.SetPenColour(kGridColour);
  canvas.SetPenWidth(1);
  DrawTimeGrid(paint, s);
  DrawDepthGrid(paint, s);
  DrawAxisLabels(paint, s);

  // The curves stay inside the plot: a ceiling above the depth scale's top or the thick depth
  // pen at its shallowest depth is cut at the frame. The frame's own lines are inside the clip.
  canvas.SetClip({Pixel(plot.left), Pixel(plot.top), Pixel(plot.right) + 1, Pixel(plot.bottom) + 1});

  // Drawing pass, from the first to the last depth sample of the window; the depth curve after
  // everything else.
  c = view.start;
  DecodeStream(logbook.ImageBytes(), depth.firstPosition, depth.lastPosition, [&](const StreamEvent& e) {
    switch (e.kind) {
      case K::Depth:
        ++c;
        break;
      case K::Temperature:
        DrawSegment(paint, s, Temp, c, e.value(), s.kt, s.tbase);
        break;
      case K::SetPoint:
        DrawSegment(paint, s, SP, c, e.value(), s.kp, s.pbase);
        break;
      case K::Ceiling:
        DrawSegment(paint, s, Ceil, c, e.value(), s.kd, s.depthBase);
        break;
      case K::Cells: {
        const std::array<std::uint8_t, 3> cells = e.cells();
        DrawSegment(paint, s, C1, c, cells[0], s.kp, s.pbase);
        DrawSegment(paint, s, C2, c, cells[1], s.kp, s.pbase);
        DrawSegment(paint, s, C3, c, cells[2], s.kp, s.pbase);
        break;
      }
      default:
        break;
    }
  });

  // Temperature and set point carried at their last level to the end of the depth curve. The
  // ceiling goes to its own last sample in the whole dive; in a window of part of it, the
  // ceiling and the cells go on to the window's edge at the value in force there.
  DrawSegment(paint, s, Temp, depth.last.time, out.Range(Temp).last.value, s.kt, s.tbase);
  DrawSegment(paint, s, SP, depth.last.time, out.Range(SP).last.value, s.kp, s.pbase);
  const SeriesRange& ceiling = out.Range(Ceil);
  if (!scan.zoomed) {
    DrawSegment(paint, s, Ceil, ceiling.last.time, ceiling.last.value, s.kd, s.depthBase);
  } else if (ceiling.firstPosition != 0) {
    DrawSegment(paint, s, Ceil, std::max(ceiling.last.time, depth.last.time), ceiling.last.value, s.kd, s.depthBase);
  }
  if (scan.zoomed) {
    for (GraphSeries cell : {C1, C2, C3}) {
      const SeriesRange& r = out.Range(cell);
      if (r.firstPosition != 0)
        DrawSegment(paint, s, cell, std::max(r.last.time, depth.last.time), r.last.value, s.kp, s.pbase);
    }
  }

  c = view.start;
  DecodeStream(logbook.ImageBytes(), depth.firstPosition, depth.lastPosition, [&](const StreamEvent& e) {
    if (e.kind != K::Depth) return;
    DrawSegment(paint, s, Depth, c, e.depth(), s.kd, s.depthBase);
    ++c;
  });

  canvas.ClearClip();

  // The frame, over everything.
  const int left = Pixel(plot.left), top = Pixel(plot.top);
  const int right = Pixel(plot.right), bottom = Pixel(plot.bottom);
  canvas.SetPenColour(kFrameColour);
  canvas.SetPenWidth(1);
  canvas.MoveTo(left, top);
  canvas.LineTo(right, top);
  canvas.LineTo(right, bottom);
  canvas.LineTo(left, bottom);
  canvas.LineTo(left, top);
  return out;
}

}  // namespace rq9
