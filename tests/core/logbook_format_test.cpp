// The image layout: device time, record fields at their offsets, the stream walk at its edges,
// the names of modes and alerts, and the committed demo logbook's agreement with its streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/DeviceTime.h"
#include "logbook/EventNames.h"
#include "logbook/LogbookImage.h"
#include "logbook/ProfileStream.h"
#include "logbook/StreamEvents.h"

namespace rq9 {
namespace {

using test::DiveSpec;
using test::ImageBuilder;

// ---- DecodeDeviceTime ------------------------------------------------------------------------

struct TimeCase {
  // Counted from the start of 2010 in the device's own calendar, where stamp 0 is day 0 of
  // January.
  std::uint32_t seconds;
  int day, month, year, hour, minute, second;  // year since 2000
};

class DeviceTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(DeviceTimeTest, DecodesAsTheDeviceCounts) {
  const TimeCase& c = GetParam();
  DeviceDate d;
  // 0xEE is 238, which no case below expects, so a field left unwritten cannot pass by chance.
  d.day = d.month = d.year = 0xEE;  // every field must be written
  DecodeDeviceTime(c.seconds, d);
  EXPECT_EQ(d.day, c.day);
  EXPECT_EQ(d.month, c.month);
  EXPECT_EQ(d.year, c.year);
  EXPECT_EQ(d.hour, c.hour);
  EXPECT_EQ(d.minute, c.minute);
  EXPECT_EQ(d.second, c.second);
}

// Each year has 365 days, and day n of a year is n days after day 0 of January: 31 is 31 January,
// 32 is 1 February, 60 is 1 March. The year turns after day 364, so its last day is 30 December.
// For 123456789 there are 1428 whole days, which is 3 years and 333 days, so 29 November 2013; the
// 77589 seconds left are 21:33:09. The largest stamp gives 49710 days, 136 years and 70 days, so
// 11 March of year 146, which still fits in a byte.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceTimeTest,
    ::testing::Values(TimeCase{0, 0, 1, 10, 0, 0, 0},              // day 0 of January
                      TimeCase{86400, 1, 1, 10, 0, 0, 0},          //
                      TimeCase{2678400, 31, 1, 10, 0, 0, 0},       // d = 31 is still January
                      TimeCase{2764800, 1, 2, 10, 0, 0, 0},        //
                      TimeCase{31535999, 30, 12, 10, 23, 59, 59},  // last second of a device year
                      TimeCase{31536000, 0, 1, 11, 0, 0, 0},       // 365-day years only
                      TimeCase{123456789, 29, 11, 13, 21, 33, 9},  //
                      TimeCase{59 * 86400, 28, 2, 10, 0, 0, 0},    // February always has 28 days
                      TimeCase{60 * 86400, 1, 3, 10, 0, 0, 0},     //
                      TimeCase{334 * 86400 + 3599, 30, 11, 10, 0, 59, 59}, TimeCase{335 * 86400, 1, 12, 10, 0, 0, 0},
                      TimeCase{4294967295u, 11, 3, 146, 6, 28, 15}));  // largest stamp: no field overflows

// ---- DiveRecord fields -----------------------------------------------------------------------

TEST(DiveRecordTest, ReadsEveryFieldLittleEndianAtItsOffset) {
  // The slot is filled with 0xAA so that a field read at a wrong offset or with a wrong width
  // picks up bytes that spoil its value. The maximum depth at 160, for example, has 0xAA after it
  // and would not be 240 if read as two bytes.
  std::vector<std::uint8_t> slot(DIVE_RECORD_SIZE, 0xAA);
  // Copies without a bounds check, so the offset plus the number of bytes must stay within the
  // record.
  const auto put = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), slot.begin() + static_cast<std::ptrdiff_t>(at));
  };
  put(0, {0x2A, 0x01, 0x00, 0x00});    // 298
  put(4, {0x15, 0xCD, 0x5B, 0x07});    // 123,456,789
  put(8, {0xFC, 0xA9, 0x81, 0x3F});    // 1.013f
  put(12, {0x00, 0x50, 0x00, 0x00});   // 20,480
  put(16, {0xFF, 0xAF, 0x04, 0x00});   // 307,199
  put(20, {0x15});                     // deco, PO2, CNS
  put(152, {0x00, 0x00, 0x48, 0x41});  // 12.5f
  put(156, {0xFF, 0xFF, 0xFF, 0xFF});  // -1: the dive time is signed
  put(160, {0xF0});
  put(162, {0x7F, 0x01});              // 383
  put(164, {0xFF, 0xFF, 0xFF, 0xFF});  // unsigned

  const DiveRecord r(slot.data());
  EXPECT_EQ(r.DiveNumber(), 298u);
  EXPECT_EQ(r.StartTime(), 123456789u);
  EXPECT_FLOAT_EQ(r.AirPressure(), 1.013f);
  EXPECT_EQ(r.ProfileFirst(), 20480u);
  EXPECT_EQ(r.ProfileLast(), 307199u);
  EXPECT_EQ(r.WarningFlags(), 0x15);
  EXPECT_FLOAT_EQ(r.CnsPercent(), 12.5f);
  // The same four 0xFF bytes stand at 156 and 164: the dive time reads them as -1, the temperature
  // as 4294967295.
  EXPECT_EQ(r.DiveTimeMin(), -1);
  EXPECT_EQ(r.MaxDepth(), 240);
  EXPECT_EQ(r.AvgDepthDm(), 383);
  EXPECT_EQ(r.Temperature(), 4294967295u);
}

// ---- Stream walk -----------------------------------------------------------------------------

// The elements of a walk in a compact text: "d5" a depth, "t<tag>:<d1>,<d2>,<d3>" a tag (hex
// tag), "s<byte>" a skipped byte, each with "@<offset>" when asked.
std::string Walk(const std::vector<std::uint8_t>& image, std::uint32_t first, std::uint32_t last,
                 bool positions = false) {
  std::string out;
  // The callback is run once for each element in stream order, so the text shows both what was
  // delivered and in which order. A walk that delivers nothing gives an empty string.
  WalkProfile(image.data(), first, last, [&](const StreamElement& e) {
    if (!out.empty()) out += ' ';
    char buf[48];
    switch (e.kind) {
      case StreamElement::Kind::Depth:
        std::snprintf(buf, sizeof buf, "d%u", e.code);
        break;
      case StreamElement::Kind::Tag:
        // All three data bytes are printed for every tag; a two-byte tag has to leave d2 and d3 at
        // 0, which is why the expected texts have forms such as "tF1:19,0,0".
        std::snprintf(buf, sizeof buf, "t%X:%u,%u,%u", e.code, e.d1, e.d2, e.d3);
        break;
      case StreamElement::Kind::Skip:
        std::snprintf(buf, sizeof buf, "s%u", e.code);
        break;
    }
    out += buf;
    if (positions) out += "@" + std::to_string(e.position);
  });
  return out;
}

// The first offset of the data area, 20480, from which the positions in the expected texts are
// counted.
constexpr std::uint32_t kData = INDEX_AREA_SIZE;

// Both first and last are offsets into the image, and last is inclusive: it is the last place
// where an element may start. The name must be usable in a test's name, so letters and digits
// only.
struct WalkCase {
  const char* name;
  std::vector<std::uint8_t> bytes;  // placed at `at`
  std::uint32_t at;
  std::uint32_t first;
  std::uint32_t last;
  const char* expected;
};

class StreamWalkTest : public ::testing::TestWithParam<WalkCase> {};

// Positions are compared too, so a walk that gets out of step is caught even where the values
// happen to agree.
TEST_P(StreamWalkTest, Walks) {
  const WalkCase& c = GetParam();
  ImageBuilder b(0x00);
  b.Put(c.at, c.bytes);
  EXPECT_EQ(Walk(b.Bytes(), c.first, c.last, true), c.expected);
}

// Bytes 0 to 240 are depths, 241 to 249 are tags and 250 to 255 are skipped singly. Data bytes are
// never looked at as codes: in the first case 249 and 250 after 0xF8 are cell values, and the walk
// goes on at 7. For the tag that straddles the end, last is offset 2; the tag starts at 1 and is
// read whole up to 4, and the 2 at offset 5 is not reached. The image's end is stricter: a tag
// that does not fit before it is dropped, and the walk stops there.
INSTANTIATE_TEST_SUITE_P(
    Edges, StreamWalkTest,
    ::testing::Values(
        WalkCase{"EveryKindOfElement",
                 {0, 240, 0xF1, 19, 0xF3, 30, 9, 85, 0xFA, 0xFF, 0xF8, 249, 250, 70, 7},
                 kData,
                 kData,
                 kData + 14,
                 "d0@20480 d240@20481 tF1:19,0,0@20482 tF3:30,9,85@20484 s250@20488 s255@20489 "
                 "tF8:249,250,70@20490 d7@20494"},
        // Every two-byte tag takes one data byte; the walk must stay in step after each.
        WalkCase{"TwoByteTagsKeepStep",
                 {0xF1, 241, 0xF2, 0xF5, 0xF5, 0xF6, 0xF6, 0xF7, 0xF7, 0xF9, 0xF9, 0xF1, 3},
                 kData,
                 kData,
                 kData + 12,
                 "tF1:241,0,0@20480 tF2:245,0,0@20482 tF5:246,0,0@20484 "
                 "tF6:247,0,0@20486 tF7:249,0,0@20488 tF9:241,0,0@20490 d3@20492"},
        WalkCase{"FourByteTagsKeepStep",
                 {0xF4, 0xF3, 0xF8, 0xF8, 5},
                 kData,
                 kData,
                 kData + 4,
                 "tF4:243,248,248@20480 d5@20484"},
        // A tag that starts at ProfileLast is read whole: its data lies past the stream.
        WalkCase{"OneElementTagReadPastLast", {0xF8, 61, 62, 63, 9}, kData, kData, kData, "tF8:61,62,63@20480"},
        WalkCase{"OneElementDepth", {12, 13}, kData, kData, kData, "d12@20480"},
        // The test against ProfileLast is made only where an element starts.
        WalkCase{"TagStraddlingLast", {1, 0xF3, 40, 0, 80, 2}, kData, kData, kData + 2, "d1@20480 tF3:40,0,80@20481"},
        WalkCase{"LastBeforeFirstIsEmpty", {5, 6, 7}, kData, kData + 1, kData, ""},
        WalkCase{"NoWrapAroundFromTheTop", {5}, kData, 0xFFFFFFFFu, 3, ""},
        // Offsets at and past the image end: nothing is read there.
        WalkCase{"FirstAtImageEnd", {}, 0, IMAGE_SIZE, IMAGE_SIZE + 10, ""},
        WalkCase{"FirstFarPastImageEnd", {}, 0, 0xFFFFFF00u, 0xFFFFFFFFu, ""},
        WalkCase{
            "LastPastImageEndStopsAtEnd", {3, 4}, IMAGE_SIZE - 2, IMAGE_SIZE - 2, 0xFFFFFFFFu, "d3@307198 d4@307199"},
        WalkCase{"LastByteOfImage", {8}, IMAGE_SIZE - 1, IMAGE_SIZE - 1, IMAGE_SIZE - 1, "d8@307199"},
        // A tag whose data bytes would run past the image is not delivered.
        WalkCase{"TwoByteTagInLastByte", {2, 0xF1}, IMAGE_SIZE - 2, IMAGE_SIZE - 2, IMAGE_SIZE - 1, "d2@307198"},
        WalkCase{"FourByteTagThreeFromEnd", {0xF4, 1, 2}, IMAGE_SIZE - 3, IMAGE_SIZE - 3, IMAGE_SIZE - 1, ""},
        WalkCase{"FourByteTagFitsExactly",
                 {0xF4, 1, 2, 3},
                 IMAGE_SIZE - 4,
                 IMAGE_SIZE - 4,
                 IMAGE_SIZE - 4,
                 "tF4:1,2,3@307196"}),
    [](const auto& info) { return std::string(info.param.name); });

// The walk steps by TagLength, so one wrong length would turn data bytes into elements for the
// rest of the stream. Six tags of two bytes and three of four make nine, as many as there are
// codes from 0xF1 to 0xF9.
TEST(StreamWalkTest, TagLengthsCoverTheWholeTagRange) {
  for (int b = 0; b <= 255; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(IsTag(byte), b >= 0xF1 && b <= 0xF9) << b;
  }
  for (std::uint8_t tag : {TAG_TEMP, TAG_SP, TAG_DIVEMODE, TAG_ALERT, TAG_CEILING, TAG_NDL})
    EXPECT_EQ(TagLength(tag), 2u);
  for (std::uint8_t tag : {TAG_GF, TAG_GAS, TAG_CELLS}) EXPECT_EQ(TagLength(tag), 4u);
}

// Hostile records: every walk ends, every element lies inside the image, and the walk makes
// progress. Pseudo-random bytes everywhere, including tags straddling the image end.
TEST(StreamWalkTest, ArbitraryBytesAndOffsetsStayInsideTheImage) {
  std::vector<std::uint8_t> image(IMAGE_SIZE);
  // A fixed seed, so that a failure comes back the same on the next run. The generator relies on
  // unsigned arithmetic wrapping at 32 bits.
  std::uint32_t x = 12345;
  const auto next = [&x] { return x = x * 1664525u + 1013904223u; };
  // Values run from 0xF0 to 0xFF: one depth code, the nine tags and the six skipped bytes, so that
  // nearly every step is a tag or a skip.
  for (auto& byte : image) byte = static_cast<std::uint8_t>(0xF0 + next() % 16);  // tags dense
  // Starts in the index area, at the data area, in the last few bytes, where a four-byte tag may
  // or may not fit, and at the end itself, where nothing is left to read. The last offset passed
  // is the largest there is, so only the image's end can stop the walk.
  const std::uint32_t firsts[] = {0, INDEX_AREA_SIZE, IMAGE_SIZE - 5, IMAGE_SIZE - 3, IMAGE_SIZE - 1, IMAGE_SIZE};
  for (std::uint32_t first : firsts) {
    std::uint32_t count = 0;
    std::uint32_t previous = 0;
    WalkProfile(image.data(), first, 0xFFFFFFFFu, [&](const StreamElement& e) {
      const std::uint32_t length = e.kind == StreamElement::Kind::Tag ? TagLength(e.code) : 1;
      // Checks the end of the element, not only its start, since a tag's data bytes must lie
      // inside the image too. A failed ASSERT leaves only this callback; the walk itself goes on.
      ASSERT_LE(e.position + length, IMAGE_SIZE);
      // The first element is exempt because it may stand at offset 0, the value previous starts
      // with, and would then fail the strict comparison.
      ASSERT_TRUE(count == 0 || e.position > previous);
      previous = e.position;
      ++count;
    });
    // Each element takes at least one byte, so there cannot be more of them than bytes from the
    // start to the image's end. The min keeps the unsigned subtraction from wrapping should a
    // start past the end be added to the list.
    EXPECT_LE(count, IMAGE_SIZE - std::min(first, IMAGE_SIZE));
  }
}

// ---- Names of modes and alerts ---------------------------------------------------------------

TEST(EventNamesTest, ModesAndAlertsByWholeValue) {
  // The null entries are modes without a name. The text export writes such a mode as its number,
  // so callers have to be ready for a null pointer.
  const std::pair<int, const char*> modes[] = {{1, "OC mode"}, {2, "CCR mode"}, {4, "Gauge"},
                                               {0, nullptr},   {3, nullptr},    {255, nullptr}};
  for (const auto& [value, name] : modes) {
    const char* got = DiveModeName(static_cast<std::uint8_t>(value));
    // A null pointer cannot be made into a string, so it is replaced by a word on both sides
    // before they are compared.
    EXPECT_EQ(got == nullptr ? std::string("(none)") : std::string(got), name == nullptr ? "(none)" : name) << value;
  }
  // Only the single values 1, 2, 4, 8 and 16 have words of their own. Sums of them, such as 3 or
  // 17, and 0 give "danger!", so unlike a mode an alert here always has a name.
  const std::pair<int, const char*> alerts[] = {{1, "deco mis"}, {2, "fast!"},    {4, "PO2!"},     {8, "lo bat"},
                                                {16, "Hi CNS"},  {0, "danger!"},  {3, "danger!"},  {5, "danger!"},
                                                {17, "danger!"}, {32, "danger!"}, {255, "danger!"}};
  for (const auto& [value, name] : alerts) EXPECT_STREQ(AlertName(static_cast<std::uint8_t>(value)), name) << value;
}

// Here the value is a set of bits, not a whole value as for alerts: 5 is 1 + 4 and shows two
// words, 0x12 is 2 + 16 and shows Fast and CNC. Each word has a fixed place of six characters,
// left blank when its bit is clear.
TEST(EventNamesTest, WarningWordsKeepTheirPlaces) {
  EXPECT_EQ(WarningWords(0), std::string(30, ' '));
  EXPECT_EQ(WarningWords(5), "Deco!        PO2!             ");
  EXPECT_EQ(WarningWords(0xFF), "Deco! Fast!  PO2! Batt!  CNC! ");  // bits 32 to 128 add nothing
  EXPECT_EQ(WarningWords(0x12), "      Fast!              CNC! ");
}

// ---- The committed demo logbook --------------------------------------------------------------

std::vector<std::uint8_t> ReadDemo() {
  // If the file is missing the result is empty, and the size check at the start of the test
  // reports it before any slot is read.
  std::ifstream in(std::string(RQ9_SOURCE_DIR) + "/samples/demo-logbook.bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes each dive's stream afresh and holds the record's summary fields against what the samples
// give, so that the demo file cannot show one value in the table and another in the graph.
TEST(DemoLogbookTest, RecordsAgreeWithTheirStreams) {
  const std::vector<std::uint8_t> image = ReadDemo();
  ASSERT_EQ(image.size(), IMAGE_SIZE);

  std::vector<std::uint32_t> usedSlots;
  // Starting at 0 makes the first dive's number at least 1; after that the numbers must grow from
  // slot to slot.
  std::uint32_t previousNumber = 0;
  // One byte before the data area, so the same strict comparison that keeps streams from
  // overlapping also keeps the first one out of the index area.
  std::uint32_t previousLast = INDEX_AREA_SIZE - 1;
  int longest = 0;
  for (std::uint32_t slot = 0; slot < SLOT_COUNT; ++slot) {
    if (!SlotInUse(image.data(), slot * DIVE_RECORD_SIZE)) continue;
    usedSlots.push_back(slot);
    const DiveRecord r(image.data() + slot * DIVE_RECORD_SIZE);
    // Adds the dive's number to every failure message below, since the checks themselves do not
    // say which slot they are at.
    SCOPED_TRACE("dive " + std::to_string(r.DiveNumber()));
    EXPECT_GT(r.DiveNumber(), previousNumber);
    previousNumber = r.DiveNumber();
    // Streams lie in the data area, one after the other.
    EXPECT_GT(r.ProfileFirst(), previousLast);
    // Both ends are inclusive, so a stream of a single byte has them equal.
    EXPECT_GE(r.ProfileLast(), r.ProfileFirst());
    EXPECT_LT(r.ProfileLast(), IMAGE_SIZE);
    previousLast = r.ProfileLast();
    // Start between 2024 and 2026.
    DeviceDate date;
    DecodeDeviceTime(r.StartTime(), date);
    EXPECT_GE(date.year, 24);
    EXPECT_LE(date.year, 26);

    // The lowest temperature starts at 256, above any byte, so that the first reading replaces it.
    // The ceiling keeps the latest value rather than an extreme, because what is checked is where
    // it ends.
    int samples = 0, maxDepth = 0, sum = 0, minTemp = 256, ceiling = 0;
    bool skipped = false;
    DecodeStream(image.data(), r, [&](const StreamEvent& e) {
      if (e.kind == StreamEvent::Kind::Depth) {
        ++samples;
        sum += e.depth();
        maxDepth = std::max<int>(maxDepth, e.depth());
      } else if (e.kind == StreamEvent::Kind::Temperature) {
        minTemp = std::min<int>(minTemp, e.value());
      } else if (e.kind == StreamEvent::Kind::Ceiling) {
        ceiling = e.value();
      } else if (e.kind == StreamEvent::Kind::Unknown) {
        // Remembered rather than checked on the spot, so that a bad stream gives one failure per
        // dive and not one per byte.
        skipped = true;
      }
    });
    // An ASSERT, because the average depth below divides by the number of samples.
    ASSERT_GT(samples, 0);
    EXPECT_FALSE(skipped);
    EXPECT_EQ(ceiling, 0) << "every deco phase ends with the ceiling back at 0";
    // A sample is ten seconds, so six make a minute; 270 samples are 45 minutes. Half a minute
    // either way allows for the record holding whole minutes.
    EXPECT_NEAR(r.DiveTimeMin(), samples / 6.0, 0.5);
    EXPECT_EQ(r.MaxDepth(), maxDepth);
    // Samples are whole metres and the record holds tenths, hence the factor of 10: a sum of 1270
    // over 100 samples gives 127, which is 12.7 m. The tolerance covers rounding to a whole tenth.
    EXPECT_NEAR(r.AvgDepthDm(), sum * 10.0 / samples, 0.5);
    // The record's temperature is the lowest one in the stream, not the last or the average.
    EXPECT_EQ(r.Temperature(), static_cast<std::uint32_t>(minTemp));
    EXPECT_GT(r.AirPressure(), 0.9f);
    EXPECT_LT(r.AirPressure(), 1.05f);
    longest = std::max(longest, r.DiveTimeMin());
  }
  EXPECT_GE(usedSlots.size(), 10u);
  EXPECT_GE(longest, 180);
  // If the slots in use had no gap, their span would equal their number: slots 0 to 11 span 12 and
  // would be 12 dives. A difference proves that at least one slot between them is empty, so the
  // demo also exercises skipping unused slots.
  EXPECT_NE(usedSlots.back() - usedSlots.front() + 1, usedSlots.size()) << "empty slots between used ones";
}

}  // namespace
}  // namespace rq9
