// Small helpers shared by the interchange exports (UDDF, CSV): numbers that always use a point
// whatever the locale. Files are written whole or not at all through logbook/AtomicFile.h.
#pragma once

#include <string>

namespace rq9 {

// A number with exactly `decimals` digits after a point ("293.15", "0.32", "12.0"); no locale.
std::string FormatDecimal(double value, int decimals);
// A whole number in plain decimal ("130000", "-3").
std::string FormatInteger(long long value);

}  // namespace rq9
