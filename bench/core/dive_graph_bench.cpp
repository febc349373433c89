// The painter on the recording canvas: the graph's own cost (both stream passes, scales, labels
// and every call) without any pixels. Goal: a typical dive under 1 ms of CPU, the largest stream
// an image can hold under 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GraphDives.h"
#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "graph/RecordingCanvas.h"

namespace {

using namespace rq9;

struct Fixture {
  RecordingCanvas canvas;
  std::unique_ptr<CLogbook> logbook = std::make_unique<CLogbook>();
  ShownDive shown{*logbook};

  Fixture(const test::DiveShape& shape) { test::LoadShapedDive(*logbook, shown, shape); }
};

void Run(benchmark::State& state, const test::DiveShape& shape) {
  Fixture f(shape);
  for (auto _ : state) {
    f.canvas.Clear();
    f.shown.Paint(f.canvas);
    benchmark::DoNotOptimize(f.canvas.Calls().data());
  }
  state.counters["calls"] = double(f.canvas.Calls().size());
}

// A 60-minute dive: 360 samples, temperature, ceiling, cells and set point every minute.
void BM_PaintGraphRecorder_TypicalHour(benchmark::State& state) { Run(state, {.samples = 360, .tagEvery = 6}); }
BENCHMARK(BM_PaintGraphRecorder_TypicalHour)->Unit(benchmark::kMicrosecond);

// The whole data area in depth samples: 286,720.
void BM_PaintGraphRecorder_LargestDepthOnly(benchmark::State& state) {
  Run(state, {.samples = test::LARGEST_STREAM, .tagEvery = 0});
}
BENCHMARK(BM_PaintGraphRecorder_LargestDepthOnly)->Unit(benchmark::kMillisecond);

// The whole data area with a round of tags every minute (12 tag bytes per 6 samples).
void BM_PaintGraphRecorder_LargestWithTags(benchmark::State& state) {
  Run(state, {.samples = test::LARGEST_STREAM / 3, .tagEvery = 6});
}
BENCHMARK(BM_PaintGraphRecorder_LargestWithTags)->Unit(benchmark::kMillisecond);

// The graph's own cost, on a surface that keeps nothing.
class NullCanvas : public Canvas {
 public:
  CanvasRect ClipRect() const override { return {0, 0, 831, 492}; }
  void SetPenColour(TColor) override {}
  void SetPenWidth(int) override {}
  void SetFontColour(TColor) override {}
  void MoveTo(int, int) override {}
  void LineTo(int x, int y) override { benchmark::DoNotOptimize(x + y); }
  void TextOut(int, int, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
};

void BM_PaintGraphNullCanvas_LargestDepthOnly(benchmark::State& state) {
  NullCanvas canvas;
  auto log = std::make_unique<CLogbook>();
  test::ImageBuilder b;
  test::DiveSpec dive;
  dive.diveTimeMin = test::LARGEST_STREAM / 6;
  dive.stream = test::DiveStream({.samples = test::LARGEST_STREAM, .tagEvery = 0});
  b.AddDive(dive);
  log->LoadBytes(b.Bytes().data(), b.Bytes().size());
  ShownDive shown(*log);
  shown.Select(0);
  for (auto _ : state) shown.Paint(canvas);
}
BENCHMARK(BM_PaintGraphNullCanvas_LargestDepthOnly)->Unit(benchmark::kMillisecond);

}  // namespace
