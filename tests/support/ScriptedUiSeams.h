// A user played by a script, for the headless tests of the window and the dialogs.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "dialogs/UiSeams.h"

namespace rq9 {

// Answers from a script, for tests: each call takes the next answer of its kind (No, cancel
// and "cannot open" when the script has run out) and is recorded with what it was shown.
class ScriptedUiSeams : public UiSeams {
 public:
  enum class Kind { Question, Information, Warning, Replace, OpenFile, SaveFile, OpenFiles, Url, Folder };
  struct Call {
    Kind kind;
    QString title;
    QString text;               // message text, or the address for Url
    FileDialogRequest request;  // for the file dialogs
  };

  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<QString>> fileAnswers;  // shared by open, save and folder, in call order
  std::deque<QStringList> manyFileAnswers;         // for the dialogs that pick several files
  // Answers to the question before a file is replaced (No when the script has run out). A save
  // dialog asks it, as the platform's does, when the answered file exists and the request
  // confirms; after No the dialog takes the next file answer, as a user who picks again. Before
  // that, a file the request's refusal refuses is told in a warning and the dialog takes the
  // next file answer too.
  std::deque<bool> replaceAnswers;
  bool urlResult = true;
  std::vector<Call> calls;

  bool AskYesNo(QWidget* owner, const QString& title, const QString& text) override;
  void Inform(QWidget* owner, const QString& title, const QString& text) override;
  void Warn(QWidget* owner, const QString& title, const QString& text) override;
  bool AskReplace(QWidget* owner, const QString& title, const QString& path) override;
  std::optional<QString> OpenFileName(QWidget* owner, const FileDialogRequest& request) override;
  std::optional<QString> SaveFileName(QWidget* owner, const FileDialogRequest& request) override;
  QStringList OpenFileNames(QWidget* owner, const FileDialogRequest& request) override;
  std::optional<QString> FolderName(QWidget* owner, const FileDialogRequest& request) override;
  bool OpenUrl(const QUrl& url) override;

  int Count(Kind kind) const;

 private:
  std::optional<QString> NextFile();
};

}  // namespace rq9
