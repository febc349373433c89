// The one page layout of everything the program prints: the printed dive and the printed logbook,
// from the window's print dialog and from rq9 alike. Margins of 15 mm on every side keep the
// title, the footer and the signature boxes where any printer reaches, whatever margins the
// printer would give by default.
#pragma once

class QPagedPaintDevice;

namespace rq9 {

inline constexpr double kPrintMarginMm = 15;

// Sets the device's margins to kPrintMarginMm on every side, keeping its page size and
// orientation; before the print dialog opens, so that the dialog shows them. False when the
// device refuses them.
bool UsePrintMargins(QPagedPaintDevice& device);

}  // namespace rq9
