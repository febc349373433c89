// A diver's totals worked by hand on a small made-up pair of overlapping logbooks: a
// closed-circuit dive with a bail-out to open circuit, a gauge dive, a dive with minutes at the
// surface, a dive under a mode without a name, two of them held by both logbooks.
#include "analysis/LogbookTotals.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ImageBuilder.h"
#include "analysis/TotalsText.h"

namespace rq9 {
namespace {

using test::DiveSpec;

// Device time of a day of a device year (0 to 364) and an hour. Days 1 to 364 are the calendar
// days the dives table shows (day 10 is 10 January, day 364 is 30 December); day 0 is
// 31 December of the year before.
DeviceTime At(int year, int dayOfYear, int hour) {
  return DeviceTime((year - 2010) * 31536000u + unsigned(dayOfYear) * 86400u + unsigned(hour) * 3600u);
}

// `count` depth samples of `depth` metres.
std::vector<std::uint8_t> Samples(std::uint8_t depth, std::size_t count) {
  return std::vector<std::uint8_t>(count, depth);
}

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

DiveSpec MakeDive(std::uint32_t number, DeviceTime start, std::int32_t minutes, std::uint8_t maxDepth,
                  std::vector<std::uint8_t> stream) {
  DiveSpec d;
  d.number = number;
  d.startTime = start;
  d.diveTimeMin = minutes;
  d.maxDepth = maxDepth;
  d.stream = std::move(stream);
  return d;
}

// Dive 101, 10 January 2024: closed circuit on 21/0, a PO2 alert, bail-out to open circuit on
// 50/0, a fast ascent alert with the last sample, at the surface.
//   3 samples at 0 m (surface, no mode time), 150 + 15 at 12 m in CC: 165 × 10 s = 1650 s on 21/0;
//   61 at 6 m in OC: 610 s on 50/0; 1 at 0 m. Record: 38 min, 12 m.
const DiveSpec kBailOut = MakeDive(101, At(2024, 10, 9), 38, 12,
                                   Join({{TAG_DIVEMODE, 2, TAG_GAS, 0, 0, 21},
                                         Samples(0, 3),
                                         Samples(12, 150),
                                         {TAG_ALERT, 4},
                                         Samples(12, 15),
                                         {TAG_DIVEMODE, 1, TAG_GAS, 0, 0, 50},
                                         Samples(6, 61),
                                         {TAG_ALERT, 2},
                                         Samples(0, 1)}));

// Dive 102, 30 December 2024: gauge mode, no gas tag, 90 samples at 25 m: 900 s in gauge mode,
// 900 s with no gas recorded; an alert of code 3 (no name of its own: "danger!") after the last
// sample. Record: 15 min, 25 m.
const DiveSpec kGauge =
    MakeDive(102, At(2024, 364, 14), 15, 25, Join({{TAG_DIVEMODE, 4}, Samples(25, 90), {TAG_ALERT, 3}}));

// Dive 103, 1 March 2025: no mode tag, so open circuit throughout, on 32/0. 60 samples at 8 m,
// 30 at the surface (5 minutes that count in no mode), 25 at 4 m: (60 + 25) × 10 = 850 s in OC
// on 32/0; "Hi CNS" after the last sample. Record: 19 min, 8 m.
const DiveSpec kSurfaceInterval =
    MakeDive(103, At(2025, 60, 10), 19, 8,
             Join({{TAG_GAS, 0, 0, 32}, Samples(8, 60), Samples(0, 30), Samples(4, 25), {TAG_ALERT, 16}}));

// Dive 104, 14 June 2025, as deep as dive 102: trimix 18/35 (the tag holds helium first), CC
// for 120 samples at 25 m (1200 s), then mode 7, which has no name: 7 samples at 20 m, a PO2
// alert, 1 at 10 m: 80 s under mode 7. The CC tag after the last sample starts no time. On
// 18/35 throughout: 1280 s. Record: 22 min, 25 m.
const DiveSpec kUnnamedMode = MakeDive(104, At(2025, 165, 8), 22, 25,
                                       Join({{TAG_GAS, 35, 0, 18, TAG_DIVEMODE, 2},
                                             Samples(25, 120),
                                             {TAG_DIVEMODE, 7},
                                             Samples(20, 7),
                                             {TAG_ALERT, 4},
                                             Samples(10, 1),
                                             {TAG_DIVEMODE, 2}}));

struct Logbook {
  CLogbook store;
  explicit Logbook(const std::vector<DiveSpec>& dives) {
    test::ImageBuilder b;
    for (const auto& d : dives) b.AddDive(d);
    store.LoadBytes(b.Bytes().data(), b.Bytes().size());
  }
};

LogbookTotals MergedTotals(std::initializer_list<const Logbook*> logbooks) {
  std::vector<const CLogbook*> stores;
  for (const Logbook* l : logbooks) stores.push_back(&l->store);
  return TotalsOf(MergeLogbooks(stores));
}

// Two downloads: the first holds dives 101 to 103, the second 104 and again 103 and 102, in
// other slots and at other offsets.
class TwoDownloads : public ::testing::Test {
 protected:
  Logbook first{{kBailOut, kGauge, kSurfaceInterval}};
  Logbook second{{kUnnamedMode, kSurfaceInterval, kGauge}};
};

TEST_F(TwoDownloads, TotalsCountEachSharedDiveOnce) {
  const LogbookTotals t = MergedTotals({&first, &second});
  EXPECT_EQ(t.dives, 4);
  EXPECT_EQ(t.diveMinutes, 38 + 15 + 19 + 22);
  EXPECT_EQ(t.closedCircuitSeconds, 1650 + 1200);
  EXPECT_EQ(t.openCircuitSeconds, 610 + 850);
  EXPECT_EQ(t.gaugeSeconds, 900);
  EXPECT_EQ(t.unnamedModeSeconds, (std::map<std::uint8_t, long long>{{7, 80}}));
  // Every sample of 1 m or more counts once, in one mode: 165 + 61 + 90 + 85 + 128 samples.
  EXPECT_EQ(t.closedCircuitSeconds + t.openCircuitSeconds + t.gaugeSeconds + 80, (165 + 61 + 90 + 85 + 128) * 10);

  // 102 and 104 are both 25 m deep: the earlier is the deepest.
  ASSERT_TRUE(t.deepest && t.longest);
  EXPECT_EQ(t.deepest->number, 102u);
  EXPECT_EQ(t.deepest->value, 25);
  EXPECT_EQ(t.longest->number, 101u);
  EXPECT_EQ(t.longest->value, 38);

  ASSERT_EQ(t.years.size(), 2u);
  EXPECT_EQ(t.years.at(2024).dives, 2);
  EXPECT_EQ(t.years.at(2024).closedCircuitSeconds, 1650);
  EXPECT_EQ(t.years.at(2025).dives, 2);
  EXPECT_EQ(t.years.at(2025).closedCircuitSeconds, 1200);

  // 8 m; 12 m; 25 m twice.
  EXPECT_EQ(t.depthBins, (std::vector<int>{1, 1, 2}));

  // By oxygen, then helium.
  ASSERT_EQ(t.gases.size(), 4u);
  const std::pair<GasMix, long long> gases[] = {{{35, 18}, 1280}, {{0, 21}, 1650}, {{0, 32}, 850}, {{0, 50}, 610}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t.gases[i].gas, gases[i].first) << i;
    EXPECT_EQ(t.gases[i].seconds, gases[i].second) << i;
  }
  EXPECT_EQ(t.unrecordedGasSeconds, 900);

  // fast! (101), PO2! (101, 104), Hi CNS (103, after its last sample), danger! (102's code 3).
  ASSERT_EQ(t.alerts.size(), 4u);
  const std::pair<std::string, int> alerts[] = {{"fast!", 1}, {"PO2!", 2}, {"Hi CNS", 1}, {"danger!", 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t.alerts[i].name, alerts[i].first) << i;
    EXPECT_EQ(t.alerts[i].count, alerts[i].second) << i;
  }
}

TEST_F(TwoDownloads, ALogbookMergedWithItselfCountsOnce) {
  const LogbookTotals once = MergedTotals({&first});
  const LogbookTotals twice = MergedTotals({&first, &first});
  EXPECT_EQ(once.dives, 3);
  EXPECT_EQ(twice.dives, 3);
  EXPECT_EQ(twice.diveMinutes, once.diveMinutes);
  EXPECT_EQ(twice.closedCircuitSeconds, 1650);
  EXPECT_EQ(twice.openCircuitSeconds, 610 + 850);
}

// The lines rq9 stats prints, times rounded down to whole minutes:
//   dive time 94 min; CC 2850 s = 47:30; OC 1460 s = 24:20; gauge 900 s; mode 7 80 s = 1:20;
//   CC in 2024 1650 s = 27:30, in 2025 1200 s; 18/35 1280 s = 21:20; 21/0 1650 s; 32/0 850 s =
//   14:10; 50/0 610 s = 10:10; no gas recorded 900 s.
TEST_F(TwoDownloads, LinesNameEachTotalInReadingOrder) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"dives", "4"},
      {"dive time", "1:34"},
      {"CC time", "0:47"},
      {"OC time", "0:24"},
      {"gauge time", "0:15"},
      {"mode 7 time", "0:01"},
      {"deepest dive", "25 m, dive 102, 2024-12-30"},
      {"longest dive", "0:38, dive 101, 2024-01-10"},
      {"dives in 2024", "2"},
      {"CC time in 2024", "0:27"},
      {"dives in 2025", "2"},
      {"CC time in 2025", "0:20"},
      {"dives 0-9 m", "1"},
      {"dives 10-19 m", "1"},
      {"dives 20-29 m", "2"},
      {"gas 18/35", "0:21"},
      {"gas 21/0", "0:27"},
      {"gas 32/0", "0:14"},
      {"gas 50/0", "0:10"},
      {"gas not recorded", "0:15"},
      {"alert fast!", "1"},
      {"alert PO2!", "2"},
      {"alert Hi CNS", "1"},
      {"alert danger!", "1"},
  };
  EXPECT_EQ(TotalsLines(MergedTotals({&first, &second})), expected);
}

TEST(LogbookTotals, NoDivesGiveTheFirstFourLinesOnly) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"dives", "0"}, {"dive time", "0:00"}, {"CC time", "0:00"}, {"OC time", "0:00"}};
  EXPECT_EQ(TotalsLines(TotalsOf({})), expected);
}

// Records with a broken dive time count no minutes and cannot be the longest; a deepest depth of
// 255 m lands in the bin of 250-259 m.
TEST(LogbookTotals, RecordsOutOfTheOrdinary) {
  const Logbook logbook({MakeDive(1, At(2020, 5, 8), -30, 255, {}), MakeDive(2, At(2020, 6, 8), 0, 3, {})});
  const LogbookTotals t = MergedTotals({&logbook});
  EXPECT_EQ(t.diveMinutes, 0);
  ASSERT_TRUE(t.longest);
  EXPECT_EQ(t.longest->number, 1u);  // both count 0 minutes: the first stays
  EXPECT_EQ(t.depthBins.size(), 26u);
  EXPECT_EQ(t.depthBins[25], 1);
  EXPECT_EQ(t.depthBins[0], 1);
  EXPECT_EQ(t.closedCircuitSeconds + t.openCircuitSeconds + t.gaugeSeconds, 0);
}

TEST(HoursMinutes, WholeMinutesRoundedDown) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0:00"},    {59, "0:00"},   {60, "0:01"},     {599, "0:09"},
      {3599, "0:59"}, {3600, "1:00"}, {37830, "10:30"}, {123 * 3600 + 5 * 60 + 59, "123:05"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(HoursMinutes(seconds), text) << seconds;
}

// Periods count whole calendar days at both ends; the device's day 0 of a year is 31 December
// of the year before.
TEST(DivesBetween, BothEndsInclusiveByCalendarDay) {
  const Logbook logbook({MakeDive(1, At(2024, 364, 23), 1, 1, {}), MakeDive(2, At(2025, 0, 0), 1, 1, {}),
                         MakeDive(3, At(2025, 1, 12), 1, 1, {})});
  const std::vector<DiveRef> all = MergeLogbooks(std::vector<const CLogbook*>{&logbook.store});
  EXPECT_EQ(StartDay(all[1]), (CalendarDay{2024, 12, 31}));
  const auto numbers = [&](std::optional<CalendarDay> from, std::optional<CalendarDay> to) {
    std::vector<std::uint32_t> out;
    for (const DiveRef& d : DivesBetween(all, from, to)) out.push_back(d.Record().DiveNumber());
    return out;
  };
  using N = std::vector<std::uint32_t>;
  EXPECT_EQ(numbers(std::nullopt, std::nullopt), (N{1, 2, 3}));
  EXPECT_EQ(numbers(CalendarDay{2024, 12, 31}, std::nullopt), (N{2, 3}));
  EXPECT_EQ(numbers(std::nullopt, CalendarDay{2024, 12, 31}), (N{1, 2}));
  EXPECT_EQ(numbers(CalendarDay{2024, 12, 31}, CalendarDay{2024, 12, 31}), (N{2}));
  EXPECT_EQ(numbers(CalendarDay{2025, 1, 2}, std::nullopt), (N{}));
  EXPECT_EQ(TotalsOf(all).years.at(2024).dives, 2);
}

}  // namespace
}  // namespace rq9
