// Writing a whole file so that it is either complete or not there at all: the bytes go to a
// temporary file in the same folder, which then replaces the target in one rename. When
// anything fails, the temporary file is removed and an existing file of that name is left
// exactly as it was.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace rq9 {

// True when `path` now holds exactly `bytes`.
bool WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes);

}  // namespace rq9
