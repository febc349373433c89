#include "dialogs/LogbookDownloadDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "transfer/TransferTexts.h"
#include "dialogs/TransferWidgets.h"
#include "files/SafeOutput.h"
#include "render/FilePath.h"

namespace rq9 {

const QString LogbookDownloadDialog::kTextWriteFailed = QString::fromUtf8(transfer_text::kWriteFailed);

namespace {

const QString kTextStart = QString::fromUtf8(transfer_text::kStartDownload);
const QString kTextDownloading = QString::fromUtf8(transfer_text::kDownloading);
const QString kDefaultFileName = QStringLiteral("logbook.bin");

}  // namespace

LogbookDownloadDialog::LogbookDownloadDialog(DeviceLink& link, QWidget* parent)
    : TransferDialog(parent, {.objectName = "logbookDownloadDialog",
                              .caption = tr("Downloading logbook"),
                              .pathLabel = tr("Save file path:"),
                              .pathLabelWidth = 83,
                              .startName = "ButtonStartDownload",
                              .progressName = "ProgressBarDownloading",
                              .statusGeometry = QRect(8, 105, 225, 16),
                              .statusColour = Qt::black,
                              .statusGrows = true}),
      ButtonStartDownload(StartButton()),
      ProgressBarDownloading(Progress()),
      download_(link) {
  SaveFileDialog.title = tr("Save logbook to...");
  SaveFileDialog.filter = tr("Logbook Binary File (*.bin)");
  // The question before an existing file is replaced comes when the download starts, for the
  // default file as for a picked one, so the picker does not ask it too.
  SaveFileDialog.confirmReplace = false;

  setTabOrder(ButtonSelectPath, EditLogPath);
  setTabOrder(EditLogPath, ProgressBarDownloading);
  setTabOrder(ProgressBarDownloading, ButtonStartDownload);
  setTabOrder(ButtonStartDownload, ButtonExit);

  connect(ButtonStartDownload, &QPushButton::clicked, this, &LogbookDownloadDialog::ButtonStartDownloadClick);
}

QString LogbookDownloadDialog::TargetPath() const {
  return QDir(SaveFileDialog.directory).absoluteFilePath(SaveFileDialog.fileName);
}

void LogbookDownloadDialog::FormShow() {
  ShowSearching(static_cast<int>(IMAGE_SIZE), DOWNLOAD_BLOCK_SIZE);
  SaveFileDialog.directory = QDir::currentPath();
  SaveFileDialog.fileName = kDefaultFileName;
  EditLogPath->setText(JoinPathForDisplay(SaveFileDialog.directory, SaveFileDialog.fileName));
  download_.Reset();
  Timer->start();
}

void LogbookDownloadDialog::ButtonSelectPathClick() {
  const std::optional<QString> path = Ui().SaveFileName(this, SaveFileDialog);
  if (!path || path->isEmpty()) return;
  SaveFileDialog.fileName = QDir(SaveFileDialog.directory).absoluteFilePath(*path);
  EditLogPath->setText(QDir::toNativeSeparators(SaveFileDialog.fileName));
}

void LogbookDownloadDialog::ButtonStartDownloadClick() {
  const QString path = TargetPath();
  // A target that can never be replaced (a folder, a read-only file) is found now, before the
  // first request, rather than after 2,400 blocks.
  if (OutputRefusal(ToFilePath(path), {.inputs = {}, .writesLogbook = true})) {
    BeginTransfer(kTextDownloading);
    EndTransfer(kTextError, kTextWriteFailed);
    return;
  }
  // An earlier download may hold dives the device has since overwritten: replaced only when the
  // user says so. No leaves the file and the device alone, and the dialog as it was.
  if (QFileInfo::exists(path) && !Ui().AskReplace(this, SaveFileDialog.title, path)) return;
  BeginTransfer(kTextDownloading);
  download_.Start();
}

void LogbookDownloadDialog::ButtonExitClick() { accept(); }

void LogbookDownloadDialog::TimerTimer() {
  switch (download_.Step()) {
    case LogbookDownload::Outcome::Found:
      SetStatus(kTextStart, kTextAttention);
      ButtonStartDownload->setEnabled(true);
      break;
    case LogbookDownload::Outcome::NotFound:
      ShowNotFound();
      break;
    case LogbookDownload::Outcome::BlockRead:
      ProgressBarDownloading->StepIt();
      break;
    case LogbookDownload::Outcome::BlockFailed:
      EndTransfer(kTextError, kTextConnect);
      break;
    case LogbookDownload::Outcome::AllRead:
      Finish();
      break;
    case LogbookDownload::Outcome::Idle:
      break;
  }
}

void LogbookDownloadDialog::Finish() {
  const QString path = TargetPath();
  if (!download_.Save(ToFilePath(path))) {
    // Nothing was written and an existing file stays as it was: nothing to open.
    EndTransfer(kTextError, kTextWriteFailed);
    return;
  }
  EndTransfer(kTextDone, kTextDisconnect);
  emit LogbookSaved(path);
}

}  // namespace rq9
