#include "views/CsvExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "ImageBuilder.h"
#include "NullCanvas.h"
#include "logbook/AtomicFile.h"
#include "views/InterchangeSupport.h"

namespace rq9 {
namespace {

using test::DiveSpec;
using test::ImageBuilder;
using test::TempDir;

using rq9::test::NullCanvas;

DiveSpec Dive(std::vector<std::uint8_t> stream, std::uint32_t number = 1) {
  DiveSpec d;
  d.number = number;
  d.stream = std::move(stream);
  return d;
}

constexpr const char* kHeader =
    "sample time (s),depth (m),temperature (\xC2\xB0" "C),set point (bar),cell 1 (bar),cell 2 (bar),cell 3 (bar),"
    "ceiling (m),NDL (min),TTS (min),alarms\r\n";

class CsvExportTest : public ::testing::Test {
 protected:
  void Load(const std::vector<DiveSpec>& dives) {
    ImageBuilder b;
    for (const auto& d : dives) b.AddDive(d);
    store.LoadBytes(b.Bytes().data(), b.Bytes().size());
  }
  std::string Csv(int index) {
    std::ostringstream out;
    EXPECT_TRUE(WriteCsvProfile(store, index, out));
    return out.str();
  }

  NullCanvas canvas;
  CLogbook store{canvas};
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CsvExportTest, OneRowPerDepthSampleWithTheValuesInForce) {
  Load({Dive({
             TAG_TEMP, 24, TAG_SP, 130, TAG_CELLS, 121, 250, 99,  // cell 2 off
             3,                                                    // 10 s
             TAG_NDL, 245,                                         // NDL 5 min, of the sample before
             10,                                                   // 20 s
             TAG_TEMP, 20, TAG_CEILING, 3, TAG_ALERT, 2, TAG_ALERT, 3, TAG_CELLS, 5, 255, 249,
             12,                                                   // 30 s
             TAG_NDL, 12,                                          // TTS 12 min
             0xFA,                                                 // carries nothing
             2,                                                    // 40 s
             TAG_ALERT, 1,                                         // after the last sample: no row
         })});
  EXPECT_EQ(Csv(0), std::string(kHeader) +
                        "10,3,24,1.30,1.21,,0.99,,5,,\r\n"
                        "20,10,24,1.30,1.21,,0.99,,5,,\r\n"
                        "30,12,20,1.30,0.05,,2.49,3,,12,fast!; danger!\r\n"
                        "40,2,20,1.30,0.05,,2.49,3,,12,\r\n");
}

TEST_F(CsvExportTest, ValuesNotYetGivenAreEmpty) {
  Load({Dive({0, 240})});
  EXPECT_EQ(Csv(0), std::string(kHeader) + "10,0,,,,,,,,,\r\n20,240,,,,,,,,,\r\n");
}

TEST_F(CsvExportTest, NoDiveWritesNothing) {
  Load({Dive({5})});
  for (const int index : {-1, 1}) {
    std::ostringstream out;
    EXPECT_FALSE(WriteCsvProfile(store, index, out));
    EXPECT_TRUE(out.str().empty());
  }
}

// A stream whose record points past the image ends at the image's end, without a fault.
TEST_F(CsvExportTest, StreamRunningOffTheImageStops) {
  ImageBuilder b;
  DiveSpec broken = Dive({});
  broken.profileFirst = IMAGE_SIZE - 2;
  broken.profileLast = 0xFFFFFFFFu;
  b.AddDive(broken);
  b.Put(IMAGE_SIZE - 2, {4, TAG_TEMP});  // a depth, then a tag with no room for its data byte
  store.LoadBytes(b.Bytes().data(), b.Bytes().size());
  EXPECT_EQ(Csv(0), std::string(kHeader) + "10,4,,,,,,,,,\r\n");
}

TEST_F(CsvExportTest, FileIsWrittenWholeOrLeftAlone) {
  Load({Dive({5})});
  TempDir dir;
  const auto path = dir / "profile.csv";
  {
    std::ofstream(path, std::ios::binary) << "earlier";
  }
  EXPECT_EQ(WriteCsvProfileFile(store, 3, path), ExportResult::NoDive);
  EXPECT_EQ(ReadFile(path), "earlier");

  EXPECT_EQ(WriteCsvProfileFile(store, 0, path), ExportResult::Written);
  EXPECT_EQ(ReadFile(path), std::string(kHeader) + "10,5,,,,,,,,,\r\n");

  EXPECT_EQ(WriteCsvProfileFile(store, 0, dir / "missing" / "profile.csv"), ExportResult::CannotCreate);
  // A write that fails part-way leaves the earlier file whole.
  EXPECT_FALSE(WriteFileAtomicallyWith(path, [](std::ostream& out) { return !(out << "half"); }));
  EXPECT_EQ(ReadFile(path), std::string(kHeader) + "10,5,,,,,,,,,\r\n");
  EXPECT_EQ(WriteCsvProfileFile(store, 0, dir.Path()), ExportResult::CannotCreate);  // a folder

  // Nothing but the one file is left behind: no temporary files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace rq9
