// The cell store behind a string grid: the fill code of the tables writes it without any
// toolkit, and the window shows it through a model over this store.
//
// Texts are UTF-8. They live in one character arena with an (offset, length) entry per cell,
// so a grid of several hundred thousand rows costs a few bytes per cell and no allocation per
// cell. Overwritten texts stay in the arena until the rows are cleared.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rq9 {

class StringGrid {
 public:
  StringGrid(int colCount, int rowCount);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Grows with empty rows or cuts rows off the end.
  void SetRowCount(int rowCount);

  // Empty for a cell outside the grid.
  std::string_view Cell(int col, int row) const;
  // Ignored for a cell outside the grid.
  void SetCell(int col, int row, std::string_view text);
  // Empties every cell of the rows from firstRow to the last; rows above keep their texts.
  void ClearRows(int firstRow);
  // Makes room for this many rows and text bytes in all, so that a fill whose size is known
  // beforehand grows without moving what it has written. Changes no cell and no row count.
  void Reserve(int rowCount, std::size_t textBytes);

  // Fixed rows at the top and fixed columns at the left: the header row and column.
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);

  // The grid's current cell.
  int CurrentRow() const { return currentRow_; }
  int CurrentCol() const { return currentCol_; }
  void SetCurrentCell(int col, int row) {
    currentCol_ = col;
    currentRow_ = row;
  }

  // Bytes held by the texts and the cell table; for benchmarks.
  std::size_t MemoryUsed() const { return arena_.capacity() + cells_.capacity() * sizeof(CellRef); }

 private:
  struct CellRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };

  int colCount_;
  int rowCount_;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int currentRow_ = 1;
  int currentCol_ = 1;
  std::vector<CellRef> cells_;  // row-major
  std::string arena_;
  std::vector<int> colWidths_;
};

}  // namespace rq9
