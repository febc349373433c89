// The dives table: header texts, every column's text rule and the refill of the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "tables/DivesTable.h"

namespace rq9 {
namespace {

using test::Dive;
using test::DiveSpec;
using test::ImageBuilder;

// The grid as the main window holds it, with the header written.
StringGrid HeaderGrid() {
  StringGrid grid(DIVES_COLUMNS, DIVES_ROWS);
  WriteDivesHeader(grid);
  return grid;
}

void Load(CLogbook& store, const ImageBuilder& image) { store.LoadBytes(image.Bytes().data(), image.Bytes().size()); }

// The padding spaces belong to the header texts and are compared exactly.
TEST(DivesTableTest, HeaderTextsKeepTheirSpacesAndShowTheNumeroSign) {
  const StringGrid grid = HeaderGrid();
  const std::vector<std::string> expected = {
      "\u2116",
      " Dive Start Time   ",
      "Maximum Depth, m",
      "  Dive Time, min  ",
      "Temperature",
      "CNS, %",
      "Air Pressure, mBar",
      "        Warning Flags                ",
      "Average Depth, m ",
  };
  for (int c = 0; c < DIVES_COLUMNS; ++c) EXPECT_EQ(grid.Cell(c, 0), expected[std::size_t(c)]) << "column " << c;
  // Eight spaces before, the 13 characters of "Warning Flags" and 16 spaces after, 37 in all,
  // counted here because a lost space is hard to see in the literal above.
  EXPECT_EQ(grid.Cell(7, 0).size(), 8u + 13u + 16u);
}

// One dive with a single field set, and the text expected for it in one column of row 1; the label
// is shown when the comparison fails.
struct CellCase {
  const char* what;
  DiveSpec dive;
  int col;
  std::string text;
};

// Depths, dive time and CNS are led by two spaces; number, temperature and pressure are not. CNS
// is rounded to a whole number with halves going away from zero (12.5 to 13, -2.5 to -3), and
// 12345 turns into four significant digits, 1.235E+4. Pressure is bar times 1000, so 1.013 gives
// 1013. Average depth is held in tenths of a metre: 127 gives 12.7. Warnings are bits: 5 is 1 + 4,
// Deco and PO2, while 0xE2 is 128 + 64 + 32 + 2, of which only 2 has a word.
TEST(DivesTableTest, EveryColumnFollowsItsTextRule) {
  const std::vector<CellCase> cases = {
      {"dive number", Dive([](DiveSpec& d) { d.number = 4294967294u; }), 0, "4294967294"},
      {"start time, no leading zeros", Dive([](DiveSpec& d) { d.startTime = 123456789; }), 1, "29/11/2013    21:33"},
      {"start time 0", Dive([](DiveSpec& d) { d.startTime = 0; }), 1, "0/1/2010    0:0"},
      {"maximum depth", Dive([](DiveSpec& d) { d.maxDepth = 255; }), 2, "  255"},
      {"dive time, signed", Dive([](DiveSpec& d) { d.diveTimeMin = -7; }), 3, "  -7"},
      {"dive time", Dive([](DiveSpec& d) { d.diveTimeMin = 194; }), 3, "  194"},
      {"temperature, unsigned", Dive([](DiveSpec& d) { d.temperature = 4294967295u; }), 4, "4294967295"},
      {"temperature 4", Dive([](DiveSpec& d) { d.temperature = 4; }), 4, "4"},
      {"CNS half rounds away from zero", Dive([](DiveSpec& d) { d.cnsPercent = 12.5f; }), 5, "  13"},
      {"CNS below a half", Dive([](DiveSpec& d) { d.cnsPercent = 0.49f; }), 5, "  0"},
      {"CNS of 10,000 in exponent form", Dive([](DiveSpec& d) { d.cnsPercent = 12345.0f; }), 5, "  1.235E+4"},
      {"air pressure in millibar", Dive([](DiveSpec& d) { d.airPressure = 1.013f; }), 6, "1013"},
      {"air pressure of a lake", Dive([](DiveSpec& d) { d.airPressure = 0.962f; }), 6, "962"},
      {"negative CNS half", Dive([](DiveSpec& d) { d.cnsPercent = -2.5f; }), 5, "  -3"},
      {"no warning: 30 spaces", Dive([](DiveSpec& d) { d.warningFlags = 0; }), 7, std::string(30, ' ')},
      {"warnings 5", Dive([](DiveSpec& d) { d.warningFlags = 5; }), 7,
       "Deco!       "
       " PO2! "
       "            "},
      {"warnings 31", Dive([](DiveSpec& d) { d.warningFlags = 31; }), 7, "Deco! Fast!  PO2! Batt!  CNC! "},
      {"bits above 16 show nothing", Dive([](DiveSpec& d) { d.warningFlags = 0xE2; }), 7,
       "      Fast! " + std::string(18, ' ')},
      {"average depth 5", Dive([](DiveSpec& d) { d.avgDepthDm = 5; }), 8, "  0.5"},
      {"average depth 127", Dive([](DiveSpec& d) { d.avgDepthDm = 127; }), 8, "  12.7"},
      {"average depth 0", Dive([](DiveSpec& d) { d.avgDepthDm = 0; }), 8, "  0.0"},
      {"average depth 65535", Dive([](DiveSpec& d) { d.avgDepthDm = 65535; }), 8, "  6553.5"},
  };
  for (const CellCase& c : cases) {
    // Image, store and grid are new for each case, so no text can be left over from the case
    // before.
    ImageBuilder image;
    image.AddDive(c.dive);
    CLogbook store;
    Load(store, image);
    StringGrid grid = HeaderGrid();
    FillDivesTable(store, grid);
    EXPECT_EQ(grid.Cell(c.col, 1), c.text) << c.what;
    if (c.col == 7) {
      // The flags text is five places of six characters each, and a flag that is not set leaves
      // its place blank, so the width is 30 whatever the flags.
      EXPECT_EQ(grid.Cell(7, 1).size(), 30u) << c.what;
    }
  }
}

// The texts beyond the table write the start's minute in two digits; the table keeps its own form.
TEST(DivesTableTest, StartTextBeyondTheTableHasTwoDigitMinutes) {
  // Only the minute differs between the two forms: 14 * 3600 + 5 * 60 is 14:5 in the table and
  // 14:05 beyond it. The hour is unpadded in both, as midnight shows, and from minute 10 on the
  // texts are equal.
  const struct {
    std::uint32_t start;
    const char* table;
    const char* beyond;
  } cases[] = {
      {0, "0/1/2010    0:0", "0/1/2010    0:00"},
      {5 * 60, "0/1/2010    0:5", "0/1/2010    0:05"},
      {14 * 3600 + 5 * 60, "0/1/2010    14:5", "0/1/2010    14:05"},
      {123456789, "29/11/2013    21:33", "29/11/2013    21:33"},
  };
  for (const auto& c : cases) {
    ImageBuilder image;
    image.AddDive(Dive([&](DiveSpec& d) { d.startTime = c.start; }));
    CLogbook store;
    Load(store, image);
    // Stops here if the dive was not loaded, because DiveAt(0) is dereferenced below.
    ASSERT_EQ(store.DiveCount(), 1);
    EXPECT_EQ(DiveCellText(*store.DiveAt(0), 1), c.table);
    EXPECT_EQ(DiveStartText(*store.DiveAt(0)), c.beyond);
  }
}

// The separator passed to the fill reaches the exponent form of CNS only; the other calls in these
// tests leave it out and get a point.
TEST(DivesTableTest, ExponentFormUsesTheGivenSeparator) {
  ImageBuilder image;
  image.AddDive(Dive([](DiveSpec& d) { d.cnsPercent = 12345.0f; }));
  CLogbook store;
  Load(store, image);
  StringGrid grid = HeaderGrid();
  FillDivesTable(store, grid, ",");
  EXPECT_EQ(grid.Cell(5, 1), "  1,235E+4");
  EXPECT_EQ(grid.Cell(8, 1), "  0.0");  // the average depth always has a point
}

// The order matters: a full logbook, then two dives, then none, all into the same grid. Each fill
// has to clear the rows the one before it wrote, and the header row must survive all three.
TEST(DivesTableTest, AFullLogbookFillsRows1To122AndARefillLeavesNothingBehind) {
  ImageBuilder full;
  for (std::uint32_t i = 0; i < SLOT_COUNT; ++i) full.AddDive(Dive([i](DiveSpec& d) { d.number = 1000 + i; }));
  ImageBuilder two;
  two.AddDive(Dive([](DiveSpec& d) { d.number = 7; }));
  two.AddDive(Dive([](DiveSpec& d) {
    d.number = 9;
    // Far from the first dive's slot, yet expected in row 2: rows follow the dives in use, not the
    // slot numbers.
    d.slot = 40;
  }));
  CLogbook store;
  StringGrid grid = HeaderGrid();

  Load(store, full);
  // Moved away from the top so that the check below can show the fill putting the current cell
  // back to column 1, row 1.
  grid.SetCurrentCell(3, 77);
  FillDivesTable(store, grid);
  EXPECT_EQ(grid.RowCount(), DIVES_ROWS);
  EXPECT_EQ(grid.Cell(0, 1), "1000");
  // Row r holds the dive of index r - 1, so row 122 has index 121 and number 1000 + 121 = 1121.
  EXPECT_EQ(grid.Cell(0, 122), "1121");
  for (int r = 123; r < DIVES_ROWS; ++r)
    for (int c = 0; c < DIVES_COLUMNS; ++c) ASSERT_EQ(grid.Cell(c, r), "") << r << "," << c;
  EXPECT_EQ(grid.CurrentRow(), 1);
  EXPECT_EQ(grid.CurrentCol(), 1);

  Load(store, two);
  FillDivesTable(store, grid);
  EXPECT_EQ(grid.Cell(0, 1), "7");
  EXPECT_EQ(grid.Cell(0, 2), "9");
  for (int r = 3; r < DIVES_ROWS; ++r)
    for (int c = 0; c < DIVES_COLUMNS; ++c) ASSERT_EQ(grid.Cell(c, r), "") << r << "," << c;
  EXPECT_EQ(grid.Cell(1, 0), " Dive Start Time   ");

  // An emptied store still has to be filled into the grid: the fill is what clears the old rows.
  store.Reset();
  FillDivesTable(store, grid);
  for (int c = 0; c < DIVES_COLUMNS; ++c) EXPECT_EQ(grid.Cell(c, 1), "");
  EXPECT_EQ(grid.Cell(0, 0), "\u2116");
}

// A slot of zeros counts as a dive in use, not as an empty slot, so it gets a row. Its stamp 0
// shows as day 0 of January 2010, because the device's day count starts at 0.
TEST(DivesTableTest, ZeroFilledSlotsShowAsDivesOfZeros) {
  ImageBuilder image;
  // Written straight into the first slot, so that the record is nothing but zeros and takes no
  // default from DiveSpec.
  image.Put(0, std::vector<std::uint8_t>(DIVE_RECORD_SIZE, 0));
  CLogbook store;
  Load(store, image);
  StringGrid grid = HeaderGrid();
  FillDivesTable(store, grid);
  const std::vector<std::string> row = {"0", "0/1/2010    0:0",    "  0",  "  0", "0", "  0",
                                        "0", std::string(30, ' '), "  0.0"};
  for (int c = 0; c < DIVES_COLUMNS; ++c) EXPECT_EQ(grid.Cell(c, 1), row[std::size_t(c)]) << c;
}

}  // namespace
}  // namespace rq9
