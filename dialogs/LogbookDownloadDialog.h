// The dialog that downloads the logbook memory from the dive computer into a logbook file and
// tells whoever listens that the file was saved (the main window then offers to open it). A
// 1 ms timer steps the download (transfer/LogbookDownload.h): one search for the device or one
// block per timer event, so the dialog repaints between blocks.
#pragma once

#include <QString>

#include "transfer/LogbookDownload.h"
#include "dialogs/TransferDialog.h"

namespace rq9 {

class LogbookDownloadDialog : public TransferDialog {
  Q_OBJECT
 public:
  // Downloads over `link`, which must outlive the dialog.
  explicit LogbookDownloadDialog(DeviceLink& link, QWidget* parent = nullptr);

  // Shown when the logbook file cannot be written.
  static const QString kTextWriteFailed;

  QPushButton* ButtonStartDownload = nullptr;
  ProgressBar* ProgressBarDownloading = nullptr;
  // The save-file dialog's settings: its folder and its current file name (a full path once
  // the user picked one).
  FileDialogRequest SaveFileDialog;

  // The file the download is written to: the save-file dialog's current file name, taken in
  // its folder.
  QString TargetPath() const;
  const LogbookDownload& Download() const { return download_; }

 signals:
  // The whole logbook was downloaded and written to `path`; the dialog is still open.
  void LogbookSaved(const QString& path);

 public slots:
  void FormShow() override;
  void ButtonSelectPathClick() override;
  void ButtonStartDownloadClick();
  void ButtonExitClick();
  void TimerTimer() override;

 protected:
  void StopTransfer() override { download_.Stop(); }

 private:
  void Finish();

  LogbookDownload download_;
};

}  // namespace rq9
