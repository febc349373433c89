// The totals as lines of a name and a value, for rq9 stats and the window: the first four
// always "dives", "dive time", "CC time", "OC time"; then the gauge time, time under modes
// without a name ("mode 3 time"), the deepest and the longest dive, the dives and CC time of
// each year ("dives in 2025", "CC time in 2025"), the dives by deepest depth ("dives 10-19 m",
// every bin from 0 m up to the deepest dive's), the gases (O2/He, "gas 21/35", with
// "gas not recorded" for time before a dive's first gas tag) and the alerts by kind
// ("alert PO2!"). Lines with nothing to count (no gauge time, no alert of a kind, a deepest dive
// among no dives) are left out, except the first four; the depth bins run unbroken from 0 m.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/LogbookTotals.h"

namespace rq9 {

// "H:MM": whole minutes, rounded down; hours without a limit ("123:05").
std::string HoursMinutes(long long seconds);

// "2025-09-06".
std::string IsoDay(const CalendarDay& day);

// The totals' names as patterns (analysis/WordPattern.h), English unless the window hands in its
// language's; rq9 stats keeps the English ones.
struct TotalsWords {
  std::string dives = "dives";
  std::string diveTime = "dive time";
  std::string closedCircuitTime = "CC time";
  std::string openCircuitTime = "OC time";
  std::string gaugeTime = "gauge time";
  std::string modeTime = "mode %1 time";  // the mode's code
  std::string deepest = "deepest dive";
  std::string longest = "longest dive";
  std::string divesInYear = "dives in %1";
  std::string closedCircuitTimeInYear = "CC time in %1";
  std::string divesInDepths = "dives %1 m";  // "10-19"
  std::string gas = "gas %1";                // "21/35"
  std::string gasNotRecorded = "gas not recorded";
  std::string alert = "alert %1";  // the alert's name
};

std::vector<std::pair<std::string, std::string>> TotalsLines(const LogbookTotals& totals,
                                                             const TotalsWords& words = {});

}  // namespace rq9
