// The profile table built from hand-made dives: cell texts, sticky texts, row marks and the
// size of the grid.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "LoadedStore.h"
#include "logbook/CLogbook.h"
#include "logbook/EventNames.h"
#include "logbook/StreamEvents.h"
#include "tables/NumberFormat.h"
#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"

namespace rq9 {
namespace {

// A store holding the given dives, with the first selected.
class ProfileFixture {
 public:
  // The header is written once, here, so each later fill has to leave row 0 as it finds it.
  explicit ProfileFixture(const std::vector<std::vector<std::uint8_t>>& streams) : store_(streams) {
    WriteProfileHeader(grid_);
  }
  // The reference is to the fixture's one grid, so a second Fill changes what an earlier reference
  // shows. An index with no dive behind it is allowed and leaves the header and one empty row.
  StringGrid& Fill(std::int32_t selected = 0, std::string_view separator = ".") {
    kinds_ = FillProfileTable(*store_, store_->DiveAt(selected), grid_, separator);
    return grid_;
  }
  // The row kinds the last fill gave, one per grid row.
  const std::vector<ProfileRowKind>& Kinds() const { return kinds_; }

 private:
  test::LoadedStore store_;
  StringGrid grid_{PROFILE_COLUMNS, 2};
  std::vector<ProfileRowKind> kinds_;
};

// Row 0 is the header, so row n belongs to sample n, and the row after the last sample takes the
// events that follow it.
struct Cell {
  int col;
  int row;
  std::string text;
};

// One stream and what its table must hold. The row count is the header, one row per sample and one
// closing row: 7 samples give 9. Cells not listed are not compared, so a case pins only what it is
// about.
struct FillCase {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  std::vector<std::uint8_t> stream;
  int rows;
  std::vector<Cell> cells;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CellsAndRows) {
  const FillCase& c = GetParam();
  ProfileFixture fixture({c.stream});
  const StringGrid& grid = fixture.Fill();
  EXPECT_EQ(grid.RowCount(), c.rows);
  for (const Cell& cell : c.cells) {
    EXPECT_EQ(grid.Cell(cell.col, cell.row), cell.text) << "cell (" << cell.col << ", " << cell.row << ")";
  }
  // The typed kinds, which the window colours rows by, say what the marks say, row for row.
  ASSERT_EQ(fixture.Kinds().size(), std::size_t(grid.RowCount()));
  // Starts at the header row, whose kind is Plain and whose mark cell is a space, so kinds and
  // grid rows share one index.
  for (int row = 0; row < grid.RowCount(); ++row) {
    EXPECT_EQ(RowMark(fixture.Kinds()[std::size_t(row)]), grid.Cell(ROW_MARK_COLUMN, row)) << "row " << row;
  }
}

const std::vector<std::uint8_t> kSevenSamples = {1, 2, 3, 4, 5, 6, 7};

// Gas and gradient factor tags carry three data bytes with the middle one not shown: 35, 7, 21
// reads "21/35". At 30 m, 32 % oxygen gives 32 * (30 * 0.1 + 1) * 0.01 = 1.28. With a ceiling of 3
// m, a sample at 2 m is marked R even after a temperature tag, while one at exactly 3 m is not.
// NDL values above 240 are minutes over 240 (245 is 5min); up to 240 they are the time to surface.
INSTANTIATE_TEST_SUITE_P(
    Profile, FillTest,
    ::testing::Values(
        FillCase{"SampleTimes",
                 kSevenSamples,
                 9,
                 {{0, 1, "0:10"}, {0, 6, "1:0"}, {0, 7, "1:10"}, {1, 1, "1 m"}, {1, 7, "7 m"}, {0, 8, ""}}},
        // Open circuit before any mode or gas tag: no oxygen yet.
        FillCase{"OpenCircuitWithoutGas", {10, 20}, 4, {{5, 1, "0"}, {5, 2, "0"}, {5, 3, ""}}},
        FillCase{"OxygenPartialPressure", {TAG_GAS, 0, 0, 32, 30}, 3, {{5, 1, "1.28"}, {3, 1, "32/0"}, {3, 2, "32/0"}}},
        // A gas switch at a depth already shown: the partial pressure of the new gas, not the old text.
        FillCase{"GasSwitchAtSameDepth",
                 {TAG_GAS, 0, 0, 32, 30, TAG_GAS, 0, 0, 21, 30},
                 4,
                 {{5, 1, "1.28"}, {5, 2, "0.84"}}},
        FillCase{"GasOxygenFirstThenHelium", {TAG_GAS, 35, 7, 21, 10}, 3, {{3, 1, "21/35"}, {3, 2, "21/35"}}},
        FillCase{"LastTagChoosesMark",
                 {TAG_ALERT, 1, TAG_TEMP, 20, 10},
                 3,
                 {{9, 1, "G"}, {8, 1, "deco mis"}, {7, 1, "20 'C"}, {7, 2, "20 'C"}, {8, 2, ""}}},
        FillCase{"AlertMark", {10, TAG_ALERT, 3, 10}, 4, {{9, 1, " "}, {9, 2, "P"}, {8, 2, "danger!"}, {9, 3, " "}}},
        FillCase{"ShallowerThanCeiling",
                 {TAG_CEILING, 3, TAG_TEMP, 20, 2, 3, 9},
                 5,
                 {{2, 1, "3 m"}, {9, 1, "R"}, {9, 2, " "}, {9, 3, " "}}},
        FillCase{"CeilingMark", {TAG_CEILING, 3, 3, TAG_CEILING, 0, 2}, 4, {{9, 1, "B"}, {9, 2, "B"}, {2, 2, "0 m"}}},
        FillCase{"GradientFactors", {TAG_GF, 30, 99, 85, 10}, 3, {{2, 1, "GF=30/85"}, {9, 1, "G"}, {2, 2, ""}}},
        FillCase{"CellReadings",
                 {TAG_DIVEMODE, 2, TAG_CELLS, 121, 250, 99, 10},
                 3,
                 {{5, 1, "1.21 off 0.99 "}, {4, 1, "CCR mode"}, {4, 2, "CCR mode"}, {5, 2, ""}}},
        FillCase{"OpenCircuitReplacesCells", {TAG_GAS, 0, 0, 21, TAG_CELLS, 121, 255, 99, 0}, 3, {{5, 1, "0.21"}}},
        FillCase{"NoDecompressionIntoSampleBefore",
                 {10, 11, TAG_NDL, 245, 12},
                 5,
                 {{2, 2, "NDL: 5min"}, {2, 3, ""}, {9, 3, "G"}}},
        FillCase{"TimeToSurface",
                 {10, TAG_NDL, 240, 11, TAG_NDL, 0},
                 4,
                 {{2, 1, "TTS: 240min"}, {2, 2, "TTS: 0min"}, {9, 3, "G"}}},
        FillCase{"NoDecompressionBeforeFirstSampleDropped",
                 {TAG_NDL, 241, 10},
                 3,
                 {{2, 0, " Deco Ceil        "}, {2, 1, ""}, {9, 1, "G"}}},
        FillCase{"UnnamedModeShowsNumber",
                 {TAG_DIVEMODE, 3, TAG_GAS, 0, 0, 32, 30},
                 3,
                 {{4, 1, "3"}, {4, 2, "3"}, {5, 1, ""}}},
        FillCase{"GaugeMode", {TAG_DIVEMODE, 4, 10}, 3, {{4, 1, "Gauge"}, {5, 1, ""}}},
        FillCase{"SetPoints", {TAG_SP, 5, 10, TAG_SP, 130, 10}, 4, {{6, 1, "0.05"}, {6, 2, "1.3"}, {6, 3, "1.3"}}},
        // Sticky texts reach the first row only through tags before the first sample.
        FillCase{"StickyTexts",
                 {10, TAG_TEMP, 20, 11, 12},
                 5,
                 {{7, 1, ""}, {4, 1, ""}, {4, 2, " "}, {3, 2, " "}, {6, 2, " "}, {7, 2, "20 'C"}, {7, 4, "20 'C"}}},
        FillCase{"EventsAfterLastSample", {10, TAG_ALERT, 8}, 3, {{8, 2, "lo bat"}, {9, 2, "P"}, {0, 2, ""}}},
        FillCase{"SkippedBytes", {0xFA, 10, 0xFF, 0xFB, 11}, 4, {{0, 2, "0:20"}, {9, 1, " "}}},
        FillCase{"EmptyStream", {}, 2, {{0, 1, ""}, {9, 1, " "}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// Samples are 10 s apart, so row 100 stands at 1000 s, or 16:40. Row 101 is the closing row, which
// has a mark but no time.
TEST(ProfileTable, HundredSamplesGiveHundredAndTwoRows) {
  ProfileFixture fixture({std::vector<std::uint8_t>(100, 15)});
  const StringGrid& grid = fixture.Fill();
  ASSERT_EQ(grid.RowCount(), 102);
  EXPECT_EQ(grid.Cell(0, 100), "16:40");
  EXPECT_EQ(grid.Cell(0, 101), "");
  EXPECT_EQ(grid.Cell(9, 101), " ");
}

TEST(ProfileTable, RealNumbersUseTheGivenSeparator) {
  // The last 0 is the third cell reading, not a sample at the surface. Row 2 is therefore the
  // closing row, and its cells text is not replaced by a computed partial pressure. A reading of 0
  // shows as "0", not "off".
  ProfileFixture fixture({{TAG_GAS, 0, 0, 32, 30, TAG_SP, 130, TAG_CELLS, 121, 99, 0}});
  const StringGrid& grid = fixture.Fill(0, ",");
  EXPECT_EQ(grid.Cell(5, 1), "1,28");
  EXPECT_EQ(grid.Cell(6, 2), "1,3");
  EXPECT_EQ(grid.Cell(5, 2), "1,21 0,99 0 ");
}

TEST(ProfileTable, NoDiveGivesHeaderAndOneEmptyRow) {
  ProfileFixture fixture({{TAG_TEMP, 20, 10, 11, 12}});
  // The store holds one dive, so 1 is the first index past the end.
  for (std::int32_t selected : {-1, 1, 5}) {
    fixture.Fill(0);  // fill first so that stale rows would show
    const StringGrid& grid = fixture.Fill(selected);
    ASSERT_EQ(grid.RowCount(), 2) << selected;
    EXPECT_EQ(grid.Cell(0, 0), "   Dive time       ");
    // The mark column is empty too, unlike the table of a dive with an empty stream, where row 1
    // has the mark " ".
    for (int col = 0; col < PROFILE_COLUMNS; ++col) EXPECT_EQ(grid.Cell(col, 1), "") << selected << " " << col;
  }
}

TEST(ProfileTable, RefillLeavesNothingOfTheDiveBefore) {
  std::vector<std::uint8_t> longDive;
  // Each round is one sample with an alert and a gradient factor text, so columns 8 and 2 are
  // filled in rows 1 to 50. The second dive writes neither column, and anything found there would
  // be left over.
  for (int i = 0; i < 50; ++i) longDive.insert(longDive.end(), {TAG_ALERT, 1, TAG_GF, 20, 0, 80, 25});
  ProfileFixture fixture({longDive, {5, 6}});
  ASSERT_EQ(fixture.Fill(0).RowCount(), 52);
  const StringGrid& grid = fixture.Fill(1);
  ASSERT_EQ(grid.RowCount(), 4);
  for (int row = 1; row < 4; ++row) {
    EXPECT_EQ(grid.Cell(2, row), "") << row;
    EXPECT_EQ(grid.Cell(8, row), "") << row;
  }
  EXPECT_EQ(grid.Cell(1, 2), "6 m");
}

// A record whose stream runs off the image's end: the walk stops there, and a tag whose data
// bytes would lie outside the image is not shown.
TEST(ProfileTable, StreamRunningOffTheImage) {
  test::ImageBuilder image;
  // The image ends one byte into the cells tag's three data bytes. The sample of 10 m before it
  // still counts, which gives three rows.
  image.Put(IMAGE_SIZE - 3, {10, TAG_CELLS, 99});
  test::DiveSpec dive;
  dive.profileFirst = IMAGE_SIZE - 3;
  // The record's end lies far past the image, so only the image's own size can stop the walk.
  dive.profileLast = 0xFFFFFFFF;
  image.AddDive(dive);
  CLogbook store;
  store.LoadBytes(image.Bytes().data(), image.Bytes().size());
  StringGrid grid(PROFILE_COLUMNS, 2);
  FillProfileTable(store, store.DiveAt(0), grid, ".");
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(1, 1), "10 m");
  EXPECT_EQ(grid.Cell(5, 2), "");
  EXPECT_EQ(grid.Cell(9, 2), " ");
}

TEST(ProfileTable, Header) {
  StringGrid grid(PROFILE_COLUMNS, 2);
  WriteProfileHeader(grid);
  // The literal is split before the 2 because a hex escape takes every hex digit that follows:
  // \x9E2 would be read as one escape.
  EXPECT_EQ(grid.Cell(5, 0),
            "           \xD0\xA0\xD0\x9E"
            "2         ");  // "РО2" in UTF-8
  EXPECT_EQ(grid.Cell(3, 0), " Gas O2/He   ");
  EXPECT_EQ(grid.Cell(9, 0), " ");
}

// The table as it was made when every cell was a stored text: each event's text written into
// its cell as the stream is walked. The rows the table now makes on demand must read the same,
// cell for cell.
std::vector<ProfileRowKind> FillAsStoredTexts(const CLogbook& store, const DiveRecord& dive, StringGrid& grid,
                                              std::string_view separator) {
  // Row 0 keeps its header. The texts go straight into the grid in stream order, so a later write
  // to the same cell wins; row is the row being filled, which the next depth sample completes.
  grid.ClearRows(1);
  grid.SetRowCount(2);
  std::vector<ProfileRowKind> kinds(1, ProfileRowKind::Plain);
  int row = 1;
  // The state before any tag: no depth is below a ceiling of 0, mode 1 is open circuit, and oxygen
  // 0 makes the partial pressure "0" until a gas tag comes.
  std::uint8_t ceiling = 0, mode = 1, oxygen = 0;
  ProfileRowKind kind = ProfileRowKind::Plain;
  // A space, not an empty text: from row 2 on these are copied into each new row, while row 1 gets
  // none of them and stays empty until a tag writes there.
  std::string modeText = " ", gasText = " ", setPointText = " ", tempText = " ";
  const auto number = [](int n) { return std::to_string(n); };
  using K = StreamEvent::Kind;
  DecodeStream(store.ImageBytes(), dive, [&](const StreamEvent& e) {
    switch (e.kind) {
      case K::Depth:
        grid.SetCell(0, row, number(row * 10 / 60) + ":" + number(row * 10 % 60));
        grid.SetCell(1, row, number(e.depth()) + " m");
        // Checked at the sample and after its tags, so it overrides whatever kind they set. The
        // ceiling holds for later samples until another ceiling tag changes it.
        if (e.depth() < ceiling) kind = ProfileRowKind::CeilingBroken;
        // In open circuit this replaces a cells text written earlier in the same row; in other
        // modes that text stays.
        if (mode == 1) grid.SetCell(5, row, FormatGeneral(oxygen * (e.depth() * 0.1 + 1) * 0.01, separator));
        grid.SetCell(ROW_MARK_COLUMN, row, RowMark(kind));
        kinds.push_back(kind);
        kind = ProfileRowKind::Plain;
        // The grid grows before the carried-over texts are written, so the new row exists when
        // they arrive. This also leaves one row open after the last sample.
        grid.SetRowCount(++row + 1);
        grid.SetCell(4, row, modeText);
        grid.SetCell(3, row, gasText);
        grid.SetCell(6, row, setPointText);
        grid.SetCell(7, row, tempText);
        break;
      case K::Temperature:
        kind = ProfileRowKind::Event;
        grid.SetCell(7, row, tempText = number(e.value()) + " 'C");
        break;
      case K::SetPoint:
        kind = ProfileRowKind::Event;
        grid.SetCell(6, row, setPointText = FormatGeneral(e.value() * 0.01, separator));
        break;
      case K::GradientFactors:
        kind = ProfileRowKind::Event;
        grid.SetCell(2, row, "GF=" + number(e.gfLow()) + "/" + number(e.gfHigh()));
        break;
      case K::Gas:
        kind = ProfileRowKind::Event;
        oxygen = e.oxygen();
        grid.SetCell(3, row, gasText = number(e.oxygen()) + "/" + number(e.helium()));
        break;
      case K::Mode:
        kind = ProfileRowKind::Event;
        mode = e.value();
        modeText = DiveModeName(mode) != nullptr ? DiveModeName(mode) : number(mode);
        grid.SetCell(4, row, modeText);
        break;
      case K::Alert:
        kind = ProfileRowKind::Alert;
        grid.SetCell(8, row, AlertName(e.value()));
        break;
      case K::Ceiling:
        kind = ProfileRowKind::Ceiling;
        ceiling = e.value();
        grid.SetCell(2, row, number(e.value()) + " m");
        break;
      case K::Cells: {
        kind = ProfileRowKind::Event;
        std::string cells;
        for (std::uint8_t reading : e.cells())
          cells += (CellIsOn(reading) ? FormatGeneral(reading * 0.01, separator) : "off") + " ";
        grid.SetCell(5, row, cells);
        break;
      }
      // The text goes into the row of the sample before, whose mark is already written, so the
      // Event kind colours the row now being filled. In row 1 the row before is the header, and
      // the text is dropped.
      case K::NdlTts:
        kind = ProfileRowKind::Event;
        if (row > 1) {
          grid.SetCell(
              2, row - 1,
              e.NdlMinutes() ? "NDL: " + number(*e.NdlMinutes()) + "min" : "TTS: " + number(*e.TtsMinutes()) + "min");
        }
        break;
      // Leaves the kind alone, so unknown bytes do not mark a row.
      case K::Unknown:
        break;
    }
  });
  // No sample closes the last row, so its mark and kind are added here; without them the kinds
  // would be one short of the grid's rows.
  grid.SetCell(ROW_MARK_COLUMN, row, RowMark(kind));
  kinds.push_back(kind);
  return kinds;
}

// A stream of every kind of element in any order and with any values: several events in one
// row, events before the first and after the last sample, NDL right after a tag, unnamed modes,
// cells off, unknown bytes.
std::vector<std::uint8_t> MixedStream(std::uint32_t seed, std::size_t elements) {
  // The same seed gives the same stream with one standard library, but the distribution's results
  // may differ between libraries. Expected values must not be written down for these streams, only
  // compared between the two fills.
  std::mt19937 random(seed);
  const auto byte = [&random](int low, int high) {
    // Drawn as int and then narrowed, since the standard distribution does not support byte-sized
    // types.
    return std::uint8_t(std::uniform_int_distribution(low, high)(random));
  };
  std::vector<std::uint8_t> s;
  for (std::size_t i = 0; i < elements; ++i) {
    // Of 24 picks, 0 to 9 are depth samples, 10 is an unknown byte and 11 to 23 are tags.
    const std::uint8_t pick = byte(0, 23);
    if (pick < 10) {
      s.push_back(byte(0, MAX_DEPTH_SAMPLE));
    } else if (pick == 10) {
      s.push_back(byte(0xFA, 0xFF));
    } else {
      // Each tag with the range of its first value: a few modes and alert codes beyond the named.
      constexpr struct {
        std::uint8_t tag;
        int highestFirst;
      } kTags[] = {{TAG_TEMP, 255}, {TAG_SP, 255},      {TAG_GF, 255},    {TAG_GAS, 255}, {TAG_DIVEMODE, 5},
                   {TAG_ALERT, 17}, {TAG_CEILING, 255}, {TAG_CELLS, 255}, {TAG_NDL, 255}};
      // Thirteen picks wrap over nine tags, so the first four come up twice as often: pick 22
      // gives 11 % 9 = 2, the gradient factors.
      const auto& kind = kTags[(pick - 11) % 9];
      s.push_back(kind.tag);
      s.push_back(byte(0, kind.highestFirst));
      // The length counts the tag byte itself, so 4 means two more values after the first. A tag
      // left short would take the next element as its data.
      if (TagLength(kind.tag) == 4) s.insert(s.end(), {byte(0, 255), byte(0, 255)});
    }
  }
  return s;
}

TEST(ProfileTable, EveryCellReadsAsTheStoredTextsHadIt) {
  std::vector<std::vector<std::uint8_t>> streams;
  // Lengths are in elements and spread unevenly: seed 1 gives 37, seed 10 gives 370, seed 11 gives
  // 7. None is 0, so the empty stream is added by hand.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) streams.push_back(MixedStream(seed, seed * 37 % 400));
  streams.push_back({});
  // A dive without samples: the NDL has no row to go to, and the temperature stands in the closing
  // row.
  streams.push_back({TAG_NDL, 250, TAG_TEMP, 3});
  test::LoadedStore store(streams);
  StringGrid made(PROFILE_COLUMNS, 2);  // refilled dive after dive, as the window does
  WriteProfileHeader(made);
  // The last separator is two bytes long, so code that takes a separator for a single character
  // fails here.
  for (std::string_view separator : {".", ",", "\xD9\xAB"}) {
    for (std::int32_t dive = 0; dive < store->DiveCount(); ++dive) {
      // A fresh grid for each dive, so the expected texts cannot carry anything over, while the
      // grid under test is reused and can.
      StringGrid stored(PROFILE_COLUMNS, 2);
      WriteProfileHeader(stored);
      const std::vector<ProfileRowKind> storedKinds =
          FillAsStoredTexts(*store, *store->DiveAt(dive), stored, separator);
      const std::vector<ProfileRowKind> kinds = FillProfileTable(*store, store->DiveAt(dive), made, separator);
      ASSERT_EQ(made.RowCount(), stored.RowCount()) << "dive " << dive;
      EXPECT_EQ(kinds, storedKinds) << "dive " << dive;
      // Out of order and past the table's edges as well, as a view scrolling back reads them.
      for (int row = made.RowCount(); row >= 0; --row) {
        for (int col = -1; col <= PROFILE_COLUMNS; ++col) {
          ASSERT_EQ(made.Cell(col, row), stored.Cell(col, row))
              << "dive " << dive << " cell (" << col << ", " << row << ") separator " << separator;
        }
      }
    }
  }
}

TEST(ProfileTable, RowKindsMarksAndColours) {
  const struct {
    ProfileRowKind kind;
    std::string_view mark;
    // Blue is in the high byte and red in the low one, so B goes with 0xFF0000 and R with
    // 0x0000FF; read as RGB the two would swap.
    TColor colour;
  } cases[] = {{ProfileRowKind::Plain, " ", -1},
               {ProfileRowKind::Event, "G", 0x008000},
               {ProfileRowKind::Alert, "P", 0x800080},
               {ProfileRowKind::Ceiling, "B", 0xFF0000},
               {ProfileRowKind::CeilingBroken, "R", 0x0000FF}};
  for (const auto& c : cases) {
    EXPECT_EQ(RowMark(c.kind), c.mark);
    EXPECT_EQ(RowKindColour(c.kind), c.colour) << "'" << c.mark << "'";
  }
}

}  // namespace
}  // namespace rq9
