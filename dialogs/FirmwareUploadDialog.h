// The dialog that uploads a firmware file into the dive computer. "..." loads the file whole;
// the start button announces it to the device with one control request; then a 1 ms timer
// writes one block per timer event, from the highest block down (transfer/FirmwareUpload.h).
#pragma once

#include <QString>
#include <memory>

#include "transfer/FirmwareUpload.h"
#include "dialogs/TransferDialog.h"

namespace rq9 {

class FirmwareUploadDialog : public TransferDialog {
  Q_OBJECT
 public:
  // Uploads over `link`, which must outlive the dialog.
  explicit FirmwareUploadDialog(DeviceLink& link, QWidget* parent = nullptr);

  QPushButton* ButtonStartUpload = nullptr;
  ProgressBar* ProgressBarUploading = nullptr;
  // The file dialog's settings: its folder and the file it last gave (a full path).
  FileDialogRequest LoadFileDialog;

  const FirmwareUpload& Upload() const { return *upload_; }

 public slots:
  void FormShow() override;
  void ButtonSelectPathClick() override;
  void ButtonStartUploadClick();
  void TimerTimer() override;

 protected:
  void StopTransfer() override { upload_->Stop(); }

 private:
  std::unique_ptr<FirmwareUpload> upload_;
  // Why the file chosen last was not loaded; empty when it was, or none was chosen.
  QString refusal_;
};

}  // namespace rq9
