// The text export of the selected dive: one line per element of its sample stream, CRLF line
// ends, a point as decimal separator whatever the user's locale.
#pragma once

#include <filesystem>
#include <ostream>

#include "views/CLogbook.h"

namespace rq9 {

// Writes the selected dive's text to out. Returns false (writing nothing) when no dive is
// selected.
bool WriteDiveText(const CLogbook& store, std::ostream& out);

enum class ExportResult { Written, NoDive, CannotCreate };

// Writes the selected dive's text to a file, replacing it. Nothing is created when no dive is
// selected.
ExportResult WriteDiveTextFile(const CLogbook& store, const std::filesystem::path& path);

}  // namespace rq9
