// The dialog that downloads the logbook memory from the dive computer.
#pragma once

#include <QDialog>

class TDownloadLogForm : public QDialog {
  Q_OBJECT
 public:
  explicit TDownloadLogForm(QWidget* parent = nullptr);
};

extern TDownloadLogForm* DownloadLogForm;
