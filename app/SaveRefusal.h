// Why the window's saves will not write a file, told in the diver's words: the open logbook,
// another logbook image, a .bin file, a read-only file or a folder is never written over.
#pragma once

#include <QString>
#include <optional>

namespace rq9 {

// The sentence that says why `path` may not be written and asks for another name; nothing when
// it may be written. `openLogbook` is the open logbook's path (empty when none is open).
std::optional<QString> SaveRefusal(const QString& path, const QString& openLogbook);

}  // namespace rq9
