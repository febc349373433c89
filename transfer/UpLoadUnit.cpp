#include "transfer/UpLoadUnit.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "transfer/TransferTexts.h"
#include "ui/FilePath.h"
#include "transfer/TransferWidgets.h"

using rq9::FirmwareUpload;

namespace transfer_text = rq9::transfer_text;

const QString TUpLoadFrm::kTextChecking = QString::fromUtf8(transfer_text::kChecking);
const QString TUpLoadFrm::kTextSelectFile = QString::fromUtf8(transfer_text::kSelectFile);
const QString TUpLoadFrm::kTextStart = QString::fromUtf8(transfer_text::kStartUpload);
const QString TUpLoadFrm::kTextUploading = QString::fromUtf8(transfer_text::kUploading);
const QString TUpLoadFrm::kTextDone = QString::fromUtf8(transfer_text::kDone);
const QString TUpLoadFrm::kTextError = QString::fromUtf8(transfer_text::kError);
const QString TUpLoadFrm::kTextConnect = QString::fromUtf8(transfer_text::kConnect);
const QString TUpLoadFrm::kTextAttention = QString::fromUtf8(transfer_text::kAttention);
const QString TUpLoadFrm::kTextDisconnect = QString::fromUtf8(transfer_text::kDisconnect);

using rq9::Place;

TUpLoadFrm::TUpLoadFrm(QWidget* parent)
    : QDialog(parent), upload_(std::make_unique<FirmwareUpload>()), ui_(&rq9::DefaultUiSeams()) {
  setObjectName("UpLoadFrm");
  rq9::SetUpTransferDialog(*this, QStringLiteral("UpLoad Soft"));

  Label1 = Place(new QLabel(QStringLiteral("From file :"), this), "Label1", 8, 8, 60, 16);
  Label1->setFont(rq9::LabelFont());
  EditLogPath = Place(new QLineEdit(this), "EditLogPath", 97, 8, 250, 21);
  EditLogPath->setReadOnly(true);
  ButtonSelectPath = Place(new QPushButton(QStringLiteral("..."), this), "ButtonSelectPath", 353, 8, 26, 21);
  ButtonSelectPath->setToolTip(QStringLiteral("Select file"));
  ButtonStartUpload = Place(new QPushButton(this), "ButtonStartUpload", 8, 35, 371, 25);
  ButtonStartUpload->setEnabled(false);
  ProgressBarUploading = Place(new rq9::TProgressBar(this), "ProgressBarUploading", 8, 66, 371, 33);
  Label2 = Place(new QLabel(this), "Label2", 8, 105, 249, 32);
  Label2->setFont(rq9::LabelFont());
  QPalette red = Label2->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label2->setPalette(red);
  ButtonExit = Place(new QPushButton(QStringLiteral("Return"), this), "ButtonExit", 306, 112, 73, 25);
  for (QPushButton* button : {ButtonSelectPath, ButtonStartUpload, ButtonExit}) button->setAutoDefault(false);

  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  Timer->setInterval(1);
  Timer->setTimerType(Qt::PreciseTimer);

  LoadFileDialog.title = QStringLiteral("Load file...");
  LoadFileDialog.filter = QStringLiteral("Software File (*.bin)");
  LoadFileDialog.defaultSuffix = QStringLiteral("bin");

  setTabOrder(ProgressBarUploading, ButtonExit);
  setTabOrder(ButtonExit, ButtonStartUpload);
  setTabOrder(ButtonStartUpload, ButtonSelectPath);
  setTabOrder(ButtonSelectPath, EditLogPath);

  connect(ButtonSelectPath, &QPushButton::clicked, this, &TUpLoadFrm::ButtonSelectPathClick);
  connect(ButtonStartUpload, &QPushButton::clicked, this, &TUpLoadFrm::ButtonStartUploadClick);
  connect(ButtonExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(Timer, &QTimer::timeout, this, &TUpLoadFrm::TimerTimer);
}

TUpLoadFrm::~TUpLoadFrm() = default;

void TUpLoadFrm::SetStatus(const QString& caption, const QString& label) {
  ButtonStartUpload->setText(caption);
  Label2->setText(label);
}

void TUpLoadFrm::FormShow() {
  ButtonSelectPath->setEnabled(true);
  ButtonStartUpload->setEnabled(false);
  ButtonExit->setEnabled(true);
  SetStatus(kTextChecking, kTextConnect);
  ProgressBarUploading->setRange(0, 1);
  ProgressBarUploading->SetStep(rq9::UPLOAD_BLOCK_SIZE);
  ProgressBarUploading->setValue(0);
  LoadFileDialog.directory = QDir::currentPath();
  // The path box shows the file chosen last time, or the folder the picker opens in; either
  // way no file is loaded until one is chosen again.
  EditLogPath->setText(LoadFileDialog.fileName.isEmpty()
                           ? rq9::JoinPathForDisplay(LoadFileDialog.directory, QString())
                           : QDir::toNativeSeparators(LoadFileDialog.fileName));
  upload_->Reset();
  Timer->start();
}

void TUpLoadFrm::ButtonSelectPathClick() {
  upload_->Unload();
  const std::optional<QString> path = ui_->OpenFileName(this, LoadFileDialog);
  if (!path || path->isEmpty()) return;
  LoadFileDialog.fileName = QDir(LoadFileDialog.directory).absoluteFilePath(*path);
  EditLogPath->setText(QDir::toNativeSeparators(LoadFileDialog.fileName));
  if (upload_->Load(rq9::ToFilePath(LoadFileDialog.fileName)) == FirmwareUpload::LoadResult::Loaded)
    ProgressBarUploading->setMaximum(upload_->SoftSize());
}

void TUpLoadFrm::ButtonStartUploadClick() {
  ButtonSelectPath->setEnabled(false);
  ButtonStartUpload->setEnabled(false);
  ButtonExit->setEnabled(false);
  SetStatus(kTextUploading, kTextAttention);
  // The control request must be answered before any block is written; unanswered, the upload
  // ends as after a failed block, so that "Return" can close the dialog.
  if (!upload_->Start()) Fail();
}

void TUpLoadFrm::FormClose() {
  Timer->stop();
  upload_->Stop();
}

void TUpLoadFrm::TimerTimer() {
  switch (upload_->Step()) {
    case FirmwareUpload::Outcome::Found:
      Label2->setText(kTextAttention);
      if (upload_->SoftSize() > 0) {
        ButtonStartUpload->setText(kTextStart);
        ButtonStartUpload->setEnabled(true);
      } else {
        ButtonStartUpload->setText(kTextSelectFile);
        ButtonStartUpload->setEnabled(false);
      }
      break;
    case FirmwareUpload::Outcome::NotFound:
      SetStatus(kTextChecking, kTextConnect);
      ButtonStartUpload->setEnabled(false);
      break;
    case FirmwareUpload::Outcome::BlockWritten:
      ProgressBarUploading->StepIt();
      break;
    case FirmwareUpload::Outcome::BlockFailed:
      Fail();
      break;
    case FirmwareUpload::Outcome::AllWritten:
      SetStatus(kTextDone, kTextDisconnect);
      ButtonExit->setEnabled(true);
      Timer->stop();
      break;
    case FirmwareUpload::Outcome::Idle:
      break;
  }
}

void TUpLoadFrm::Fail() {
  SetStatus(kTextError, kTextConnect);
  ButtonExit->setEnabled(true);
  Timer->stop();
  upload_->Stop();
}

void TUpLoadFrm::reject() {
  if (ButtonExit->isEnabled()) QDialog::reject();
}

void TUpLoadFrm::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TUpLoadFrm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}
