// A path as Qt holds it (a file dialog's choice, a command's argument) for the Qt-free layers
// that open and write files, and back.
#pragma once

#include <QDir>
#include <QString>
#include <filesystem>

namespace rq9 {

// Through UTF-16, so that a name in any script reaches the file system unchanged (UTF-8 on
// Linux, wide characters on Windows).
inline std::filesystem::path ToFilePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// The other way, with Qt's separators (/) on every platform, as Qt's own paths have them.
inline QString FromFilePath(const std::filesystem::path& path) {
  return QDir::fromNativeSeparators(QString::fromStdU16String(path.u16string()));
}

}  // namespace rq9
