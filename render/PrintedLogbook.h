// The diver's logbook on paper: a summary page (the diver, the period, the totals as rq9 stats
// names them, the closed-circuit hours of each year as a chart), then one page per dive in time
// order as render/DivePage draws it for the logbook, with boxes for a buddy's and an
// instructor's signature. Every page carries a footer, "Summary — page 1 of 13" or "Dive 49 —
// page 10 of 13". Painted on any paged device: a printer (print or PDF) in the window, a PDF
// writer in rq9.
#pragma once

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "analysis/CellHealth.h"
#include "logbook/DiveList.h"
#include "analysis/LogbookTotals.h"

class QPainter;

namespace rq9 {

struct PrintedLogbook {
  std::vector<DiveRef> dives;                      // one page each, in this order
  std::vector<DiveCells> cells;                    // of each dive, judged among every dive of its logbooks
  LogbookTotals totals;                            // of the dives
  std::map<const CLogbook*, QString> sourceNames;  // each logbook's file name, for the pages' headings
  QString diver;                                   // the diver's name; empty: none printed
  std::string decimalSeparator = ".";
};

// The printed logbook of these dives (merged and in time order: MergeLogbooks), each logbook
// named by its file name.
PrintedLogbook MakePrintedLogbook(std::span<const DiveRef> dives, std::map<const CLogbook*, QString> sourceNames,
                                  const QString& diver, const std::string& decimalSeparator = ".");

// The summary page and one page per dive.
inline int PageCount(const PrintedLogbook& book) { return 1 + int(book.dives.size()); }

// Draws page `index` (0: the summary, 1 on: the dives) into the rectangle.
void DrawLogbookPage(QPainter& painter, const QRectF& page, const PrintedLogbook& book, int index);

// Paints every page on the device, from its first page on, within its page layout's margins.
// False when the device cannot be painted on or cannot start a new page.
bool PaintLogbook(QPagedPaintDevice& device, const PrintedLogbook& book);

// The logbook as a PDF document on A4 pages; empty when it could not be made.
QByteArray LogbookPdf(const PrintedLogbook& book);

}  // namespace rq9
