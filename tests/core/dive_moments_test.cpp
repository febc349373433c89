// The read-out's index: the values in force at each depth sample, and the texts made from it.
#include <gtest/gtest.h>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <algorithm>
#include <cstring>

#include "ImageBuilder.h"
#include "analysis/DiveMoments.h"

namespace rq9 {
namespace {

using test::DiveSpec;
using test::ImageBuilder;

DiveMoments Build(const std::vector<std::uint8_t>& stream) {
  ImageBuilder b;
  b.AddDive(DiveSpec{.stream = stream});
  static std::vector<std::uint8_t> image;
  image = b.Bytes();
  DiveMoments m;
  m.Build(image.data(), DiveRecord(image.data()));
  return m;
}

// Tags count from the next depth sample on, an NDL from the sample before it (as in the profile
// table); each value stays until the next tag of its kind.
TEST(DiveMoments, EachSampleHoldsTheValuesInForce) {
  const DiveMoments m = Build({TAG_DIVEMODE, 2,   TAG_GAS, 35,  0,      18,  10,      TAG_TEMP, 14, TAG_CEILING, 6, 20,
                               TAG_CELLS,    128, 250,     131, TAG_SP, 130, TAG_NDL, 12,       21, TAG_ALERT,   4, 22,
                               TAG_NDL,      245, 0xFC,    20});
  ASSERT_EQ(m.Count(), 5);
  EXPECT_EQ(MomentText(m.At(0), 0, "."), "0'0''  depth 10 m  O2 18% He 35%  CCR mode");
  EXPECT_EQ(MomentText(m.At(1), 1, "."),
            "0'10''  depth 20 m  ceiling 6 m  temp 14 \u00B0C  TTS 12 min  O2 18% He 35%  CCR mode");
  EXPECT_EQ(MomentText(m.At(2), 2, ","),
            "0'20''  depth 21 m  ceiling 6 m  temp 14 \u00B0C  SP 1,3  cells 1,28 off 1,31  TTS 12 min  O2 18% He 35%"
            "  CCR mode");
  EXPECT_EQ(MomentText(m.At(3), 3, "."),
            "0'30''  depth 22 m  ceiling 6 m  temp 14 \u00B0C  SP 1.3  cells 1.28 off 1.31  NDL 5 min  O2 18% He 35%"
            "  CCR mode  alert PO2!");
  // The dive's verdicts on its cells follow the readings, before a moment's cells too.
  EXPECT_EQ(MomentText(m.At(2), 2, ".", "cell 2 off"),
            "0'20''  depth 21 m  ceiling 6 m  temp 14 \u00B0C  SP 1.3  cells 1.28 off 1.31  cell 2 off  TTS 12 min"
            "  O2 18% He 35%  CCR mode");
  EXPECT_EQ(MomentText(m.At(0), 0, ".", "cell 2 off"), "0'0''  depth 10 m  cell 2 off  O2 18% He 35%  CCR mode");
  EXPECT_EQ(m.At(4).ndl, 245);
  EXPECT_NE(MomentText(m.At(4), 4, ".").find("NDL 5 min"), std::string::npos);
  // Times outside the dive are held at its ends.
  EXPECT_EQ(m.At(-3).depth, 10);
  EXPECT_EQ(m.At(99).depth, 20);
}

TEST(DiveMoments, AnAlertShowsForOneMinute) {
  std::vector<std::uint8_t> stream = {5, TAG_ALERT, 16};
  for (int i = 0; i < 10; ++i) stream.push_back(5);
  const DiveMoments m = Build(stream);
  for (std::int32_t t = 0; t < m.Count(); ++t) {
    const bool shown = MomentText(m.At(t), t, ".").find("alert Hi CNS") != std::string::npos;
    EXPECT_EQ(shown, t >= 1 && t < 1 + ALERT_SHOWN_SAMPLES) << t;
  }
}

TEST(DiveMoments, SummaryListsWhatTheSamplesAddUpTo) {
  const DiveMoments m =
      Build({TAG_TEMP,    20, TAG_SP, 70,     TAG_GAS, 0,  0,         21, 10,          TAG_TEMP, 12, TAG_CEILING, 3, 30,
             TAG_CEILING, 9,  30,     TAG_SP, 130,     30, TAG_ALERT, 2,  TAG_CEILING, 0,        5});
  EXPECT_EQ(
      ProfileSummary(m, "."),
      (std::vector<std::string>{"Temperature 12 to 20 \u00B0C", "Deepest ceiling 9 m at 0'20'', a ceiling for 0'30''",
                                "Set points 0.7, 1.3", "Gases O2 21% He 0%", "Alerts fast! at 0'40''"}));
  EXPECT_TRUE(ProfileSummary(DiveMoments(), ".").empty());
}

// A stream that runs off the image's end ends the walk there.
TEST(DiveMoments, AStreamPastTheImageEndStopsAtIt) {
  std::vector<std::uint8_t> image(IMAGE_SIZE, 7);
  ImageBuilder b;
  b.AddDive(DiveSpec{.stream = {1}});
  std::vector<std::uint8_t> bytes = b.Bytes();
  std::copy(bytes.begin(), bytes.begin() + INDEX_AREA_SIZE, image.begin());
  DiveRecord record(image.data());
  // Point the stream's end far past the image.
  const std::uint32_t last = 0xFFFFFFF0u;
  std::memcpy(image.data() + record_offset::ProfileLast, &last, 4);
  DiveMoments m;
  m.Build(image.data(), DiveRecord(image.data()));
  EXPECT_EQ(m.Count(), std::int32_t(IMAGE_SIZE - DiveRecord(image.data()).ProfileFirst()));
}

}  // namespace
}  // namespace rq9
