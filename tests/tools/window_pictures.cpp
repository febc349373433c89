// Pictures of the window as a user meets it, drawn offscreen: the three pages with a logbook
// open and its ninth dive on the graph, the download, upload and About dialogs, the totals
// and the cell health dialog beside the window. Used by
// scripts/record-outputs to show that a change of the code leaves what the user sees alone.
//
//   window_pictures LOGBOOK OUT-DIR
//
// Widgets are found by their kind and actions by their text, never by the code's own names.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "app/MainWindow.h"
#include "device/DeviceLink.h"
#include "render/AppFonts.h"
#include "render/WindowFont.h"

using rq9::MainWindow;

namespace {

void Save(QWidget* widget, const QString& dir, const QString& name) { widget->grab().save(dir + "/" + name + ".png"); }

// Runs `open`, which shows a modal dialog, saves the dialog's picture and closes it.
void ShotOfDialog(const QString& dir, const QString& name, const std::function<void()>& open) {
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    Save(dialog, dir, name);
    if (auto* d = qobject_cast<QDialog*>(dialog))
      d->reject();
    else
      dialog->close();
  });
  open();
}

QAction* ActionNamed(QWidget* window, const QString& text) {
  for (QAction* a : window->findChildren<QAction*>())
    if (a->text() == text) return a;
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_pictures LOGBOOK OUT-DIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(dir);
  rq9::RegisterAppFonts();
  QApplication::setFont(rq9::WindowFont());
  // The program's own link, on the system's HID support, as the window has it.
  rq9::DeviceLink link;
  MainWindow window(link);
  window.show();
  window.OpenNamedLogbook(QString::fromLocal8Bit(argv[1]));
  QApplication::processEvents();
  auto* pages = window.findChild<QTabWidget*>();
  Save(&window, dir, "dives-page");
  // Row 9 of the dives table: eight steps down from the first row, then Enter.
  auto* table = pages->widget(0)->findChild<QTableView*>();
  table->setFocus();
  for (int i = 0; i < 8; ++i) QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Return);
  QApplication::processEvents();
  Save(&window, dir, "graph-page");
  pages->setCurrentIndex(2);
  QApplication::processEvents();
  Save(&window, dir, "profile-page");
  ShotOfDialog(dir, "download-dialog", [&] { ActionNamed(&window, "Download logbook...")->trigger(); });
  ShotOfDialog(dir, "about-box", [&] { ActionNamed(&window, "About")->trigger(); });
  for (QToolButton* b : window.findChildren<QToolButton*>())
    if (b->text() == "Upload firmware") ShotOfDialog(dir, "upload-dialog", [&] { b->click(); });
  // The totals dialog opens without blocking: shown, drawn, closed.
  ActionNamed(&window, "Logbook totals...")->trigger();
  QApplication::processEvents();
  if (QWidget* totals = QApplication::activeModalWidget()) {
    Save(totals, dir, "totals-dialog");
    totals->close();
  }
  // The cell health dialog stays open beside the window: found among the window's dialogs shown.
  ActionNamed(&window, "Cell health...")->trigger();
  QApplication::processEvents();
  for (QDialog* d : window.findChildren<QDialog*>()) {
    if (d->isVisible()) Save(d, dir, "cell-health-dialog");
  }
  return 0;
}
