// Writing a whole file so that it is either complete or not there at all. The bytes go to a
// temporary file in the same folder, are flushed to the disk, and then replace the target in
// one rename (on Windows, MoveFileEx with replace). When anything fails the temporary file is
// removed and an existing file of that name is left exactly as it was; the target is never
// written in place, so a half-written logbook, picture or export can never replace a good one.
//
// What is replaced keeps what the user gave it: a file the user cannot write is refused, the new
// file takes the replaced file's permission bits (and, where allowed, its owner and group), and a
// symbolic link is written through to the file it names, so the link stays a link.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>

namespace rq9 {

// Writes `path` through `body`, which gets a binary stream on the temporary file. Returns
// true when `path` now holds exactly what body wrote; false when the file is read-only for the
// user (IsReadOnlyFile), cannot be created or written, when `path` names a folder, or when body
// returns false. On false, `*why` (when given) gets one sentence that names `path`.
bool WriteFileAtomicallyWith(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& body,
                             std::string* why = nullptr);

// True when `path` now holds exactly `bytes`.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string* why = nullptr);

// True when `path` names an existing file (through symbolic links) that the user must not
// replace: one with no write permission for anyone, whoever runs the program (root included),
// or one the user may not write by its owner, group and mode.
bool IsReadOnlyFile(const std::filesystem::path& path);

// "PATH is read-only; nothing was written", the path in UTF-8.
std::string ReadOnlyText(const std::filesystem::path& path);

// A path as UTF-8 text, for the messages that name it, whatever the platform's own encoding.
std::string PathText(const std::filesystem::path& path);

// True when a file can be created beside `path` (its folder exists and is writable), checked by
// creating and removing a temporary file there, and `path` is not a read-only file. Lets a long
// operation refuse at once instead of finding out after its work is done.
bool CanWriteFileAt(const std::filesystem::path& path);

}  // namespace rq9
