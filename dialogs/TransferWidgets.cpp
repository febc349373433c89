/*
 * Implements the frame, label font, stepping progress bar and path text used by the transfer
 * dialogs.
 */
#include "dialogs/TransferWidgets.h"

#include <QDialog>
#include <QDir>
#include <algorithm>

#include "render/WindowFont.h"

namespace rq9 {

void SetUpTransferDialog(QDialog& dialog, const QString& caption) {
  // CustomizeWindowHint drops the default title-bar hints, so only the title remains.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setWindowTitle(caption);
  dialog.setFont(WindowFont());
  dialog.setFixedSize(387, 143);
  dialog.setModal(true);
}

QFont LabelFont() {
  QFont font = WindowFont();
  font.setPixelSize(13);
  return font;
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) { setTextVisible(false); }

// With a maximum of 100 and a step of 10, 95 goes to 100, not 105.
void ProgressBar::StepIt() {
  // QProgressBar ignores a value outside its range; a last step that overshoots fills the bar.
  setValue(std::min(value() + step_, maximum()));
}

QString JoinPathForDisplay(const QString& folder, const QString& fileName) {
  // A root such as "C:/" already ends in a separator.
  const bool hasSeparator = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
  return QDir::toNativeSeparators(hasSeparator ? folder + fileName : folder + QLatin1Char('/') + fileName);
}

}  // namespace rq9
