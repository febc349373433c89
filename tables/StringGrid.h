// The cell store behind a string grid: the fill code of the tables writes it without any
// toolkit, and the window shows it through a model over this store.
//
// Texts are UTF-8. They live in one character arena with an (offset, length) entry per cell,
// so a grid of several hundred thousand rows costs a few bytes per cell and no allocation per
// cell. Overwritten texts stay in the arena until the rows are cleared.
//
// A table too large to keep as texts (the profile table of a long dive) hands the grid its rows
// as a GridRows instead: they keep what each row shows in a compact form and make a cell's text
// when it is read. Readers see no difference: Cell and RowCount read both kinds of row alike.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rq9 {

// Rows whose texts are made when they are read. Rows and columns count from 0 within the rows.
class GridRows {
 public:
  virtual ~GridRows() = default;
  virtual int RowCount() const = 0;
  // The text of a cell inside the rows. A text that has to be made is written into scratch and
  // the view points into it; a fixed text may be returned without it.
  virtual std::string_view Cell(int col, int row, std::string& scratch) const = 0;
  // Bytes held; for benchmarks.
  virtual std::size_t MemoryUsed() const = 0;
};

class StringGrid {
 public:
  StringGrid(int colCount, int rowCount);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_ + MadeRowCount(); }
  // Grows with empty rows or cuts rows off the end. Rows made on demand are dropped first.
  void SetRowCount(int rowCount);

  // Empty for a cell outside the grid. A stored text stays valid until its cell or row changes; a
  // text made on demand while the grid makes fewer than kMadeTexts more (each reader here copies
  // or compares it at once).
  std::string_view Cell(int col, int row) const;
  // Ignored for a cell outside the grid and for a cell of a row made on demand.
  void SetCell(int col, int row, std::string_view text);
  // Empties every cell of the rows from firstRow to the last; rows above keep their texts.
  // Rows made on demand are dropped whole, and the grid ends with the rows it stores.
  void ClearRows(int firstRow);
  // Makes room for this many rows and text bytes in all, so that a fill whose size is known
  // beforehand grows without moving what it has written. Changes no cell and no row count.
  void Reserve(int rowCount, std::size_t textBytes);

  // From firstRow on, the grid's rows are these, their texts made when read; the stored rows
  // above keep their texts and the stored rows from firstRow on are dropped. Null: no such rows.
  void SetRows(int firstRow, std::shared_ptr<const GridRows> rows);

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

  // Bytes held by the texts, the cell table and the rows made on demand; for benchmarks.
  std::size_t MemoryUsed() const;

  // How many texts made on demand can be held at once (see Cell).
  static constexpr std::size_t kMadeTexts = 16;

 private:
  struct CellRef {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };

  int MadeRowCount() const { return made_ ? made_->RowCount() : 0; }

  int colCount_;
  int rowCount_;  // the stored rows; the rows made on demand follow them
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int currentRow_ = 1;
  int currentCol_ = 1;
  std::vector<CellRef> cells_;  // row-major
  std::string arena_;
  std::vector<int> colWidths_;
  std::shared_ptr<const GridRows> made_;
  // The last texts made on demand, reused in turn.
  mutable std::array<std::string, kMadeTexts> madeTexts_;
  mutable std::size_t nextMadeText_ = 0;
};

}  // namespace rq9
