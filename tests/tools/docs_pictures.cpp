// The window's pictures in the README and docs/record.md, drawn offscreen from the demo logbook,
// so that they show the window as it is built:
//
//   docs_pictures LOGBOOK OUT-DIR            # every picture below but the one at scale 2
//   docs_pictures LOGBOOK OUT-DIR --scale-2  # graph-readout-scale2.png (run with QT_SCALE_FACTOR=2)
//
// dives-table.png, dive-graph.png (the long deco dive, every curve shown), graph-readout.png (the
// mouse at its deepest point), graph-zoomed-stop.png (its deepest stop), graph-dive-44.png (cell 3
// off, the mouse on the alert's marker), printed-page.png (the printed page of the long deco
// dive) and totals-dialog.png. scripts/docs-pictures runs it with the other picture tools.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "WindowParts.h"
#include "app/GraphArea.h"
#include "app/GraphPage.h"
#include "dialogs/LogbookTotalsDialog.h"
#include "app/MainWindow.h"
#include "app/StringGridView.h"
#include "device/DeviceLink.h"
#include "render/AppFonts.h"
#include "render/DivePage.h"
#include "render/WindowFont.h"

using rq9::MainWindow;

namespace {

// Compressed hardest, in full colour: a palette would band the tool bar's gradient.
bool Save(const QImage& image, const QString& dir, const QString& name) {
  const QString path = dir + "/" + name;
  if (image.convertToFormat(QImage::Format_RGB888).save(path, "PNG", 0)) return true;
  std::fprintf(stderr, "docs_pictures: cannot write %s\n", qPrintable(path));
  return false;
}

// The dive of the dives table's row (1 for the first dive) on the graph page.
void ShowRow(MainWindow& window, int row) {
  rq9::test::Part<rq9::StringGridView>(window, "divesTable")->SetCurrentCell(1, row);
  window.ShowHighlightedDive();
  QApplication::processEvents();
}

void Check(MainWindow& window, const char* box) {
  auto* check = rq9::test::Part<QCheckBox>(window, box);
  if (!check->isChecked()) check->click();
}

// Moves the mouse over the graph to `at` and gives the read-out it shows.
QString MoveTo(MainWindow& window, QPoint at) {
  auto* area = rq9::test::Part<rq9::GraphArea>(window, "graphArea");
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(area->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(area, &move);
  QApplication::processEvents();
  return rq9::test::Part<QLabel>(window, "readoutLabel")->text();
}

// The mouse where the read-out gives the greatest depth, the first such place from the left.
void MouseAtDeepest(MainWindow& window) {
  auto* area = rq9::test::Part<rq9::GraphArea>(window, "graphArea");
  const QRegularExpression depth(QStringLiteral("depth (\\d+) m"));
  int bestX = 0;
  int best = -1;
  for (int x = 0; x < area->width(); ++x) {
    const auto match = depth.match(MoveTo(window, QPoint(x, area->height() / 2)));
    if (match.hasMatch() && match.captured(1).toInt() > best) {
      best = match.captured(1).toInt();
      bestX = x;
    }
  }
  MoveTo(window, QPoint(bestX, area->height() / 2));
}

// The mouse on the first marker along the top of the plot that names an alert.
void MouseOnAlertMarker(MainWindow& window) {
  auto* area = rq9::test::Part<rq9::GraphArea>(window, "graphArea");
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < area->width(); ++x) {
      if (MoveTo(window, QPoint(x, y)).startsWith(QStringLiteral("marked: alert"))) return;
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool scale2 = argc == 4 && QString::fromLatin1(argv[3]) == QLatin1String("--scale-2");
  if (argc != 3 && !scale2) {
    std::fprintf(stderr, "usage: docs_pictures LOGBOOK OUT-DIR [--scale-2]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(dir);
  rq9::RegisterAppFonts();
  QApplication::setFont(rq9::WindowFont());
  rq9::DeviceLink link;
  MainWindow window(link);
  window.show();
  if (!window.OpenNamedLogbook(QString::fromLocal8Bit(argv[1]))) return 1;
  QApplication::processEvents();
  constexpr int kLongDecoDive = 9;  // dive 49, the demo's longest
  constexpr int kCellOffDive = 4;   // dive 44

  bool saved = true;
  if (scale2) {
    ShowRow(window, kLongDecoDive);
    MouseAtDeepest(window);
    return Save(window.grab().toImage(), dir, "graph-readout-scale2.png") ? 0 : 1;
  }

  saved &= Save(window.grab().toImage(), dir, "dives-table.png");

  ShowRow(window, kLongDecoDive);
  for (const char* box : {"cell1CheckBox", "cell2CheckBox", "cell3CheckBox", "setPointCheckBox"}) Check(window, box);
  saved &= Save(window.grab().toImage(), dir, "dive-graph.png");
  MouseAtDeepest(window);
  saved &= Save(window.grab().toImage(), dir, "graph-readout.png");

  // The deepest stop, at the 12 m ceiling: 94'40'' to 106'20'' (in samples of 10 seconds), without
  // the grid, the mouse at 101'30''.
  window.Shown().SetViewWindow(94 * 6 + 4, 106 * 6 + 2);
  rq9::test::Part<QCheckBox>(window, "gridCheckBox")->click();
  auto* area = rq9::test::Part<rq9::GraphArea>(window, "graphArea");
  for (int x = 0; x < area->width(); ++x) {
    if (MoveTo(window, QPoint(x, area->height() / 2)).startsWith(QStringLiteral("101'30"))) break;
  }
  saved &= Save(window.grab().toImage(), dir, "graph-zoomed-stop.png");
  rq9::test::Part<QCheckBox>(window, "gridCheckBox")->click();
  rq9::test::Part<rq9::GraphPage>(window, "graphPage")->ShowWholeDive();

  // The printed page, A4 at 120 pixels an inch.
  {
    QImage page(992, 1403, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    const double margin = 15 / 25.4 * 120;
    rq9::DrawDivePage(painter, QRectF(margin, margin, 992 - 2 * margin, 1403 - 2 * margin), window.Shown(),
                      QFileInfo(window.LogbookPath()).fileName());
    painter.end();
    saved &= Save(page, dir, "printed-page.png");
  }

  ShowRow(window, kCellOffDive);
  MouseOnAlertMarker(window);
  saved &= Save(window.grab().toImage(), dir, "graph-dive-44.png");

  window.ShowLogbookTotals();
  QApplication::processEvents();
  saved &= Save(window.TotalsDialog().grab().toImage(), dir, "totals-dialog.png");
  window.TotalsDialog().reject();
  return saved ? 0 : 1;
}
