// The printed page of one dive, the one page painter of the dive for the window's "Print dive...",
// the printed logbook's dive pages and their pictures: its header data as the dives table shows
// it, the graph as the window shows it (same painter, same view window) filling the page's width
// and the height the rest leaves, the legend of its series and markers, and a summary of its
// samples below, with the cells that are not ok. Works on any QPainter device: a printer, a PDF
// writer, an image.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include "analysis/CellHealth.h"
#include "graph/ShownDive.h"

class QPainter;

namespace rq9 {

// What a dive's page of the printed logbook adds to the printed dive: the gradient factors, the
// time in each mode and the cells' verdicts ("Cells ok" when they are) under the summary, boxes
// for the buddy's and the instructor's name, certification number and signature, and a footer
// at the foot of the page.
struct LogbookPageParts {
  const DiveCells* cells = nullptr;  // the dive's cells as judged among every dive of its logbooks
  QString footer;                    // "Dive 49 — page 10 of 13"
};

// Draws the page of the selected dive into the rectangle (in the painter's units); with `parts`,
// the dive's page of the printed logbook. Without them the cells are judged among every dive of
// the shown logbook, and only those not ok are named. Returns false, drawing nothing, when no
// dive is selected.
bool DrawDivePage(QPainter& painter, const QRectF& page, const ShownDive& shown, const QString& logbookName,
                  const LogbookPageParts* parts = nullptr);

// The page's fonts: the window's font scaled so that the graph's width spans the page's; the
// title's larger and bold. For every printed page, so that they read alike. The logbook's pages
// set their texts letter by letter, without ligatures, so that a PDF reader finds and copies
// "off" and "Certification" as they are spelt.
enum class Ligatures { Kept, Left };
struct PageFonts {
  explicit PageFonts(const QRectF& page, Ligatures ligatures = Ligatures::Kept);
  double unit;  // page units per graph pixel
  QFont body;
  QFont title;
};

// The footer centred on the page's last line, in the body font.
void DrawPageFooter(QPainter& painter, const QRectF& page, const PageFonts& fonts, const QString& footer);
// The height DrawPageFooter takes at the page's foot, its space above included.
double PageFooterHeight(const PageFonts& fonts);

}  // namespace rq9
