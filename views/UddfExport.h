// Export of dives as UDDF 3.2 (Universal Dive Data Format), which general-purpose dive logs
// import. SI units throughout: metres, seconds, Kelvin, Pascal, gas fractions.
//
// The document holds, in the order UDDF requires: generator; diver (the owner's rebreather with
// its three oxygen cells, the targets of the cell readings' references); gasdefinitions (one mix
// per distinct breathing gas of the exported dives); profiledata with one repetitiongroup and a
// dive per exported dive. Each dive carries:
//   informationbeforedive: divenumber (the device's number) and datetime (DeviceTimeToCalendar);
//   samples: a waypoint per depth sample with depth and divetime (k × 10 s for the k-th sample),
//     and, as the stream carries them: divemode (at a change; 1 opencircuit, 2 closedcircuit;
//     gauge mode and unnamed values have no UDDF dive mode and are left out), switchmix (at a gas
//     tag), and in every waypoint once known: setpo2, measuredpo2 per cell that is on (its ref
//     naming the cell), temperature, a mandatory decostop at the ceiling while the ceiling is
//     above the surface (its duration the time to surface in force, the only stop time the device
//     records, else 0), nodecotime while a no-decompression limit is in force; alarm per alert
//     (1 deco, 2 ascent, any other code error with the code as its level);
//   informationafterdive: greatestdepth, averagedepth (mean of the samples), diveduration
//     (samples × 10 s) and lowesttemperature (lowest temperature in force at a sample, when any);
//     a dive without depth samples takes depth and duration from its record instead.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/CLogbook.h"
#include "views/DiveText.h"

namespace rq9 {

// The indices 0 .. DiveCount() - 1: every dive of the logbook, in table order.
std::vector<int> AllDiveIndices(const CLogbook& store);

// Writes the dives at these indices (table order, from 0), in the order given; an index without
// a dive and a repeated index are skipped. Returns the number of dives written; with none, writes
// nothing at all.
int WriteUddf(const CLogbook& store, std::span<const int> diveIndices, std::ostream& out);

// The same into a file, written whole or not at all: an existing file of that name is replaced
// only when the new one was written completely. Nothing is created when there is no dive.
ExportResult WriteUddfFile(const CLogbook& store, std::span<const int> diveIndices,
                           const std::filesystem::path& path);

// Text made safe for XML 1.0 character data and attribute values: & < > " ' become entities,
// characters XML 1.0 does not allow (control characters other than tab, line feed and carriage
// return) and bytes that are not UTF-8 become U+FFFD.
std::string EscapeXml(std::string_view text);

}  // namespace rq9
