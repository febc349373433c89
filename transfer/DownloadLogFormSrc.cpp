#include "transfer/DownloadLogFormSrc.h"

TDownloadLogForm::TDownloadLogForm(QWidget* parent) : QDialog(parent) {
  setObjectName("DownloadLogForm");
  setWindowTitle("Downloading logbook");
}
