// The picture of a dive put together on the recording canvas: the painter's graph untouched, then
// the markers at the plot's top, then one legend row naming the series shown and the kinds of
// markers; a graph without curves gets neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ImageBuilder.h"
#include "graph/DivePicture.h"
#include "graph/GraphMarkers.h"
#include "graph/RecordingCanvas.h"
#include "graph/ShownDive.h"
#include "logbook/CLogbook.h"

namespace rq9 {
namespace {

constexpr int kLegendTop = 470;
constexpr int kTextHeight = 12;

int SixPerByte(std::string_view text) { return int(text.size()) * 6; }

struct Picture {
  RecordingCanvas graph;    // the painter's drawing alone
  RecordingCanvas picture;  // the whole picture
  PaintedGraph painted;
};

Picture Draw(const CLogbook& logbook, const ShownDive& shown, int right) {
  Picture p;
  PaintDive(logbook, *shown.SelectedDive(), shown.Settings(), p.graph);
  p.painted = DrawDivePicture(p.picture, logbook, *shown.SelectedDive(), shown.Settings(),
                              LegendRow{kLegendTop, right, kTextHeight, SixPerByte, LegendWords{}});
  return p;
}

// The calls past the graph's own.
std::vector<CanvasCall> Added(const Picture& p) {
  return {p.picture.Calls().begin() + std::ptrdiff_t(p.graph.Calls().size()), p.picture.Calls().end()};
}

std::vector<std::string> TextsOf(const std::vector<CanvasCall>& calls) {
  std::vector<std::string> texts;
  for (const CanvasCall& c : calls) {
    if (c.kind == CanvasCall::Kind::Text) texts.push_back(c.text);
  }
  return texts;
}

class DivePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logbook_.Load(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
    shown_.Select(6);  // dive 47: alerts, a gas switch, a bail-out to open circuit
  }
  CLogbook logbook_;
  ShownDive shown_{logbook_};
};

TEST_F(DivePictureTest, TheGraphThenItsMarkersThenOneLegendRow) {
  shown_.SetSeriesVisible(GraphSeries::SP, true);
  const Picture p = Draw(logbook_, shown_, GRAPH_WIDTH);
  ASSERT_TRUE(p.painted.curves);
  // The painter's drawing comes first, call for call.
  ASSERT_GT(p.picture.Calls().size(), p.graph.Calls().size());
  const std::string trace = p.picture.Trace();
  EXPECT_EQ(trace.substr(0, p.graph.Trace().size()), p.graph.Trace());

  const std::vector<CanvasCall> added = Added(p);
  const auto legendStart =
      std::find_if(added.begin(), added.end(), [](const CanvasCall& c) { return c.y1 >= kLegendTop; });
  // The markers: triangles in the markers' colours hanging from the plot's top edge.
  const int top = int(p.painted.plot.top);
  ASSERT_NE(legendStart, added.begin());
  for (auto c = added.begin(); c != legendStart; ++c) {
    EXPECT_GE(c->y1, top + 1);
    EXPECT_LE(c->y1, top + 1 + MARKER_SIZE);
    EXPECT_TRUE(c->colour == MarkerColour(DiveEvent::Kind::Alert) || c->colour == MarkerColour(DiveEvent::Kind::Gas) ||
                c->colour == MarkerColour(DiveEvent::Kind::Mode));
  }
  // The legend: the series shown in the window's order, then the kinds of markers, in one row
  // from the plot's left edge.
  const std::vector<CanvasCall> legend(legendStart, added.end());
  EXPECT_EQ(TextsOf(legend), (std::vector<std::string>{"Depth (m)", "Deco Ceiling (m)", "Temp (\u00B0C)",
                                                       "Set Point (bar)", "Alert", "Gas change", "Mode change"}));
  int x = int(p.painted.plot.left);
  for (const CanvasCall& c : legend) {
    EXPECT_GE(c.y1, kLegendTop);
    EXPECT_LT(c.y1, kLegendTop + kTextHeight);
    if (c.kind != CanvasCall::Kind::Text) continue;
    EXPECT_GT(c.x1, x) << c.text;
    x = c.x1 + SixPerByte(c.text);
  }
  EXPECT_LE(x, GRAPH_WIDTH);
}

// An entry that does not fit before the row's end is left out whole, a series' or a marker's;
// the entries drawn keep their order.
TEST_F(DivePictureTest, TheLegendEndsWhereTheRowEnds) {
  const std::vector<std::string> all = {"Depth (m)", "Deco Ceiling (m)", "Temp (\u00B0C)",
                                        "Alert",     "Gas change",       "Mode change"};
  for (const int right : {150, 200, 400, 520, 600}) {
    const Picture p = Draw(logbook_, shown_, right);
    std::vector<CanvasCall> legend = Added(p);
    std::erase_if(legend, [](const CanvasCall& c) { return c.y1 < kLegendTop; });
    const std::vector<std::string> texts = TextsOf(legend);
    EXPECT_FALSE(texts.empty()) << right;
    EXPECT_LT(texts.size(), all.size()) << right;
    auto next = all.begin();
    for (const std::string& text : texts) {
      next = std::find(next, all.end(), text);
      ASSERT_NE(next, all.end()) << right << " " << text;
    }
    for (const CanvasCall& c : legend) {
      const int end = c.kind == CanvasCall::Kind::Text ? c.x1 + SixPerByte(c.text) : std::max(c.x1, c.x2);
      EXPECT_LE(end, right) << c.text;
    }
  }
}

// A dive that gives no time span to draw (one depth sample) has no markers or legend either,
// whatever its events.
TEST(DivePicture, NoCurvesNoMarkersNoLegend) {
  test::DiveSpec dive;
  dive.stream = {TAG_ALERT, 3, 5, TAG_CEILING, 3};
  test::ImageBuilder image;
  image.AddDive(dive);
  CLogbook logbook;
  logbook.LoadBytes(image.Bytes().data(), image.Bytes().size());
  ShownDive shown(logbook);
  shown.Select(0);
  const Picture p = Draw(logbook, shown, GRAPH_WIDTH);
  EXPECT_FALSE(p.painted.curves);
  EXPECT_EQ(p.picture.Trace(), p.graph.Trace());
}

}  // namespace
}  // namespace rq9
