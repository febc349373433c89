// The totals of 50 logbook files, merged: 50 downloads of 100 dives each (about 2,000 bytes of
// samples a dive, their data areas two thirds full). Overlapping: each download holds the 90
// latest dives of the one before and 10 new ones, as a diver who downloads every few dives keeps
// them (590 dives, 4,410 found again and compared byte for byte). Apart: 5,000 different dives,
// every one walked. Goal: under 1 s for the merge and the totals.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"
#include "analysis/LogbookTotals.h"

namespace rq9 {
namespace {

constexpr int kFiles = 50;
constexpr int kDivesPerFile = 100;

// Dive `id`: 100 minutes in closed circuit with a bail-out near the end, cells every 30 s, the
// temperature every minute, an NDL or time to surface every half minute, an alert now and then.
test::DiveSpec BenchDive(std::uint32_t id) {
  std::vector<std::uint8_t> s = {TAG_DIVEMODE, 2, TAG_GAS, std::uint8_t(id % 40), 0, 21, TAG_SP, 130, TAG_TEMP, 20};
  for (int i = 0; i < 600; ++i) {
    const int depth = i < 30 ? i : i > 570 ? 600 - i : 30 + int((i + id) % 40) / 4;
    s.push_back(std::uint8_t(depth));
    if (i == 500) s.insert(s.end(), {TAG_DIVEMODE, 1, TAG_GAS, 0, 0, 50});
    if (i % 6 == 5) s.insert(s.end(), {TAG_TEMP, std::uint8_t(18 + i % 3)});
    if (i % 3 == 2) s.insert(s.end(), {TAG_NDL, std::uint8_t(i < 400 ? 250 : 5)});
    if (i % 3 == 0) s.insert(s.end(), {TAG_CELLS, 128, 131, 129});
    if (i % 200 == 199) s.insert(s.end(), {TAG_ALERT, std::uint8_t(1u << (id % 5))});
  }
  test::DiveSpec d;
  d.number = id;
  d.startTime = 400'000'000u + id * 86'400u;
  d.diveTimeMin = 100;
  d.maxDepth = 40;
  d.stream = std::move(s);
  return d;
}

struct Logbooks {
  std::vector<std::unique_ptr<CLogbook>> stores;
  std::vector<const CLogbook*> pointers;

  // File f holds dives firstOf(f) to firstOf(f) + 99.
  template <typename FirstOf>
  explicit Logbooks(FirstOf firstOf) {
    for (int f = 0; f < kFiles; ++f) {
      test::ImageBuilder image;
      for (int i = 0; i < kDivesPerFile; ++i) image.AddDive(BenchDive(std::uint32_t(firstOf(f) + i)));
      auto store = std::make_unique<CLogbook>();
      store->LoadBytes(image.Bytes().data(), image.Bytes().size());
      pointers.push_back(store.get());
      stores.push_back(std::move(store));
    }
  }
};

void Totals(benchmark::State& state, const Logbooks& logbooks) {
  for (auto _ : state) {
    const std::vector<DiveRef> dives = MergeLogbooks(logbooks.pointers);
    const LogbookTotals totals = TotalsOf(dives);
    benchmark::DoNotOptimize(totals.closedCircuitSeconds);
    state.counters["dives"] = totals.dives;
  }
}

void BM_TotalsOf50OverlappingDownloads(benchmark::State& state) {
  const Logbooks logbooks([](int f) { return f * 10; });
  Totals(state, logbooks);
}

void BM_TotalsOf50DownloadsApart(benchmark::State& state) {
  const Logbooks logbooks([](int f) { return f * kDivesPerFile; });
  Totals(state, logbooks);
}

BENCHMARK(BM_TotalsOf50OverlappingDownloads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalsOf50DownloadsApart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rq9
