// The graph's read-out on the largest stream an image can hold, every series shown: a mouse
// move over the graph (the sample under it, the read-out text, the cursor columns) and the
// repaint that follows, drawn from the kept picture. Goal: at most 2 ms a move. The index the
// read-out reads is built once per selected dive, measured on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>

#include "GraphDives.h"
#include "app/GraphView.h"
#include "WindowParts.h"
#include "app/GraphArea.h"
#include "app/MainWindow.h"
#include "device/DeviceLink.h"
#include "analysis/DiveMoments.h"

namespace {

using namespace rq9;

const test::DiveShape kLargestTags{.samples = test::LARGEST_STREAM / 3, .tagEvery = 6};

void BM_ReadoutMove(benchmark::State& state) {
  DeviceLink link;
  MainWindow window(link);
  test::LoadShapedDive(window.Logbook(), window.Shown(), kLargestTags);
  test::ThePages(window)->setCurrentIndex(1);
  window.show();
  QApplication::processEvents();
  GraphArea& area = *test::TheGraphArea(window);
  area.repaint();
  window.Graph().MoveCursor(area, QPoint(100, 200));  // the index, built once for the dive
  int x = 100;
  for (auto _ : state) {
    x = x == 100 ? 600 : 100;
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 200), area.mapToGlobal(QPointF(x, 200)), Qt::NoButton, Qt::NoButton,
                     {});
    QApplication::sendEvent(&area, &move);
    area.repaint();
  }
  state.counters["graph paints"] = window.Graph().GraphPaints();
}

void BM_ReadoutIndex(benchmark::State& state) {
  auto store = std::make_unique<CLogbook>();
  ShownDive shown(*store);
  test::LoadShapedDive(*store, shown, kLargestTags);
  DiveMoments moments;
  for (auto _ : state) {
    moments.Build(store->ImageBytes(), *shown.SelectedDive());
    benchmark::DoNotOptimize(moments.Count());
  }
}

BENCHMARK(BM_ReadoutMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadoutIndex)->Unit(benchmark::kMillisecond);

}  // namespace
