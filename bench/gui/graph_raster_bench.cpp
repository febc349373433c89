// PaintGraph on a raster image of the graph area's design size, 831 x 492, through the
// QPainter canvas the window uses. Goal: a typical dive under 1 ms of CPU, the largest stream
// an image can hold under 20 ms, so resizing the window never stutters. The "Separate" runs
// draw every line call as it comes, for comparison with the joined column runs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "GraphDives.h"
#include "ui/AppFonts.h"
#include "app/PainterCanvas.h"
#include "ui/WindowFont.h"
#include "logbook/CLogbook.h"

namespace {

using namespace rq9;

void Run(benchmark::State& state, const test::DiveShape& shape, bool join) {
  PainterCanvas canvas;
  canvas.SetJoinColumnRuns(join);
  auto log = std::make_unique<CLogbook>(canvas);
  test::LoadShapedDive(*log, shape);

  QImage image(831, 492, QImage::Format_RGB32);
  const QColor face(0xF0, 0xF0, 0xF0);
  const QFont font = WindowFont();
  for (auto _ : state) {
    image.fill(face);
    QPainter painter(&image);
    canvas.Begin(painter, image.rect(), font, face, Qt::black);
    log->PaintGraph();
    canvas.End();
  }
}

const test::DiveShape kTypical{.samples = 360, .tagEvery = 6};
const test::DiveShape kLargestDepth{.samples = test::LARGEST_STREAM, .tagEvery = 0};
const test::DiveShape kLargestTags{.samples = test::LARGEST_STREAM / 3, .tagEvery = 6};

void BM_Raster_TypicalHour(benchmark::State& s) { Run(s, kTypical, true); }
void BM_Raster_LargestDepthOnly(benchmark::State& s) { Run(s, kLargestDepth, true); }
void BM_Raster_LargestWithTags(benchmark::State& s) { Run(s, kLargestTags, true); }
void BM_RasterSeparate_TypicalHour(benchmark::State& s) { Run(s, kTypical, false); }
void BM_RasterSeparate_LargestDepthOnly(benchmark::State& s) { Run(s, kLargestDepth, false); }
void BM_RasterSeparate_LargestWithTags(benchmark::State& s) { Run(s, kLargestTags, false); }

BENCHMARK(BM_Raster_TypicalHour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raster_LargestDepthOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raster_LargestWithTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterSeparate_TypicalHour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RasterSeparate_LargestDepthOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterSeparate_LargestWithTags)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RegisterAppFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
