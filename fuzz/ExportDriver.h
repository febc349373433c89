// The export targets' reader: one export of one dive built from the input (DiveInput.h). Each
// export is a row of kDiveExports; a fuzz target is built for every row (fuzz/CMakeLists.txt),
// so adding an export is a row here and a name there.
//
// Besides the sanitizers it checks that the export writes the dive in the list and nothing for
// an index outside it, never a control character other than tab, line feed and carriage return,
// only CR LF line ends where the format has them, and as many lines as the format gives the dive.
// Returns nullptr when the export held, or the rule it broke.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "fuzz/DiveInput.h"
#include "fuzz/OutputCheck.h"
#include "fuzz/StreamDriver.h"
#include "logbook/CLogbook.h"
#include "interchange/CsvExport.h"
#include "interchange/DiveText.h"
#include "interchange/SubsurfaceExport.h"
#include "interchange/UddfExport.h"

namespace rq9::fuzz {

struct DiveExport {
  std::string_view name;
  // Writes the dive at this index; false when it wrote none.
  bool (*write)(CLogbook& store, int index, std::ostream& out);
  bool crlf;  // every line ends with CR LF
  // The lines written for a dive of this many depth samples and tags, or -1 when not fixed.
  long (*lines)(std::uint32_t depths, std::uint32_t tags);
};

inline constexpr std::array<DiveExport, 4> kDiveExports = {{
    {"text",
     [](CLogbook& store, int index, std::ostream& out) { return WriteDiveText(store, store.DiveAt(index), out); }, true,
     [](std::uint32_t depths, std::uint32_t tags) { return long(depths) + long(tags); }},
    {"csv", [](CLogbook& store, int index, std::ostream& out) { return WriteCsvProfile(store, index, out); }, true,
     [](std::uint32_t depths, std::uint32_t) { return long(depths) + 1; }},
    {"uddf",
     [](CLogbook& store, int index, std::ostream& out) {
       const int indices[] = {index};
       return WriteUddf(store, indices, out) == 1;
     },
     false, [](std::uint32_t, std::uint32_t) { return -1L; }},
    // Its own state across the samples: NDL and time to surface ending each other, cells going
    // off and on, the events gathered ahead of the samples, the CNS of the last sample.
    {"subsurface",
     [](CLogbook& store, int index, std::ostream& out) {
       const int indices[] = {index};
       return WriteSubsurface(store, indices, out) == 1;
     },
     false, [](std::uint32_t, std::uint32_t) { return -1L; }},
}};

inline const DiveExport* FindDiveExport(std::string_view name) {
  for (const DiveExport& e : kDiveExports) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

inline const char* RunDiveExport(const DiveExport& format, const std::uint8_t* data, std::size_t size) {
  static CLogbook store;
  static OneDiveImage image;
  CheckedDive checked;
  if (const char* broken = LoadCheckedDive(image, store, data, size, checked)) return broken;

  CheckingStream out;
  if (!format.write(store, 0, out)) return "the export wrote no dive for a dive in the list";
  if (out.ControlCharacter()) return "the export wrote a control character";
  if (format.crlf && out.BareLineFeed()) return "the export ended a line without CR LF";
  const long lines = format.lines(checked.depths, checked.tags);
  if (lines >= 0 && long(out.Lines()) != lines) return "the export wrote another number of lines";

  for (int outside : {-1, 1}) {
    CheckingStream none;
    if (format.write(store, outside, none) || none.Written() != 0)
      return "the export wrote a dive that is not in the list";
  }
  return nullptr;
}

}  // namespace rq9::fuzz
