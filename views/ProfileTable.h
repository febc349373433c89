// The profile table: one row per 10-second depth sample of a dive, with the events
// the stream carries between samples, and a row mark that chooses the row's colour.
#pragma once

#include <string_view>

#include "views/CLogbook.h"
#include "views/Canvas.h"
#include "views/StringGrid.h"

namespace rq9 {

inline constexpr int PROFILE_COLUMNS = 10;
inline constexpr int ROW_MARK_COLUMN = 9;

// Row colours (0x00BBGGRR) chosen by the row marks "G", "P", "B" and "R".
inline constexpr TColor PROFILE_GREEN = 0x008000;
inline constexpr TColor PROFILE_PURPLE = 0x800080;
inline constexpr TColor PROFILE_BLUE = 0xFF0000;
inline constexpr TColor PROFILE_RED = 0x0000FF;

// Writes the header row (UTF-8 texts) of the profile grid.
void WriteProfileHeader(StringGrid& grid);

// Rebuilds the grid from a dive of the store (none: an empty table). Real numbers use
// decimalSeparator.
void FillProfileTable(const CLogbook& store, const DiveRecord* dive, StringGrid& grid,
                      std::string_view decimalSeparator);

// The colour (0x00BBGGRR) of a row with this mark, or -1 for a row drawn as the grid draws it.
TColor RowMarkColour(std::string_view mark);

}  // namespace rq9
