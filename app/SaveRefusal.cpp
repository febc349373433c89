#include "app/SaveRefusal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "files/SafeOutput.h"
#include "render/FilePath.h"

namespace rq9 {

std::optional<QString> SaveRefusal(const QString& path, const QString& openLogbook) {
  std::vector<std::filesystem::path> inputs;
  if (!openLogbook.isEmpty()) inputs.push_back(ToFilePath(openLogbook));
  const std::optional<OutputProblem> problem = OutputProblemOf(ToFilePath(path), {.inputs = inputs});
  if (!problem) return std::nullopt;
  const QString name = QFileInfo(path).fileName();
  const QString logbook = QFileInfo(openLogbook).fileName();
  switch (*problem) {
    case OutputProblem::NoName:
      return QCoreApplication::translate("rq9::SaveRefusal", "Choose a file name.");
    case OutputProblem::Folder:
      return QCoreApplication::translate("rq9::SaveRefusal", "%1 is a folder: choose a file name in it.").arg(name);
    case OutputProblem::Input:
      // The same file by another name (a link) is named by both names.
      if (name == logbook)
        return QCoreApplication::translate("rq9::SaveRefusal", "That is your logbook %1: choose another name.")
            .arg(name);
      return QCoreApplication::translate("rq9::SaveRefusal",
                                         "%1 is your logbook %2 by another name: choose another name.")
          .arg(name, logbook);
    case OutputProblem::LogbookImage:
      return QCoreApplication::translate("rq9::SaveRefusal",
                                         "%1 is another logbook: choose another name, so that its dives are kept.")
          .arg(name);
    case OutputProblem::BinFile:
      return QCoreApplication::translate(
                 "rq9::SaveRefusal", "%1 is a .bin file, where logbooks and firmware are kept: choose another name.")
          .arg(name);
    case OutputProblem::ReadOnly:
      return QCoreApplication::translate("rq9::SaveRefusal", "%1 is read-only: choose another name or another folder.")
          .arg(name);
  }
  return std::nullopt;
}

bool MayWriteOutput(UiSeams& ui, QWidget& owner, const QString& path, const QString& openLogbook) {
  const std::optional<QString> refusal = SaveRefusal(path, openLogbook);
  if (!refusal) return true;
  ui.Warn(&owner, owner.windowTitle(), *refusal);
  return false;
}

std::optional<QString> AskSavePath(UiSeams& ui, QWidget& owner, const FileDialogRequest& request,
                                   const QString& openLogbook) {
  FileDialogRequest checked = request;
  checked.refusal = [openLogbook](const QString& path) { return SaveRefusal(path, openLogbook); };
  const std::optional<QString> path = ui.SaveFileName(&owner, checked);
  // The dialog has refused what may not be written; checked again as the last guard of the files.
  if (!path || !MayWriteOutput(ui, owner, *path, openLogbook)) return std::nullopt;
  return path;
}

}  // namespace rq9
