// Replays the fuzzers' seed corpora and every input a fuzzer has found a fault with through the
// same drivers the fuzz targets run (fuzz/LogbookDriver.h, fuzz/DeviceDriver.h), so that each
// mended fault stays mended in the ordinary test runs, with and without the sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/DeviceDriver.h"
#if !defined(_WIN32)
#include "fuzz/HidapiDriver.h"
#endif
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

#if !defined(_WIN32)  // Windows has no hidapi backend: it runs on HID.DLL
// Inputs with which the device fuzzer found a fault, each the smallest that shows it, replayed on
// the hidapi backend over the stand-in hidapi library.
TEST(FuzzRegression, FoundDeviceFaultsStayMended) {
  const struct {
    const char* fault;
    std::vector<std::uint8_t> script;
  } cases[] = {
      // A feature report that came back shorter than the report was taken as the whole reply:
      // the found device answers a 128-byte read with 10 bytes carrying the right code and
      // address, and the read took 128 bytes of which the device sent none. Such a get brings
      // no reply; the full answer of the next poll is taken.
      {"short report, spelled out",
       {0, 0, 0, 0, 0xFF,                    // clock from 0, the slowest step
        0, 0, 0, 0, 0, 0,                    // FindDevice: one interface, opens, the RQ9's strings
        2, 0x00, 0x20, 0x03, 0x08, 128,      // ReadBlock(0x08032000, 128)
        0, 0,                                // the send: open, set
        0, 0x10, 11}},                       // first poll: open, the get returns 10 bytes
      {"short report, as the fuzzer found it",
       {0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0xFF, 0xFF, 0x70, 0x2E, 0x70, 0x2E, 0x70, 0x2E,
        0x00, 0x70, 0x2E, 0x70, 0x2E}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Outcome(RunDeviceExchangeOnHidapi(c.script.data(), c.script.size())), "held") << c.fault;
  }
}
#endif

}  // namespace
}  // namespace rq9::fuzz
