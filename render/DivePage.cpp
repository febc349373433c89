#include "render/DivePage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "render/PainterCanvas.h"
#include "render/TranslatedWords.h"
#include "render/WindowFont.h"
#include "logbook/DiveList.h"
#include "analysis/DiveMoments.h"
#include "tables/DivesTable.h"
#include "graph/DivePicture.h"
#include "graph/GraphSize.h"
#include "analysis/LogbookPageText.h"

namespace rq9 {

namespace {

QString Text(const std::string& s) { return QString::fromUtf8(s); }

QStringList HeaderLines(const DiveRecord& dive, const std::string& sep) {
  QStringList lines;
  for (int col = 0; col < DIVES_COLUMNS; ++col) {
    // Column 0's header is the numero sign in the table's code page.
    const QString name =
        col == 0 ? QCoreApplication::translate("rq9::PrintedPages", "Dive number")
                 : QCoreApplication::translate("rq9::GridHeader", std::string(kDivesHeader[col]).c_str()).simplified();
    QString value = Text(col == 1 ? DiveStartText(dive) : DiveCellText(dive, col, sep)).simplified();
    if (value.isEmpty()) value = QStringLiteral("-");
    lines << name + ": " + value;
  }
  return lines;
}

// The boxes a buddy and an instructor fill in and sign, side by side.
constexpr const char* kSigners[] = {QT_TRANSLATE_NOOP("rq9::PrintedPages", "Buddy"),
                                    QT_TRANSLATE_NOOP("rq9::PrintedPages", "Instructor")};
constexpr const char* kSignerLines[] = {QT_TRANSLATE_NOOP("rq9::PrintedPages", "Name"),
                                        QT_TRANSLATE_NOOP("rq9::PrintedPages", "Certification no."),
                                        QT_TRANSLATE_NOOP("rq9::PrintedPages", "Signature")};
constexpr double kSignerRowLines = 2.2;  // each row's height, in lines of text

double SignatureBoxesHeight(const QFontMetricsF& metrics) {
  return metrics.height() * (1.6 + kSignerRowLines * std::size(kSignerLines));
}

void DrawSignatureBoxes(QPainter& painter, const QRectF& area, const QFont& body) {
  const QFontMetricsF metrics(body);
  const double gap = metrics.height();
  const double width = (area.width() - gap) / 2;
  const double pad = metrics.height() * 0.4;
  QFont bold = body;
  bold.setBold(true);
  painter.save();
  painter.setPen(QPen(Qt::black, std::max(1.0, metrics.height() / 14)));
  for (std::size_t b = 0; b < std::size(kSigners); ++b) {
    const QRectF box(area.left() + double(b) * (width + gap), area.top(), width, area.height());
    painter.drawRect(box);
    painter.setFont(bold);
    painter.drawText(QPointF(box.left() + pad, box.top() + pad + metrics.ascent()),
                     QCoreApplication::translate("rq9::PrintedPages", kSigners[b]));
    painter.setFont(body);
    double labelWidth = 0;
    for (const char* label : kSignerLines) {
      labelWidth =
          std::max(labelWidth, metrics.horizontalAdvance(QCoreApplication::translate("rq9::PrintedPages", label)));
    }
    for (std::size_t row = 0; row < std::size(kSignerLines); ++row) {
      const double baseline = box.top() + metrics.height() * (1.6 + kSignerRowLines * double(row + 1)) - pad;
      painter.drawText(QPointF(box.left() + pad, baseline),
                       QCoreApplication::translate("rq9::PrintedPages", kSignerLines[row]));
      painter.drawLine(QPointF(box.left() + 2 * pad + labelWidth, baseline + metrics.descent() / 2),
                       QPointF(box.right() - pad, baseline + metrics.descent() / 2));
    }
  }
  painter.restore();
}

}  // namespace

PageFonts::PageFonts(const QRectF& page, Ligatures ligatures) : unit(page.width() / GRAPH_WIDTH), body(WindowFont()) {
  body.setPixelSize(std::max(1, int(11 * unit)));
  if (ligatures == Ligatures::Left) body.setStyleStrategy(QFont::PreferNoShaping);
  title = body;
  title.setPixelSize(std::max(1, int(16 * unit)));
  title.setBold(true);
}

double PageFooterHeight(const PageFonts& fonts) { return QFontMetricsF(fonts.body).height() * 2; }

void DrawPageFooter(QPainter& painter, const QRectF& page, const PageFonts& fonts, const QString& footer) {
  const QFontMetricsF metrics(fonts.body);
  painter.save();
  painter.setFont(fonts.body);
  painter.setPen(Qt::black);
  painter.drawText(QRectF(page.left(), page.bottom() - metrics.height(), page.width(), metrics.height()),
                   Qt::AlignHCenter | Qt::AlignBottom, footer);
  painter.restore();
}

bool DrawDivePage(QPainter& painter, const QRectF& page, const ShownDive& shown, const QString& logbookName,
                  const LogbookPageParts* parts) {
  const DiveRecord* dive = shown.SelectedDive();
  if (dive == nullptr) return false;
  const std::string& sep = shown.DecimalSeparator();
  const DiveRef ref{&shown.Logbook(), shown.SelectedIndex()};

  // Text sizes follow the page: the graph's 831 pixels span the page's width.
  const PageFonts fonts(page, parts == nullptr ? Ligatures::Kept : Ligatures::Left);
  const double unit = fonts.unit;
  const QFont& body = fonts.body;
  const QFont& title = fonts.title;

  double y = page.top();
  painter.setPen(Qt::black);
  painter.setFont(title);
  const QString heading = QCoreApplication::translate("rq9::PrintedPages", "Dive %1").arg(dive->DiveNumber()) +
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

  // What the samples add up to, under the graph; then, wrapped to the page's width, what the
  // logbook's page adds (gradient factors, time in each mode, the cells), or on the printed dive
  // the cells that are not ok, judged among every dive of the logbook (nothing for a dive whose
  // cells are ok or that has no closed-circuit time).
  DiveMoments moments;
  moments.Build(shown.Logbook().ImageBytes(), *dive);
  const std::vector<std::string> summary = ProfileSummary(moments, sep, TranslatedSummaryWords());
  QStringList more;
  if (parts != nullptr && parts->cells != nullptr) {
    for (const std::string& line : DiveRecordLines(ref, *parts->cells, TranslatedPageWords())) more << Text(line);
  } else {
    const std::string notes = CellNotes(AnalyseCellsInLogbooks(std::span(&ref, 1)).front());
    if (!notes.empty()) more << Text(notes);
  }
  std::vector<double> moreHeights;
  double summaryHeight = metrics.height() + double(summary.size()) * metrics.height() * 1.2;
  for (const QString& line : more) {
    moreHeights.push_back(metrics.boundingRect(QRectF(0, 0, page.width(), 1e6), Qt::TextWordWrap, line).height());
    summaryHeight += moreHeights.back() + metrics.height() * 0.2;
  }
  // The logbook's page keeps room at its foot for the signature boxes and the footer.
  const double foot =
      parts == nullptr ? 0.0 : metrics.height() + SignatureBoxesHeight(metrics) + PageFooterHeight(fonts);

  // The graph, drawn by the painter in the graph area's width scaled to the page's width, and as
  // tall as the page leaves room for (never lower than the graph area), with its markers and the
  // legend of its series and markers under it.
  const QFont graphFont = WindowFont();
  const QFontMetrics graphMetrics(graphFont);
  const int legendHeight = graphMetrics.height() + 6;
  const double room = (page.bottom() - y - summaryHeight - foot) / unit - legendHeight;
  const int graphHeight = std::max(GRAPH_HEIGHT, int(room));
  PainterCanvas canvas;
  painter.save();
  painter.translate(page.left(), y);
  painter.scale(unit, unit);
  const QRect graph(0, 0, GRAPH_WIDTH, graphHeight);
  painter.fillRect(QRect(0, 0, GRAPH_WIDTH, graphHeight + legendHeight), Qt::white);
  canvas.Begin(painter, graph, graphFont, Qt::white, Qt::black);
  const TextWidth width = [&graphMetrics](std::string_view text) {
    return graphMetrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
  DrawDivePicture(canvas, shown.Logbook(), *dive, shown.Settings(),
                  LegendRow{graphHeight, GRAPH_WIDTH, graphMetrics.height(), width, TranslatedLegendWords()}, &moments);
  canvas.End();
  painter.restore();
  y += (graphHeight + legendHeight) * unit + metrics.height();

  painter.setFont(body);
  painter.setPen(Qt::black);
  for (const std::string& line : summary) {
    painter.drawText(QPointF(page.left(), y + metrics.ascent()), Text(line));
    y += metrics.height() * 1.2;
  }
  for (qsizetype i = 0; i < more.size(); ++i) {
    const double height = moreHeights[std::size_t(i)];
    painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::TextWordWrap, more[i]);
    y += height + metrics.height() * 0.2;
  }

  if (parts != nullptr) {
    const double boxesTop = page.bottom() - PageFooterHeight(fonts) - SignatureBoxesHeight(metrics);
    DrawSignatureBoxes(
        painter,
        QRectF(page.left(), std::max(y + metrics.height(), boxesTop), page.width(), SignatureBoxesHeight(metrics)),
        body);
    DrawPageFooter(painter, page, fonts, parts->footer);
  }
  return true;
}

}  // namespace rq9
