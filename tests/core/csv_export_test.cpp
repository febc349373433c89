#include "interchange/CsvExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ImageBuilder.h"
#include "StoreTest.h"
#include "SubsurfaceReading.h"
#include "XmlCheck.h"
#include "files/AtomicFile.h"
#include "interchange/InterchangeSupport.h"
#include "logbook/SampleWalk.h"

namespace rq9 {
namespace {

using test::Dive;
using test::DiveSpec;
using test::ImageBuilder;
using test::TempDir;

constexpr const char* kHeader =
    "sample time (s),depth (m),temperature (\xC2\xB0"
    "C),set point (bar),cell 1 (bar),cell 2 (bar),cell 3 (bar),"
    "ceiling (m),NDL (min:s),TTS (min:s),alarms\r\n";

class CsvExportTest : public test::StoreTest {
 protected:
  std::string Csv(int index) {
    std::ostringstream out;
    EXPECT_TRUE(WriteCsvProfile(store, index, out));
    return out.str();
  }
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CsvExportTest, OneRowPerDepthSampleWithTheValuesInForce) {
  Load({Dive({
      TAG_TEMP,  24,  TAG_SP,      130, TAG_CELLS, 121, 250,       99,  // cell 2 off
      3,                                                                // 10 s
      TAG_NDL,   245,                                                   // NDL 5 min, of the sample before
      10,                                                               // 20 s
      TAG_TEMP,  20,  TAG_CEILING, 3,   TAG_ALERT, 2,   TAG_ALERT, 3,  TAG_CELLS, 5, 255, 249,
      12,             // 30 s
      TAG_NDL,   12,  // TTS 12 min
      0xFA,           // carries nothing
      2,              // 40 s
      TAG_ALERT, 1,   // after the last sample: no row
  })});
  EXPECT_EQ(Csv(0), std::string(kHeader) +
                        "10,3,24,1.30,1.21,,0.99,,5:00,,\r\n"
                        "20,10,24,1.30,1.21,,0.99,,5:00,,\r\n"
                        "30,12,20,1.30,0.05,,2.49,3,,12:00,fast!; danger!\r\n"
                        "40,2,20,1.30,0.05,,2.49,3,,12:00,\r\n");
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
  { std::ofstream(path, std::ios::binary) << "earlier"; }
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

// The sample elements Subsurface's CSV profile import makes of this CSV (its stylesheet, given the
// CSV as Subsurface gives it: the text inside a <csv> element, every column assigned).
std::vector<const xmlNode*> ImportCsv(const test::Stylesheet& importer, const std::string& csv,
                                      test::XmlDoc& imported) {
  std::string wrapped = "<csv>";
  for (const char c : csv) {
    if (c == '&')
      wrapped += "&amp;";
    else if (c == '<')
      wrapped += "&lt;";
    else if (c != '\r')
      wrapped += c;
  }
  wrapped += "</csv>";
  imported = importer.Apply(
      wrapped, {{"timeField", "0"},       {"depthField", "1"},     {"tempField", "2"},      {"setpointField", "3"},
                {"o2sensor1Field", "4"},  {"o2sensor2Field", "5"}, {"o2sensor3Field", "6"}, {"stopdepthField", "7"},
                {"ndlField", "8"},        {"ttsField", "9"},       {"po2Field", "-1"},      {"cnsField", "-1"},
                {"otuField", "-1"},       {"pressureField", "-1"}, {"numberField", "-1"},   {"dateField", "-1"},
                {"starttimeField", "-1"}, {"separatorIndex", "1"}, {"units", "0"},          {"date", "'20240803'"},
                {"time", "'11405'"}});
  if (!imported) return {};
  return test::Children(
      test::Child(test::Child(test::Child(xmlDocGetRootElement(imported.get()), "dives"), "dive"), "divecomputer"),
      "sample");
}

// The NDL and the time to surface reach Subsurface as minutes: its reader takes a bare number in
// a time field for seconds, so they are written as "15:00".
TEST_F(CsvExportTest, NdlAndTtsArriveInSubsurfaceAsMinutes) {
  const auto xslt = test::InterchangeReference("subsurface-xslt/csv2xml.xslt");
  if (xslt.empty()) GTEST_SKIP() << "missing ../shared/interchange/subsurface-xslt/csv2xml.xslt";
  const test::Stylesheet importer(xslt);
  ASSERT_TRUE(importer.Loaded());
  Load({Dive({20, TAG_NDL, 255, 25, TAG_NDL, 7, 18, TAG_NDL, 0})});  // NDL 15 min, TTS 7 min, TTS 0
  test::XmlDoc imported(nullptr, &xmlFreeDoc);
  const auto samples = ImportCsv(importer, Csv(0), imported);
  ASSERT_EQ(samples.size(), 3u);
  const auto seconds = [&](std::size_t k, const char* name) {
    return test::SubsurfaceSeconds(test::Attr(samples[k], name));
  };
  EXPECT_EQ(seconds(0, "ndl"), 15 * 60);
  EXPECT_EQ(seconds(1, "tts"), 7 * 60);
  EXPECT_EQ(test::Attr(samples[2], "tts"), "0:00");
}

// Subsurface's CSV profile import takes every sample of a demo dive with its time, depth,
// temperature, set point, cells, ceiling and NDL/TTS, column by column.
TEST_F(CsvExportTest, RoundTripsThroughSubsurfaceCsvImport) {
  const auto xslt = test::InterchangeReference("subsurface-xslt/csv2xml.xslt");
  if (xslt.empty()) GTEST_SKIP() << "missing ../shared/interchange/subsurface-xslt/csv2xml.xslt";
  const test::Stylesheet importer(xslt);
  ASSERT_TRUE(importer.Loaded());
  store.Load(std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin");
  for (const int dive : {2, 3, 9}) {
    const std::string csv = Csv(dive);
    test::XmlDoc imported(nullptr, &xmlFreeDoc);
    const auto samples = ImportCsv(importer, csv, imported);
    ASSERT_TRUE(imported);
    // The rows of the export after its header, each split at its commas.
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::vector<std::string> fields(1);
      for (const char c : line) {
        if (c == ',')
          fields.emplace_back();
        else
          fields.back() += c;
      }
      rows.push_back(fields);
    }
    ASSERT_EQ(samples.size(), rows.size()) << "dive " << dive;
    // The NDL and TTS in force, in minutes, as the profile table has them.
    std::vector<std::pair<int, int>> limits;
    ForEachSample(store.ImageBytes(), *store.DiveAt(dive), [&](const ProfileSample& s) {
      limits.emplace_back(s.NdlMinutes().value_or(-1), s.TtsMinutes().value_or(-1));
    });
    ASSERT_EQ(limits.size(), rows.size());
    const char* attributes[] = {"depth", "temp", "po2", "sensor1", "sensor2", "sensor3", "stopdepth"};
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const int seconds = std::stoi(rows[k][0]);
      EXPECT_EQ(test::Attr(samples[k], "time"),
                std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60));
      for (std::size_t f = 0; f < std::size(attributes); ++f) {
        EXPECT_EQ(test::Attr(samples[k], attributes[f]), rows[k][f + 1]) << "dive " << dive << ", row " << k + 1;
      }
      // Read as Subsurface reads a time: minutes, not seconds.
      const auto [ndl, tts] = limits[k];
      EXPECT_EQ(test::Attr(samples[k], "ndl").empty(), ndl < 0) << "dive " << dive << ", row " << k + 1;
      EXPECT_EQ(test::Attr(samples[k], "tts").empty(), tts < 0) << "dive " << dive << ", row " << k + 1;
      EXPECT_EQ(test::SubsurfaceSeconds(test::Attr(samples[k], "ndl")), std::max(ndl, 0) * 60);
      EXPECT_EQ(test::SubsurfaceSeconds(test::Attr(samples[k], "tts")), std::max(tts, 0) * 60);
    }
  }
}

}  // namespace
}  // namespace rq9
