// Export of one dive's profile as CSV for the profile import of general-purpose dive logs: one row
// per depth sample, comma-separated, UTF-8 (no byte-order mark), a point as decimal separator,
// CRLF line ends. Header:
//
//   sample time (s),depth (m),temperature (°C),set point (bar),cell 1 (bar),cell 2 (bar),
//   cell 3 (bar),ceiling (m),NDL (min:s),TTS (min:s),alarms
//
// The sample time is k × 10 for the k-th depth sample. Temperature, set point, cells, ceiling and
// NDL/TTS show the value in force at the sample (empty until the stream first gives it; a cell
// that is off is empty; only one of NDL and TTS is filled). NDL and TTS are written as minutes
// and seconds ("15:00"): dive logs read a bare number in a time field as seconds. alarms lists
// the names of the alerts that arrived with the sample, separated by "; ".
#pragma once

#include <filesystem>
#include <ostream>

#include "logbook/CLogbook.h"
#include "interchange/DiveText.h"

namespace rq9 {

// Writes the profile of the dive at this index (table order, from 0). Returns false, writing
// nothing, when the index has no dive.
bool WriteCsvProfile(const CLogbook& store, int diveIndex, std::ostream& out);

// The same into a file, written whole or not at all: an existing file of that name is replaced
// only when the new one was written completely. Nothing is created when the index has no dive.
ExportResult WriteCsvProfileFile(const CLogbook& store, int diveIndex, const std::filesystem::path& path);

}  // namespace rq9
