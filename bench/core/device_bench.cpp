// Host-side cost of the request/reply exchange against an instant simulated RQ9: one
// ReadBlock, and a whole logbook of 2,400 blocks. A transfer dialog's 1 ms timer allows well
// under 1 ms per block; the goal for the host side is under 20 µs per exchange.
#include <benchmark/benchmark.h>

#include <vector>

#include "device/DeviceLink.h"
#include "device/DeviceProtocol.h"
#include "device/HIDLibrary.h"
#include "device/SimulatedRq9.h"

namespace {

using namespace rq9;

void BM_ReadBlock(benchmark::State& state) {
  SimulatedRq9 rq9;
  rq9.SetLogging(false);
  DeviceLink link(rq9);  // the system clock
  if (FindDevice(link) != DeviceSearch::Found) state.SkipWithError("no simulated device");
  std::uint8_t block[128];
  std::uint32_t offset = 0;
  for (auto _ : state) {
    if (ReadBlock(link, LOGBOOK_BASE + offset, 128, block) != RequestOutcome::Answered)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(block);
    offset = (offset + 128) % IMAGE_SIZE;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadBlock);

void BM_ReadWholeLogbook(benchmark::State& state) {
  SimulatedRq9 rq9;
  rq9.SetLogging(false);
  DeviceLink link(rq9);
  if (FindDevice(link) != DeviceSearch::Found) state.SkipWithError("no simulated device");
  std::vector<std::uint8_t> image(IMAGE_SIZE);
  for (auto _ : state) {
    for (std::uint32_t offset = 0; offset < IMAGE_SIZE; offset += 128) {
      if (ReadBlock(link, LOGBOOK_BASE + offset, 128, image.data() + offset) != RequestOutcome::Answered)
        state.SkipWithError("read failed");
    }
    benchmark::DoNotOptimize(image.data());
  }
  state.SetItemsProcessed(state.iterations() * (IMAGE_SIZE / 128));
}
BENCHMARK(BM_ReadWholeLogbook)->Unit(benchmark::kMillisecond);

void BM_FindDevice(benchmark::State& state) {
  SimulatedRq9 rq9;
  rq9.AddOtherDevice({"sim:mouse", "Logi Tech", "Optical Mouse"});
  rq9.AddOtherDevice({"sim:keyboard", "Keys", "Board"});
  DeviceLink link(rq9);
  for (auto _ : state) benchmark::DoNotOptimize(FindDevice(link));
}
BENCHMARK(BM_FindDevice);

}  // namespace
