// The cell store behind both grids: texts survive overwrites of every length, cells outside the
// grid are harmless, and resizing or clearing rows never brings back an old text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/StringGrid.h"

namespace rq9 {
namespace {

// All cell texts, row by row, cells joined by '|' and rows by '/'.
std::string Dump(const StringGrid& g) {
  std::string out;
  for (int r = 0; r < g.RowCount(); ++r) {
    if (r) out += '/';
    for (int c = 0; c < g.ColCount(); ++c) {
      if (c) out += '|';
      out += g.Cell(c, r);
    }
  }
  return out;
}

TEST(StringGridTest, OverwritesOfEveryLengthKeepTheOtherCells) {
  StringGrid g(3, 2);
  EXPECT_EQ(Dump(g), "||/||");
  const char* steps[][3] = {
      {"a", "bb", "ccc"},                 // first texts
      {"aaaa", "b", ""},                  // longer, shorter, emptied
      {"", "bbbbbbbb", "c"},              // emptied, longer again, refilled
      {"Ж№", "\xE2\x82\xAC", "x y  z "},  // UTF-8 and spaces kept byte for byte
  };
  for (const auto& row : steps) {
    for (int c = 0; c < 3; ++c) g.SetCell(c, 1, row[c]);
    EXPECT_EQ(Dump(g), "||/" + std::string(row[0]) + "|" + row[1] + "|" + row[2]);
  }
}

TEST(StringGridTest, TextsTakenFromTheGridItself) {
  StringGrid g(2, 2);
  g.SetCell(0, 0, "depth");
  g.SetCell(1, 0, "x");
  for (int i = 0; i < 50; ++i) g.SetCell(1, 1, std::string(size_t(i), 'q'));  // grow the arena
  g.SetCell(1, 0, g.Cell(0, 0));                                              // longer: appended from the arena itself
  g.SetCell(0, 1, g.Cell(1, 1));                                              // 49 bytes appended from the arena itself
  g.SetCell(0, 0, g.Cell(0, 0).substr(2));  // shorter: overwritten in place from itself
  EXPECT_EQ(g.Cell(1, 0), "depth");
  EXPECT_EQ(g.Cell(0, 0), "pth");
  EXPECT_EQ(g.Cell(0, 1), std::string(49, 'q'));
}

TEST(StringGridTest, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
  StringGrid g(2, 3);
  const std::pair<int, int> outside[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 3}, {INT32_MIN, INT32_MAX}, {INT32_MAX, 1}};
  for (const auto& [c, r] : outside) {
    g.SetCell(c, r, "no");
    EXPECT_EQ(g.Cell(c, r), "") << c << "," << r;
  }
  EXPECT_EQ(Dump(g), "|/|/|");
  EXPECT_EQ(g.ColWidth(-1), 0);
  EXPECT_EQ(g.ColWidth(2), 0);
  g.SetColWidth(2, 99);
  g.SetColWidth(1, 120);
  EXPECT_EQ(g.ColWidth(0), 64);
  EXPECT_EQ(g.ColWidth(1), 120);

  StringGrid empty(-3, -4);
  EXPECT_EQ(empty.ColCount(), 0);
  EXPECT_EQ(empty.RowCount(), 0);
  empty.SetCell(0, 0, "x");
  EXPECT_EQ(empty.Cell(0, 0), "");
}

TEST(StringGridTest, RowsCutOffComeBackEmpty) {
  StringGrid g(2, 3);
  for (int r = 0; r < 3; ++r) {
    g.SetCell(0, r, "r" + std::to_string(r));
    g.SetCell(1, r, "long text " + std::to_string(r));
  }
  g.SetRowCount(1);
  EXPECT_EQ(Dump(g), "r0|long text 0");
  g.SetRowCount(3);
  EXPECT_EQ(Dump(g), "r0|long text 0/|/|");
  g.SetCell(1, 2, "ab");  // a new text in a regrown row does not land on an old one
  EXPECT_EQ(Dump(g), "r0|long text 0/|/|ab");
  g.SetRowCount(-1);
  EXPECT_EQ(g.RowCount(), 0);
  EXPECT_EQ(Dump(g), "");
}

struct ClearCase {
  int firstRow;
  const char* expected;
};

class ClearRowsTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearRowsTest, KeepsTheRowsAboveAndFreesTheRest) {
  StringGrid g(2, 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) {
      g.SetCell(c, r, std::string(200, 'x'));  // texts that are overwritten later stay in the arena
      g.SetCell(c, r, std::string(300, 'y'));
      g.SetCell(c, r, std::to_string(c) + std::to_string(r));
    }
  const std::size_t before = g.MemoryUsed();
  g.ClearRows(GetParam().firstRow);
  EXPECT_EQ(Dump(g), GetParam().expected);
  EXPECT_LT(g.MemoryUsed(), before);
  // The grid stays usable: new texts go after the kept ones.
  g.SetCell(1, 3, "new");
  g.SetCell(0, 3, "n");
  EXPECT_EQ(g.Cell(1, 3), "new");
  EXPECT_EQ(g.Cell(0, 3), "n");
  EXPECT_EQ(g.RowCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClearRowsTest,
                         ::testing::Values(ClearCase{1, "00|10/|/|/|"}, ClearCase{3, "00|10/01|11/02|12/|"},
                                           ClearCase{0, "|/|/|/|"}, ClearCase{-5, "|/|/|/|"},
                                           ClearCase{4, "00|10/01|11/02|12/03|13"},
                                           ClearCase{99, "00|10/01|11/02|12/03|13"}));

// Rows whose texts are made when read: "c<col>r<row>", a fresh text for every read.
class CountingRows : public GridRows {
 public:
  explicit CountingRows(int rows) : rows_(rows) {}
  int RowCount() const override { return rows_; }
  std::string_view Cell(int col, int row, std::string& scratch) const override {
    ++made;
    scratch = "c" + std::to_string(col) + "r" + std::to_string(row);
    return scratch;
  }
  std::size_t MemoryUsed() const override { return 1000; }
  mutable int made = 0;

 private:
  int rows_;
};

TEST(StringGridTest, RowsMadeOnDemandFollowTheStoredRows) {
  StringGrid g(2, 4);
  for (int r = 0; r < 4; ++r) g.SetCell(0, r, "s" + std::to_string(r));
  const std::size_t stored = g.MemoryUsed();
  g.SetRows(1, std::make_shared<CountingRows>(2));
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(Dump(g), "s0|/c0r0|c1r0/c0r1|c1r1");
  EXPECT_EQ(g.Cell(0, 3), "");
  EXPECT_EQ(g.Cell(2, 1), "");
  EXPECT_EQ(g.Cell(-1, 1), "");
  EXPECT_GE(g.MemoryUsed(), 1000u);
  EXPECT_LE(g.MemoryUsed(), stored + 1000);

  // Writes reach the stored rows only.
  g.SetCell(1, 0, "head");
  g.SetCell(0, 1, "lost");
  EXPECT_EQ(Dump(g), "s0|head/c0r0|c1r0/c0r1|c1r1");

  // A made text stays as it was while fewer than kMadeTexts others are made after it.
  const std::string_view first = g.Cell(1, 2);
  for (std::size_t i = 1; i < StringGrid::kMadeTexts; ++i)
    EXPECT_EQ(g.Cell(0, 1 + int(i % 2)), "c0r" + std::to_string(i % 2));
  EXPECT_EQ(first, "c1r1");
  EXPECT_NE(g.Cell(0, 1), g.Cell(1, 1));  // two made texts read in one expression

  // Setting the row count, clearing rows and new made rows drop the made ones.
  g.SetRowCount(4);
  EXPECT_EQ(Dump(g), "s0|head/|/|/|");
  g.SetRows(2, std::make_shared<CountingRows>(1));
  g.ClearRows(1);
  EXPECT_EQ(Dump(g), "s0|head/|");
  g.SetRows(5, std::make_shared<CountingRows>(1));  // past the stored rows: empty rows between
  EXPECT_EQ(Dump(g), "s0|head/|/|/|/|/c0r0|c1r0");
  g.SetRows(1, nullptr);
  EXPECT_EQ(Dump(g), "s0|head");
}

}  // namespace
}  // namespace rq9
