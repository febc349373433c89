// The string grid on screen with the largest profile table an image can hold (~286,000 rows):
// showing a refilled store and painting the visible rows must not depend on the row count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <string>

#include "app/StringGridView.h"

namespace {

constexpr int kColumns = 10;

void Fill(rq9::StringGrid& cells, int rows) {
  cells.SetRowCount(rows);
  for (int c = 0; c < kColumns; ++c) cells.SetCell(c, 0, "   Header " + std::to_string(c));
  for (int r = 1; r < rows; ++r) {
    cells.SetCell(0, r, std::to_string(r * 10 / 60) + ":" + std::to_string(r * 10 % 60));
    cells.SetCell(1, r, std::to_string(r % 240) + " m");
    cells.SetCell(4, r, "CCR mode");
    cells.SetCell(9, r, r % 7 == 0 ? "G" : " ");
  }
}

// Showing what the store holds after a refill: the model reset and the view's bookkeeping.
void BM_Refresh(benchmark::State& state) {
  rq9::StringGridView grid(kColumns, 2);
  grid.resize(837, 520);
  Fill(grid.Cells(), int(state.range(0)));
  for (auto _ : state) {
    grid.Refresh();
    benchmark::DoNotOptimize(grid.model()->rowCount());
  }
  state.counters["rows"] = double(state.range(0));
}
BENCHMARK(BM_Refresh)->Arg(102)->Arg(286000)->Unit(benchmark::kMicrosecond);

// Painting one screenful of the grid scrolled to the end.
void BM_PaintScreenful(benchmark::State& state) {
  rq9::StringGridView grid(kColumns, 2);
  grid.resize(837, 520);
  Fill(grid.Cells(), int(state.range(0)));
  grid.Refresh();
  grid.scrollToBottom();
  for (auto _ : state) {
    QPixmap picture = grid.grab();
    benchmark::DoNotOptimize(picture.cacheKey());
  }
}
BENCHMARK(BM_PaintScreenful)->Arg(102)->Arg(286000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
