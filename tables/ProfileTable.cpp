#include "tables/ProfileTable.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "logbook/EventNames.h"
#include "logbook/StreamEvents.h"
#include "logbook/CodePage.h"
#include "tables/NumberFormat.h"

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

enum Column : int {
  COL_TIME = 0,
  COL_DEPTH = 1,
  COL_DECO = 2,
  COL_GAS = 3,
  COL_MODE = 4,
  COL_PO2 = 5,
  COL_SETPOINT = 6,
  COL_TEMP = 7,
  COL_ALERT = 8,
};

// The grid grows by this many rows at a time while it is filled.
constexpr int kGrowRows = 20;
// Room made in advance for the texts of one sample row: time, depth, partial pressure, mark
// and the four sticky texts take about this much.
constexpr std::size_t kTextBytesPerRow = 32;

// Small texts built on the stack: no allocation per cell.
class Text {
 public:
  Text& operator<<(std::string_view s) {
    for (char c : s) {
      if (len_ < sizeof buf_) buf_[len_++] = c;
    }
    return *this;
  }
  Text& operator<<(std::uint32_t n) {
    const auto [end, ec] = std::to_chars(buf_ + len_, buf_ + sizeof buf_, n);
    if (ec == std::errc()) len_ = std::size_t(end - buf_);
    return *this;
  }
  std::string_view View() const { return {buf_, len_}; }
  operator std::string_view() const { return View(); }

 private:
  char buf_[48];
  std::size_t len_ = 0;
};

// The oxygen partial pressure texts of one gas at every depth, built once per gas: a long dive
// in open circuit needs one per sample, and there are only 241 depths.
class Po2Texts {
 public:
  explicit Po2Texts(std::string_view separator) : separator_(separator) {}
  std::string_view At(std::uint8_t oxygen, std::uint8_t depth) {
    if (oxygen != oxygen_) {
      oxygen_ = oxygen;
      for (auto& text : texts_) text.clear();
    }
    std::string& text = texts_[depth];
    if (text.empty()) text = FormatGeneral(oxygen * (depth * 0.1 + 1) * 0.01, separator_);
    return text;
  }

 private:
  std::string_view separator_;
  int oxygen_ = -1;
  std::string texts_[MAX_DEPTH_SAMPLE + 1];
};

}  // namespace

void WriteProfileHeader(StringGrid& grid) {
  for (int col = 0; col < PROFILE_COLUMNS; ++col) grid.SetCell(col, 0, AnsiToUtf8(kHeaders[col]));
}

std::vector<ProfileRowKind> FillProfileTable(const CLogbook& store, const DiveRecord* dive, StringGrid& grid,
                                             std::string_view decimalSeparator) {
  grid.ClearRows(1);
  grid.SetRowCount(2);
  std::vector<ProfileRowKind> kinds(2, ProfileRowKind::Plain);
  if (dive == nullptr) return kinds;

  std::uint32_t seconds = 0;
  std::uint8_t ceiling = 0;
  std::uint8_t mode = 1;
  std::uint8_t oxygen = 0;
  int row = 1;
  ProfileRowKind kind = ProfileRowKind::Plain;
  // Carried from each sample row into the next.
  std::string modeText = " ";
  std::string gasText = " ";
  std::string setPointText = " ";
  std::string tempText = " ";
  Po2Texts po2(decimalSeparator);

  // One row per depth sample. Making room for them all at once spares a long dive (several
  // hundred thousand rows) from being moved again and again while the grid grows.
  std::uint32_t samples = 0;
  DecodeStream(store.ImageBytes(), *dive, [&samples](const StreamEvent& e) {
    if (e.kind == StreamEvent::Kind::Depth) ++samples;
  });
  grid.Reserve(int(samples) + 2 + kGrowRows, 256 + samples * kTextBytesPerRow);
  kinds.reserve(samples + 2);
  kinds.pop_back();  // row 1's kind comes with the row
  // The row's kind, into its mark column and the list; rows are closed in order, each once.
  const auto closeRow = [&grid, &kinds](int at, ProfileRowKind k) {
    grid.SetCell(ROW_MARK_COLUMN, at, RowMark(k));
    kinds.push_back(k);
  };

  using K = StreamEvent::Kind;
  StreamDecoder decoder(store.ImageBytes(), *dive);
  StreamEvent e;
  while (decoder.Next(e)) {
    switch (e.kind) {
      case K::Depth: {
        const std::uint8_t depth = e.depth();
        seconds += 10;
        grid.SetCell(COL_TIME, row, Text() << seconds / 60 << ":" << seconds % 60);
        grid.SetCell(COL_DEPTH, row, Text() << depth << " m");
        if (depth < ceiling) kind = ProfileRowKind::CeilingBroken;
        // Open circuit: the partial pressure of the breathing gas replaces any cell readings.
        if (mode == 1) grid.SetCell(COL_PO2, row, po2.At(oxygen, depth));
        closeRow(row, kind);
        kind = ProfileRowKind::Plain;
        ++row;
        if (grid.RowCount() <= row) grid.SetRowCount(row + kGrowRows);
        grid.SetCell(COL_MODE, row, modeText);
        grid.SetCell(COL_GAS, row, gasText);
        grid.SetCell(COL_SETPOINT, row, setPointText);
        grid.SetCell(COL_TEMP, row, tempText);
        break;
      }
      case K::Temperature:
        kind = ProfileRowKind::Event;
        tempText = Text() << e.value() << " 'C";
        grid.SetCell(COL_TEMP, row, tempText);
        break;
      case K::SetPoint:
        kind = ProfileRowKind::Event;
        setPointText = FormatGeneral(e.value() * 0.01, decimalSeparator);
        grid.SetCell(COL_SETPOINT, row, setPointText);
        break;
      case K::GradientFactors:
        kind = ProfileRowKind::Event;
        grid.SetCell(COL_DECO, row, Text() << "GF=" << e.gfLow() << "/" << e.gfHigh());
        break;
      case K::Gas:
        kind = ProfileRowKind::Event;
        oxygen = e.oxygen();
        gasText = Text() << e.oxygen() << "/" << e.helium();
        grid.SetCell(COL_GAS, row, gasText);
        break;
      case K::Mode: {
        kind = ProfileRowKind::Event;
        mode = e.value();
        const char* name = DiveModeName(e.value());
        // A mode without a name shows its number.
        modeText = name != nullptr ? std::string(name) : std::string(Text() << e.value());
        grid.SetCell(COL_MODE, row, modeText);
        break;
      }
      case K::Alert:
        kind = ProfileRowKind::Alert;
        grid.SetCell(COL_ALERT, row, AlertName(e.value()));
        break;
      case K::Ceiling:
        kind = ProfileRowKind::Ceiling;
        ceiling = e.value();
        grid.SetCell(COL_DECO, row, Text() << e.value() << " m");
        break;
      case K::Cells: {
        kind = ProfileRowKind::Event;
        std::string cells;
        for (std::uint8_t reading : e.cells()) {
          cells += CellIsOn(reading) ? FormatGeneral(reading * 0.01, decimalSeparator) : std::string("off");
          cells += ' ';
        }
        grid.SetCell(COL_PO2, row, cells);
        break;
      }
      case K::NdlTts:
        kind = ProfileRowKind::Event;
        // The value belongs to the sample before it; before the first sample there is none and
        // the value is dropped, leaving the header intact.
        if (row > 1) {
          if (const auto ndl = e.NdlMinutes()) {
            grid.SetCell(COL_DECO, row - 1, Text() << "NDL: " << std::uint32_t(*ndl) << "min");
          } else {
            grid.SetCell(COL_DECO, row - 1, Text() << "TTS: " << std::uint32_t(*e.TtsMinutes()) << "min");
          }
        }
        break;
      case K::Unknown:
        break;
    }
  }
  closeRow(row, kind);
  grid.SetRowCount(row + 1);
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
