/*
 * Fills a grid with a dive's profile and tells the caller how to draw each row. The header goes
 * into stored row 0, and the sample rows are attached from row 1 on, so refilling for another dive
 * leaves the header texts alone. The returned kinds are indexed by grid row, and the two switches
 * at the end turn a kind into its letter or colour.
 */
#include "tables/ProfileTable.h"

#include <memory>

#include "logbook/CodePage.h"
#include "tables/ProfileRows.h"

namespace rq9 {

namespace {

// Header texts in the window's 8-bit code page. Column 5 reads "РО2" in code page 1251.
constexpr std::string_view kHeaders[PROFILE_COLUMNS] = {
    "   Dive time       ",
    "   Depth, m       ",
    " Deco Ceil        ",
    " Gas O2/He   ",
    "      Mode        ",
    "           \xD0\xCE"
    "2         ",
    "   SetPoint       ",
    "    Temp, C'      ",
    "   Warning Flags  ",
    " ",
};

}  // namespace

void WriteProfileHeader(StringGrid& grid) {
  for (int col = 0; col < PROFILE_COLUMNS; ++col) grid.SetCell(col, 0, AnsiToUtf8(kHeaders[col]));
}

std::vector<ProfileRowKind> FillProfileTable(const CLogbook& store, const DiveRecord* dive, StringGrid& grid,
                                             std::string_view decimalSeparator) {
  // Leaves the header and one empty row, whatever the grid held before; the two Plain kinds match
  // those two rows.
  if (dive == nullptr) {
    grid.ClearRows(1);
    grid.SetRowCount(2);
    return std::vector<ProfileRowKind>(2, ProfileRowKind::Plain);
  }

  // The rows keep the numbers; the grid makes their texts when they are read.
  auto rows = std::make_shared<const ProfileRows>(store.ImageBytes(), *dive, decimalSeparator);
  std::vector<ProfileRowKind> kinds;
  kinds.reserve(rows->Kinds().size() + 1);
  kinds.push_back(ProfileRowKind::Plain);  // the header's
  // Copied before the move below empties rows. Sample row 0 lands at index 1, its grid row.
  kinds.insert(kinds.end(), rows->Kinds().begin(), rows->Kinds().end());
  grid.SetRows(1, std::move(rows));
  return kinds;
}

std::string_view RowMark(ProfileRowKind kind) {
  switch (kind) {
    case ProfileRowKind::Plain:
      break;
    case ProfileRowKind::Event:
      return "G";
    case ProfileRowKind::Alert:
      return "P";
    case ProfileRowKind::Ceiling:
      return "B";
    case ProfileRowKind::CeilingBroken:
      return "R";
  }
  return " ";
}

TColor RowKindColour(ProfileRowKind kind) {
  switch (kind) {
    case ProfileRowKind::Plain:
      break;
    case ProfileRowKind::Event:
      return PROFILE_GREEN;
    case ProfileRowKind::Alert:
      return PROFILE_PURPLE;
    case ProfileRowKind::Ceiling:
      return PROFILE_BLUE;
    case ProfileRowKind::CeilingBroken:
      return PROFILE_RED;
  }
  // Negative, so it equals no 0x00BBGGRR colour.
  return -1;
}

}  // namespace rq9
