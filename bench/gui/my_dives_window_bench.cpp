// My dives of 100 downloads opened in the window: one device downloaded 100 times while its
// memory moved on three dives between downloads, each download holding 121 dives (12,100 dive
// records before merging, 418 dives after). Opening reads the folder's images, merges them, fills
// the dives table and shows the first dive in the status line. Goal: under 0.2 s.
#include <benchmark/benchmark.h>

#include <QStandardPaths>
#include <QString>
#include <string>

#include "ImageBuilder.h"
#include "app/MainWindow.h"
#include "app/MyDivesActions.h"
#include "app/OpenDives.h"
#include "device/DeviceLink.h"
#include "render/FilePath.h"

namespace rq9 {
namespace {

constexpr int kDownloads = 100;
constexpr std::uint32_t kDivesPerDownload = 121;
constexpr std::uint32_t kNewPerDownload = 3;

void WriteDownloads(const std::filesystem::path& folder) {
  for (int k = 0; k < kDownloads; ++k) {
    test::ImageBuilder image;
    for (std::uint32_t n = 1; n <= kDivesPerDownload; ++n) {
      const std::uint32_t number = std::uint32_t(k) * kNewPerDownload + n;
      test::DiveSpec dive;
      dive.number = number;
      dive.startTime = 100000u + number * 86400u;
      dive.diveTimeMin = 60;
      dive.maxDepth = std::uint8_t(10 + number % 40);
      dive.stream.assign(200, std::uint8_t(3 + number % 50));
      image.AddDive(dive);
    }
    // Named in download order, as the dates name them.
    image.WriteFile(folder / ("RQ9 download " + std::to_string(1000 + k) + ".bin"));
  }
}

void OpenMyDivesOf100Downloads(benchmark::State& state) {
  QStandardPaths::setTestModeEnabled(true);
  const test::TempDir folder;
  WriteDownloads(folder.Path());
  DeviceLink link;
  MainWindow window(link);
  window.MyDives().SetFolder(FromFilePath(folder.Path()));
  for (auto _ : state) {
    window.OpenMyDives();
    benchmark::DoNotOptimize(window.Open().Count());
  }
  if (window.Open().Count() != int(kDivesPerDownload + (kDownloads - 1) * kNewPerDownload)) {
    state.SkipWithError("the downloads did not merge into 418 dives");
  }
  state.counters["dives"] = window.Open().Count();
}
BENCHMARK(OpenMyDivesOf100Downloads)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rq9
