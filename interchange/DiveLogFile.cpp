/*
 * Frames a dive-log document, supplied as a function pointer, with the XML declaration and closing
 * tags. The overloads taking indices resolve them with DivesAt and forward, so the check for no
 * dives sits in one place per class.
 */
#include "interchange/DiveLogFile.h"

#include <algorithm>

#include "files/AtomicFile.h"

namespace rq9 {

int DiveLogWriter::operator()(std::span<const DiveRef> dives, std::ostream& out) const {
  // Returns before the declaration, leaving the stream untouched.
  if (dives.empty()) return 0;
  XmlWriter x(out);
  x.Declaration();
  document_(x, dives);
  x.CloseAll();
  x.Flush();
  return static_cast<int>(dives.size());
}

int DiveLogWriter::operator()(const CLogbook& store, std::span<const int> diveIndices, std::ostream& out) const {
  return (*this)(DivesAt(store, diveIndices), out);
}

ExportResult DiveLogFileWriter::operator()(std::span<const DiveRef> dives, const std::filesystem::path& path) const {
  if (dives.empty()) return ExportResult::NoDive;
  const DiveLogWriter write(document_);
  const bool written = WriteFileAtomicallyWith(path, [&](std::ostream& out) {
    write(dives, out);
    // The writer's count says nothing about stream errors, so the stream's state decides whether
    // the write succeeded.
    return static_cast<bool>(out);
  });
  return written ? ExportResult::Written : ExportResult::CannotCreate;
}

ExportResult DiveLogFileWriter::operator()(const CLogbook& store, std::span<const int> diveIndices,
                                           const std::filesystem::path& path) const {
  return (*this)(DivesAt(store, diveIndices), path);
}

std::vector<int> AllDiveIndices(const CLogbook& store) {
  // A negative count is raised to 0, since converted to size_t it would become a huge size.
  std::vector<int> out(static_cast<std::size_t>(std::max(store.DiveCount(), 0)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
  return out;
}

}  // namespace rq9
