// Small pieces the two transfer dialogs share: their window frame and fonts, a progress bar
// that steps the way the dialogs count blocks, and how a path box shows a path.
#pragma once

#include <QFont>
#include <QProgressBar>
#include <QString>

class QDialog;

namespace rq9 {

// Fixed dialog frame with a title but no title-bar buttons, the window font, a client area
// of 387 x 143 pixels.
void SetUpTransferDialog(QDialog& dialog, const QString& caption);

// The window font at 13 pixels (10 points), for the dialogs' labels.
QFont LabelFont();

// A progress bar with a step: each StepIt moves it on by the step, never past its maximum.
class ProgressBar : public QProgressBar {
  Q_OBJECT
 public:
  explicit ProgressBar(QWidget* parent = nullptr);
  void SetStep(int step) { step_ = step; }
  int Step() const { return step_; }
  void StepIt();

 private:
  int step_ = 10;
};

// Names a control and puts it at its place in the dialog.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

// Folder and file name joined for a path box, with the platform's separators.
QString JoinPathForDisplay(const QString& folder, const QString& fileName);

}  // namespace rq9
