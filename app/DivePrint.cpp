#include "app/DivePrint.h"

#include <QPainter>
#include <QPrinter>

#include "render/DivePage.h"

namespace rq9 {

bool PrintDive(QPrinter& printer, const ShownDive& shown, const QString& logbookName) {
  if (shown.SelectedDive() == nullptr) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
  const bool drawn = DrawDivePage(painter, QRectF(paint.translated(-paint.topLeft())), shown, logbookName);
  painter.end();
  return drawn;
}

}  // namespace rq9
