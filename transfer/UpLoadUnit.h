// The dialog that uploads a firmware file into the dive computer. "..." loads the file whole;
// the start button announces it to the device with one control request; then a 1 ms timer
// writes one block per timer event, from the highest block down (transfer/FirmwareUpload.h).
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "ui/UiSeams.h"
#include "transfer/FirmwareUpload.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace rq9 {
class TProgressBar;
}

class TUpLoadFrm : public QDialog {
  Q_OBJECT
 public:
  explicit TUpLoadFrm(QWidget* parent = nullptr);
  ~TUpLoadFrm() override;

  // The texts the dialog shows.
  static const QString kTextChecking;    // "Checking..."
  static const QString kTextSelectFile;  // "Select file to load..."
  static const QString kTextStart;       // "Start Upload"
  static const QString kTextUploading;   // "Uploading..."
  static const QString kTextDone;        // "Done!"
  static const QString kTextError;       // "ERROR!"
  static const QString kTextConnect;     // switch to up/download mode and connect
  static const QString kTextAttention;   // do not stop, do not disconnect
  static const QString kTextDisconnect;  // pull the cable, press two buttons

  // Where the file picker goes (the real one unless a test sets its own).
  void SetUi(rq9::UiSeams& ui) { ui_ = &ui; }

  QLabel* Label1 = nullptr;
  QLineEdit* EditLogPath = nullptr;
  QPushButton* ButtonSelectPath = nullptr;
  QPushButton* ButtonStartUpload = nullptr;
  rq9::TProgressBar* ProgressBarUploading = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* ButtonExit = nullptr;
  QTimer* Timer = nullptr;
  // The file dialog's settings: its folder and the file it last gave (a full path).
  rq9::FileDialogRequest LoadFileDialog;

  const rq9::FirmwareUpload& Upload() const { return *upload_; }

 public slots:
  void FormShow();
  void ButtonSelectPathClick();
  void ButtonStartUploadClick();
  void FormClose();
  void TimerTimer();

 public:
  // Closes only through "Return" or the end of an upload: while blocks are written, Escape
  // and the window system's close request are ignored.
  void reject() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetStatus(const QString& caption, const QString& label);
  void Fail();

  std::unique_ptr<rq9::FirmwareUpload> upload_;
  rq9::UiSeams* ui_;
};

extern TUpLoadFrm* UpLoadFrm;
