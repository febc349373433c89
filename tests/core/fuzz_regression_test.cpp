// Replays the fuzzers' seeds, their minimised corpora (fuzz/corpus/TARGET) and every input a
// fuzzer has found a fault with through the same readers the fuzz targets run (fuzz/Targets.h),
// so that each mended fault stays mended in the ordinary test runs, with and without the
// sanitizers.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/Seeds.h"
#include "fuzz/Targets.h"

namespace rq9::fuzz {
namespace {

std::string Outcome(const char* broken) { return broken == nullptr ? "held" : broken; }

// The image seeds through the image target, and each of their dives through every per-dive
// target.
TEST(FuzzRegression, EveryLogbookSeedHoldsInEveryReader) {
  const auto seeds = LogbookSeeds(std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin");
  ASSERT_FALSE(seeds.front().bytes.empty()) << "samples/demo-logbook.bin is missing";
  for (const Seed& seed : seeds) {
    EXPECT_EQ(Outcome(RunImageLoad(seed.bytes.data(), seed.bytes.size())), "held") << seed.name;
  }
  for (const Seed& seed : DiveSeeds(seeds)) {
    for (const char* target : {"profile_stream_fuzz", "dive_graph_fuzz", "text_export_fuzz", "csv_export_fuzz",
                               "uddf_export_fuzz", "subsurface_export_fuzz"}) {
      EXPECT_EQ(Outcome(RunTarget(target, seed.bytes.data(), seed.bytes.size())), "held") << target << " " << seed.name;
    }
  }
}

// Every file of the minimised corpora, through the target it was found with.
TEST(FuzzRegression, EveryCorpusInputHolds) {
  const std::filesystem::path corpora = std::filesystem::path(RQ9_SOURCE_DIR) / "fuzz" / "corpus";
  ASSERT_TRUE(std::filesystem::is_directory(corpora)) << corpora;
  int replayed = 0;
  for (const auto& folder : std::filesystem::directory_iterator(corpora)) {
    const std::string target = folder.path().filename().string();
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      std::ifstream in(file.path(), std::ios::binary);
      const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      EXPECT_EQ(Outcome(RunTarget(target, input.data(), input.size())), "held") << target << " " << file.path();
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0);
}

TEST(FuzzRegression, EveryDeviceScriptHolds) {
  for (const Seed& seed : DeviceSeeds()) {
    EXPECT_EQ(Outcome(RunDeviceExchange(seed.bytes.data(), seed.bytes.size())), "held") << seed.name;
#if !defined(_WIN32)
    EXPECT_EQ(Outcome(RunDeviceExchangeOnHidapi(seed.bytes.data(), seed.bytes.size())), "held") << seed.name;
#endif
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
       {0, 0,    0,    0,    0xFF,       // clock from 0, the slowest step
        0, 0,    0,    0,    0,    0,    // FindDevice: one interface, opens, the RQ9's strings
        2, 0x00, 0x20, 0x03, 0x08, 128,  // ReadBlock(0x08032000, 128)
        0, 0,                            // the send: open, set
        0, 0x10, 11}},                   // first poll: open, the get returns 10 bytes
      {"short report, as the fuzzer found it", {0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0xFF, 0xFF, 0x70,
                                                0x2E, 0x70, 0x2E, 0x70, 0x2E, 0x00, 0x70, 0x2E, 0x70, 0x2E}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Outcome(RunDeviceExchangeOnHidapi(c.script.data(), c.script.size())), "held") << c.fault;
  }
}
#endif

}  // namespace
}  // namespace rq9::fuzz
