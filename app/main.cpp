// RQ9 manager: creates the forms and runs the event loop until the main window closes.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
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
    // Centred on the desktop.
    const QRect desktop = Form1->screen()->availableGeometry();
    Form1->move(desktop.center() - QPoint(Form1->width() / 2, Form1->height() / 2));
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
