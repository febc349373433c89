// The dialog that downloads the logbook memory from the dive computer into a logbook file and
// tells whoever listens that the file was saved (the main window then offers to open it). A 1 ms timer steps the download (transfer/LogbookDownload.h): one search
// for the device or one block per timer event, so the dialog repaints between blocks.
#pragma once

#include <QDialog>
#include <QString>

#include "ui/UiSeams.h"
#include "transfer/LogbookDownload.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace rq9 {
class TProgressBar;
}

class TDownloadLogForm : public QDialog {
  Q_OBJECT
 public:
  explicit TDownloadLogForm(QWidget* parent = nullptr);
  ~TDownloadLogForm() override;

  // The texts the dialog shows.
  static const QString kTextChecking;        // "Checking..."
  static const QString kTextStart;           // "Start download"
  static const QString kTextDownloading;     // "Downloading..."
  static const QString kTextDone;            // "Done!"
  static const QString kTextError;           // "ERROR!"
  static const QString kTextConnect;         // switch to up/download mode and connect
  static const QString kTextAttention;       // do not stop, do not disconnect
  static const QString kTextDisconnect;      // pull the cable, press two buttons
  static const QString kTextWriteFailed;     // the logbook file could not be written
  static const QString kDefaultFileName;     // "logbook.bin"

  // Where message boxes and the file picker go (the real ones unless a test sets its own).
  void SetUi(rq9::UiSeams& ui) { ui_ = &ui; }

  QLabel* Label1 = nullptr;
  QLineEdit* EditLogPath = nullptr;
  QPushButton* ButtonSelectPath = nullptr;
  QPushButton* ButtonStartDownload = nullptr;
  rq9::TProgressBar* ProgressBarDownloading = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* ButtonExit = nullptr;
  QTimer* Timer = nullptr;
  // The save-file dialog's settings: its folder and its current file name (a full path once
  // the user picked one).
  rq9::FileDialogRequest SaveFileDialog;

  // The file the download is written to: the save-file dialog's current file name, taken in
  // its folder.
  QString TargetPath() const;
  const rq9::LogbookDownload& Download() const { return download_; }

 signals:
  // The whole logbook was downloaded and written to `path`; the dialog is still open.
  void LogbookSaved(const QString& path);

 public slots:
  void FormShow();
  void ButtonSelectPathClick();
  void ButtonStartDownloadClick();
  void ButtonExitClick();
  void FormClose();
  void TimerTimer();

 public:
  // Closes only through "Return" or the end of a download: while blocks are read, Escape and
  // the window system's close request are ignored.
  void reject() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetStatus(const QString& caption, const QString& label);
  void Finish();
  void Fail(const QString& label);

  rq9::LogbookDownload download_;
  rq9::UiSeams* ui_;
};

extern TDownloadLogForm* DownloadLogForm;
