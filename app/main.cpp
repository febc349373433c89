// RQ9 manager: creates the forms and runs the event loop until the main window closes.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/AppFonts.h"
#include "app/MainFormSrc.h"
#include "app/WindowFont.h"

namespace {

void ShowException(const QString& message) { QMessageBox::critical(nullptr, "RQ9 manager", message); }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  try {
    QApplication::setApplicationName("RQ9 manager");
    QApplication::setApplicationVersion("2.8");
    rq9::RegisterAppFonts();
    QApplication::setFont(rq9::WindowFont());
    CreateForms();
    Form1->show();
    QApplication::exec();
  } catch (const std::exception& e) {
    ShowException(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ShowException(QString());
  }
  DestroyForms();
  return 0;
}
