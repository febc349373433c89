#include "transfer/UpLoadUnit.h"

TUpLoadFrm::TUpLoadFrm(QWidget* parent) : QDialog(parent) {
  setObjectName("UpLoadFrm");
  setWindowTitle("UpLoad Soft");
}
