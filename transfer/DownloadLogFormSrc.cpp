#include "transfer/DownloadLogFormSrc.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "transfer/TransferTexts.h"
#include "ui/FilePath.h"
#include "transfer/TransferWidgets.h"

using rq9::LogbookDownload;

namespace transfer_text = rq9::transfer_text;

const QString TDownloadLogForm::kTextChecking = QString::fromUtf8(transfer_text::kChecking);
const QString TDownloadLogForm::kTextStart = QString::fromUtf8(transfer_text::kStartDownload);
const QString TDownloadLogForm::kTextDownloading = QString::fromUtf8(transfer_text::kDownloading);
const QString TDownloadLogForm::kTextDone = QString::fromUtf8(transfer_text::kDone);
const QString TDownloadLogForm::kTextError = QString::fromUtf8(transfer_text::kError);
const QString TDownloadLogForm::kTextConnect = QString::fromUtf8(transfer_text::kConnect);
const QString TDownloadLogForm::kTextAttention = QString::fromUtf8(transfer_text::kAttention);
const QString TDownloadLogForm::kTextDisconnect = QString::fromUtf8(transfer_text::kDisconnect);
const QString TDownloadLogForm::kTextWriteFailed = QString::fromUtf8(transfer_text::kWriteFailed);
const QString TDownloadLogForm::kDefaultFileName = QStringLiteral("logbook.bin");

using rq9::Place;

TDownloadLogForm::TDownloadLogForm(QWidget* parent) : QDialog(parent), ui_(&rq9::DefaultUiSeams()) {
  setObjectName("DownloadLogForm");
  rq9::SetUpTransferDialog(*this, QStringLiteral("Downloading logbook"));

  Label1 = Place(new QLabel(QStringLiteral("Save file path:"), this), "Label1", 8, 8, 83, 16);
  Label1->setFont(rq9::LabelFont());
  EditLogPath = Place(new QLineEdit(this), "EditLogPath", 97, 8, 250, 21);
  EditLogPath->setReadOnly(true);
  ButtonSelectPath = Place(new QPushButton(QStringLiteral("..."), this), "ButtonSelectPath", 353, 8, 26, 21);
  ButtonStartDownload = Place(new QPushButton(this), "ButtonStartDownload", 8, 35, 371, 25);
  ButtonStartDownload->setEnabled(false);
  ProgressBarDownloading = Place(new rq9::TProgressBar(this), "ProgressBarDownloading", 8, 66, 371, 33);
  Label2 = Place(new QLabel(this), "Label2", 8, 105, 225, 16);
  Label2->setFont(rq9::LabelFont());
  QPalette black = Label2->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  Label2->setPalette(black);
  ButtonExit = Place(new QPushButton(QStringLiteral("Return"), this), "ButtonExit", 306, 112, 73, 25);
  for (QPushButton* button : {ButtonSelectPath, ButtonStartDownload, ButtonExit}) button->setAutoDefault(false);

  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  Timer->setInterval(1);
  Timer->setTimerType(Qt::PreciseTimer);

  SaveFileDialog.title = QStringLiteral("Save logbook to...");
  SaveFileDialog.filter = QStringLiteral("Logbook Binary File (*.bin)");

  setTabOrder(ButtonSelectPath, EditLogPath);
  setTabOrder(EditLogPath, ProgressBarDownloading);
  setTabOrder(ProgressBarDownloading, ButtonStartDownload);
  setTabOrder(ButtonStartDownload, ButtonExit);

  connect(ButtonSelectPath, &QPushButton::clicked, this, &TDownloadLogForm::ButtonSelectPathClick);
  connect(ButtonStartDownload, &QPushButton::clicked, this, &TDownloadLogForm::ButtonStartDownloadClick);
  connect(ButtonExit, &QPushButton::clicked, this, &TDownloadLogForm::ButtonExitClick);
  connect(Timer, &QTimer::timeout, this, &TDownloadLogForm::TimerTimer);
}

TDownloadLogForm::~TDownloadLogForm() = default;

QString TDownloadLogForm::TargetPath() const {
  return QDir(SaveFileDialog.directory).absoluteFilePath(SaveFileDialog.fileName);
}

void TDownloadLogForm::SetStatus(const QString& caption, const QString& label) {
  ButtonStartDownload->setText(caption);
  Label2->setText(label);
  Label2->adjustSize();  // the label grows with its text
}

void TDownloadLogForm::FormShow() {
  ButtonSelectPath->setEnabled(true);
  ButtonStartDownload->setEnabled(false);
  ButtonExit->setEnabled(true);
  SetStatus(kTextChecking, kTextConnect);
  ProgressBarDownloading->setRange(0, static_cast<int>(rq9::IMAGE_SIZE));
  ProgressBarDownloading->SetStep(rq9::DOWNLOAD_BLOCK_SIZE);
  ProgressBarDownloading->setValue(0);
  SaveFileDialog.directory = QDir::currentPath();
  SaveFileDialog.fileName = kDefaultFileName;
  EditLogPath->setText(rq9::JoinPathForDisplay(SaveFileDialog.directory, SaveFileDialog.fileName));
  download_.Reset();
  Timer->start();
}

void TDownloadLogForm::ButtonSelectPathClick() {
  const std::optional<QString> path = ui_->SaveFileName(this, SaveFileDialog);
  if (!path || path->isEmpty()) return;
  SaveFileDialog.fileName = QDir(SaveFileDialog.directory).absoluteFilePath(*path);
  EditLogPath->setText(QDir::toNativeSeparators(SaveFileDialog.fileName));
}

void TDownloadLogForm::ButtonStartDownloadClick() {
  ButtonSelectPath->setEnabled(false);
  ButtonStartDownload->setEnabled(false);
  ButtonExit->setEnabled(false);
  SetStatus(kTextDownloading, kTextAttention);
  download_.Start();
}

void TDownloadLogForm::ButtonExitClick() { accept(); }

void TDownloadLogForm::FormClose() {
  Timer->stop();
  download_.Stop();
}

void TDownloadLogForm::TimerTimer() {
  switch (download_.Step()) {
    case LogbookDownload::Outcome::Found:
      SetStatus(kTextStart, kTextAttention);
      ButtonStartDownload->setEnabled(true);
      break;
    case LogbookDownload::Outcome::NotFound:
      SetStatus(kTextChecking, kTextConnect);
      ButtonStartDownload->setEnabled(false);
      break;
    case LogbookDownload::Outcome::BlockRead:
      ProgressBarDownloading->StepIt();
      break;
    case LogbookDownload::Outcome::BlockFailed:
      Fail(kTextConnect);
      break;
    case LogbookDownload::Outcome::AllRead:
      Finish();
      break;
    case LogbookDownload::Outcome::Idle:
      break;
  }
}

void TDownloadLogForm::Fail(const QString& label) {
  SetStatus(kTextError, label);
  ButtonExit->setEnabled(true);
  Timer->stop();
  download_.Stop();
}

void TDownloadLogForm::Finish() {
  const QString path = TargetPath();
  SetStatus(kTextDone, kTextDisconnect);
  ButtonExit->setEnabled(true);
  if (!download_.Save(rq9::ToFilePath(path))) {
    // Nothing was written and an existing file stays as it was: nothing to open.
    Fail(kTextWriteFailed);
    return;
  }
  Timer->stop();
  download_.Stop();
  emit LogbookSaved(path);
}

void TDownloadLogForm::reject() {
  if (ButtonExit->isEnabled()) QDialog::reject();
}

void TDownloadLogForm::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TDownloadLogForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}
