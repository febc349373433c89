// The dive graph drawn on the recording canvas: every coordinate of one small dive worked out by
// hand, then the cases where the scales or the window ends behave differently.
#include <gtest/gtest.h>

// Dives are described with designated initializers that leave the other fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "graph/ShownDive.h"
#include "graph/RecordingCanvas.h"

namespace rq9 {
namespace {

using test::DiveSpec;
using test::ImageBuilder;
using enum GraphSeries;

constexpr TColor kTeal = 0x808000;

// A store on a recorder of the design size 831 x 492, so the plot runs from (40, 10) to
// (791, 452) and h = 442.
struct Graph {
  RecordingCanvas canvas;
  CLogbook logbook;
  ShownDive log{logbook};
  PaintedGraph painted;  // what the last Paint found

  explicit Graph(const std::vector<DiveSpec>& dives, std::int32_t select = 0) {
    ImageBuilder b;
    for (const DiveSpec& d : dives) b.AddDive(d);
    logbook.LoadBytes(b.Bytes().data(), b.Bytes().size());
    log.Select(select);
  }
  explicit Graph(const DiveSpec& dive) : Graph(std::vector<DiveSpec>{dive}) {}

  const std::vector<CanvasCall>& Paint() {
    canvas.Clear();
    painted = log.Paint(canvas);
    return canvas.Calls();
  }
  std::vector<CanvasCall> LinesOf(TColor colour) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : canvas.Lines()) {
      if (c.colour == colour) out.push_back(c);
    }
    return out;
  }
  std::vector<std::string> TextsOf(TColor colour) const {
    std::vector<std::string> out;
    for (const CanvasCall& c : canvas.Texts()) {
      if (c.colour == colour) out.push_back(std::to_string(c.x1) + " " + std::to_string(c.y1) + " " + c.text);
    }
    return out;
  }
};

std::vector<std::uint8_t> DepthRamp(int samples, int step = 1) {
  std::vector<std::uint8_t> s;
  for (int i = 0; i < samples; ++i) s.push_back(std::uint8_t(i * step % 200));
  return s;
}

// Stream (offsets from 20480): F1 20 | 0 | 10 | F7 3 | 20 | F1 18 | 10 | 0
// Five depth samples at times 0..4; temperature 20 at time 0, 18 at time 3; ceiling 3 at time 2.
// DiveTimeMin 0 gives the window end (0 * 60 + 60) / 10 = 6, beyond the last sample.
//
// Scales:  kx = 751 / 4 = 187.75            kd = 442 / 20 = 22.1f (22.1000004)
//          kt = 442 / (20 - 18) * 0.5 = 110.5   tbase = 18 - 442 * 0.25 / 110.5 = 17
// Time grid: dt = 0.4f; t_i = i * dt in float (0.4000000060, 0.8000000119, 1.2000000477,
// 1.6000000238, 2, 2.4000000954, 2.7999999523, 3.2000000477, 3.6000001431, 4);
// x_i = 40 + t_i * 187.75 cut: 40 115 190 265 340 415 490 565 640 715 791;
// labels from floor(t_i * 10) seconds: 0 4 8 12 16 20 24 27 (27.9999995 cut) 32 36 40.
// Depth grid: dd = 2; y_j = 10 + j * 2 * 22.1f cut: 10 54 98 142 186 231 275 319 363 407 452;
// labels 2 j.  Temperature labels at 452 - (18 - 17) * 110.5 = 341.5 and 452 - 3 * 110.5 = 120.5.
// Drawing pass (x of time 1, 2, 3, 4: 227.75, 415.5, 603.25, 791; y of depth 10: 231.000004):
//   ceiling 3 at 2 (pen from the scan, y 10 + 3 * 22.1 = 76.3): (415,76) step to (415,76);
//   temp 18 at 3 from the pen (0, 20) at y 120: (40,120)->(603,120)->(603,341).
// Closing: temperature to the last depth time 4: (603,341)->(791,341)->(791,341); set point
// hidden; ceiling to its own last time 2.
// Then the depth curve over everything: depth 0 at 0: (40,10)->(40,10); depth 10 at 1:
// (40,10)->(227,231); 20 at 2: (227,231)->(415,452); 10 at 3: (415,452)->(603,231); 0 at 4:
// (603,231)->(791,10). Then the frame.
TEST(DivePainter, HandWorkedDiveDrawsEveryCallAtItsPixel) {
  Graph g(DiveSpec{.stream = {TAG_TEMP, 20, 0, 10, TAG_CEILING, 3, 20, TAG_TEMP, 18, 10, 0}});
  g.Paint();
  std::string expected;
  const int xs[] = {40, 115, 190, 265, 340, 415, 490, 565, 640, 715, 791};
  const char* times[] = {"0'0''",  "0'4''",  "0'8''",  "0'12''", "0'16''", "0'20''",
                         "0'24''", "0'27''", "0'32''", "0'36''", "0'40''"};
  for (int i = 0; i <= 10; ++i) {
    const std::string x = std::to_string(xs[i]);
    expected += "line " + x + " 10 " + x + " 452 #C0C0C0 1\n";
    expected += "text " + x + " 454 #000000 " + times[i] + "\n";
  }
  const int ys[] = {10, 54, 98, 142, 186, 231, 275, 319, 363, 407, 452};
  for (int j = 0; j <= 10; ++j) {
    const std::string y = std::to_string(ys[j]);
    expected += "line 40 " + y + " 791 " + y + " #C0C0C0 1\n";
    expected += "text 1 " + y + " #000000 " + std::to_string(2 * j) + "\n";
  }
  expected +=
      "text 20 341 #008080 18\n"
      "text 20 120 #008080 20\n"
      "line 415 76 415 76 #FF0000 3\n"
      "line 415 76 415 76 #FF0000 3\n"
      "line 40 120 603 120 #008080 2\n"
      "line 603 120 603 341 #008080 2\n"
      "line 603 341 791 341 #008080 2\n"
      "line 791 341 791 341 #008080 2\n"
      "line 415 76 415 76 #FF0000 3\n"
      "line 415 76 415 76 #FF0000 3\n"
      "line 40 10 40 10 #000000 3\n"
      "line 40 10 227 231 #000000 3\n"
      "line 227 231 415 452 #000000 3\n"
      "line 415 452 603 231 #000000 3\n"
      "line 603 231 791 10 #000000 3\n"
      "line 40 10 791 10 #555555 1\n"
      "line 791 10 791 452 #555555 1\n"
      "line 791 452 40 452 #555555 1\n"
      "line 40 452 40 10 #555555 1\n";
  EXPECT_EQ(g.canvas.Trace(), expected);

  // What the paint hands back.
  EXPECT_EQ(g.painted.view.end, 6);
  const PlotRect& plot = g.painted.plot;
  EXPECT_EQ(plot.left, 40);
  EXPECT_EQ(plot.top, 10);
  EXPECT_EQ(plot.right, 791);
  EXPECT_EQ(plot.bottom, 452);
  const SeriesRange& depth = g.painted.Range(Depth);
  EXPECT_EQ(depth.firstPosition, INDEX_AREA_SIZE + 2);
  EXPECT_EQ(depth.lastPosition, INDEX_AREA_SIZE + 10);
  EXPECT_EQ(depth.high.time, 4);
  EXPECT_EQ(depth.high.value, 20);
  EXPECT_EQ(g.painted.Range(Temp).firstPosition, INDEX_AREA_SIZE + 1);
  EXPECT_EQ(g.painted.Range(Temp).lastPosition, INDEX_AREA_SIZE + 8);
}

TEST(DivePainter, DrawsNothingWithoutASelectedDiveOrTwoDepthSamples) {
  const DiveSpec ok{.stream = {5, 6, 7}};
  struct Case {
    const char* name;
    std::vector<DiveSpec> dives;
    std::int32_t select;
  };
  const Case cases[] = {
      {"no selection", {ok}, -1},
      {"selection past the list", {ok}, 1},
      {"empty logbook", {}, 0},
      {"one depth sample", {{.stream = {TAG_TEMP, 20, 5, TAG_CEILING, 3}}}, 0},
      {"tags only", {{.stream = {TAG_TEMP, 20, TAG_CELLS, 1, 2, 3, 0xFA}}}, 0},
      {"empty stream", {{.stream = {}}}, 0},
      {"last before first", {{.stream = {5, 6, 7}, .profileFirst = 30000, .profileLast = 29999}}, 0},
      {"first outside the image", {{.stream = {5, 6}, .profileFirst = IMAGE_SIZE, .profileLast = IMAGE_SIZE + 5}}, 0},
      {"last outside the image", {{.stream = {5, 6}, .profileLast = 0xFFFFFFFF}}, 0},
      {"window ends before the second sample", {{.diveTimeMin = -2, .stream = {5, 6, 7}}}, 0},
  };
  for (const Case& c : cases) {
    Graph g(c.dives, c.select);
    EXPECT_TRUE(g.Paint().empty()) << c.name;
  }
}

TEST(DivePainter, StreamRunningToTheImageEndStaysInside) {
  // Depth samples in the last bytes of the image, then a cells tag cut off by the image end.
  ImageBuilder b;
  b.AddDive({.stream = {}, .profileFirst = IMAGE_SIZE - 6, .profileLast = IMAGE_SIZE - 1});
  b.Put(IMAGE_SIZE - 6, {1, 2, TAG_TEMP, 9, 3, TAG_CELLS});
  RecordingCanvas canvas;
  CLogbook logbook;
  logbook.LoadBytes(b.Bytes().data(), b.Bytes().size());
  const PaintedGraph painted = PaintDive(logbook, *logbook.DiveAt(0), GraphSettings{}, canvas);
  EXPECT_EQ(painted.Range(Depth).high.time, 2);
  EXPECT_EQ(painted.Range(C1).firstPosition, 0u);
  EXPECT_FALSE(canvas.Lines().empty());
}

TEST(DivePainter, HostileStreamsStayInsideTheImage) {
  // Random bytes as the stream, streams starting in the index area, a stream of tags only up
  // to the last byte: the walk stays inside the image and every paint ends.
  std::uint32_t rng = 7;
  std::vector<std::uint8_t> noise(4000);
  for (auto& b : noise) {
    rng = rng * 1664525u + 1013904223u;
    b = std::uint8_t(rng >> 24);
  }
  const std::vector<DiveSpec> cases = {
      {.diveTimeMin = 100, .stream = noise},
      {.diveTimeMin = 7, .stream = noise},
      {.diveTimeMin = 100, .stream = {1, 2}, .profileFirst = 0, .profileLast = 400},
      {.diveTimeMin = 100, .stream = {1, 2}, .profileFirst = 100, .profileLast = IMAGE_SIZE - 1},
  };
  for (const DiveSpec& d : cases) {
    Graph g(d);
    g.Paint();
    for (const GraphSeries s : ALL_GRAPH_SERIES) {
      EXPECT_LT(g.painted.Range(s).lastPosition, IMAGE_SIZE);
      EXPECT_LE(g.painted.Range(s).firstPosition, g.painted.Range(s).lastPosition);
    }
    EXPECT_FALSE(g.canvas.Lines().empty());
  }
}

TEST(DivePainter, WindowEndComesFromTheDiveTimeOnce) {
  struct Case {
    std::int32_t diveTimeMin;
    std::int32_t end;
  };
  const Case cases[] = {{45, 276}, {0, 6}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}};
  for (const Case& c : cases) {
    Graph g(DiveSpec{.diveTimeMin = c.diveTimeMin, .stream = {1, 2, 3}});
    g.Paint();
    EXPECT_EQ(g.painted.view.end, c.end) << c.diveTimeMin;
  }
  // A window end already set is kept by the next paint; Select clears it.
  Graph g(DiveSpec{.diveTimeMin = 45, .stream = {1, 2, 3}});
  g.log.SetViewWindow(0, 1);
  g.Paint();
  EXPECT_EQ(g.painted.view.end, 1);
  g.log.Select(0);
  g.Paint();
  EXPECT_EQ(g.painted.view.end, 276);
}

// A window of part of the dive whose depths, temperatures and oxygen values are all equal opens
// each scale around its value (1 m, 1 degree, 0.05 bar either side): the curves run inside the
// plot, between a label above and one below. The whole dive keeps its drawing.
TEST(DivePainter, AFlatWindowOpensItsScalesAroundTheValue) {
  const std::vector<std::uint8_t> stream = {TAG_TEMP, 12, TAG_SP, 130, TAG_CELLS, 130, 130, 130,
                                            6,        6,  6,      6,   6,         6,   6,   6};
  Graph g(DiveSpec{.stream = stream});
  g.log.SetSeriesVisible(SP, true);
  g.log.SetViewWindow(2, 6);
  g.Paint();
  // Depth 5..7 m over the plot's 442 pixels: 6 m at 10 + 221.
  const auto depth = g.LinesOf(0x000000);
  ASSERT_FALSE(depth.empty());
  for (const CanvasCall& c : depth) {
    EXPECT_EQ(c.y1, 231);
    EXPECT_EQ(c.y2, 231);
  }
  std::vector<std::string> depthLabels;
  for (const CanvasCall& c : g.canvas.Texts()) {
    if (c.x1 == 1) depthLabels.push_back(c.text);
  }
  ASSERT_EQ(depthLabels.size(), 11u);
  EXPECT_EQ(depthLabels.front(), "5");
  EXPECT_EQ(depthLabels[5], "6");
  EXPECT_EQ(depthLabels.back(), "7");
  // Temperature 11..13 over half the height, its level at the middle; oxygen 1.25..1.35 bar.
  EXPECT_EQ(g.TextsOf(kTeal), (std::vector<std::string>{"20 341 11", "20 120 13"}));
  for (const CanvasCall& c : g.LinesOf(kTeal)) EXPECT_EQ(c.y2, 231);
  EXPECT_EQ(g.TextsOf(0xFF0000), (std::vector<std::string>{"796 378 1.25", "796 83 1.35"}));
  for (const CanvasCall& c : g.LinesOf(0xFF0000)) {
    EXPECT_GT(c.y2, 10);
    EXPECT_LT(c.y2, 452);
  }

  // The whole dive of the same stream: the flat depth on the top edge, as before.
  Graph whole(DiveSpec{.stream = stream});
  whole.Paint();
  for (const CanvasCall& c : whole.LinesOf(0x000000)) EXPECT_EQ(c.y2, 10);
}

// A whole dive is drawn as a whole dive whatever its recorded dive time: a dive time whose
// samples pass the int range draws as the same dive with a plain one (the ceiling stops at its
// own last sample, the labels as they come), not as a window of part of it.
TEST(DivePainter, WholeDiveWithAHugeDiveTimeDrawsAsAWholeDive) {
  const std::vector<std::uint8_t> stream = {TAG_CEILING, 3, 0, 13, TAG_CEILING, 0, 20, 13, 7, 0};
  Graph plain(DiveSpec{.diveTimeMin = 45, .stream = stream});
  plain.Paint();
  for (std::int32_t minutes : {2108667004, INT32_MAX}) {
    Graph huge(DiveSpec{.diveTimeMin = minutes, .stream = stream});
    huge.Paint();
    EXPECT_EQ(huge.canvas.Trace(), plain.canvas.Trace()) << minutes;
  }
}

// A window that starts later than 0: the time axis runs from its start. Stream: temperature 20,
// depths 0 2 4 6 8 at times 0..4, temperature 18 (time 5), depths 10 12 14 16 18 at times 5..9;
// window (4, 8). Depth 8..16 over the window: kd = 442 / 8 = 55.25, kx = 751 / 4 = 187.75,
// x = 40 + (t - 4) * kx. Temperature enters the window at its start at 20 (its level there),
// then 18: kt = 442 / 2 * 0.5 = 110.5, tbase = 17, y(20) = 120.5, y(18) = 341.5.
// Time labels from t = 4 (40 s) to t = 4 + 10 * 0.4f = 8 (80 s).
TEST(DivePainter, ALaterWindowStartsTheTimeAxisAtItsStart) {
  Graph g(DiveSpec{.stream = {TAG_TEMP, 20, 0, 2, 4, 6, 8, TAG_TEMP, 18, 10, 12, 14, 16, 18}});
  g.log.SetViewWindow(4, 8);
  g.Paint();
  std::vector<std::string> timeLabels;
  for (const CanvasCall& c : g.canvas.Texts()) {
    if (c.y1 == 454) timeLabels.push_back(std::to_string(c.x1) + " " + c.text);
  }
  ASSERT_EQ(timeLabels.size(), 11u);
  EXPECT_EQ(timeLabels.front(), "40 0'40''");
  EXPECT_EQ(timeLabels[5], "415 1'0''");
  EXPECT_EQ(timeLabels.back(), "791 1'20''");
  const auto temp = g.LinesOf(kTeal);
  std::vector<std::string> traced;
  for (const CanvasCall& c : temp) traced.push_back(RecordingCanvas::TraceLine(c));
  EXPECT_EQ(traced, (std::vector<std::string>{"line 40 120 227 120 #008080 2", "line 227 120 227 341 #008080 2",
                                              "line 227 341 791 341 #008080 2", "line 791 341 791 341 #008080 2"}));
  const auto depth = g.LinesOf(0x000000);
  ASSERT_GE(depth.size(), 2u);
  EXPECT_EQ(RecordingCanvas::TraceLine(depth[0]), "line 40 10 40 10 #000000 3");
  EXPECT_EQ(RecordingCanvas::TraceLine(depth[1]), "line 40 10 227 120 #000000 3");
  EXPECT_EQ(RecordingCanvas::TraceLine(depth.back()), "line 603 341 791 452 #000000 3");
  // Nothing is drawn left or right of the plot.
  for (const CanvasCall& c : g.canvas.Lines()) {
    EXPECT_GE(std::min(c.x1, c.x2), 40) << RecordingCanvas::TraceLine(c);
    EXPECT_LE(std::max(c.x1, c.x2), 791) << RecordingCanvas::TraceLine(c);
  }
}

// A cell that has a reading before the window and one inside enters the window with the reading
// in force at its start, not a value between the two: cell 100 at time 0, 200 at time 4,
// window (2, 4) gives 100 at time 2.
TEST(DivePainter, ACellEntersALaterWindowWithTheReadingInForce) {
  Graph g(DiveSpec{.stream = {TAG_CELLS, 100, 100, 100, 5, 5, 5, 5, TAG_CELLS, 200, 200, 200, 5, 5}});
  g.log.SetViewWindow(2, 4);
  g.Paint();
  const SeriesRange& c1 = g.painted.Range(C1);
  EXPECT_EQ(c1.low.time, 2);
  EXPECT_EQ(c1.low.value, 100);
  EXPECT_EQ(c1.high.value, 200);
}

TEST(DivePainter, NoTemperatureSamplesGiveAFlatLineAQuarterUp) {
  // Temp range stays (0, 0): kt = 1, tbase = -442 / 4 = -110.5, so y = 452 - 110.5 = 341.5.
  Graph g(DiveSpec{.stream = {0, 10, 20, 10}});
  g.Paint();
  EXPECT_EQ(g.TextsOf(kTeal), (std::vector<std::string>{"20 341 0", "20 341 0"}));
  // From the left edge to the end of the depth curve: time 3, 40 + 3 * (751 / 3 = 250.333328f)
  // = 790.99998, cut to 790.
  const auto temp = g.LinesOf(kTeal);
  ASSERT_EQ(temp.size(), 2u);
  EXPECT_EQ(RecordingCanvas::TraceLine(temp[0]), "line 40 341 790 341 #008080 2");
  EXPECT_EQ(RecordingCanvas::TraceLine(temp[1]), "line 790 341 790 341 #008080 2");
}

TEST(DivePainter, EqualDepthsPutEveryDepthLineOnTheTopEdge) {
  Graph g(DiveSpec{.stream = {7, 7, 7, 7}});
  g.Paint();
  int depthLabels = 0;
  for (const CanvasCall& c : g.canvas.Texts()) {
    if (c.x1 != 1) continue;
    ++depthLabels;
    EXPECT_EQ(c.y1, 10);
    EXPECT_EQ(c.text, "7");
  }
  EXPECT_EQ(depthLabels, 11);
  for (const CanvasCall& c : g.LinesOf(0x000000)) {
    EXPECT_EQ(c.y1, 10);  // kd = 1: 10 + (7 - 7) * 1
    EXPECT_EQ(c.y2, 10);
  }
}

TEST(DivePainter, DepthScaleRunsFromTheShallowestToTheDeepestSample) {
  // Depths 10, 20, 30: kd = 442 / (30 - 10) = 22.1f, so 10 m lies on the top edge and 30 m on
  // the bottom edge (10 + 20 * 22.1f = 452.000008).
  Graph g(DiveSpec{.stream = {10, 20, 30}});
  g.Paint();
  const auto depth = g.LinesOf(0x000000);
  ASSERT_FALSE(depth.empty());
  EXPECT_EQ(depth.front().y1, 10);
  EXPECT_EQ(depth.back().y2, 452);
}

TEST(DivePainter, DepthLabelsAreCutToOneDecimalWithTheUsersSeparator) {
  // Depths 0..13: dd = 1.3f = 1.29999995; (j * dd) * 10 cut gives 0 12 25 38 51 65 77 90 103 116 130
  // (j = 1: 12.9999995, cut to 12): the label under a line can read a tenth less than its depth.
  Graph g(DiveSpec{.stream = {0, 13, 0}});
  g.log.SetDecimalSeparator(",");
  g.Paint();
  std::vector<std::string> labels;
  for (const CanvasCall& c : g.canvas.Texts()) {
    if (c.x1 == 1) labels.push_back(c.text);
  }
  EXPECT_EQ(labels,
            (std::vector<std::string>{"0", "1,2", "2,5", "3,8", "5,1", "6,5", "7,7", "9", "10,3", "11,6", "13"}));
}

TEST(DivePainter, MoreDepthSamplesThanTheWindowEndAtTheWindowEnd) {
  // Window end 6 (DiveTimeMin 0); twelve samples. Depth lines stop at time 6, the right edge:
  // kx = 751 / 6 = 125.166664f, so x = 40 + 6 * kx = 790.99998, cut to 790.
  Graph g(DiveSpec{.stream = DepthRamp(12, 10)});
  g.Paint();
  EXPECT_EQ(g.painted.Range(Depth).high.time, 6);
  EXPECT_EQ(g.painted.Range(Depth).high.value, 60);
  const auto depth = g.LinesOf(0x000000);
  ASSERT_EQ(depth.size(), 7u);
  EXPECT_EQ(depth.back().x2, 790);
  EXPECT_EQ(depth.back().y2, 452);  // 10 + 60 * (442 / 60)
  for (const CanvasCall& c : g.canvas.Lines()) EXPECT_LE(c.x2, 791);
  // The last time label reads 6 samples = 60 seconds.
  EXPECT_EQ(g.canvas.Texts()[10].text, "1'0''");
}

TEST(DivePainter, ASeriesPastTheWindowClosesAtTheWindowEndOnTheInterpolatedValue) {
  // Window end 6. Ceiling 10 at time 4, then 22 at time 10: closed at time 6 with
  // 10 + (6 - 4) * (22 - 10) / (10 - 4) = 14; the later 40 is ignored.
  std::vector<std::uint8_t> s = {0, 1, 2, 3, TAG_CEILING, 10};
  for (int i = 4; i < 10; ++i) s.push_back(std::uint8_t(i));
  s.insert(s.end(), {TAG_CEILING, 22, 10, TAG_CEILING, 40, 11});
  Graph g(DiveSpec{.stream = s});
  g.Paint();
  const SeriesRange& ceil = g.painted.Range(Ceil);
  EXPECT_EQ(ceil.last.time, 6);
  EXPECT_EQ(ceil.last.value, 14);
  EXPECT_EQ(ceil.high.value, 14);
  EXPECT_EQ(ceil.low.value, 10);
  EXPECT_EQ(ceil.lastPosition, INDEX_AREA_SIZE + 13);  // the data byte of the 22
  // kd = 442 / 6 = 73.666664f; kx = 751 / 6 = 125.166664f. Closing step: from
  // (40 + 4 * kx, 10 + 10 * kd) = (540.67, 746.67) across to 40 + 6 * kx = 790.99998, down to
  // 10 + 14 * kd = 1041.33 (below the plot: the ceiling is on the depth axis, depth max 6).
  const auto red = g.LinesOf(0x0000FF);
  ASSERT_GE(red.size(), 2u);
  EXPECT_EQ(RecordingCanvas::TraceLine(red[red.size() - 2]), "line 540 746 790 746 #FF0000 3");
  EXPECT_EQ(RecordingCanvas::TraceLine(red.back()), "line 790 746 790 1041 #FF0000 3");
}

TEST(DivePainter, OfTwoSamplesAtTheWindowEndTheLaterOneIsTheLast) {
  // Window end 6 (DiveTimeMin 0): temperatures 20 and then 18, both after the sixth depth sample,
  // are both at time 6.
  Graph g(DiveSpec{.stream = {0, 1, 2, 3, 4, 5, TAG_TEMP, 20, TAG_TEMP, 18, 6, 7}});
  g.Paint();
  const SeriesRange& temp = g.painted.Range(Temp);
  EXPECT_EQ(temp.last.time, 6);
  EXPECT_EQ(temp.last.value, 18);
  EXPECT_EQ(temp.lastPosition, INDEX_AREA_SIZE + 9);  // the data byte of the 18
}

TEST(DivePainter, OxygenAxisSpansCellsAndSetPoint) {
  // Oxygen labels at (right + 5, ...) in the set point's colour; low and high in bar.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> tags;
    std::string low;
    std::string high;
  };
  const Case cases[] = {
      // Cells minimum 0: replaced by 100, then lowered to 0 by the empty SP range.
      {"cells with 0, no set point", {TAG_CELLS, 0, 90, 120}, "0", "1.2"},
      {"cells and set point", {TAG_CELLS, 80, 90, 120, TAG_SP, 130}, "0.8", "1.3"},
      // Cells all 0: low 100, then the set point 70 below it.
      {"cells zero, set point lower", {TAG_CELLS, 0, 0, 0, TAG_SP, 70}, "0.7", "0.7"},
      // A switched-off cell (250 and more) is no reading: it stays out of the scale.
      {"cell off", {TAG_CELLS, 80, 255, 120, TAG_SP, 130}, "0.8", "1.3"},
      {"cell off at 250", {TAG_CELLS, 250, 90, 120, TAG_SP, 70}, "0.7", "1.2"},
      // Every cell off: the cells count as without samples (low 0, then 100).
      {"every cell off", {TAG_CELLS, 250, 251, 255, TAG_SP, 130}, "1", "1.3"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> stream = c.tags;
    stream.insert(stream.end(), {0, 5, 10});
    Graph g(DiveSpec{.stream = stream});
    g.log.SetSeriesVisible(SP, true);
    g.Paint();
    const auto texts = g.canvas.Texts();
    ASSERT_EQ(texts.size(), 26u) << c.name;
    EXPECT_EQ(texts[24].text, c.low) << c.name;
    EXPECT_EQ(texts[25].text, c.high) << c.name;
    EXPECT_EQ(texts[24].x1, 796) << c.name;
    EXPECT_EQ(texts[24].colour, 0xFF0000) << c.name;
  }
  // Range between a sixth and five sixths of the plot: low at 452 - 442 / 6 = 378.33,
  // high at 452 - 442 * 5 / 6 = 83.67.
  Graph g(DiveSpec{.stream = {TAG_CELLS, 80, 90, 120, TAG_SP, 130, 0, 5, 10}});
  g.log.SetSeriesVisible(SP, true);
  g.Paint();
  EXPECT_EQ(g.canvas.Texts()[24].y1, 378);
  EXPECT_EQ(g.canvas.Texts()[25].y1, 83);
}

TEST(DivePainter, CellsWithSetPointHiddenDrawNoOxygenLabels) {
  Graph g(DiveSpec{.stream = {TAG_CELLS, 80, 90, 100, 0, 5, TAG_CELLS, 100, 110, 120, 10}});
  for (GraphSeries s : {C1, C2, C3}) g.log.SetSeriesVisible(s, true);
  g.Paint();
  EXPECT_EQ(g.canvas.Texts().size(), 24u);  // time, depth and temperature labels only
  for (TColor cell : {0x800000, 0x008080, 0x800080}) {
    const auto lines = g.LinesOf(cell);
    // The first reading (time 0, before the first depth sample) is the pen point; the second
    // follows two depth samples, time 2 = the right edge.
    ASSERT_EQ(lines.size(), 1u) << cell;
    EXPECT_EQ(lines[0].x1, 40);
    EXPECT_EQ(lines[0].x2, 791);
  }
}

TEST(DivePainter, HiddenSeriesAndUncheckedGridDrawOnlyWhatStays) {
  Graph g(DiveSpec{.stream = {TAG_TEMP, 20, 0, 10, TAG_CEILING, 3, 20, TAG_TEMP, 18, 10, 0}});
  g.log.SetShowGrid(false);
  g.log.SetSeriesVisible(Temp, false);
  g.log.SetSeriesVisible(Ceil, false);
  g.Paint();
  EXPECT_TRUE(g.LinesOf(0xC0C0C0).empty());
  EXPECT_EQ(g.canvas.Texts().size(), 22u);  // time and depth labels, no temperature labels
  EXPECT_EQ(g.LinesOf(0x555555).size(), 4u);
  EXPECT_EQ(g.LinesOf(0x000000).size(), 5u);
  EXPECT_EQ(g.canvas.Lines().size(), 9u);
  // Hidden series still count in the scales: the depth curve is where it was.
  EXPECT_EQ(RecordingCanvas::TraceLine(g.LinesOf(0x000000)[1]), "line 40 10 227 231 #000000 3");
}

TEST(DivePainter, RecorderTraceFormat) {
  RecordingCanvas c;
  c.SetPenColour(0x00C08040);
  c.SetPenWidth(2);
  c.MoveTo(1, 2);
  c.LineTo(-3, 4);
  c.SetFontColour(0x0000FF);
  c.TextOut(5, 6, "4'35''");
  EXPECT_EQ(c.Trace(), "line 1 2 -3 4 #4080C0 2\ntext 5 6 #FF0000 4'35''\n");
}

// An off cell (250 and more) ends the cell's line; the line starts again at the next live
// reading. Cell 2 reads 100, off (255), off (250), 110, 120 at times 0..4 (x 40, 227, 415, 603,
// 791): a point at time 0, then nothing until the line from 110 to 120.
TEST(DivePainter, AnOffCellEndsItsLineUntilTheNextLiveReading) {
  Graph g(DiveSpec{.stream = {TAG_CELLS, 100, 100, 100, 10, TAG_CELLS, 100, 255, 100, 10, TAG_CELLS, 100, 250, 100, 10,
                              TAG_CELLS, 100, 110, 100, 10, TAG_CELLS, 100, 120, 100, 10}});
  for (const GraphSeries s : ALL_GRAPH_SERIES) g.log.SetSeriesVisible(s, s == C2);
  g.Paint();
  // The reading at time 0 lies before the first depth sample: it is the line's starting point.
  const auto cell = g.LinesOf(g.log.SeriesColour(C2));
  ASSERT_EQ(cell.size(), 1u);
  EXPECT_EQ(cell[0].x1, 603);
  EXPECT_EQ(cell[0].x2, 791);
  EXPECT_GT(cell[0].y1, cell[0].y2);  // up from 110 to 120
  // The scale spans the live readings only: 120 is the top of the range, five sixths up.
  EXPECT_EQ(g.painted.Range(C2).high.value, 120);
  EXPECT_EQ(g.painted.Range(C2).low.value, 100);
  EXPECT_EQ(cell[0].y2, 83);  // 452 - 442 * 5 / 6
}

// A window of part of the dive invents nothing: temperature, set point and ceiling end at the
// window's edge with the value in force there, not on the line to the next sample after it.
// Stream: temperature 20, set point 1.3, ceiling 6 at time 0; depths at times 0..8; temperature
// 10, set point 0.7, ceiling 0 at time 8. DiveTimeMin 0 makes (0, 6) the whole dive, whose end
// is still taken on the line: 20 + 6 * (10 - 20) / 8 = 12.5 and 130 + 6 * (70 - 130) / 8 = 85.
TEST(DivePainter, AWindowOfPartOfTheDiveHoldsTheValuesInForceAtItsEdge) {
  struct Case {
    const char* name;
    ViewWindow window;
    std::vector<std::string> temperatureLabels;
    std::vector<std::string> oxygenLabels;
    double temperatureEnd, setPointEnd;
  };
  const Case cases[] = {
      {"whole dive", {0, 6}, {"12.5", "20"}, {"0.85", "1.3"}, 12.5, 85},
      // The temperature is 20 all through these windows: its scale opens a degree either side.
      {"later start", {1, 6}, {"19", "21"}, {"1", "1.3"}, 20, 130},
      {"earlier end", {0, 5}, {"19", "21"}, {"1", "1.3"}, 20, 130},
  };
  for (const Case& c : cases) {
    Graph g(DiveSpec{.stream = {TAG_TEMP, 20, TAG_SP, 130,      TAG_CEILING, 6,      0,  3,           6, 9, 12,
                                12,       12, 9,      TAG_TEMP, 10,          TAG_SP, 70, TAG_CEILING, 0, 6}});
    g.log.SetSeriesVisible(SP, true);
    g.log.SetViewWindow(c.window.start, c.window.end);
    g.Paint();
    EXPECT_EQ(g.painted.Range(Temp).last.value, c.temperatureEnd) << c.name;
    EXPECT_EQ(g.painted.Range(SP).last.value, c.setPointEnd) << c.name;
    std::vector<std::string> temperature, oxygen;
    for (const CanvasCall& t : g.canvas.Texts()) {
      if (t.colour == kTeal) temperature.push_back(t.text);
      if (t.colour == g.log.SeriesColour(SP)) oxygen.push_back(t.text);
    }
    EXPECT_EQ(temperature, c.temperatureLabels) << c.name;
    EXPECT_EQ(oxygen, c.oxygenLabels) << c.name;
    // The set point and the ceiling reach the plot's right edge (x 790.99, cut to 790) level.
    for (const GraphSeries series : {SP, Ceil}) {
      const auto lines = g.LinesOf(g.log.SeriesColour(series));
      ASSERT_FALSE(lines.empty()) << c.name;
      bool level = false;
      for (const CanvasCall& l : lines) level = level || (l.x2 == 790 && l.y1 == l.y2 && l.x1 < 790);
      std::string traced;
      for (const CanvasCall& l : lines) traced += RecordingCanvas::TraceLine(l) + "\n";
      EXPECT_TRUE(level) << c.name << " " << SeriesIndex(series) << "\n" << traced;
    }
  }
}

// The depth curve is drawn after everything but the frame, so a ceiling held at the same depth
// never covers it.
TEST(DivePainter, TheDepthCurveIsDrawnOverTheCeiling) {
  Graph g(DiveSpec{.stream = {0, 10, TAG_CEILING, 6, 20, 6, 6, 6, TAG_CEILING, 0, 3, 0}});
  g.Paint();
  const auto& lines = g.canvas.Lines();
  ASSERT_GT(lines.size(), 4u);
  std::size_t lastCeiling = 0, firstDepth = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].colour == g.log.SeriesColour(Ceil)) lastCeiling = i;
    if (lines[i].colour == g.log.SeriesColour(Depth) && lines[i].width == 3) firstDepth = std::min(firstDepth, i);
  }
  EXPECT_LT(lastCeiling, firstDepth);
  EXPECT_EQ(lines.size() - firstDepth,
            7u + 4u);  // one call for each depth sample up to the window end 6, then the frame
}

}  // namespace
}  // namespace rq9
