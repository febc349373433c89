// Writing a whole file so that it is either complete or not there at all. The bytes go to a
// temporary file in the same folder, are flushed to the disk, and then replace the target in
// one rename (on Windows, MoveFileEx with replace). When anything fails the temporary file is
// removed and an existing file of that name is left exactly as it was; the target is never
// written in place, so a half-written logbook, picture or export can never replace a good one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>

namespace rq9 {

// Writes `path` through `body`, which gets a binary stream on the temporary file. Returns
// true when `path` now holds exactly what body wrote; false when the file cannot be created
// or written, when `path` names a folder, or when body returns false.
bool WriteFileAtomicallyWith(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& body);

// True when `path` now holds exactly `bytes`.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// True when a file can be created beside `path` (its folder exists and is writable), checked by
// creating and removing a temporary file there. Lets a long operation refuse at once instead of
// finding out after its work is done.
bool CanWriteFileAt(const std::filesystem::path& path);

}  // namespace rq9
