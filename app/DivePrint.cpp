#include "app/DivePrint.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "render/GraphPicture.h"
#include "render/PainterCanvas.h"
#include "render/WindowFont.h"
#include "views/CellHealth.h"
#include "views/DiveList.h"
#include "views/DiveMoments.h"
#include "views/DivesTable.h"
#include "views/GraphLegend.h"
#include "views/GraphMarkers.h"
#include "views/GraphWindow.h"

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

bool DrawDivePage(QPainter& painter, const QRectF& page, const ShownDive& shown, const QString& logbookName) {
  const DiveRecord* dive = shown.SelectedDive();
  if (dive == nullptr) return false;
  const std::string& sep = shown.DecimalSeparator();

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

  // What the samples add up to, under the graph.
  DiveMoments moments;
  moments.Build(shown.Logbook().ImageBytes(), *dive);
  const std::vector<std::string> summary = ProfileSummary(moments, sep);
  // The cells that are not ok, judged among every dive of the logbook, as one paragraph under
  // the summary; nothing for a dive whose cells are ok or that has no closed-circuit time.
  const DiveRef ref{&shown.Logbook(), shown.SelectedIndex()};
  const QString cellNotes = Text(CellNotes(AnalyseCellsInLogbooks(std::span(&ref, 1)).front()));
  const QRectF notesRect = cellNotes.isEmpty()
                               ? QRectF()
                               : metrics.boundingRect(QRectF(0, 0, page.width(), 1e6), Qt::TextWordWrap, cellNotes);
  const double summaryHeight = metrics.height() + double(summary.size()) * metrics.height() * 1.2 +
                               (cellNotes.isEmpty() ? 0.0 : notesRect.height() + metrics.height() * 0.2);

  // The graph, drawn by the painter in the graph area's width scaled to the page's width, and as
  // tall as the page leaves room for (never lower than the graph area), with the legend of its
  // series under it.
  const QFont graphFont = WindowFont();
  const QFontMetrics graphMetrics(graphFont);
  const int legendHeight = graphMetrics.height() + 6;
  const double room = (page.bottom() - y - summaryHeight) / unit - legendHeight;
  const int graphHeight = std::max(GRAPH_HEIGHT, int(room));
  PainterCanvas canvas;
  painter.save();
  painter.translate(page.left(), y);
  painter.scale(unit, unit);
  const QRect graph(0, 0, GRAPH_WIDTH, graphHeight);
  painter.fillRect(QRect(0, 0, GRAPH_WIDTH, graphHeight + legendHeight), Qt::white);
  canvas.Begin(painter, graph, graphFont, Qt::white, Qt::black);
  const PaintedGraph drawn = shown.Paint(canvas);
  if (LastTimeAxis(drawn)) {
    // The markers of alerts and gas and mode changes, as the window shows them, named in the
    // legend after the series.
    const std::vector<GraphMarker> markers = DrawMarkersOnGraph(moments.Events(), drawn, canvas);
    const TextWidth width = [&graphMetrics](std::string_view text) {
      return graphMetrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    const int x = DrawGraphLegend(shown.Settings(), canvas, int(drawn.plot.left), graphHeight, GRAPH_WIDTH,
                                  graphMetrics.height(), width);
    DrawMarkerLegend(markers, canvas, x, graphHeight, GRAPH_WIDTH, graphMetrics.height(), width);
  }
  canvas.End();
  painter.restore();
  y += (graphHeight + legendHeight) * unit + metrics.height();

  painter.setFont(body);
  painter.setPen(Qt::black);
  for (const std::string& line : summary) {
    painter.drawText(QPointF(page.left(), y + metrics.ascent()), Text(line));
    y += metrics.height() * 1.2;
  }
  if (!cellNotes.isEmpty()) {
    painter.drawText(QRectF(page.left(), y, page.width(), notesRect.height()), Qt::TextWordWrap, cellNotes);
  }
  return true;
}

bool PrintDive(QPrinter& printer, const ShownDive& shown, const QString& logbookName) {
  if (shown.SelectedDive() == nullptr) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const bool drawn =
      DrawDivePage(painter,
                   QRectF(printer.pageLayout()
                              .paintRectPixels(printer.resolution())
                              .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft())),
                   shown, logbookName);
  painter.end();
  return drawn;
}

}  // namespace rq9
