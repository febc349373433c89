// What the interchange exports (UDDF, Subsurface, CSV) say of their origin: the program's name
// and version, and the dive computer. Their numbers come from tables/NumberFormat.h.
#pragma once

#include <string>
#include <string_view>

#include "rq9/Version.h"
#include "tables/NumberFormat.h"

namespace rq9 {

// The program as the exports name it: UDDF's generator, the Subsurface dive log's extra data.
inline constexpr std::string_view kGeneratorName = "RQ9 manager";
inline constexpr std::string_view kGeneratorVersion = kVersionShort;
// The dive computer the dives come from.
inline constexpr std::string_view kDeviceModel = "RQ9";

}  // namespace rq9
