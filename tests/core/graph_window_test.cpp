// Zoom and pan of the graph's view window, and the columns of the last paint's time axis.
#include <gtest/gtest.h>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <climits>
#include <cstring>

#include "ImageBuilder.h"
#include "graph/GraphWindow.h"
#include "graph/RecordingCanvas.h"
#include "graph/ShownDive.h"

namespace rq9 {
namespace {

struct WindowCase {
  const char* name;
  ViewWindow current;
  double anchor;
  double factor;
  ViewWindow expected;
};

// Whole dive: 600 samples.
TEST(GraphWindow, ZoomKeepsTheAnchorsShareAndStaysInsideTheDive) {
  const WindowCase cases[] = {
      // 600 x 0.5 = 300 samples; the anchor at 300 keeps half of them on each side.
      {"closer around the middle", {0, 600}, 300, 0.5, {150, 450}},
      // The anchor at a quarter keeps a quarter of the new window before it: 100 - 50 = 50.
      {"closer around a quarter of a window", {0, 400}, 100, 0.5, {50, 250}},
      {"never shorter than two minutes", {100, 110}, 105, 0.5, {99, 111}},
      {"farther, pushed back inside at the end", {500, 600}, 590, 3, {300, 600}},
      {"farther, pushed back inside at the start", {0, 100}, 10, 3, {0, 300}},
      {"out to the whole dive gives the whole dive", {100, 500}, 300, 2, {0, 0}},
      {"an unset window counts as the whole dive", {0, 0}, 600, 0.5, {300, 600}},
      {"an anchor off the window is held on it", {100, 200}, 900, 0.5, {150, 200}},
  };
  for (const WindowCase& c : cases) {
    const ViewWindow w = ZoomWindow(c.current, 600, c.anchor, c.factor);
    EXPECT_EQ(w.start, c.expected.start) << c.name;
    EXPECT_EQ(w.end, c.expected.end) << c.name;
  }
  // A dive of two minutes or less cannot be zoomed.
  EXPECT_EQ(ZoomWindow({0, 12}, 12, 6, 0.5).end, 0);
}

TEST(GraphWindow, PanKeepsTheLengthInsideTheDive) {
  const WindowCase cases[] = {
      {"later", {100, 200}, 0, 30, {130, 230}},
      {"earlier, held at the start", {100, 200}, 0, -150, {0, 100}},
      {"later, held at the end", {450, 550}, 0, 200, {500, 600}},
      {"the whole dive stays whole", {0, 0}, 0, 50, {0, 0}},
  };
  for (const WindowCase& c : cases) {
    const ViewWindow w = PanWindow(c.current, 600, std::int32_t(c.factor));
    EXPECT_EQ(w.start, c.expected.start) << c.name;
    EXPECT_EQ(w.end, c.expected.end) << c.name;
  }
}

// One end of the whole dive for the graph and its window, worked in 64 bits: a dive time whose
// samples pass the int range ends the window at the range's end, not at a wrapped value.
TEST(GraphWindow, WholeDiveEndIsTheDiveTimePlusAMinute) {
  std::vector<std::uint8_t> slot(DIVE_RECORD_SIZE, 0);
  auto withTime = [&](std::int32_t minutes) {
    std::memcpy(slot.data() + record_offset::DiveTimeMin, &minutes, 4);
    return WholeDiveEnd(DiveRecord(slot.data()));
  };
  EXPECT_EQ(withTime(45), 276);
  EXPECT_EQ(withTime(194), 1170);
  EXPECT_EQ(withTime(-100), -594);
  EXPECT_EQ(withTime(357913940), 2147483646);
  EXPECT_EQ(withTime(2108667004), INT32_MAX);
  EXPECT_EQ(withTime(INT32_MIN), INT32_MIN);
}

// A whole dive that ends before the shortest window (a damaged record's end may be negative)
// has nothing to zoom into.
TEST(GraphWindow, ZoomingADiveShorterThanTheShortestWindowShowsItWhole) {
  for (std::int32_t whole : {-594, 0, MIN_WINDOW_SAMPLES}) {
    EXPECT_EQ(ZoomWindow({0, 0}, whole, 3, 0.5), (ViewWindow{0, 0})) << whole;
  }
}

// The axis of a paint maps columns to samples as the graph drew them: ten samples over the
// design width, kx = 751 / 9 = 83.44.
TEST(GraphWindow, TheLastAxisMapsColumnsToTheSamplesDrawnThere) {
  test::ImageBuilder b;
  test::DiveSpec dive;
  dive.stream = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  b.AddDive(dive);
  RecordingCanvas canvas;
  CLogbook logbook;
  logbook.LoadBytes(b.Bytes().data(), b.Bytes().size());
  ShownDive store(logbook);
  EXPECT_FALSE(LastTimeAxis(store.Paint(canvas)).has_value());  // nothing selected, nothing painted
  store.Select(0);
  store.SetViewWindow(0, 9);
  const auto axis = LastTimeAxis(store.Paint(canvas));
  ASSERT_TRUE(axis.has_value());
  std::vector<CanvasCall> depth;
  for (const CanvasCall& c : canvas.Lines()) {
    if (c.colour == 0 && c.width == 3) depth.push_back(c);
  }
  ASSERT_EQ(depth.size(), 10u);
  for (std::int32_t t = 0; t <= 9; ++t) {
    EXPECT_EQ(axis->SampleAt(axis->ColumnOf(t)), t);
    // The column of a depth sample is where the depth curve drew it (the last one at 790).
    EXPECT_EQ(axis->ColumnOf(t), depth[std::size_t(t)].x2);
  }
  EXPECT_EQ(axis->SampleAt(0), 0);     // left of the plot: the first sample
  EXPECT_EQ(axis->SampleAt(5000), 9);  // right of it: the last
  EXPECT_EQ(axis->SampleAt(40 + 83.44 * 4.4), 4);
  EXPECT_EQ(axis->SampleAt(40 + 83.44 * 4.6), 5);

  // A later window: its start sits at the left edge.
  store.SetViewWindow(5, 9);
  const auto later = LastTimeAxis(store.Paint(canvas));
  EXPECT_EQ(later->ColumnOf(5), 40);
  EXPECT_EQ(later->SampleAt(40), 5);
  EXPECT_EQ(later->ColumnOf(9), 791);  // 4 x 187.75 exactly
}

}  // namespace
}  // namespace rq9
