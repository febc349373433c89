// Filling the profile table and writing the text export, for a typical two-hour dive and for
// the largest stream an image can hold (the whole data area, one depth sample per byte).
//
// BM_DecodeStream is the yardstick: one decoding walk of the same dive, the least any reader of
// the stream costs. Filling the table should take at most twice that, and the largest table
// should hold at most 8 MB (table_MB): its rows keep numbers and make their texts when read.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <streambuf>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "interchange/DiveText.h"
#include "logbook/StreamEvents.h"
#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"

namespace rq9 {
namespace {

// Two hours in open circuit: a sample every 10 s, the temperature every minute, the
// no-decompression value every half minute, a ceiling and cell readings now and then.
std::vector<std::uint8_t> TypicalDive() {
  std::vector<std::uint8_t> s = {TAG_DIVEMODE, 1, TAG_GAS, 20, 0, 28, TAG_GF, 30, 0, 85, TAG_SP, 70, TAG_TEMP, 24};
  for (int i = 0; i < 720; ++i) {
    const int depth = i < 30 ? i : i > 690 ? 720 - i : 30 + (i % 40) / 4;
    s.push_back(std::uint8_t(depth));
    if (i % 6 == 5) s.insert(s.end(), {TAG_TEMP, std::uint8_t(18 + i % 3)});
    if (i % 3 == 2) s.insert(s.end(), {TAG_NDL, std::uint8_t(i < 400 ? 250 : 5)});
    if (i % 60 == 59) s.insert(s.end(), {TAG_CEILING, std::uint8_t(i < 400 ? 0 : 3)});
    if (i % 30 == 29) s.insert(s.end(), {TAG_CELLS, 98, 101, 250});
  }
  return s;
}

// The whole data area: a gas and then nothing but depth samples, each one a row with its
// oxygen partial pressure.
std::vector<std::uint8_t> LargestStream() {
  std::vector<std::uint8_t> s = {TAG_GAS, 0, 0, 32};
  while (s.size() < IMAGE_SIZE - INDEX_AREA_SIZE) s.push_back(std::uint8_t(s.size() % 61));
  return s;
}

struct Loaded {
  CLogbook store;
  explicit Loaded(const std::vector<std::uint8_t>& stream) {
    test::ImageBuilder image;
    test::DiveSpec dive;
    dive.stream = stream;
    image.AddDive(dive);
    store.LoadBytes(image.Bytes().data(), image.Bytes().size());
  }
};

const CLogbook& Store(bool largest) {
  static Loaded typical(TypicalDive());
  static Loaded whole(LargestStream());
  return largest ? whole.store : typical.store;
}

// A plain walk of the dive's stream: every event decoded and counted by kind.
void BM_DecodeStream(benchmark::State& state) {
  const CLogbook& store = Store(state.range(0) != 0);
  std::uint32_t events = 0;
  for (auto _ : state) {
    std::uint32_t byKind[16] = {};
    DecodeStream(store.ImageBytes(), *store.DiveAt(0), [&byKind](const StreamEvent& e) { ++byKind[int(e.kind)]; });
    benchmark::DoNotOptimize(byKind);
    events = 0;
    for (std::uint32_t n : byKind) events += n;
  }
  state.counters["events"] = events;
}
BENCHMARK(BM_DecodeStream)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FillProfileTable(benchmark::State& state) {
  const CLogbook& store = Store(state.range(0) != 0);
  StringGrid grid(PROFILE_COLUMNS, 2);
  WriteProfileHeader(grid);
  for (auto _ : state) {
    FillProfileTable(store, store.DiveAt(0), grid, ".");
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.counters["rows"] = grid.RowCount();
  state.counters["table_MB"] = double(grid.MemoryUsed()) / 1e6;
}
BENCHMARK(BM_FillProfileTable)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first fill into a fresh grid, as when the page is shown for the first time.
void BM_FillProfileTableFresh(benchmark::State& state) {
  const CLogbook& store = Store(state.range(0) != 0);
  std::size_t memory = 0;
  for (auto _ : state) {
    StringGrid grid(PROFILE_COLUMNS, 2);
    WriteProfileHeader(grid);
    FillProfileTable(store, store.DiveAt(0), grid, ".");
    memory = grid.MemoryUsed();
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.counters["table_MB"] = double(memory) / 1e6;
}
BENCHMARK(BM_FillProfileTableFresh)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every cell of the filled table read once, as `rq9 profile` prints it: where the texts are made.
void BM_ReadProfileTable(benchmark::State& state) {
  const CLogbook& store = Store(state.range(0) != 0);
  StringGrid grid(PROFILE_COLUMNS, 2);
  WriteProfileHeader(grid);
  FillProfileTable(store, store.DiveAt(0), grid, ".");
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (int row = 0; row < grid.RowCount(); ++row)
      for (int col = 0; col < PROFILE_COLUMNS; ++col) bytes += grid.Cell(col, row).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["cells"] = double(grid.RowCount()) * PROFILE_COLUMNS;
}
BENCHMARK(BM_ReadProfileTable)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int_type overflow(int_type c) override { return c; }
};

void BM_WriteDiveText(benchmark::State& state) {
  const CLogbook& store = Store(state.range(0) != 0);
  NullBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) benchmark::DoNotOptimize(WriteDiveText(store, store.DiveAt(0), out));
}
BENCHMARK(BM_WriteDiveText)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WriteDiveTextFile(benchmark::State& state) {
  const CLogbook& store = Store(state.range(0) != 0);
  test::TempDir dir;
  const auto path = dir / "logbook.txt";
  for (auto _ : state) benchmark::DoNotOptimize(WriteDiveTextFile(store, store.DiveAt(0), path));
  state.counters["file_MB"] = double(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_WriteDiveTextFile)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rq9
