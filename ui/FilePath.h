// A path the user picked in a file dialog, for the Qt-free layers that open and write files.
#pragma once

#include <QString>
#include <filesystem>

namespace rq9 {

// Through UTF-16, so that a name in any script reaches the file system unchanged (UTF-8 on
// Linux, wide characters on Windows).
inline std::filesystem::path ToFilePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace rq9
