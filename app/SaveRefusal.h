// Why the window's saves will not write a file, told in the diver's words: the open logbook,
// another logbook image, a .bin file, a read-only file or a folder is never written over. Every
// save of the window asks for its file through AskSavePath.
#pragma once

#include <QString>
#include <optional>

#include "dialogs/UiSeams.h"

class QWidget;

namespace rq9 {

// The sentence that says why `path` may not be written and asks for another name; nothing when
// it may be written. `openLogbook` is the open logbook's path (empty when none is open).
std::optional<QString> SaveRefusal(const QString& path, const QString& openLogbook);

// False, with a warning over `owner` that says why, when a save may not write the path at all.
bool MayWriteOutput(UiSeams& ui, QWidget& owner, const QString& path, const QString& openLogbook);

// Every save's dialog: it asks before replacing a file, and a path that is the open logbook, a
// logbook image, a .bin file or read-only is refused with a message. None when cancelled.
std::optional<QString> AskSavePath(UiSeams& ui, QWidget& owner, const FileDialogRequest& request,
                                   const QString& openLogbook);

}  // namespace rq9
