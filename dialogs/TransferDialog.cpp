#include "dialogs/TransferDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "transfer/TransferTexts.h"
#include "dialogs/TransferWidgets.h"

using rq9::Place;

namespace transfer_text = rq9::transfer_text;

const QString TTransferDialog::kTextChecking = QString::fromUtf8(transfer_text::kChecking);
const QString TTransferDialog::kTextDone = QString::fromUtf8(transfer_text::kDone);
const QString TTransferDialog::kTextError = QString::fromUtf8(transfer_text::kError);
const QString TTransferDialog::kTextConnect = QString::fromUtf8(transfer_text::kConnect);
const QString TTransferDialog::kTextAttention = QString::fromUtf8(transfer_text::kAttention);
const QString TTransferDialog::kTextDisconnect = QString::fromUtf8(transfer_text::kDisconnect);

TTransferDialog::TTransferDialog(QWidget* parent, const Look& look)
    : QDialog(parent), statusGrows_(look.statusGrows), ui_(&rq9::DefaultUiSeams()) {
  setObjectName(look.objectName);
  rq9::SetUpTransferDialog(*this, look.caption);

  Label1 = Place(new QLabel(look.pathLabel, this), "Label1", 8, 8, look.pathLabelWidth, 16);
  Label1->setFont(rq9::LabelFont());
  EditLogPath = Place(new QLineEdit(this), "EditLogPath", 97, 8, 250, 21);
  EditLogPath->setReadOnly(true);
  ButtonSelectPath = Place(new QPushButton(QStringLiteral("..."), this), "ButtonSelectPath", 353, 8, 26, 21);
  start_ = Place(new QPushButton(this), look.startName, 8, 35, 371, 25);
  start_->setEnabled(false);
  progress_ = Place(new rq9::TProgressBar(this), look.progressName, 8, 66, 371, 33);
  const QRect status = look.statusGeometry;
  Label2 = Place(new QLabel(this), "Label2", status.x(), status.y(), status.width(), status.height());
  Label2->setFont(rq9::LabelFont());
  QPalette palette = Label2->palette();
  palette.setColor(QPalette::WindowText, look.statusColour);
  Label2->setPalette(palette);
  ButtonExit = Place(new QPushButton(QStringLiteral("Return"), this), "ButtonExit", 306, 112, 73, 25);
  for (QPushButton* button : {ButtonSelectPath, start_, ButtonExit}) button->setAutoDefault(false);

  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  Timer->setInterval(1);
  Timer->setTimerType(Qt::PreciseTimer);

  connect(ButtonSelectPath, &QPushButton::clicked, this, &TTransferDialog::ButtonSelectPathClick);
  connect(ButtonExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(Timer, &QTimer::timeout, this, &TTransferDialog::TimerTimer);
}

void TTransferDialog::SetStatus(const QString& caption, const QString& label) {
  start_->setText(caption);
  Label2->setText(label);
  if (statusGrows_) Label2->adjustSize();
}

void TTransferDialog::ShowSearching(int progressMaximum, int progressStep) {
  ButtonSelectPath->setEnabled(true);
  start_->setEnabled(false);
  ButtonExit->setEnabled(true);
  SetStatus(kTextChecking, kTextConnect);
  progress_->setRange(0, progressMaximum);
  progress_->SetStep(progressStep);
  progress_->setValue(0);
}

void TTransferDialog::ShowNotFound() {
  SetStatus(kTextChecking, kTextConnect);
  start_->setEnabled(false);
}

void TTransferDialog::BeginTransfer(const QString& caption) {
  ButtonSelectPath->setEnabled(false);
  start_->setEnabled(false);
  ButtonExit->setEnabled(false);
  SetStatus(caption, kTextAttention);
}

void TTransferDialog::EndTransfer(const QString& caption, const QString& label) {
  SetStatus(caption, label);
  ButtonExit->setEnabled(true);
  FormClose();
}

void TTransferDialog::FormClose() {
  Timer->stop();
  StopTransfer();
}

void TTransferDialog::reject() {
  if (ButtonExit->isEnabled()) QDialog::reject();
}

void TTransferDialog::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TTransferDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}
