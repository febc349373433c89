// A diver's totals over many dives: what rebreather courses and ratings ask to see logged (hours
// on the unit in closed circuit apart from open circuit, dives by depth, gases, alerts).
//
// What each total counts:
// - dives, dive time, the deepest and the longest dive, the depth bins: the dive records (their
//   minutes and their maximum depth), as the dives table shows them. A negative dive time counts
//   as none.
// - time in each mode and on each gas: the samples. A depth sample of 1 m or more stands for its
//   10 seconds in the mode and on the gas in force there; samples at the surface (0 m) count in
//   no mode. A dive is in open circuit until its first mode tag, as the profile table assumes; a
//   mode without a name (other than 1, 2 and 4) is counted under its number. The gas is unknown
//   until the first gas tag: that time counts as "not recorded" rather than on a guessed gas.
// - years: the calendar year of the dive's start (logbook/CalendarDate.h).
// - alerts: every alert tag, those after the last depth sample included, by the name the
//   profile table and the read-out give it; codes without a name of their own count together as
//   "danger!".
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "logbook/DeviceTime.h"
#include "logbook/DiveList.h"
#include "logbook/SampleWalk.h"

namespace rq9 {

// A dive singled out by a total: its number and start, and the value that singled it out.
struct DiveMark {
  std::uint32_t number = 0;
  DeviceTime start = 0;
  long long value = 0;  // metres (deepest) or minutes (longest)
};

struct YearTotals {
  int dives = 0;
  long long closedCircuitSeconds = 0;
};

struct GasTime {
  GasMix gas;
  long long seconds = 0;
};

struct AlertCount {
  const char* name = "";  // as logbook/EventNames.h names the alert
  int count = 0;
};

struct LogbookTotals {
  int dives = 0;
  long long diveMinutes = 0;  // the records' dive times
  long long closedCircuitSeconds = 0;
  long long openCircuitSeconds = 0;
  long long gaugeSeconds = 0;
  std::map<std::uint8_t, long long> unnamedModeSeconds;  // by mode code, for codes other than 1, 2, 4
  std::optional<DiveMark> deepest;     // the first in time of the deepest, by the record's maximum depth
  std::optional<DiveMark> longest;     // the first in time of the longest, by the record's minutes
  std::map<int, YearTotals> years;     // by calendar year of the start; years without dives are absent
  std::vector<int> depthBins;          // [i]: dives whose deepest is 10 i to 10 i + 9 m, up to the deepest
  std::vector<GasTime> gases;          // gases breathed at 1 m or more, by oxygen then helium
  long long unrecordedGasSeconds = 0;  // before the dive's first gas tag
  std::vector<AlertCount> alerts;      // the kinds raised, in code order, "danger!" last
};

// The totals of these dives, each counted as often as it is given: merge first (MergeLogbooks)
// so that a dive several logbooks hold counts once.
LogbookTotals TotalsOf(std::span<const DiveRef> dives);

// A calendar day, for choosing dives by their start.
struct CalendarDay {
  int year = 0;
  int month = 0;
  int day = 0;
  auto operator<=>(const CalendarDay&) const = default;
};

// The calendar day a dive starts on (logbook/CalendarDate.h).
CalendarDay StartDay(const DiveRef& dive);

// The dives that start on `from` or later and on `to` or earlier (either end may be open), in
// the order given.
std::vector<DiveRef> DivesBetween(std::span<const DiveRef> dives, std::optional<CalendarDay> from,
                                  std::optional<CalendarDay> to);

}  // namespace rq9
