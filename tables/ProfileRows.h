// The rows of the profile table below its header, kept as the numbers they show and made into
// texts when a cell is read: the largest stream an image can hold gives some 287,000 rows, far
// too many to keep as ten texts each.
//
// Row i (0 = the grid's row 1) is the sample i + 1 of the dive with the events that came before
// it; the last row has no sample and holds the events after the last one. Per sample the depth
// and per row the kind are kept; the events are kept where they happen, in row order:
// - the texts carried from row to row (mode, gas, set point, temperature) as the changes that
//   put them in force: a row shows the last change at or above it, and " " from row 1 on when
//   there was none (row 0 shows only a change of its own);
// - the texts of one row (the deco column, the alert, the cell readings) once per row, the last
//   event for that row deciding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"

namespace rq9 {

class ProfileRows final : public GridRows {
 public:
  // Real numbers are made with this decimal separator.
  explicit ProfileRows(std::string_view decimalSeparator);

  // Building, in stream order. Room for this many samples, so that the rows grow without moving.
  void Reserve(std::size_t samples);
  // Ends the current row with a depth sample; the next row begins.
  void AddSample(std::uint8_t depth, ProfileRowKind kind);
  // Ends the last row, the one after the last sample.
  void Finish(ProfileRowKind kind);
  std::uint32_t SampleCount() const { return static_cast<std::uint32_t>(depths_.size()); }

  // Texts carried into the rows below, from the current row on.
  void ChangeTemperature(std::uint8_t celsius) { Put(temperatures_, Row(), {celsius}); }
  void ChangeSetPoint(std::uint8_t hundredths) { Put(setPoints_, Row(), {hundredths}); }
  void ChangeGas(std::uint8_t oxygen, std::uint8_t helium) { Put(gases_, Row(), {oxygen, helium}); }
  void ChangeMode(std::uint8_t mode) { Put(modes_, Row(), {mode}); }
  // Texts of the current row only.
  void SetGradientFactors(std::uint8_t low, std::uint8_t high) { Put(deco_, Row(), {kGradientFactors, low, high}); }
  void SetCeiling(std::uint8_t metres) { Put(deco_, Row(), {kCeiling, metres}); }
  void SetAlert(std::uint8_t code) { Put(alerts_, Row(), {code}); }
  void SetCells(std::uint8_t c1, std::uint8_t c2, std::uint8_t c3) { Put(cells_, Row(), {c1, c2, c3}); }
  // The NDL/TTS byte belongs to the row of the last sample; call only after one.
  void SetNdlTtsOfLastSample(std::uint8_t raw) { Put(deco_, SampleCount() - 1, {kNdlTts, raw}); }

  // One per row.
  const std::vector<ProfileRowKind>& Kinds() const { return kinds_; }

  int RowCount() const override { return static_cast<int>(kinds_.size()); }
  std::string_view Cell(int col, int row, std::string& scratch) const override;
  std::size_t MemoryUsed() const override;

 private:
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
  static_assert(ROW_MARK_COLUMN == COL_ALERT + 1 && PROFILE_COLUMNS == ROW_MARK_COLUMN + 1);

  // The numbers of one event, as many as it has.
  struct Values {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t c = 0;
  };
  struct Entry {
    std::uint32_t row;
    Values values;
  };
  // What the deco column shows, in Values::a; b and c carry the numbers.
  static constexpr std::uint8_t kGradientFactors = 1;
  static constexpr std::uint8_t kCeiling = 2;
  static constexpr std::uint8_t kNdlTts = 3;

  std::uint32_t Row() const { return SampleCount(); }
  // Sets the entry of a row at or near the end: the last call for a row decides.
  static void Put(std::vector<Entry>& entries, std::uint32_t row, Values values);
  // The entry of this row, or null.
  static const Values* At(const std::vector<Entry>& entries, std::uint32_t row);
  // The last entry at or above this row, or null.
  static const Values* InForce(const std::vector<Entry>& entries, std::uint32_t row);

  std::string_view DecoText(Values v, std::string& out) const;
  std::string_view PartialPressure(std::uint32_t row, std::string& out) const;
  std::string_view CellsText(Values v, std::string& out) const;

  std::string separator_;
  std::vector<std::uint8_t> depths_;   // one per sample
  std::vector<ProfileRowKind> kinds_;  // one per row
  std::vector<Entry> temperatures_;    // changes
  std::vector<Entry> setPoints_;       // changes
  std::vector<Entry> gases_;           // changes: oxygen, helium
  std::vector<Entry> modes_;           // changes
  std::vector<Entry> deco_;            // per row
  std::vector<Entry> alerts_;          // per row
  std::vector<Entry> cells_;           // per row
};

}  // namespace rq9
