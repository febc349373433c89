// The SVG picture of the graph: a background, lines on pixel centres with runs in one column
// joined, texts escaped for XML on an opaque box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GraphDives.h"
#include "graph/RecordingCanvas.h"
#include "graph/SvgCanvas.h"

namespace rq9 {
namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

TEST(SvgCanvas, WritesBackgroundLinesAndEscapedTexts) {
  SvgCanvas svg(831, 492, 0xF0F0F0, 0x000000);
  svg.SetPenColour(0x0000FF);
  svg.SetPenWidth(3);
  svg.MoveTo(10, 20);
  svg.LineTo(10, 30);  // three vertical pieces in one column: one line from 18 to 30
  svg.LineTo(10, 18);
  svg.LineTo(10, 25);
  svg.LineTo(12, 40);  // leaves the column
  svg.SetFontColour(0x808000);
  svg.TextOut(5, 6, "<a & \"b\">");
  const std::string doc = svg.Document();

  EXPECT_EQ(doc.rfind("<?xml", 0), 0u);
  EXPECT_NE(doc.find("<rect x=\"0\" y=\"0\" width=\"831\" height=\"492\" fill=\"#F0F0F0\"/>"), std::string::npos);
  EXPECT_EQ(Count(doc, "<line "), 2);
  EXPECT_NE(doc.find("<line x1=\"10.5\" y1=\"18.5\" x2=\"10.5\" y2=\"30.5\" stroke=\"#FF0000\" stroke-width=\"3\""),
            std::string::npos);
  EXPECT_NE(doc.find("<line x1=\"10.5\" y1=\"25.5\" x2=\"12.5\" y2=\"40.5\""), std::string::npos);
  EXPECT_NE(doc.find("<text x=\"5\" y=\"17\" fill=\"#008080\">&lt;a &amp; &quot;b&quot;&gt;</text>"),
            std::string::npos);
  // The opaque box behind the text: 9 characters of the default 6 pixels, 13 high.
  EXPECT_NE(doc.find("<rect x=\"5\" y=\"6\" width=\"54\" height=\"13\" fill=\"#F0F0F0\"/>"), std::string::npos);
  EXPECT_EQ(doc.substr(doc.size() - 7), "</svg>\n");
}

TEST(SvgCanvas, RunsBreakAtGapsAndPenChanges) {
  SvgCanvas svg(100, 100, 0xFFFFFF);
  svg.MoveTo(5, 0);
  svg.LineTo(5, 10);
  svg.MoveTo(5, 20);  // same column but apart from the run: a line of its own
  svg.LineTo(5, 30);
  svg.SetPenColour(0x00FF00);  // same column, touching, other colour: a line of its own
  svg.LineTo(5, 40);
  EXPECT_EQ(Count(svg.Document(), "<line "), 3);
}

// A graph replayed from its recording is the graph painted straight, but for the clip around its
// curves, which a recording does not keep: the straight one holds them in one clipped group.
TEST(SvgCanvas, AGraphReplayedFromItsRecordingIsTheGraphPaintedStraight) {
  RecordingCanvas recording;
  SvgCanvas straight(831, 492, 0xF0F0F0);
  auto logbook = std::make_unique<CLogbook>();
  ShownDive shown(*logbook);
  test::LoadShapedDive(*logbook, shown, {.samples = 400, .maxDepth = 52});
  shown.SetSeriesVisible(GraphSeries::Temp, false);
  for (Canvas* canvas : {static_cast<Canvas*>(&recording), static_cast<Canvas*>(&straight)}) shown.Paint(*canvas);
  SvgCanvas replayed(831, 492, 0xF0F0F0);
  recording.ReplayOn(replayed);
  std::string document = straight.Document();
  EXPECT_GT(Count(document, "<line "), 50);
  EXPECT_GT(Count(document, "<text "), 10);
  EXPECT_EQ(Count(document, "<clipPath "), 1);
  const std::size_t clip = document.find("<clipPath ");
  const std::size_t group = document.find('\n', document.find("<g clip-path=\"url(#clip1)\">", clip));
  ASSERT_NE(group, std::string::npos);
  document.erase(clip, group + 1 - clip);
  const std::size_t end = document.find("</g>\n", clip);
  ASSERT_NE(end, std::string::npos);
  document.erase(end, 5);
  EXPECT_EQ(replayed.Document(), document);
}

}  // namespace
}  // namespace rq9
