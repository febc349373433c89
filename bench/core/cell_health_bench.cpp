// The cell analysis: of the largest stream an image can hold, and of whole logbooks (the demo,
// and a full image of 122 closed-circuit dives), as `rq9 cells` and every export run it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "GraphDives.h"
#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "analysis/CellHealth.h"
#include "logbook/DiveList.h"

namespace rq9 {
namespace {

struct Loaded {
  CLogbook store;
  explicit Loaded(const std::vector<test::DiveSpec>& dives) {
    test::ImageBuilder image;
    for (const auto& d : dives) image.AddDive(d);
    store.LoadBytes(image.Bytes().data(), image.Bytes().size());
  }
  explicit Loaded(const std::filesystem::path& file) { store.Load(file); }
};

// The whole data area in closed circuit with one reading of the cells: every sample counted.
std::vector<std::uint8_t> LargestCounted() {
  std::vector<std::uint8_t> s = {TAG_DIVEMODE, 2, TAG_SP, 130, TAG_CELLS, 128, 130, 125};
  while (s.size() < test::LARGEST_STREAM) s.push_back(std::uint8_t(s.size() % 61));
  return s;
}

// Most of the data area as a shaped closed-circuit dive: temperature, ceiling, cells and set
// point every minute, one cell failing towards the end.
std::vector<std::uint8_t> LargestWithTags() {
  std::vector<std::uint8_t> s = {TAG_DIVEMODE, 2};
  const auto dive = test::DiveStream({.samples = test::LARGEST_STREAM / 3, .tagEvery = 6});
  s.insert(s.end(), dive.begin(), dive.end());
  return s;
}

// 122 dives of about 2,300 bytes each: a full logbook.
std::vector<test::DiveSpec> FullLogbook() {
  std::vector<test::DiveSpec> dives;
  const int bytesPerDive = test::LARGEST_STREAM / int(SLOT_COUNT);
  for (std::uint32_t i = 0; i < SLOT_COUNT; ++i) {
    std::vector<std::uint8_t> s = {TAG_DIVEMODE, 2};
    const auto dive = test::DiveStream({.samples = bytesPerDive * 6 / 16 - 6, .tagEvery = 6, .seed = i + 1});
    s.insert(s.end(), dive.begin(), dive.end());
    dives.push_back(test::Dive(s, i + 1, 400'000'000u + i * 86'400u));
  }
  return dives;
}

const CLogbook& Store(int which) {
  static Loaded counted({test::Dive(LargestCounted())});
  static Loaded tagged({test::Dive(LargestWithTags())});
  static Loaded demo(std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin");
  static Loaded full(FullLogbook());
  switch (which) {
    case 0:
      return counted.store;
    case 1:
      return tagged.store;
    case 2:
      return demo.store;
    default:
      return full.store;
  }
}

void Analyse(benchmark::State& state, int which) {
  const CLogbook& store = Store(which);
  if (store.DiveCount() == 0) state.SkipWithError("no dive loaded");
  const CLogbook* stores[] = {&store};
  std::size_t judged = 0;
  for (auto _ : state) {
    const auto cells = AnalyseCells(MergeLogbooks(stores));
    judged = cells.size();
    benchmark::DoNotOptimize(cells.data());
  }
  state.counters["dives"] = double(judged);
}

void BM_CellsLargestStreamEverySampleCounted(benchmark::State& state) { Analyse(state, 0); }
void BM_CellsLargestStreamWithTags(benchmark::State& state) { Analyse(state, 1); }
void BM_CellsDemoLogbook(benchmark::State& state) { Analyse(state, 2); }
void BM_CellsFullLogbook(benchmark::State& state) { Analyse(state, 3); }

BENCHMARK(BM_CellsLargestStreamEverySampleCounted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellsLargestStreamWithTags)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellsDemoLogbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellsFullLogbook)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rq9
