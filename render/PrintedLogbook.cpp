/*
 * Gathers a set of dives and their analyses into one PrintedLogbook and draws it page by page.
 * MakePrintedLogbook does the analysing once; the drawing functions only read the book, so its
 * pages can be drawn in any order. LogbookPdf sets up a PDF writer on a buffer in memory and hands
 * it to PaintLogbook, which walks the page indexes and has DrawLogbookPage draw the summary or a
 * dive. The book keeps pointers to the logbooks its dives come from, so these must outlive it.
 */
#include "render/PrintedLogbook.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <utility>

#include "render/DivePage.h"
#include "render/HoursChart.h"
#include "render/PageLayout.h"
#include "render/TranslatedWords.h"
#include "analysis/LogbookPageText.h"
#include "graph/ShownDive.h"
#include "analysis/TotalsText.h"

namespace rq9 {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The PDF's resolution: the page painters scale to any; 300 dots an inch keeps the graph's
// hairlines fine.
inline constexpr int kPdfResolution = 300;

void DrawSummaryPage(QPainter& painter, const QRectF& page, const PrintedLogbook& book) {
  const PageFonts fonts(page, Ligatures::Left);
  const QFontMetricsF title(fonts.title);
  const QFontMetricsF body(fonts.body);
  QFont bold = fonts.body;
  bold.setBold(true);
  const double line = body.height() * 1.2;
  painter.save();
  painter.setPen(Qt::black);

  double y = page.top();
  painter.setFont(fonts.title);
  // A text drawn at a point has its baseline there, so the ascent is added to bring its top to y.
  // The rectangle form used for the lines below takes the top itself.
  painter.drawText(QPointF(page.left(), y + title.ascent()),
                   QCoreApplication::translate("rq9::PrintedPages", "Dive logbook"));
  y += title.height() * 1.5;

  painter.setFont(fonts.body);
  QStringList about;
  if (!book.diver.isEmpty()) about << QCoreApplication::translate("rq9::PrintedPages", "Diver: ") + book.diver;
  if (!book.dives.empty())
    about << QCoreApplication::translate("rq9::PrintedPages", "Dives from ") +
                 Text(PeriodText(book.dives, TranslatedPageWords()));
  QStringList names;
  // Names are collected in the order of the dives, once each: dives from A, B and A give
  // "Logbooks: A, B". A logbook without an entry in the map is left out.
  for (const DiveRef& dive : book.dives) {
    const auto found = book.sourceNames.find(dive.store);
    if (found != book.sourceNames.end() && !names.contains(found->second)) names << found->second;
  }
  if (!names.isEmpty())
    about << (names.size() == 1 ? QCoreApplication::translate("rq9::PrintedPages", "Logbook: ")
                                : QCoreApplication::translate("rq9::PrintedPages", "Logbooks: ")) +
                 names.join(QStringLiteral(", "));
  for (const QString& text : about) {
    painter.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     body.elidedText(text, Qt::ElideRight, page.width()));
    y += line;
  }
  y += body.height();

  // The totals as rq9 stats names them, names and values in columns; in two pairs of columns
  // side by side when one would run into the chart's room.
  painter.setFont(bold);
  painter.drawText(QPointF(page.left(), y + body.ascent()), QCoreApplication::translate("rq9::PrintedPages", "Totals"));
  y += line;
  painter.setFont(fonts.body);
  const auto lines = TotalsLines(book.totals, TranslatedTotalsWords());
  const double chartHeight = std::min(page.height() / 3, page.width() / 2);  // at least
  const double footer = PageFooterHeight(fonts);
  // The three lines set aside hold the gap under the totals (one body height), the chart's heading
  // and the free line above the footer (1.2 each): 3.4 of 3.6 body heights. Change those steps and
  // this sum together, or the chart gets less than chartHeight.
  const double room = page.bottom() - footer - chartHeight - 3 * line - y;
  // Thirteen lines too many for one column give (13 + 1) / 2 = 7 rows: 7 on the left, 6 on the
  // right. The two columns are not measured again; if they need more room, the chart shrinks.
  const int rows = int(lines.size()) * line <= room ? int(lines.size()) : (int(lines.size()) + 1) / 2;
  const double pairWidth = page.width() / 2;
  double nameWidth = 0;
  QStringList totalNames;  // in the translators' language, as the window's totals name them
  for (const auto& [name, value] : lines) totalNames << QString::fromStdString(name);
  for (const QString& name : totalNames) nameWidth = std::max(nameWidth, body.horizontalAdvance(name));
  nameWidth = std::min(nameWidth + body.height(), pairWidth / 2);
  for (int i = 0; i < int(lines.size()); ++i) {
    // The quotient picks the pair of columns, the remainder the row: with 7 rows, i = 8 is the
    // right pair's second row. Without lines rows is 0, but then the loop does not run.
    const double x = page.left() + (i / rows) * pairWidth;
    const double top = y + (i % rows) * line;
    const QString name = body.elidedText(totalNames[i], Qt::ElideRight, nameWidth);
    const QString value =
        body.elidedText(Text(lines[std::size_t(i)].second), Qt::ElideRight, pairWidth - nameWidth - body.height());
    painter.drawText(QPointF(x, top + body.ascent()), name);
    painter.drawText(QPointF(x + nameWidth, top + body.ascent()), value);
  }
  y += rows * line + body.height();

  painter.setFont(bold);
  painter.drawText(QPointF(page.left(), y + body.ascent()),
                   QCoreApplication::translate("rq9::PrintedPages", "Hours in closed circuit, by year"));
  y += line;
  // The chart takes the rest of the page, above the footer.
  const QRectF chart(page.left(), y, page.width(), std::max(line * 4, page.bottom() - footer - line - y));
  DrawHoursPerYear(painter, chart, book.totals, fonts.body);

  DrawPageFooter(painter, page, fonts, Text(PageFooter(std::nullopt, 1, PageCount(book), TranslatedPageWords())));
  painter.restore();
}

}  // namespace

// Dives and cells come from the same span, so cells[i] belongs to dives[i], as DrawLogbookPage
// expects. Code that reorders or drops dives afterwards must do the same to the cells.
PrintedLogbook MakePrintedLogbook(std::span<const DiveRef> dives, std::map<const CLogbook*, QString> sourceNames,
                                  const QString& diver, const std::string& decimalSeparator) {
  PrintedLogbook book;
  book.dives.assign(dives.begin(), dives.end());
  book.cells = AnalyseCellsInLogbooks(dives);
  book.totals = TotalsOf(dives);
  book.sourceNames = std::move(sourceNames);
  // A name of blanks becomes empty here and so counts as no name where the texts are chosen.
  book.diver = diver.trimmed();
  book.decimalSeparator = decimalSeparator;
  return book;
}

// Index n is the dive at n - 1: with 12 dives, index 12 draws dives[11] as page 13, and index 13
// draws nothing.
void DrawLogbookPage(QPainter& painter, const QRectF& page, const PrintedLogbook& book, int index) {
  if (index == 0) {
    DrawSummaryPage(painter, page, book);
    return;
  }
  if (index < 0 || index > int(book.dives.size())) return;
  const DiveRef& dive = book.dives[std::size_t(index - 1)];
  // The whole dive, every series the graph shows at start.
  ShownDive shown(*dive.store);
  shown.SetDecimalSeparator(book.decimalSeparator);
  shown.Select(dive.index);
  const auto name = book.sourceNames.find(dive.store);
  const LogbookPageParts parts{
      &book.cells[std::size_t(index - 1)],
      Text(PageFooter(dive.Record().DiveNumber(), index + 1, PageCount(book), TranslatedPageWords()))};
  painter.save();
  DrawDivePage(painter, page, shown, name == book.sourceNames.end() ? QString() : name->second, &parts);
  painter.restore();
}

bool PaintLogbook(QPagedPaintDevice& device, const PrintedLogbook& book) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
  // Only the size of the paintable area is taken: the painter's origin already lies at its top
  // left corner, inside the margins, so keeping the rectangle's offset would add the margins
  // twice.
  const QRectF page(QPointF(0, 0), QSizeF(paint.size()));
  for (int i = 0; i < PageCount(book); ++i) {
    // Beginning the painter opened the first page, so a new one is asked for from the second on.
    // On this early return the painter's destructor ends the painting.
    if (i > 0 && !device.newPage()) return false;
    DrawLogbookPage(painter, page, book, i);
  }
  return painter.end();
}

QByteArray LogbookPdf(const PrintedLogbook& book) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return QByteArray();
  bool painted = false;
  {
    // The writer has a block of its own so that it is gone before the buffer it writes to is
    // closed.
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfResolution);
    // A page layout carries margins too and would replace those set earlier, so it comes before
    // UsePrintMargins.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    UsePrintMargins(pdf);
    pdf.setTitle(book.diver.isEmpty()
                     ? QCoreApplication::translate("rq9::PrintedPages", "Dive logbook")
                     : QCoreApplication::translate("rq9::PrintedPages", "Dive logbook of ") + book.diver);
    pdf.setCreator(QStringLiteral("RQ9 manager"));
    painted = PaintLogbook(pdf, book);
  }
  buffer.close();
  // After a failure the buffer may hold part of a document, which is dropped here.
  return painted ? bytes : QByteArray();
}

}  // namespace rq9
