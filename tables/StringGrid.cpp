/*
 * Keeps two runs of rows under one numbering: stored rows, whose cells point into a shared text
 * arena, then optional rows that make their texts on reading. Cell chooses between them by
 * comparing the row with rowCount_. Changing the stored row count or clearing rows drops the
 * second run, so it has to be attached last.
 */
#include "tables/StringGrid.h"

#include <algorithm>

namespace rq9 {

StringGrid::StringGrid(int colCount, int rowCount)
    : colCount_(std::max(colCount, 0)), rowCount_(0), colWidths_(std::size_t(std::max(colCount, 0)), 64) {
  SetRowCount(rowCount);
}

void StringGrid::SetRowCount(int rowCount) {
  made_.reset();
  rowCount_ = std::max(rowCount, 0);
  cells_.resize(std::size_t(rowCount_) * std::size_t(colCount_));
}

std::string_view StringGrid::Cell(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0) return {};
  if (row >= rowCount_) {
    // With one stored row, grid row 1 is made row 0.
    if (row - rowCount_ >= MadeRowCount()) return {};
    // The buffers are used in rotation: the 17th made text may overwrite the first, ending the
    // life of its view.
    std::string& scratch = madeTexts_[nextMadeText_];
    nextMadeText_ = (nextMadeText_ + 1) % kMadeTexts;
    return made_->Cell(col, row - rowCount_, scratch);
  }
  const CellRef& ref = cells_[std::size_t(row) * std::size_t(colCount_) + std::size_t(col)];
  return std::string_view(arena_).substr(ref.offset, ref.length);
}

void StringGrid::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return;
  CellRef& ref = cells_[std::size_t(row) * std::size_t(colCount_) + std::size_t(col)];
  // ref.length is the room known to be free, and it shrinks with the text: after 5 bytes become 2,
  // a 4-byte text is appended.
  if (text.size() <= ref.length) {
    // Fits where the old text was: overwrite in place.
    std::copy(text.begin(), text.end(), arena_.begin() + ref.offset);
  } else {
    ref.offset = static_cast<std::uint32_t>(arena_.size());
    arena_.append(text);
  }
  ref.length = static_cast<std::uint32_t>(text.size());
}

void StringGrid::ClearRows(int firstRow) {
  made_.reset();
  firstRow = std::clamp(firstRow, 0, rowCount_);
  const std::size_t first = std::size_t(firstRow) * std::size_t(colCount_);
  std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(first), cells_.end(), CellRef{});
  // Compact the arena down to the texts of the rows that stay.
  std::string kept;
  for (std::size_t i = 0; i < first; ++i) {
    CellRef& ref = cells_[i];
    // The view reads the old arena, so it must be taken before ref.offset is changed to the new
    // position.
    const std::string_view text = std::string_view(arena_).substr(ref.offset, ref.length);
    ref.offset = static_cast<std::uint32_t>(kept.size());
    kept.append(text);
  }
  // Swap rather than move-assign: a short kept text lives inside the string object, and
  // move-assigning it would copy it into the old buffer and keep all of that buffer.
  arena_.swap(kept);
}

void StringGrid::Reserve(int rowCount, std::size_t textBytes) {
  cells_.reserve(std::size_t(std::max(rowCount, 0)) * std::size_t(colCount_));
  arena_.reserve(textBytes);
}

void StringGrid::SetRows(int firstRow, std::shared_ptr<const GridRows> rows) {
  firstRow = std::max(firstRow, 0);
  // Cutting rows alone would leave their texts in the arena; clearing first compacts it. If
  // firstRow lies past the stored rows, SetRowCount fills the gap with empty ones.
  if (firstRow < rowCount_) ClearRows(firstRow);
  SetRowCount(firstRow);
  made_ = std::move(rows);
}

std::size_t StringGrid::MemoryUsed() const {
  // Counts capacity, so reserved but unused room is included.
  return arena_.capacity() + cells_.capacity() * sizeof(CellRef) + (made_ ? made_->MemoryUsed() : 0);
}

int StringGrid::ColWidth(int col) const {
  if (col < 0 || col >= colCount_) return 0;
  return colWidths_[std::size_t(col)];
}

void StringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) return;
  colWidths_[std::size_t(col)] = width;
}

}  // namespace rq9
