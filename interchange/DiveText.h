// The text export of a dive: one line per element of its sample stream, CRLF line
// ends, a point as decimal separator whatever the user's locale.
#pragma once

#include <filesystem>
#include <ostream>

#include "logbook/CLogbook.h"

namespace rq9 {

// Writes the text of a dive of the store to out. Returns false (writing nothing) without a dive.
bool WriteDiveText(const CLogbook& store, const DiveRecord* dive, std::ostream& out);

enum class ExportResult { Written, NoDive, CannotCreate };

// Writes the dive's text to a file, replacing it. Nothing is created without a dive.
ExportResult WriteDiveTextFile(const CLogbook& store, const DiveRecord* dive, const std::filesystem::path& path);

}  // namespace rq9
