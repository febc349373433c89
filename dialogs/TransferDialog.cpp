/*
 * Lays out the controls of a transfer dialog and moves them between its states: searching, not
 * found, transferring and ended. A non-spontaneous show leads to FormShow, and each tick of Timer
 * leads to TimerTimer; both belong to the derived dialog, which reports back through
 * ShowSearching, ShowNotFound, BeginTransfer and EndTransfer. Whether ButtonExit is enabled
 * doubles as the flag for a running transfer. The end of a transfer and the closing of the dialog
 * both pass through FormClose.
 */
#include "dialogs/TransferDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "transfer/TransferTexts.h"
#include "dialogs/TransferWidgets.h"

namespace rq9 {

// These stay in the source language; SetStatus translates them when they are shown.
const QString TransferDialog::kTextChecking = QString::fromUtf8(transfer_text::kChecking);
const QString TransferDialog::kTextDone = QString::fromUtf8(transfer_text::kDone);
const QString TransferDialog::kTextError = QString::fromUtf8(transfer_text::kError);
const QString TransferDialog::kTextConnect = QString::fromUtf8(transfer_text::kConnect);
const QString TransferDialog::kTextAttention = QString::fromUtf8(transfer_text::kAttention);
const QString TransferDialog::kTextDisconnect = QString::fromUtf8(transfer_text::kDisconnect);

namespace {

// The transfers' texts (transfer/TransferTexts.h), for the translators' sources: each exactly as
// the transfers give it.
[[maybe_unused]] constexpr const char* kTransferTexts[] = {
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Checking..."),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Done!"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "ERROR!"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Switch RQ9 to Up/Download mode \n and connect it to USB-port"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "ATTENTION: Do not stop the program\n do not disconnect RQ9"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Disconnect USB cable and press\n two RQ9 buttons "),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Start download"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Downloading..."),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Could not write the logbook file"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Select file to load..."),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Start Upload"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Uploading..."),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Not loaded: the file is empty"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Not loaded: the file is longer than\n 245,758 bytes"),
    QT_TRANSLATE_NOOP("rq9::TransferTexts", "Not loaded: the file cannot be read"),
};

}  // namespace

// The text itself is the lookup key, so it must match an entry of the table above exactly, line
// breaks and trailing spaces included. Without a translation it comes back unchanged.
QString TransferDialog::Shown(const QString& text) {
  return QCoreApplication::translate("rq9::TransferTexts", text.toUtf8().constData());
}

TransferDialog::TransferDialog(QWidget* parent, const Look& look)
    : QDialog(parent), statusGrows_(look.statusGrows), ui_(&DefaultUiSeams()) {
  setObjectName(look.objectName);
  SetUpTransferDialog(*this, look.caption);

  Label1 = Place(new QLabel(look.pathLabel, this), "Label1", 8, 8, look.pathLabelWidth, 16);
  Label1->setFont(LabelFont());
  EditLogPath = Place(new QLineEdit(this), "EditLogPath", 97, 8, 250, 21);
  EditLogPath->setReadOnly(true);
  ButtonSelectPath = Place(new QPushButton(QStringLiteral("..."), this), "ButtonSelectPath", 353, 8, 26, 21);
  // Has no caption until the first SetStatus.
  start_ = Place(new QPushButton(this), look.startName, 8, 35, 371, 25);
  start_->setEnabled(false);
  progress_ = Place(new ProgressBar(this), look.progressName, 8, 66, 371, 33);
  const QRect status = look.statusGeometry;
  Label2 = Place(new QLabel(this), "Label2", status.x(), status.y(), status.width(), status.height());
  Label2->setFont(LabelFont());
  QPalette palette = Label2->palette();
  palette.setColor(QPalette::WindowText, look.statusColour);
  Label2->setPalette(palette);
  // Ends at 306 + 73 = 379, like the start button at 8 + 371, which leaves 8 pixels of the 387
  // wide frame.
  ButtonExit = Place(new QPushButton(tr("Return"), this), "ButtonExit", 306, 112, 73, 25);
  // Buttons in a QDialog are auto-default otherwise, and Enter could then press one of them.
  for (QPushButton* button : {ButtonSelectPath, start_, ButtonExit}) button->setAutoDefault(false);

  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  // Only set up here, not started.
  Timer->setInterval(1);
  Timer->setTimerType(Qt::PreciseTimer);

  connect(ButtonSelectPath, &QPushButton::clicked, this, &TransferDialog::ButtonSelectPathClick);
  connect(ButtonExit, &QPushButton::clicked, this, &QDialog::accept);
  connect(Timer, &QTimer::timeout, this, &TransferDialog::TimerTimer);
}

// Takes untranslated texts, since both go through Shown here.
void TransferDialog::SetStatus(const QString& caption, const QString& label) {
  start_->setText(Shown(caption));
  Label2->setText(Shown(label));
  // Must follow setText, because the new size comes from the new text.
  if (statusGrows_) Label2->adjustSize();
}

void TransferDialog::ShowSearching(int progressMaximum, int progressStep) {
  ButtonSelectPath->setEnabled(true);
  start_->setEnabled(false);
  ButtonExit->setEnabled(true);
  SetStatus(kTextChecking, kTextConnect);
  progress_->setRange(0, progressMaximum);
  progress_->SetStep(progressStep);
  progress_->setValue(0);
}

// Leaves the progress bar, "..." and "Return" as they are.
void TransferDialog::ShowNotFound() {
  SetStatus(kTextChecking, kTextConnect);
  start_->setEnabled(false);
}

void TransferDialog::BeginTransfer(const QString& caption) {
  ButtonSelectPath->setEnabled(false);
  start_->setEnabled(false);
  // This also makes reject() ignore Escape.
  ButtonExit->setEnabled(false);
  SetStatus(caption, kTextAttention);
}

// "..." and the start button stay disabled until ShowSearching or the derived dialog changes them.
void TransferDialog::EndTransfer(const QString& caption, const QString& label) {
  SetStatus(caption, label);
  ButtonExit->setEnabled(true);
  FormClose();
}

// Runs again from done() when the dialog closes after EndTransfer, so StopTransfer must cope with
// nothing left to stop.
void TransferDialog::FormClose() {
  Timer->stop();
  StopTransfer();
}

void TransferDialog::reject() {
  if (ButtonExit->isEnabled()) QDialog::reject();
}

// QDialog's accept and reject both end here, so closing by either one stops the timer and the
// transfer first.
void TransferDialog::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TransferDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show, such as restoring a minimised window, must not reset a transfer in
  // progress.
  if (!event->spontaneous()) FormShow();
}

}  // namespace rq9
