// The dives table: one row per dive of the loaded logbook, nine columns from its dive record.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"
#include "tables/StringGrid.h"

namespace rq9 {

inline constexpr int DIVES_COLUMNS = 9;
inline constexpr int DIVES_ROWS = 140;  // the header row and room for every dive a logbook holds

// The header texts as 8-bit text of code page 1251 (column 0 is the numero sign, 0xB9). The
// spaces widen the columns.
inline constexpr std::array<std::string_view, DIVES_COLUMNS> kDivesHeader = {
    "\xB9",
    " Dive Start Time   ",
    "Maximum Depth, m",
    "  Dive Time, min  ",
    "Temperature",
    "CNS, %",
    "Air Pressure, mBar",
    "        Warning Flags                ",
    "Average Depth, m ",
};

// Writes the header row (UTF-8 texts).
void WriteDivesHeader(StringGrid& grid);

// The text of one column of a dive's row. decimalSeparator appears only in the exponent form
// of fixed-point values of 10,000 and more.
std::string DiveCellText(const DiveRecord& dive, int col, std::string_view decimalSeparator = ".");

// The dive's start as every text beyond the dives table writes it: the table's column 1 with the
// minute in two digits, "3/8/2024    14:05", so that a page to sign never reads 14:5 for 14:05.
std::string DiveStartText(const DiveRecord& dive);

// Empties every row below the header, writes dive i into row i + 1 and makes row 1, column 1
// the current cell.
void FillDivesTable(const CLogbook& store, StringGrid& grid, std::string_view decimalSeparator = ".");
// The same for dives of several logbooks, dive i into row i + 1: the table has DIVES_ROWS rows,
// or one more than there are dives when they are more.
void FillDivesTable(std::span<const DiveRef> dives, StringGrid& grid, std::string_view decimalSeparator = ".");

}  // namespace rq9
