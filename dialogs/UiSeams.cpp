#include "dialogs/UiSeams.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace rq9 {

namespace {

// The platform's question before an existing file is replaced: the file dialog's own words and
// buttons, No the default. True for Yes.
bool AskReplaceQuestion(QWidget* owner, const QString& title, const QString& path) {
  return QMessageBox::warning(
             owner, title,
             QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, request.title, request.directory, request.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (mode == QFileDialog::AcceptOpen) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }
  // A save checks the chosen file first for what may never be written, then asks before it
  // replaces an existing file, with the dialog's own words; either way the dialog opens again at
  // the chosen file until the user picks one that may be written, or cancels.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QString title = request.title.isEmpty() ? dialog.windowTitle() : request.title;
  while (true) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    if (request.refusal) {
      if (const std::optional<QString> why = request.refusal(path)) {
        QMessageBox::warning(&dialog, title, *why);
        dialog.selectFile(path);
        continue;
      }
    }
    if (request.confirmReplace && QFileInfo::exists(path) && !AskReplaceQuestion(&dialog, title, path)) {
      dialog.selectFile(path);
      continue;
    }
    return path;
  }
}

}  // namespace

bool QtUiSeams::AskYesNo(QWidget* owner, const QString& title, const QString& text) {
  return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

void QtUiSeams::Inform(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox::information(owner, title, text);
}

void QtUiSeams::Warn(QWidget* owner, const QString& title, const QString& text) {
  QMessageBox::warning(owner, title, text);
}

bool QtUiSeams::AskReplace(QWidget* owner, const QString& title, const QString& path) {
  return AskReplaceQuestion(owner, title, path);
}

std::optional<QString> QtUiSeams::OpenFileName(QWidget* owner, const FileDialogRequest& request) {
  return RunFileDialog(owner, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUiSeams::SaveFileName(QWidget* owner, const FileDialogRequest& request) {
  return RunFileDialog(owner, request, QFileDialog::AcceptSave);
}

QStringList QtUiSeams::OpenFileNames(QWidget* owner, const FileDialogRequest& request) {
  QFileDialog dialog(owner, request.title, request.directory, request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

std::optional<QString> QtUiSeams::FolderName(QWidget* owner, const FileDialogRequest& request) {
  const QString folder = QFileDialog::getExistingDirectory(owner, request.title, request.directory);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

bool QtUiSeams::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

UiSeams& DefaultUiSeams() {
  static QtUiSeams seams;  // holds no state
  return seams;
}

}  // namespace rq9
