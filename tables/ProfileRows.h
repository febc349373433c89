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

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/LogbookImage.h"

#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"

namespace rq9 {

class ProfileRows final : public GridRows {
 public:
  // The rows of a dive's stream in the image (IMAGE_SIZE bytes), built in one walk of it. Real
  // numbers are made with this decimal separator.
  ProfileRows(const std::uint8_t* image, const DiveRecord& dive, std::string_view decimalSeparator);

  // One per row.
  std::span<const ProfileRowKind> Kinds() const { return {kinds_.get(), rowCount_}; }

  int RowCount() const override { return static_cast<int>(rowCount_); }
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
  // Room for as many samples as the stream has bytes: no sample is ever moved while they grow.
  std::size_t room_ = 0;
  // A depth in metres. Not a character type: a store of one cannot change anything else, so
  // the walk that writes them keeps its own state in registers.
  enum class Depth : std::uint8_t {};
  std::unique_ptr<Depth[]> depths_;          // one per sample
  std::unique_ptr<ProfileRowKind[]> kinds_;  // one per row
  std::uint32_t sampleCount_ = 0;
  std::uint32_t rowCount_ = 0;
  std::vector<Entry> temperatures_;  // changes
  std::vector<Entry> setPoints_;     // changes
  std::vector<Entry> gases_;         // changes: oxygen, helium
  std::vector<Entry> modes_;         // changes
  std::vector<Entry> deco_;          // per row
  std::vector<Entry> alerts_;        // per row
  std::vector<Entry> cells_;         // per row
  // The partial pressure texts of one gas at every depth, made as they are read: a long dive in
  // open circuit shows one per sample, and there are only 241 depths.
  mutable int po2Oxygen_ = -1;
  mutable std::array<std::string, MAX_DEPTH_SAMPLE + 1> po2Texts_;
};

}  // namespace rq9
