// The About box: program name and version, a link to the maker's web page and a credit line.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace rq9 {
class UiSeams;
}

class TAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TAbout(QWidget* parent = nullptr);

  void SetUi(rq9::UiSeams& ui) { ui_ = &ui; }

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Button1 = nullptr;

  static const char* const kMakerAddress;

 public slots:
  void Label2Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  rq9::UiSeams* ui_;
};
