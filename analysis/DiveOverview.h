// What the dive-log exports need to know of a whole dive before they write its samples: how many
// samples it has, the breathing gases it uses (for cylinders), whether it was dived in closed
// circuit, its gradient factors, and the record's summary in words.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "logbook/DiveList.h"
#include "logbook/SampleWalk.h"

namespace rq9 {

inline constexpr std::uint8_t MODE_OPEN_CIRCUIT = 1;
inline constexpr std::uint8_t MODE_CLOSED_CIRCUIT = 2;
inline constexpr std::uint8_t MODE_GAUGE = 4;

struct GasUse {
  GasMix gas;
  // The dive mode in force at the sample where the gas was first breathed (open circuit until
  // the stream names a mode): a gas first used in closed circuit is a diluent, one first used in
  // open circuit on a closed-circuit dive a bail-out gas.
  std::uint8_t mode = MODE_OPEN_CIRCUIT;
};

struct DiveOverview {
  std::uint32_t samples = 0;
  std::vector<GasUse> gases;                                 // each gas once, in order of first use
  bool closedCircuit = false;                                // some sample in closed-circuit mode
  std::vector<std::array<std::uint8_t, 2>> gradientFactors;  // low/high pairs, each once, in order

  // The index in `gases` of this gas, or -1.
  int GasIndex(const GasMix& gas) const;
};

DiveOverview OverviewOf(const DiveRef& dive);

// The record's warnings as words, "deco, fast ascent, PO2, battery, CNS" (those set), or "".
std::string WarningList(std::uint8_t flags);

// One line for a dive log's notes: the record's CNS, its warnings and the gradient factors, as
// "CNS 12%. Warnings: deco, PO2. Gradient factors 30/85." (the parts there are).
std::string DiveNotes(const DiveRecord& record, const DiveOverview& overview);

// Two parts of a dive's notes, joined by a space (either may be empty).
std::string JoinNotes(const std::string& first, const std::string& second);

// The dive time in seconds for a dive log: the time of the last depth sample when it lies within
// the record's dive time (whole minutes: 24 min takes 24:00 to 24:50), else the record's minutes;
// the samples' time when the record's dive time is negative.
long long DiveSeconds(const DiveRecord& record, const DiveOverview& overview);

// True when a number from the image is one a document can carry sensibly (finite, not huge).
bool Writable(double value);
// A writable percentage rounded as the dives table rounds it (halves away from zero): "25%".
std::string WholePercent(double value);

}  // namespace rq9
