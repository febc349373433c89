// Opening My dives: a folder of 100 overlapping downloads (121 dives each, 12,100 dive records
// before merging) listed, every image loaded and the dives merged into one logbook, each dive once.
// Goal: under 0.2 s, as the window must open it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ImageBuilder.h"
#include "files/MyDives.h"
#include "logbook/DiveList.h"

namespace {

using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;
using rq9::test::TempDir;

constexpr std::uint32_t kDownloads = 100;
constexpr std::uint32_t kDivesPerDownload = 121;
// As long as a stream can be with 121 of them in the data area: a dive of about an hour and a half.
constexpr std::size_t kStreamBytes = 2300;

// Dive n, the same in every download that holds it: its own number, start and samples.
DiveSpec NumberedDive(std::uint32_t n) {
  DiveSpec d;
  d.number = n;
  d.startTime = 1'000'000 + 86'400 * n;
  d.diveTimeMin = 90;
  d.stream.resize(kStreamBytes);
  for (std::size_t i = 0; i < kStreamBytes; ++i) d.stream[i] = static_cast<std::uint8_t>(20 + (n + i) % 200);
  return d;
}

// Download k holds dives k to k + 120, in slots reused in turn as the device does.
void WriteDownloads(const TempDir& dir) {
  for (std::uint32_t k = 0; k < kDownloads; ++k) {
    ImageBuilder b;
    for (std::uint32_t n = k; n < k + kDivesPerDownload; ++n) {
      DiveSpec d = NumberedDive(n + 1);
      d.slot = n % kDivesPerDownload;
      b.AddDive(d);
    }
    b.WriteFile(dir / ("RQ9 download " + std::to_string(1000 + k) + ".bin"));
  }
}

void BM_OpenMyDivesOf100Downloads(benchmark::State& state) {
  TempDir dir;
  WriteDownloads(dir);
  std::size_t dives = 0;
  for (auto _ : state) {
    const rq9::FolderLogbooks loaded = rq9::LoadLogbookImages(dir.Path());
    const std::vector<const rq9::CLogbook*> stores = loaded.Stores();
    const std::vector<rq9::DiveRef> merged = rq9::MergeLogbooks(stores);
    dives = merged.size();
    benchmark::DoNotOptimize(merged.data());
  }
  state.counters["dives"] = static_cast<double>(dives);  // 220: dives 1 to 220, once each
}
BENCHMARK(BM_OpenMyDivesOf100Downloads)->Unit(benchmark::kMillisecond);

}  // namespace
