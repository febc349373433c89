// What the logbook download and the firmware upload dialogs have in common: the frame, the
// seven controls at their places, the 1 ms timer that steps the transfer, the status shown by
// the start button's caption and the label under the progress bar, and the guard that keeps
// the dialog open while a transfer runs. Each dialog adds its texts, its tab order and its
// state machine.
#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QString>

#include "dialogs/UiSeams.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace rq9 {

class ProgressBar;

class TransferDialog : public QDialog {
  Q_OBJECT
 public:
  // The status and instruction texts both dialogs show.
  // A text of the transfers (transfer/TransferTexts.h) in the window's language.
  static QString Shown(const QString& text);
  static const QString kTextChecking;    // "Checking..."
  static const QString kTextDone;        // "Done!"
  static const QString kTextError;       // "ERROR!"
  static const QString kTextConnect;     // switch to up/download mode and connect
  static const QString kTextAttention;   // do not stop, do not disconnect
  static const QString kTextDisconnect;  // pull the cable, press two buttons

  // Where message boxes and the file picker go (the real ones unless a test sets its own).
  void SetUi(UiSeams& ui) { ui_ = &ui; }

  QLabel* Label1 = nullptr;
  QLineEdit* EditLogPath = nullptr;
  QPushButton* ButtonSelectPath = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* ButtonExit = nullptr;
  QTimer* Timer = nullptr;

 public slots:
  // Showing the dialog (not a spontaneous show by the window system) starts afresh.
  virtual void FormShow() = 0;
  // "...": picks the file.
  virtual void ButtonSelectPathClick() = 0;
  // One timer event: one step of the transfer's state machine.
  virtual void TimerTimer() = 0;
  // Stops the timer and the transfer: no further request is made.
  void FormClose();

 public:
  // Closes only through "Return" or the end of a transfer: while blocks go over the link,
  // Escape and the window system's close request are ignored.
  void reject() override;
  void done(int result) override;

 protected:
  // How one dialog looks where the two differ.
  struct Look {
    const char* objectName;
    QString caption;
    QString pathLabel;  // Label1's caption
    int pathLabelWidth;
    const char* startName;     // the start button's name
    const char* progressName;  // the progress bar's name
    QRect statusGeometry;      // Label2's place
    QColor statusColour;       // Label2's text colour
    bool statusGrows;          // Label2 grows with its text
  };
  TransferDialog(QWidget* parent, const Look& look);

  UiSeams& Ui() const { return *ui_; }
  QPushButton* StartButton() const { return start_; }
  ProgressBar* Progress() const { return progress_; }

  // The start button's caption and the label under the progress bar.
  void SetStatus(const QString& caption, const QString& label);
  // A fresh showing: "..." and "Return" enabled, the start button not, "Checking..." with the
  // instruction to connect the device, an empty progress bar of the given range and step.
  void ShowSearching(int progressMaximum, int progressStep);
  // A search found no device: "Checking..." again, the start button disabled.
  void ShowNotFound();
  // The start button was pressed: every button is disabled until the transfer ends.
  void BeginTransfer(const QString& caption);
  // The transfer is over, done or failed: the status says which, "Return" is enabled again,
  // and the timer and the transfer stop.
  void EndTransfer(const QString& caption, const QString& label);

  // Ends the state machine's transfer or search.
  virtual void StopTransfer() = 0;

  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* start_ = nullptr;
  ProgressBar* progress_ = nullptr;
  bool statusGrows_ = false;
  UiSeams* ui_;
};

}  // namespace rq9
