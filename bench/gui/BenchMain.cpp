// The start of the graph benchmarks: a Qt application on the offscreen platform (unless another
// is named), with the window's fonts, then Google Benchmark's own run.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "render/AppFonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  rq9::RegisterAppFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
