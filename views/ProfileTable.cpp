#include "views/ProfileTable.h"

namespace rq9 {

// Not yet built.
void WriteProfileHeader(StringGrid&) {}
void FillProfileTable(const CLogbook&, StringGrid& grid, std::string_view) {
  grid.ClearRows(1);
  grid.SetRowCount(2);
}
TColor RowMarkColour(std::string_view) { return -1; }

}  // namespace rq9
