/*
 * Turns dive records into the text cells of a grid, with the header converted to UTF-8. Both
 * FillDivesTable overloads size the grid, empty the rows below the header, take each cell from
 * DiveCellText and leave cell (1, 1) current. Neither writes the header, so WriteDivesHeader has
 * to be called separately.
 */
#include "tables/DivesTable.h"

#include <algorithm>
#include <charconv>

#include "logbook/DeviceTime.h"
#include "logbook/EventNames.h"
#include "logbook/CodePage.h"
#include "tables/NumberFormat.h"

namespace rq9 {

namespace {

template <typename Int>
void AppendNumber(std::string& out, Int value) {
  // A 64-bit integer takes at most 20 characters with its sign, so the conversion has room; if it
  // failed, nothing would be appended.
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec == std::errc()) out.append(buf, end);
}

// "18/5/2024    9:40"; the dives table writes the minute with as many digits as it has ("14:5").
std::string StartTimeText(DeviceTime seconds, bool twoDigitMinute) {
  DeviceDate date;
  DecodeDeviceTime(seconds, date);
  std::string out;
  AppendNumber(out, unsigned(date.day));
  out += '/';
  AppendNumber(out, unsigned(date.month));
  out += '/';
  // The decoded year counts from 2000: 24 is written as 2024.
  AppendNumber(out, unsigned(date.year) + 2000u);
  out += "    ";
  AppendNumber(out, unsigned(date.hour));
  out += ':';
  if (twoDigitMinute && date.minute < 10) out += '0';
  AppendNumber(out, unsigned(date.minute));
  return out;
}

}  // namespace

std::string DiveStartText(const DiveRecord& dive) { return StartTimeText(dive.StartTime(), true); }

void WriteDivesHeader(StringGrid& grid) {
  for (int c = 0; c < DIVES_COLUMNS; ++c) grid.SetCell(c, 0, AnsiToUtf8(kDivesHeader[std::size_t(c)]));
}

std::string DiveCellText(const DiveRecord& dive, int col, std::string_view decimalSeparator) {
  std::string out;
  switch (col) {
    case 0:
      AppendNumber(out, dive.DiveNumber());
      break;
    case 1:
      out = StartTimeText(dive.StartTime(), false);
      break;
    case 2:
      out = "  ";
      AppendNumber(out, unsigned(dive.MaxDepth()));
      break;
    case 3:
      out = "  ";
      AppendNumber(out, dive.DiveTimeMin());
      break;
    case 4:
      AppendNumber(out, dive.Temperature());
      break;
    case 5:
      out = "  " + FormatFixed0(double(dive.CnsPercent()), decimalSeparator);
      break;
    case 6:
      // Scaled by 1000 to match the mBar header: 1.013 is shown as 1013.
      out = FormatFixed0(double(dive.AirPressure()) * 1000.0, decimalSeparator);
      break;
    case 7:
      out = WarningWords(dive.WarningFlags());
      break;
    case 8:
      out = "  ";
      // Tenths of a metre, split by integer division so that nothing is rounded: 184 gives 18.4.
      // The point is fixed here, whatever decimalSeparator is.
      AppendNumber(out, dive.AvgDepthDm() / 10u);
      out += '.';
      AppendNumber(out, dive.AvgDepthDm() % 10u);
      break;
    default:
      break;
  }
  return out;
}

void FillDivesTable(const CLogbook& store, StringGrid& grid, std::string_view decimalSeparator) {
  // The grid only grows here; a taller one keeps its row count.
  if (grid.RowCount() < DIVES_ROWS) grid.SetRowCount(DIVES_ROWS);
  grid.ClearRows(1);
  for (std::int32_t i = 0; i < store.DiveCount(); ++i) {
    const DiveRecord* dive = store.DiveAt(i);
    // The row of a missing record stays blank, and later dives keep their row i + 1.
    if (dive == nullptr) continue;
    for (int c = 0; c < DIVES_COLUMNS; ++c) grid.SetCell(c, i + 1, DiveCellText(*dive, c, decimalSeparator));
  }
  grid.SetCurrentCell(1, 1);
}

void FillDivesTable(std::span<const DiveRef> dives, StringGrid& grid, std::string_view decimalSeparator) {
  // The extra row is the header: 200 dives need 201 rows, while 3 dives still get 140.
  grid.SetRowCount(std::max(DIVES_ROWS, int(dives.size()) + 1));
  grid.ClearRows(1);
  for (std::size_t i = 0; i < dives.size(); ++i) {
    const DiveRecord& dive = dives[i].Record();
    for (int c = 0; c < DIVES_COLUMNS; ++c) grid.SetCell(c, int(i) + 1, DiveCellText(dive, c, decimalSeparator));
  }
  grid.SetCurrentCell(1, 1);
}

}  // namespace rq9
