#include "app/UiSeams.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <algorithm>

namespace rq9 {

namespace {

std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, request.title, request.directory, request.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Saving over an existing file replaces it without a question, as the exports and the
  // download expect.
  if (mode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.first();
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

std::optional<QString> QtUiSeams::OpenFileName(QWidget* owner, const FileDialogRequest& request) {
  return RunFileDialog(owner, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUiSeams::SaveFileName(QWidget* owner, const FileDialogRequest& request) {
  return RunFileDialog(owner, request, QFileDialog::AcceptSave);
}

bool QtUiSeams::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

UiSeams& DefaultUiSeams() {
  static QtUiSeams seams;  // holds no state
  return seams;
}

bool ScriptedUiSeams::AskYesNo(QWidget*, const QString& title, const QString& text) {
  calls.push_back({Kind::Question, title, text, {}});
  if (yesNoAnswers.empty()) return false;
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

void ScriptedUiSeams::Inform(QWidget*, const QString& title, const QString& text) {
  calls.push_back({Kind::Information, title, text, {}});
}

void ScriptedUiSeams::Warn(QWidget*, const QString& title, const QString& text) {
  calls.push_back({Kind::Warning, title, text, {}});
}

std::optional<QString> ScriptedUiSeams::OpenFileName(QWidget*, const FileDialogRequest& request) {
  calls.push_back({Kind::OpenFile, request.title, {}, request});
  return NextFile();
}

std::optional<QString> ScriptedUiSeams::SaveFileName(QWidget*, const FileDialogRequest& request) {
  calls.push_back({Kind::SaveFile, request.title, {}, request});
  return NextFile();
}

bool ScriptedUiSeams::OpenUrl(const QUrl& url) {
  calls.push_back({Kind::Url, {}, url.toString(), {}});
  return urlResult;
}

int ScriptedUiSeams::Count(Kind kind) const {
  return int(std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

std::optional<QString> ScriptedUiSeams::NextFile() {
  if (fileAnswers.empty()) return std::nullopt;
  std::optional<QString> answer;
  answer.swap(fileAnswers.front());
  fileAnswers.pop_front();
  return answer;
}

}  // namespace rq9
