#include "tables/ProfileTable.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "logbook/CodePage.h"
#include "logbook/StreamEvents.h"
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

// The bytes of a dive's stream that lie inside the image: it has no more samples than these.
std::size_t StreamBytes(const DiveRecord& dive) {
  const std::uint32_t first = dive.ProfileFirst();
  if (first >= IMAGE_SIZE || dive.ProfileLast() < first) return 0;
  return std::size_t(std::min(dive.ProfileLast(), IMAGE_SIZE - 1) - first + 1);
}

}  // namespace

void WriteProfileHeader(StringGrid& grid) {
  for (int col = 0; col < PROFILE_COLUMNS; ++col) grid.SetCell(col, 0, AnsiToUtf8(kHeaders[col]));
}

std::vector<ProfileRowKind> FillProfileTable(const CLogbook& store, const DiveRecord* dive, StringGrid& grid,
                                             std::string_view decimalSeparator) {
  if (dive == nullptr) {
    grid.ClearRows(1);
    grid.SetRowCount(2);
    return std::vector<ProfileRowKind>(2, ProfileRowKind::Plain);
  }

  // The rows keep the numbers; the grid makes their texts when they are read.
  auto rows = std::make_shared<ProfileRows>(decimalSeparator);
  // A sample is one byte of the stream: room for as many as it has bytes spares a long dive
  // (several hundred thousand rows) from being moved again and again while the rows grow.
  rows->Reserve(StreamBytes(*dive));

  std::uint8_t ceiling = 0;
  ProfileRowKind kind = ProfileRowKind::Plain;
  using K = StreamEvent::Kind;
  StreamDecoder decoder(store.ImageBytes(), *dive);
  StreamEvent e;
  while (decoder.Next(e)) {
    switch (e.kind) {
      case K::Depth:
        if (e.depth() < ceiling) kind = ProfileRowKind::CeilingBroken;
        rows->AddSample(e.depth(), kind);
        kind = ProfileRowKind::Plain;
        break;
      case K::Temperature:
        kind = ProfileRowKind::Event;
        rows->ChangeTemperature(e.value());
        break;
      case K::SetPoint:
        kind = ProfileRowKind::Event;
        rows->ChangeSetPoint(e.value());
        break;
      case K::GradientFactors:
        kind = ProfileRowKind::Event;
        rows->SetGradientFactors(e.gfLow(), e.gfHigh());
        break;
      case K::Gas:
        kind = ProfileRowKind::Event;
        rows->ChangeGas(e.oxygen(), e.helium());
        break;
      case K::Mode:
        kind = ProfileRowKind::Event;
        rows->ChangeMode(e.value());
        break;
      case K::Alert:
        kind = ProfileRowKind::Alert;
        rows->SetAlert(e.value());
        break;
      case K::Ceiling:
        kind = ProfileRowKind::Ceiling;
        ceiling = e.value();
        rows->SetCeiling(e.value());
        break;
      case K::Cells:
        kind = ProfileRowKind::Event;
        rows->SetCells(e.d1, e.d2, e.d3);
        break;
      case K::NdlTts:
        kind = ProfileRowKind::Event;
        // The value belongs to the sample before it; before the first sample there is none and
        // the value is dropped, leaving the header intact.
        if (rows->SampleCount() > 0) rows->SetNdlTtsOfLastSample(e.value());
        break;
      case K::Unknown:
        break;
    }
  }
  rows->Finish(kind);

  std::vector<ProfileRowKind> kinds;
  kinds.reserve(rows->Kinds().size() + 1);
  kinds.push_back(ProfileRowKind::Plain);  // the header's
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
  return -1;
}

}  // namespace rq9
