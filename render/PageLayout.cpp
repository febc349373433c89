/*
 * Applies one shared margin to all four sides of a paged device, passing on whether it accepted.
 */
#include "render/PageLayout.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>

namespace rq9 {

bool UsePrintMargins(QPagedPaintDevice& device) {
  const QMarginsF margins(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm);
  return device.setPageMargins(margins, QPageLayout::Millimeter);
}

}  // namespace rq9
