// The dialog that uploads a firmware file into the dive computer.
#pragma once

#include <QDialog>

class TUpLoadFrm : public QDialog {
  Q_OBJECT
 public:
  explicit TUpLoadFrm(QWidget* parent = nullptr);
};

extern TUpLoadFrm* UpLoadFrm;
