// Small helpers shared by the interchange exports (UDDF, Subsurface, CSV): the program's name and
// version as the exports give it, and numbers that always use a point whatever the locale. Files are written whole or not at all through logbook/AtomicFile.h.
#pragma once

#include <string>
#include <string_view>

#include "rq9/Version.h"

namespace rq9 {

// The program as the exports name it: UDDF's generator, the Subsurface dive log's extra data.
inline constexpr std::string_view kGeneratorName = "RQ9 manager";
inline constexpr std::string_view kGeneratorVersion = kVersionShort;
// The dive computer the dives come from.
inline constexpr std::string_view kDeviceModel = "RQ9";

// A number with exactly `decimals` digits after a point ("293.15", "0.32", "12.0"); no locale.
std::string FormatDecimal(double value, int decimals);
// A whole number in plain decimal ("130000", "-3").
std::string FormatInteger(long long value);

}  // namespace rq9
