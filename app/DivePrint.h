// One printed page of the selected dive: its header data as the dives table shows it, the
// graph as the window shows it (same painter, same view window) filling the page's width and
// the height the rest leaves, the legend of its series, and a summary of its samples below. Works on any QPainter device: a printer, a PDF file, an image.
#pragma once

#include <QRectF>
#include <QString>

#include "views/ShownDive.h"

class QPainter;
class QPrinter;

namespace rq9 {

// Draws the page into the rectangle (in the painter's units). Returns false, drawing nothing,
// when no dive is selected.
bool DrawDivePage(QPainter& painter, const QRectF& page, const ShownDive& shown, const QString& logbookName);

// Prints the page on the printer (a PDF printer included). False when nothing was printed.
bool PrintDive(QPrinter& printer, const ShownDive& shown, const QString& logbookName);

}  // namespace rq9
