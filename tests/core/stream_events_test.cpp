// The stream decoder: which typed events a stream's bytes make, in order, with their values and
// image positions; and that no reader outside the format's header and the decoder names a tag.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/LogbookImage.h"
#include "logbook/StreamEvents.h"

namespace rq9 {
namespace {

using test::ImageBuilder;

// Start of the data area in the image. Test streams are placed from here, and expected positions
// count from it.
constexpr std::uint32_t kData = INDEX_AREA_SIZE;

// The events of a stream in a compact text: the kind's letter, its values and "@offset".
std::string Decode(const std::vector<std::uint8_t>& image, std::uint32_t first, std::uint32_t last) {
  std::string out;
  DecodeStream(image.data(), first, last, [&](const StreamEvent& e) {
    using K = StreamEvent::Kind;
    if (!out.empty()) out += ' ';
    char buf[64];
    switch (e.kind) {
      case K::Depth:
        std::snprintf(buf, sizeof buf, "depth %u", e.depth());
        break;
      case K::Temperature:
        std::snprintf(buf, sizeof buf, "temp %u", e.value());
        break;
      case K::SetPoint:
        std::snprintf(buf, sizeof buf, "sp %u", e.value());
        break;
      case K::GradientFactors:
        std::snprintf(buf, sizeof buf, "gf %u/%u", e.gfLow(), e.gfHigh());
        break;
      case K::Gas:
        std::snprintf(buf, sizeof buf, "gas he%u o%u", e.helium(), e.oxygen());
        break;
      case K::Mode:
        std::snprintf(buf, sizeof buf, "mode %u", e.value());
        break;
      case K::Alert:
        std::snprintf(buf, sizeof buf, "alert %u", e.value());
        break;
      case K::Ceiling:
        std::snprintf(buf, sizeof buf, "ceil %u", e.value());
        break;
      case K::Cells:
        std::snprintf(buf, sizeof buf, "cells %u,%u,%u", e.cells()[0], e.cells()[1], e.cells()[2]);
        break;
      // One tag carries either value, and the byte decides which: 245 prints "ndl 5" (245 - 240),
      // while 12 prints "tts 12". The time to surface is dereferenced only once the
      // no-decompression value is known to be absent.
      case K::NdlTts:
        if (e.NdlMinutes()) {
          std::snprintf(buf, sizeof buf, "ndl %d", *e.NdlMinutes());
        } else {
          std::snprintf(buf, sizeof buf, "tts %d", *e.TtsMinutes());
        }
        break;
      case K::Unknown:
        std::snprintf(buf, sizeof buf, "unknown %X", e.code);
        break;
    }
    out += buf;
    // The position is unsigned, so subtracting the smaller of the two prints 0 for one below the
    // data area instead of wrapping to a huge number.
    out += "@" + std::to_string(e.position - std::min(e.position, kData));
  });
  return out;
}

// One row of the decoder table. `first` and `last` are absolute image positions, and `last` is
// inclusive: "EveryKind" ends at kData + 27 and still yields the depth byte at 27.
struct DecodeCase {
  const char* name;
  std::vector<std::uint8_t> bytes;  // placed at `at`
  std::uint32_t at;
  std::uint32_t first;
  std::uint32_t last;
  const char* expected;  // positions relative to the data area
};

class StreamDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(StreamDecodeTest, DecodesInStreamOrder) {
  const DecodeCase& c = GetParam();
  ImageBuilder b(0x00);
  // The bytes go to the row's own position, which lets a row push its stream right against the end
  // of the image.
  b.Put(c.at, c.bytes);
  EXPECT_EQ(Decode(b.Bytes(), c.first, c.last), c.expected);
}

// The rows fix the edges of decoding. Bytes up to 240 are depths, and 241 is already a temperature
// tag. `last` limits where an element may start, not where it ends: "TagReadWholePastLast" stops
// at the tag byte yet gives all three cells, and the 9 behind them is not read. A tag whose values
// would run past the image gives no event, while a `last` beyond the image is harmless. In
// "EveryKind" the gradient factors 30, 99, 85 print as 30/85, because the middle byte is in
// neither value. The names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Streams, StreamDecodeTest,
    ::testing::Values(
        DecodeCase{"EveryKind",
                   {5, 0xF1, 20, 0xF2, 130, 0xF3, 30,  99,  85, 0xF4, 35,  7,    21, 0xF5,
                    2, 0xF6, 16, 0xF7, 3,   0xF8, 121, 250, 99, 0xF9, 245, 0xF9, 12, 240},
                   kData,
                   kData,
                   kData + 27,
                   "depth 5@0 temp 20@1 sp 130@3 gf 30/85@5 gas he35 o21@9 mode 2@13 alert 16@15 ceil 3@17 "
                   "cells 121,250,99@19 ndl 5@23 tts 12@25 depth 240@27"},
        DecodeCase{"NdlTtsBoundary",
                   {0xF9, 240, 0xF9, 241, 0xF9, 0, 0xF9, 255},
                   kData,
                   kData,
                   kData + 7,
                   "tts 240@0 ndl 1@2 tts 0@4 ndl 15@6"},
        DecodeCase{"BytesFAToFFCarryNothing",
                   {0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 7},
                   kData,
                   kData,
                   kData + 6,
                   "unknown FA@0 unknown FB@1 unknown FC@2 unknown FD@3 unknown FE@4 unknown FF@5 depth 7@6"},
        DecodeCase{"DepthsUpTo240",
                   {0, 239, 240, 241, 9},
                   kData,
                   kData,
                   kData + 3,
                   "depth 0@0 depth 239@1 depth 240@2 temp 9@3"},
        DecodeCase{"TagReadWholePastLast", {0xF8, 1, 2, 3, 9}, kData, kData, kData, "cells 1,2,3@0"},
        DecodeCase{"TagCutByImageEnd", {6, 0xF8, 1}, IMAGE_SIZE - 3, IMAGE_SIZE - 3, IMAGE_SIZE - 1, "depth 6@286717"},
        DecodeCase{
            "TwoByteTagCutByImageEnd", {6, 0xF1}, IMAGE_SIZE - 2, IMAGE_SIZE - 2, IMAGE_SIZE + 5, "depth 6@286718"},
        DecodeCase{
            "TagEndingAtImageEnd", {0xF4, 0, 0, 32}, IMAGE_SIZE - 4, IMAGE_SIZE - 4, 0xFFFFFFFFu, "gas he0 o32@286716"},
        DecodeCase{"EmptyWhenLastBeforeFirst", {5, 6}, kData, kData + 1, kData, ""},
        DecodeCase{"FirstPastImage", {}, kData, IMAGE_SIZE, IMAGE_SIZE + 10, ""}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// The decoder carries the walk's raw bytes and the element's first byte unchanged.
TEST(StreamDecodeTest, KeepsRawBytes) {
  ImageBuilder b(0x00);
  b.Put(kData, {0xF3, 30, 99, 85, 0xF5, 77});
  StreamDecoder decoder(b.Bytes().data(), kData, kData + 5);
  StreamEvent e;
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.kind, StreamEvent::Kind::GradientFactors);
  EXPECT_EQ(e.code, 0xF3);
  // The middle byte belongs to neither gradient factor but must still reach the caller through the
  // raw field.
  EXPECT_EQ(e.d2, 99);
  ASSERT_TRUE(decoder.Next(e));
  EXPECT_EQ(e.kind, StreamEvent::Kind::Mode);
  // The mode byte is passed on as recorded, with no range check.
  EXPECT_EQ(e.value(), 77);
  EXPECT_EQ(e.position, kData + 4);
  // Both elements fill positions 0 to 5 exactly, so the third call must report the end.
  EXPECT_FALSE(decoder.Next(e));
}

// The limit itself already counts as off, as does every value tried above it.
TEST(StreamDecodeTest, CellOnBelowOffValue) {
  EXPECT_TRUE(CellIsOn(CELL_OFF - 1));
  EXPECT_FALSE(CellIsOn(CELL_OFF));
  EXPECT_FALSE(CellIsOn(255));
}

// Readers of the stream go through the decoder: outside the format's header and the decoder,
// no source file switches over or compares with a tag constant, and no file of the program's
// own folders names one at all (writers of test images, the demo, the fuzz seeds and the
// benchmarks may spell a stream out of tags).
TEST(StreamReadersTest, NoReaderNamesATag) {
  const std::filesystem::path root = RQ9_SOURCE_DIR;
  const std::regex anyTag(R"(\bTAG_[A-Z]+\b)");
  // Matches a tag after `case`, to the right of == or !=, or as the argument of IsTag. A plain use
  // such as `M = TAG_DIVEMODE` or a tag in a byte list does not match, which leaves the writers of
  // streams free.
  const std::regex readsTag(R"((case\s+(rq9::)?TAG_|[=!]=\s*(rq9::)?TAG_|IsTag\(\s*(rq9::)?TAG_))");
  const std::vector<std::string> programFolders = {"analysis", "app",    "cli",    "device",
                                                   "dialogs",  "files",  "graph",  "interchange",
                                                   "logbook",  "render", "tables", "transfer"};
  std::vector<std::string> allFolders = programFolders;
  allFolders.insert(allFolders.end(), {"bench", "fuzz", "samples", "tests"});
  int scanned = 0;
  for (const std::string& folder : allFolders) {
    const bool program = std::find(programFolders.begin(), programFolders.end(), folder) != programFolders.end();
    // Iterating over a folder that does not exist would throw, so it is passed over.
    if (!std::filesystem::exists(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::filesystem::path& p = entry.path();
      if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
      // The generic form has forward slashes on every platform, which the comparisons below rely
      // on.
      const std::string relative = std::filesystem::relative(p, root).generic_string();
      if (relative == "logbook/LogbookImage.h" || relative == "logbook/StreamEvents.h" ||
          relative == "tests/core/stream_events_test.cpp")
        continue;
      std::ifstream in(p, std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ++scanned;
      EXPECT_FALSE(std::regex_search(text, readsTag)) << relative << " reads a tag; decode the stream instead";
      // The stricter rule is for program folders only. It searches the raw text, so even a tag
      // named in a comment or a string fails.
      if (program) {
        EXPECT_FALSE(std::regex_search(text, anyTag)) << relative << " names a tag";
      }
    }
  }
  // Without this floor, a wrong source root would skip every folder and the test would pass having
  // read nothing.
  EXPECT_GT(scanned, 100);
}

}  // namespace
}  // namespace rq9
