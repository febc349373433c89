// The painter on a raster image of the graph area's design size, 831 x 492, through the
// QPainter canvas the window uses. Goals: a typical dive under 1 ms of CPU, the largest stream
// an image can hold under 20 ms, so resizing the window never stutters, and every series with
// every tag at most 2.5 times the depth curve alone. The "Separate" runs draw every call
// through QPainter as it comes, the reference the fast picture is compared with. "Zoomed" is
// the repaint after zooming to half an hour in the middle of the largest stream.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "GraphDives.h"
#include "render/PainterCanvas.h"
#include "render/WindowFont.h"
#include "logbook/CLogbook.h"

namespace {

using namespace rq9;

void Run(benchmark::State& state, const test::DiveShape& shape, bool join, ViewWindow window = {}) {
  PainterCanvas canvas;
  canvas.SetFastRaster(join);
  auto logbook = std::make_unique<CLogbook>();
  ShownDive shown(*logbook);
  test::LoadShapedDive(*logbook, shown, shape);
  shown.SetViewWindow(window.start, window.end);

  QImage image(831, 492, QImage::Format_RGB32);
  const QColor face(0xF0, 0xF0, 0xF0);
  const QFont font = WindowFont();
  for (auto _ : state) {
    image.fill(face);
    QPainter painter(&image);
    canvas.Begin(painter, image.rect(), font, face, Qt::black);
    shown.Paint(canvas);
    canvas.End();
  }
}

const test::DiveShape kTypical{.samples = 360, .tagEvery = 6};
const test::DiveShape kLargestDepth{.samples = test::LARGEST_STREAM, .tagEvery = 0};
const test::DiveShape kLargestTags{.samples = test::LARGEST_STREAM / 3, .tagEvery = 6};
const test::DiveShape kLargestEveryTag{.samples = test::LARGEST_STREAM / 6, .tagEvery = 6, .everyTag = true};
// Half an hour (180 samples) in the middle of the largest stream with tags.
const ViewWindow kHalfHour{test::LARGEST_STREAM / 6 - 90, test::LARGEST_STREAM / 6 + 90};

void BM_Raster_TypicalHour(benchmark::State& s) { Run(s, kTypical, true); }
void BM_Raster_LargestDepthOnly(benchmark::State& s) { Run(s, kLargestDepth, true); }
void BM_Raster_LargestWithTags(benchmark::State& s) { Run(s, kLargestTags, true); }
void BM_Raster_LargestEveryTag(benchmark::State& s) { Run(s, kLargestEveryTag, true); }
void BM_Raster_LargestZoomed(benchmark::State& s) { Run(s, kLargestTags, true, kHalfHour); }
void BM_RasterSeparate_TypicalHour(benchmark::State& s) { Run(s, kTypical, false); }
void BM_RasterSeparate_LargestDepthOnly(benchmark::State& s) { Run(s, kLargestDepth, false); }
void BM_RasterSeparate_LargestWithTags(benchmark::State& s) { Run(s, kLargestTags, false); }

BENCHMARK(BM_Raster_TypicalHour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raster_LargestDepthOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raster_LargestWithTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raster_LargestEveryTag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raster_LargestZoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterSeparate_TypicalHour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RasterSeparate_LargestDepthOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterSeparate_LargestWithTags)->Unit(benchmark::kMillisecond);

}  // namespace
