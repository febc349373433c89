// What the event markers and the legend add to a repaint of the largest stream an image can
// hold, every series shown and every tag present (an alert in every round of tags, so a marker
// on every column): the graph alone, then the graph with the markers placed and drawn over it
// and the legend under it. Goal: the overlay adds at most 10 %.
#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>

#include "GraphDives.h"
#include "app/GraphView.h"
#include "render/PainterCanvas.h"
#include "logbook/CLogbook.h"
#include "render/WindowFont.h"
#include "graph/GraphLegend.h"
#include "analysis/LogbookCells.h"

namespace {

using namespace rq9;

const test::DiveShape kLargestEveryTag{.samples = test::LARGEST_STREAM / 6, .tagEvery = 6, .everyTag = true};

void Run(benchmark::State& state, bool overlay) {
  PainterCanvas canvas;
  canvas.SetFastRaster(true);
  auto logbook = std::make_unique<CLogbook>();
  ShownDive shown(*logbook);
  test::LoadShapedDive(*logbook, shown, kLargestEveryTag);
  for (const GraphSeries s : ALL_GRAPH_SERIES) shown.SetSeriesVisible(s, true);
  LogbookCells cells;
  GraphView view(shown, canvas, cells);
  view.Moments();  // built once per selected dive, outside the repaint

  QImage image(831, 492, QImage::Format_RGB32);
  const QColor face(0xF0, 0xF0, 0xF0);
  const QFont font = WindowFont();
  const QFontMetrics metrics(font);
  const TextWidth width = [&metrics](std::string_view s) {
    return metrics.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
  };
  for (auto _ : state) {
    image.fill(face);
    QPainter painter(&image);
    canvas.Begin(painter, image.rect(), font, face, Qt::black);
    shown.Paint(canvas);
    if (overlay) {
      DrawGraphLegend(shown.Settings(), canvas, 40, PictureLegendTop(image.height(), metrics.height()), image.width(),
                      metrics.height(), width);
    }
    canvas.End();
    if (overlay) {
      view.PlaceMarkers();
      view.PaintMarkers(painter);
    }
  }
}

void BM_Repaint_LargestEveryTag(benchmark::State& s) { Run(s, false); }
void BM_Repaint_LargestEveryTagWithMarkersAndLegend(benchmark::State& s) { Run(s, true); }

BENCHMARK(BM_Repaint_LargestEveryTag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint_LargestEveryTagWithMarkersAndLegend)->Unit(benchmark::kMillisecond);

}  // namespace
