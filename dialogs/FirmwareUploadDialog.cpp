#include "dialogs/FirmwareUploadDialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "transfer/TransferTexts.h"
#include "dialogs/TransferWidgets.h"
#include "render/FilePath.h"

namespace rq9 {

namespace {

// The texts of this dialog alone; TransferDialog has those both dialogs show.
const QString kTextSelectFile = QString::fromUtf8(transfer_text::kSelectFile);
const QString kTextStart = QString::fromUtf8(transfer_text::kStartUpload);
const QString kTextUploading = QString::fromUtf8(transfer_text::kUploading);

// Why a chosen file was not loaded, for the instruction line (two lines at most).
QString RefusalText(FirmwareUpload::LoadResult result) {
  switch (result) {
    case FirmwareUpload::LoadResult::Empty:
      return QString::fromUtf8(transfer_text::kFileEmpty);
    case FirmwareUpload::LoadResult::TooLong:
      return QString::fromUtf8(transfer_text::kFileTooLong);
    case FirmwareUpload::LoadResult::Unreadable:
      return QString::fromUtf8(transfer_text::kFileUnreadable);
    case FirmwareUpload::LoadResult::Loaded:
      break;
  }
  return QString();
}

}  // namespace

FirmwareUploadDialog::FirmwareUploadDialog(DeviceLink& link, QWidget* parent)
    : TransferDialog(parent, {.objectName = "firmwareUploadDialog",
                              .caption = tr("UpLoad Soft"),
                              .pathLabel = tr("From file :"),
                              .pathLabelWidth = 60,
                              .startName = "ButtonStartUpload",
                              .progressName = "ProgressBarUploading",
                              .statusGeometry = QRect(8, 105, 249, 32),
                              .statusColour = Qt::red,
                              .statusGrows = false}),
      ButtonStartUpload(StartButton()),
      ProgressBarUploading(Progress()),
      upload_(std::make_unique<FirmwareUpload>(link)) {
  ButtonSelectPath->setToolTip(tr("Select file"));

  LoadFileDialog.title = tr("Load file...");
  LoadFileDialog.filter = tr("Software File (*.bin)");
  LoadFileDialog.defaultSuffix = QStringLiteral("bin");

  // The progress bar takes no focus, so "Return" is the first control to get it.
  setTabOrder(ProgressBarUploading, ButtonExit);
  setTabOrder(ButtonExit, ButtonStartUpload);
  setTabOrder(ButtonStartUpload, ButtonSelectPath);
  setTabOrder(ButtonSelectPath, EditLogPath);

  connect(ButtonStartUpload, &QPushButton::clicked, this, &FirmwareUploadDialog::ButtonStartUploadClick);
}

void FirmwareUploadDialog::FormShow() {
  ShowSearching(1, UPLOAD_BLOCK_SIZE);
  ButtonExit->setFocus();  // first in the tab order that takes the focus
  LoadFileDialog.directory = QDir::currentPath();
  // The path box shows the file loaded last time, or the folder the picker opens in; either
  // way no file is loaded until one is chosen again. A file that was refused is not shown.
  refusal_.clear();
  EditLogPath->setText(LoadFileDialog.fileName.isEmpty() ? JoinPathForDisplay(LoadFileDialog.directory, QString())
                                                         : QDir::toNativeSeparators(LoadFileDialog.fileName));
  upload_->Reset();
  Timer->start();
}

void FirmwareUploadDialog::ButtonSelectPathClick() {
  upload_->Unload();
  const std::optional<QString> path = Ui().OpenFileName(this, LoadFileDialog);
  if (!path || path->isEmpty()) return;
  LoadFileDialog.fileName = QDir(LoadFileDialog.directory).absoluteFilePath(*path);
  EditLogPath->setText(QDir::toNativeSeparators(LoadFileDialog.fileName));
  // A file that is empty, too long or unreadable loads nothing: the start button then asks for
  // a file again, and the instruction line says why until another file is chosen.
  const FirmwareUpload::LoadResult result = upload_->Load(ToFilePath(LoadFileDialog.fileName));
  refusal_ = RefusalText(result);
  if (result == FirmwareUpload::LoadResult::Loaded) {
    ProgressBarUploading->setMaximum(upload_->SoftSize());
  } else {
    Label2->setText(Shown(refusal_));
    // Forgotten, so that the next showing of the dialog does not offer it again.
    LoadFileDialog.fileName.clear();
  }
}

void FirmwareUploadDialog::ButtonStartUploadClick() {
  BeginTransfer(kTextUploading);
  // The control request must be answered before any block is written; unanswered, the upload
  // ends as after a failed block, so that "Return" can close the dialog.
  if (!upload_->Start()) EndTransfer(kTextError, kTextConnect);
}

void FirmwareUploadDialog::TimerTimer() {
  switch (upload_->Step()) {
    case FirmwareUpload::Outcome::Found:
      Label2->setText(Shown(refusal_.isEmpty() ? kTextAttention : refusal_));
      if (upload_->SoftSize() > 0) {
        ButtonStartUpload->setText(Shown(kTextStart));
        ButtonStartUpload->setEnabled(true);
      } else {
        ButtonStartUpload->setText(Shown(kTextSelectFile));
        ButtonStartUpload->setEnabled(false);
      }
      break;
    case FirmwareUpload::Outcome::NotFound:
      ShowNotFound();
      if (!refusal_.isEmpty()) Label2->setText(Shown(refusal_));
      break;
    case FirmwareUpload::Outcome::BlockWritten:
      ProgressBarUploading->StepIt();
      break;
    case FirmwareUpload::Outcome::BlockFailed:
      EndTransfer(kTextError, kTextConnect);
      break;
    case FirmwareUpload::Outcome::AllWritten:
      EndTransfer(kTextDone, kTextDisconnect);
      break;
    case FirmwareUpload::Outcome::Idle:
      break;
  }
}

}  // namespace rq9
