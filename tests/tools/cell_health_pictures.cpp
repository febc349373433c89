// The pictures of docs/cells.md, drawn offscreen: the cell health dialog on a logbook and on a
// made-up logbook whose cells give every verdict (tests/support/CellStreams.h), the ratio chart
// of the made-up logbook alone, and the graph's read-out on a dive with a cell not ok.
//
//   cell_health_pictures LOGBOOK OUT-DIR [MADE-UP.bin]
//
// Writes cell-health.png, cell-health-verdicts.png, cell-ratio-chart.png and cell-readout.png
// into OUT-DIR; with MADE-UP.bin, also the made-up logbook, for `rq9 cells`.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <vector>

#include "CellStreams.h"
#include "ImageBuilder.h"
#include "dialogs/CellHealthDialog.h"
#include "app/GraphArea.h"
#include "app/MainWindow.h"
#include "device/DeviceLink.h"
#include "render/AppFonts.h"
#include "render/CellRatioChart.h"
#include "render/WindowFont.h"
#include "analysis/DiveMoments.h"
#include "analysis/LogbookCells.h"

using rq9::MainWindow;

namespace {

// Kept small for the documentation: a palette of 256 colours, compressed hardest.
bool Save(const QImage& image, const QString& dir, const QString& name) {
  const QString path = dir + "/" + name;
  const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  if (indexed.save(path, "PNG", 0)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

QImage ShotOfCellHealth(MainWindow& window) {
  window.ShowCellHealth();
  QApplication::processEvents();
  return window.CellHealth().grab().toImage();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: cell_health_pictures LOGBOOK OUT-DIR [MADE-UP.bin]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(dir);
  rq9::RegisterAppFonts();
  QApplication::setFont(rq9::WindowFont());

  rq9::test::ImageBuilder madeUp;
  for (const rq9::test::DiveSpec& d : rq9::test::EveryVerdictDives()) madeUp.AddDive(d);
  if (argc == 4 && !madeUp.WriteFile(argv[3])) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }

  rq9::DeviceLink link;
  MainWindow window(link);
  window.show();
  if (!window.OpenNamedLogbook(QString::fromLocal8Bit(argv[1]))) return 1;
  QApplication::processEvents();
  bool saved = Save(ShotOfCellHealth(window), dir, "cell-health.png");

  // The read-out on the first dive with a cell not ok, that cell's curve shown, the mouse two thirds
  // along the graph.
  const std::vector<rq9::DiveCells>& judged = window.Cells().InTimeOrder(window.Logbook());
  for (const rq9::DiveCells& d : judged) {
    if (rq9::CellVerdictsText(d).empty()) continue;
    int cell = 1;
    while (d.cells[std::size_t(cell - 1)].verdict == rq9::CellVerdict::Ok ||
           d.cells[std::size_t(cell - 1)].verdict == rq9::CellVerdict::NoData) {
      ++cell;
    }
    window.ShowDiveWithCell(d.dive.index, cell);
    QApplication::processEvents();
    auto* area = window.findChild<rq9::GraphArea*>("graphArea");
    QTest::mouseMove(area, QPoint(area->width() * 2 / 3, area->height() / 2));
    QApplication::processEvents();
    auto* frame = window.findChild<QFrame*>("graphFrame");
    saved &= Save(frame->grab().toImage(), dir, "cell-readout.png");
    break;
  }

  window.CellHealth().close();
  window.Logbook().LoadBytes(madeUp.Bytes().data(), madeUp.Bytes().size());
  saved &= Save(ShotOfCellHealth(window), dir, "cell-health-verdicts.png");

  QImage chart(640, 280, QImage::Format_RGB32);
  QPainter painter(&chart);
  painter.setFont(QApplication::font());
  rq9::DrawCellRatioChart(painter, chart.rect(), rq9::ChartedDives(window.Cells().InTimeOrder(window.Logbook())));
  painter.end();
  saved &= Save(chart, dir, "cell-ratio-chart.png");
  return saved ? 0 : 1;
}
