// What the two dive-log files, UDDF and the Subsurface dive log, have in common: they differ only
// in their document. A DiveLogWriter writes the XML declaration, the document of the dives given
// and the end of every element still open; a DiveLogFileWriter does the same into a file,
// written whole or not at all (an existing file of that name is replaced only when the new one
// was written completely). With no dive, neither writes anything at all.
#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <vector>

#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"
#include "interchange/DiveText.h"
#include "interchange/XmlWriter.h"

namespace rq9 {

// Writes the document of these dives (at least one), after the declaration.
using DiveDocument = void (*)(XmlWriter& x, std::span<const DiveRef> dives);

class DiveLogWriter {
 public:
  explicit constexpr DiveLogWriter(DiveDocument document) : document_(document) {}
  // Writes these dives in the order given. Returns the number of dives written.
  int operator()(std::span<const DiveRef> dives, std::ostream& out) const;
  // The dives at these indices of one logbook (DivesAt).
  int operator()(const CLogbook& store, std::span<const int> diveIndices, std::ostream& out) const;

 private:
  DiveDocument document_;
};

class DiveLogFileWriter {
 public:
  explicit constexpr DiveLogFileWriter(DiveDocument document) : document_(document) {}
  // NoDive (and nothing created) when there is no dive.
  ExportResult operator()(std::span<const DiveRef> dives, const std::filesystem::path& path) const;
  ExportResult operator()(const CLogbook& store, std::span<const int> diveIndices,
                          const std::filesystem::path& path) const;

 private:
  DiveDocument document_;
};

// The two documents: UddfExport.h and SubsurfaceExport.h describe what each holds.
void WriteUddfDocument(XmlWriter& x, std::span<const DiveRef> dives);
void WriteSubsurfaceDocument(XmlWriter& x, std::span<const DiveRef> dives);

// WriteUddf(dives, out), WriteUddf(store, indices, out): a document to a stream;
// WriteUddfFile(dives, path), WriteUddfFile(store, indices, path): into a file. The same for
// the Subsurface dive log.
inline constexpr DiveLogWriter WriteUddf{WriteUddfDocument};
inline constexpr DiveLogFileWriter WriteUddfFile{WriteUddfDocument};
inline constexpr DiveLogWriter WriteSubsurface{WriteSubsurfaceDocument};
inline constexpr DiveLogFileWriter WriteSubsurfaceFile{WriteSubsurfaceDocument};

// The indices 0 .. DiveCount() - 1: every dive of the logbook, in table order.
std::vector<int> AllDiveIndices(const CLogbook& store);

}  // namespace rq9
