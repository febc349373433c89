// The window's conversations with the user and the desktop: message boxes, file dialogs and
// opening a web address. The window and its dialogs reach them through this small interface, so that headless
// tests can answer in place of a user.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

namespace rq9 {

// What a file dialog starts with. Empty texts leave the dialog's defaults.
struct FileDialogRequest {
  QString title;          // empty: the system's default title
  QString directory;      // initial folder
  QString fileName;       // initial file name
  QString filter;         // e.g. "Logbook Binary File (*.bin)"; empty: no filter
  QString defaultSuffix;  // appended when the user types a name without one
  // A save dialog asks the platform's question before it returns an existing file ("... already
  // exists. Do you want to replace it?"); No leaves the user in the dialog. Off only where the
  // question is asked later (the download asks when it starts).
  bool confirmReplace = true;
  // Why a chosen file may not be written, in a sentence for the user; nothing when it may. Asked
  // of every chosen file before the replace question: a refused file is told in a warning and
  // the dialog opens again at it, so the user picks another name without starting over.
  std::function<std::optional<QString>(const QString& path)> refusal;
};

class UiSeams {
 public:
  virtual ~UiSeams() = default;
  // A question with a question icon and the buttons Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* owner, const QString& title, const QString& text) = 0;
  // A message with an information icon and an OK button.
  virtual void Inform(QWidget* owner, const QString& title, const QString& text) = 0;
  // A warning with a warning icon and an OK button.
  virtual void Warn(QWidget* owner, const QString& title, const QString& text) = 0;
  // The platform's question before an existing file is replaced, as a save dialog asks it, with
  // No as the default; true for Yes.
  virtual bool AskReplace(QWidget* owner, const QString& title, const QString& path) = 0;
  // The chosen path, or nothing when the user cancels. A save dialog returns no path that the
  // request's refusal refuses, nor an existing one the user would not replace.
  virtual std::optional<QString> OpenFileName(QWidget* owner, const FileDialogRequest& request) = 0;
  virtual std::optional<QString> SaveFileName(QWidget* owner, const FileDialogRequest& request) = 0;
  // Several existing files picked at once; none when the user cancels.
  virtual QStringList OpenFileNames(QWidget* owner, const FileDialogRequest& request) = 0;
  // An existing folder picked (the request's directory and title); nothing when the user cancels.
  virtual std::optional<QString> FolderName(QWidget* owner, const FileDialogRequest& request) = 0;
  // Asks the desktop to open the address in the user's browser; false when it cannot.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// The real dialogs: QMessageBox, QFileDialog and QDesktopServices.
class QtUiSeams : public UiSeams {
 public:
  bool AskYesNo(QWidget* owner, const QString& title, const QString& text) override;
  void Inform(QWidget* owner, const QString& title, const QString& text) override;
  void Warn(QWidget* owner, const QString& title, const QString& text) override;
  bool AskReplace(QWidget* owner, const QString& title, const QString& path) override;
  std::optional<QString> OpenFileName(QWidget* owner, const FileDialogRequest& request) override;
  std::optional<QString> SaveFileName(QWidget* owner, const FileDialogRequest& request) override;
  QStringList OpenFileNames(QWidget* owner, const FileDialogRequest& request) override;
  std::optional<QString> FolderName(QWidget* owner, const FileDialogRequest& request) override;
  bool OpenUrl(const QUrl& url) override;
};

// The stateless real dialogs every form starts with.
UiSeams& DefaultUiSeams();

}  // namespace rq9
