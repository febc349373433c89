/*
 * Answers questions and file dialogs from queues that a test fills beforehand. Each call is logged
 * in calls before its answer is taken, so it is on record even when the script has run out.
 * Answers leave from the front, so they must be queued in the order the code under test asks.
 * Open, folder and save dialogs share one queue through NextFile, while yes/no and replace
 * questions each have their own.
 */
#include "ScriptedUiSeams.h"

#include <QFileInfo>
#include <QUrl>
#include <algorithm>

namespace rq9 {

namespace {

// The next scripted answer to a question; No when none is left.
bool TakeAnswer(std::deque<bool>& answers) {
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

bool ScriptedUiSeams::AskYesNo(QWidget*, const QString& title, const QString& text) {
  calls.push_back({Kind::Question, title, text, {}});
  return TakeAnswer(yesNoAnswers);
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

QStringList ScriptedUiSeams::OpenFileNames(QWidget*, const FileDialogRequest& request) {
  calls.push_back({Kind::OpenFiles, request.title, {}, request});
  if (manyFileAnswers.empty()) return {};
  QStringList answer = manyFileAnswers.front();
  manyFileAnswers.pop_front();
  return answer;
}

std::optional<QString> ScriptedUiSeams::FolderName(QWidget*, const FileDialogRequest& request) {
  calls.push_back({Kind::Folder, request.title, {}, request});
  return NextFile();
}

bool ScriptedUiSeams::AskReplace(QWidget*, const QString& title, const QString& path) {
  calls.push_back({Kind::Replace, title, path, {}});
  return TakeAnswer(replaceAnswers);
}

// Each pass uses up one file answer, so the loop ends at the latest when the queue runs out. With
// a.txt (existing) and b.txt (new) queued, confirmReplace set and one No in replaceAnswers, calls
// gains SaveFile and Replace, and b.txt is returned.
std::optional<QString> ScriptedUiSeams::SaveFileName(QWidget* owner, const FileDialogRequest& request) {
  calls.push_back({Kind::SaveFile, request.title, {}, request});
  while (true) {
    std::optional<QString> answer = NextFile();
    if (!answer) return answer;
    // Refusal comes before the existence check, so a refused file uses up no replace answer.
    if (request.refusal) {
      if (const std::optional<QString> why = request.refusal(*answer)) {
        Warn(owner, request.title, *why);
        continue;
      }
    }
    if (!request.confirmReplace || !QFileInfo::exists(*answer)) return answer;
    if (AskReplace(owner, request.title, *answer)) return answer;
  }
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
  // A queued nullopt is a cancel too, but unlike an empty queue it leaves the later answers for
  // later dialogs.
  answer.swap(fileAnswers.front());
  fileAnswers.pop_front();
  return answer;
}

}  // namespace rq9
