// The profile table: one row per 10-second depth sample of a dive, with the events
// the stream carries between samples, and each row's kind, which chooses its colour.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "logbook/CLogbook.h"
#include "tables/TColor.h"
#include "tables/StringGrid.h"

namespace rq9 {

inline constexpr int PROFILE_COLUMNS = 10;
inline constexpr int ROW_MARK_COLUMN = 9;

// Row colours (0x00BBGGRR) of the row kinds.
inline constexpr TColor PROFILE_GREEN = 0x008000;
inline constexpr TColor PROFILE_PURPLE = 0x800080;
inline constexpr TColor PROFILE_BLUE = 0xFF0000;
inline constexpr TColor PROFILE_RED = 0x0000FF;

// What a row's last event was, which chooses how it is drawn. The last of the events that
// reach a row decides, except that a sample shallower than the ceiling in force is
// CeilingBroken whatever came before it.
enum class ProfileRowKind : std::uint8_t {
  Plain,          // drawn as the grid draws it; mark " "
  Event,          // temperature, set point, gradient factors, gas, mode, cells, NDL/TTS; green, "G"
  Alert,          // purple, "P"
  Ceiling,        // a new ceiling; blue, "B"
  CeilingBroken,  // the depth is above the ceiling in force; red, "R"
};

// Writes the header row (UTF-8 texts) of the profile grid.
void WriteProfileHeader(StringGrid& grid);

// Rebuilds the grid from a dive of the store (none: an empty table). Real numbers use
// decimalSeparator. The rows below the header are kept compactly and their texts made when
// read (tables/ProfileRows.h), so that the largest stream costs a few bytes a row. Each row's mark
// reads in ROW_MARK_COLUMN, as the table's text form has it; the kinds come back typed as well,
// one per grid row (the header's first), for the window to colour the rows by.
std::vector<ProfileRowKind> FillProfileTable(const CLogbook& store, const DiveRecord* dive, StringGrid& grid,
                                             std::string_view decimalSeparator);

// The one-letter mark of a row kind: " ", "G", "P", "B" or "R".
std::string_view RowMark(ProfileRowKind kind);

// The colour (0x00BBGGRR) of a row of this kind, or -1 for a row drawn as the grid draws it.
TColor RowKindColour(ProfileRowKind kind);

}  // namespace rq9
