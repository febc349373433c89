// Replays the fuzzers' seed corpora and every input a fuzzer has found a fault with through the
// same drivers the fuzz targets run (fuzz/LogbookDriver.h, fuzz/DeviceDriver.h), so that each
// mended fault stays mended in the ordinary test runs, with and without the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/DeviceDriver.h"
#include "fuzz/LogbookDriver.h"
#include "fuzz/Seeds.h"

namespace rq9::fuzz {
namespace {

std::string Outcome(const char* broken) { return broken == nullptr ? "held" : broken; }

TEST(FuzzRegression, EveryLogbookSeedHoldsInEveryReader) {
  const auto seeds = LogbookSeeds(std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin");
  ASSERT_FALSE(seeds.front().bytes.empty()) << "samples/demo-logbook.bin is missing";
  for (const Seed& seed : seeds) {
    EXPECT_EQ(Outcome(RunLogbookReaders(seed.bytes.data(), seed.bytes.size())), "held") << seed.name;
  }
}

TEST(FuzzRegression, EveryDeviceScriptHolds) {
  for (const Seed& seed : DeviceSeeds()) {
    EXPECT_EQ(Outcome(RunDeviceExchange(seed.bytes.data(), seed.bytes.size())), "held") << seed.name;
  }
}

}  // namespace
}  // namespace rq9::fuzz
