#include "app/DivePrint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "app/GraphPicture.h"
#include "app/PainterCanvas.h"
#include "ui/WindowFont.h"
#include "views/DiveMoments.h"
#include "views/DivesTable.h"

namespace rq9 {

namespace {

QString Text(const std::string& s) { return QString::fromUtf8(s); }

QStringList HeaderLines(const DiveRecord& dive, const std::string& sep) {
  QStringList lines;
  for (int col = 0; col < DIVES_COLUMNS; ++col) {
    // Column 0's header is the numero sign in the table's code page.
    const QString name = col == 0 ? QStringLiteral("Dive number") : Text(std::string(kDivesHeader[col])).simplified();
    QString value = Text(DiveCellText(dive, col, sep)).simplified();
    if (value.isEmpty()) value = QStringLiteral("-");
    lines << name + ": " + value;
  }
  return lines;
}

}  // namespace

bool DrawDivePage(QPainter& painter, const QRectF& page, const CLogbook& store, const QString& logbookName) {
  const DiveRecord* dive = store.SelectedDive();
  if (dive == nullptr) return false;
  const std::string& sep = store.DecimalSeparator();

  // Text sizes follow the page: the graph's 831 pixels span the page's width.
  const double unit = page.width() / GRAPH_WIDTH;
  QFont body = WindowFont();
  body.setPixelSize(std::max(1, int(11 * unit)));
  QFont title = body;
  title.setPixelSize(std::max(1, int(16 * unit)));
  title.setBold(true);

  double y = page.top();
  painter.setPen(Qt::black);
  painter.setFont(title);
  const QString heading = QString("Dive %1").arg(dive->DiveNumber()) +
                          (logbookName.isEmpty() ? QString() : QString::fromUtf8(" \u2014 ") + logbookName);
  painter.drawText(QPointF(page.left(), y + QFontMetricsF(title).ascent()), heading);
  y += QFontMetricsF(title).height() * 1.5;

  // The dive's header data in two columns.
  painter.setFont(body);
  const QFontMetricsF metrics(body);
  const QStringList header = HeaderLines(*dive, sep);
  const int perColumn = (int(header.size()) + 1) / 2;
  for (int i = 0; i < header.size(); ++i) {
    const double x = page.left() + (i < perColumn ? 0 : page.width() / 2);
    const double lineY = y + (i % perColumn) * metrics.height() * 1.2;
    painter.drawText(QPointF(x, lineY + metrics.ascent()), header[i]);
  }
  y += perColumn * metrics.height() * 1.2 + metrics.height();

  // The graph, drawn by PaintGraph at its design size and scaled to the page's width.
  PainterCanvas canvas;
  auto copy = std::make_unique<CLogbook>(canvas);
  CopyGraphState(store, *copy);
  painter.save();
  painter.translate(page.left(), y);
  painter.scale(unit, unit);
  const QRect graph(0, 0, GRAPH_WIDTH, GRAPH_HEIGHT);
  painter.fillRect(graph, Qt::white);
  canvas.Begin(painter, graph, WindowFont(), Qt::white, Qt::black);
  copy->PaintGraph();
  canvas.End();
  painter.restore();
  y += GRAPH_HEIGHT * unit + metrics.height();

  // What the samples add up to.
  DiveMoments moments;
  moments.Build(store.ImageBytes(), *dive);
  painter.setFont(body);
  for (const std::string& line : ProfileSummary(moments, sep)) {
    painter.drawText(QPointF(page.left(), y + metrics.ascent()), Text(line));
    y += metrics.height() * 1.2;
  }
  return true;
}

bool PrintDive(QPrinter& printer, const CLogbook& store, const QString& logbookName) {
  if (store.SelectedDive() == nullptr) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const bool drawn = DrawDivePage(painter, QRectF(printer.pageLayout().paintRectPixels(printer.resolution()).translated(
                                                     -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft())),
                                  store, logbookName);
  painter.end();
  return drawn;
}

}  // namespace rq9
