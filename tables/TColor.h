// The colour type of the profile table's rows and of the dive graph's pens and texts.
#pragma once

#include <cstdint>

namespace rq9 {

// A colour in the form 0x00BBGGRR: red in the low byte, blue in the third.
using TColor = std::int32_t;

inline constexpr TColor RgbToTColor(int r, int g, int b) { return TColor(r | g << 8 | b << 16); }
inline constexpr int TColorRed(TColor c) { return c & 0xFF; }
inline constexpr int TColorGreen(TColor c) { return c >> 8 & 0xFF; }
inline constexpr int TColorBlue(TColor c) { return c >> 16 & 0xFF; }

}  // namespace rq9
