// The sample walk (ForEachSample): the dive mode in force at each sample, where its tag arrived
// and where it changed, whatever the trailing tags' rule; and the values in force that the walk
// gives the read-out, the graph's markers and the printed summary (DiveMoments) held against the
// profile table, which reads the same decoded events but carries its texts from row to row by its
// own rules: on every demo dive and on every per-dive input of the fuzz corpora.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "fuzz/DiveInput.h"
#include "logbook/CLogbook.h"
#include "logbook/EventNames.h"
#include "logbook/SampleWalk.h"
#include "analysis/DiveMoments.h"
#include "tables/NumberFormat.h"
#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"

namespace rq9 {
namespace {

// The dive mode as the walk hands it out, one word per sample: the mode in force ("-" before any),
// "+" where its tag arrived, "!" where it changed; ">" before the sample of the tags after the
// last depth sample (TrailingTags::Apart).
std::string ModeWalk(const std::vector<std::uint8_t>& stream, TrailingTags trailing) {
  test::ImageBuilder b;
  b.AddDive(test::Dive(stream));
  const std::vector<std::uint8_t> image = b.Bytes();
  std::string out;
  ForEachSample(
      image.data(), DiveRecord(image.data()),
      [&](const ProfileSample& s) {
        if (!out.empty()) out += ' ';
        if (s.afterLast) out += '>';
        out += s.mode ? std::to_string(*s.mode) : "-";
        if (s.arrived & ARRIVED_MODE) out += '+';
        if (s.modeChanged) out += '!';
      },
      trailing);
  return out;
}

constexpr std::uint8_t OC = 1, CCR = 2, M = TAG_DIVEMODE;

TEST(SampleWalk, GivesTheDiveModeInForceAndWhereItChanged) {
  using T = TrailingTags;
  const struct {
    const char* what;
    std::vector<std::uint8_t> stream;
    T trailing;
    const char* walk;
  } cases[] = {
      {"no mode recorded", {10, 11}, T::Drop, "- -"},
      {"a mode before the first sample is the first sample's", {M, CCR, 10, 11}, T::Drop, "2+ 2"},
      {"the first mode mid-dive is no change", {10, M, CCR, 11, 12}, T::Drop, "- 2+ 2"},
      {"a change mid-dive", {M, OC, 10, 11, M, CCR, 12, 13}, T::Drop, "1+ 1 2+! 2"},
      {"an unnamed mode is a mode", {M, OC, 10, M, 3, 11}, T::Drop, "1+ 3+!"},
      {"a repeated equal mode tag arrives but changes nothing", {M, CCR, 10, M, CCR, 11}, T::Drop, "2+ 2+"},
      {"of two tags between samples the last counts", {M, OC, 10, M, CCR, M, OC, 11}, T::Drop, "1+ 1+"},
      {"tags after the last sample dropped", {M, OC, 10, 11, M, CCR}, T::Drop, "1+ 1"},
      {"tags after the last sample joined to it", {M, OC, 10, 11, M, CCR}, T::JoinLast, "1+ 2+!"},
      {"tags after the last sample apart", {M, OC, 10, 11, M, CCR}, T::Apart, "1+ 1 >2+!"},
      {"an equal trailing mode joined", {M, OC, 10, 11, M, OC}, T::JoinLast, "1+ 1+"},
      {"an equal trailing mode apart", {M, OC, 10, 11, M, OC}, T::Apart, "1+ 1 >1+"},
      // Joined, the last sample's mode is held against the sample before it: a change at the
      // last sample undone after it is no change.
      {"a change undone after the last sample, joined", {M, OC, 10, M, CCR, 11, M, OC}, T::JoinLast, "1+ 1+"},
      {"a change undone after the last sample, apart", {M, OC, 10, M, CCR, 11, M, OC}, T::Apart, "1+ 2+! >1+!"},
      {"a one-sample dive, the first mode joined", {M, CCR, 10, M, OC}, T::JoinLast, "1+"},
      {"no trailing sample without trailing tags", {M, OC, 10}, T::Apart, "1+"},
      {"a mode without any sample", {M, CCR}, T::Apart, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ModeWalk(c.stream, c.trailing), c.walk) << c.what;
}

// The profile table's columns compared here.
constexpr int kTime = 0, kDepth = 1, kDeco = 2, kGas = 3, kMode = 4, kSetPoint = 6, kTemp = 7;

// A carried text of the profile table: " " (or nothing, in the first row) until a tag gives one.
std::string Shown(std::string_view cell) { return cell == " " ? std::string() : std::string(cell); }

std::string NdlText(int ndl) {
  if (ndl < 0) return {};
  return ndl > 240 ? "NDL: " + std::to_string(ndl - 240) + "min" : "TTS: " + std::to_string(ndl) + "min";
}

bool IsNdlText(std::string_view cell) { return cell.starts_with("NDL: ") || cell.starts_with("TTS: "); }

// Holds a dive's moments against its profile table row by row; `what` names the dive
// in the failures. Returns the number of rows whose NDL or TTS the table shows.
int HoldAgainstTable(const CLogbook& store, std::int32_t dive, const std::string& what) {
  StringGrid grid(PROFILE_COLUMNS, 2);
  WriteProfileHeader(grid);
  FillProfileTable(store, store.DiveAt(dive), grid, ".");
  DiveMoments moments;
  moments.Build(store.ImageBytes(), *store.DiveAt(dive));
  const int samples = grid.RowCount() - 2;
  EXPECT_EQ(moments.Count(), samples) << what;
  if (moments.Count() != samples) return 0;
  int ndlRows = 0;
  for (int row = 1; row <= samples; ++row) {
    const DiveMoment& m = moments.At(row - 1);
    const std::string at = what + ", row " + std::to_string(row);
    const std::uint32_t seconds = std::uint32_t(row) * 10;
    EXPECT_EQ(grid.Cell(kTime, row), std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60)) << at;
    EXPECT_EQ(grid.Cell(kDepth, row), std::to_string(m.depth) + " m") << at;
    EXPECT_EQ(Shown(grid.Cell(kTemp, row)), m.temperature < 0 ? "" : std::to_string(m.temperature) + " 'C") << at;
    EXPECT_EQ(Shown(grid.Cell(kSetPoint, row)), m.setPoint < 0 ? "" : FormatGeneral(m.setPoint * 0.01, ".")) << at;
    EXPECT_EQ(Shown(grid.Cell(kGas, row)),
              m.oxygen < 0 ? "" : std::to_string(m.oxygen) + "/" + std::to_string(m.helium))
        << at;
    if (m.mode >= 0) {
      const char* name = DiveModeName(std::uint8_t(m.mode));
      EXPECT_EQ(grid.Cell(kMode, row), name != nullptr ? std::string(name) : std::to_string(m.mode)) << at;
    } else {
      EXPECT_EQ(Shown(grid.Cell(kMode, row)), "") << at;
    }
    // The table writes an NDL or TTS in the row of the sample it belongs to; the moment holds it
    // from there until the next one. A value before the first sample the table drops, the walk
    // gives to the first sample: there only a row that shows one is compared.
    const std::string_view deco = grid.Cell(kDeco, row);
    if (IsNdlText(deco)) {
      ++ndlRows;
      EXPECT_EQ(NdlText(m.ndl), deco) << at;
    } else if (row > 1) {
      EXPECT_EQ(m.ndl, moments.At(row - 2).ndl) << at;
    }
  }
  return ndlRows;
}

TEST(SampleWalk, EveryDemoDiveAgreesWithItsProfileTable) {
  CLogbook store;
  store.Load(std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin");
  ASSERT_GT(store.DiveCount(), 0) << "samples/demo-logbook.bin is missing";
  int ndlRows = 0;
  for (std::int32_t dive = 0; dive < store.DiveCount(); ++dive) {
    ndlRows += HoldAgainstTable(store, dive, "demo dive row " + std::to_string(dive + 1));
  }
  // The demo's dives record NDL and TTS: the NDL rule above was put to the test.
  EXPECT_GT(ndlRows, 100);
}

// The per-dive fuzz targets read one dive built from a header and stream bytes (fuzz/DiveInput.h).
TEST(SampleWalk, EveryFuzzCorpusDiveAgreesWithItsProfileTable) {
  const std::filesystem::path corpora = std::filesystem::path(RQ9_SOURCE_DIR) / "fuzz" / "corpus";
  ASSERT_TRUE(std::filesystem::is_directory(corpora)) << corpora;
  CLogbook store;
  fuzz::OneDiveImage image;
  int dives = 0;
  for (const char* target : {"profile_stream_fuzz", "dive_graph_fuzz", "text_export_fuzz", "csv_export_fuzz",
                             "uddf_export_fuzz", "subsurface_export_fuzz"}) {
    for (const auto& file : std::filesystem::directory_iterator(corpora / target)) {
      std::ifstream in(file.path(), std::ios::binary);
      const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      image.Load(store, input.data(), input.size());
      if (store.DiveCount() != 1) continue;
      HoldAgainstTable(store, 0, file.path().string());
      ++dives;
    }
  }
  EXPECT_GT(dives, 100);
}

}  // namespace
}  // namespace rq9
