// The About box: program name and version, a link to the maker's web page and a credit line.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace rq9 {

class UiSeams;

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

  void SetUi(UiSeams& ui) { ui_ = &ui; }

  static const char* const kMakerAddress;

 public slots:
  // Opens the maker's web page in the browser (a click on the link).
  void OpenMakerPage();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* versionLabel_ = nullptr;
  QLabel* makerLinkLabel_ = nullptr;
  QLabel* creditLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  UiSeams* ui_;
};

}  // namespace rq9
