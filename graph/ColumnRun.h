// Joins the short vertical segments that a long curve draws inside one pixel column.
//
// When a dive holds more samples than the plot has pixel columns, most of its segments start
// and end in the same column. Consecutive vertical segments of one pen in one column that
// overlap cover exactly the pixels of one segment from their least to their greatest y, so a
// surface may draw that one segment instead. The run holds no pen: the surface draws it out
// before the pen changes, before a text and before any other line.
#pragma once

#include <algorithm>

namespace rq9 {

class ColumnRun {
 public:
  bool Active() const { return active_; }
  int X() const { return x_; }
  int Top() const { return top_; }
  int Bottom() const { return bottom_; }

  // Takes the vertical segment at column x from y0 to y1 into the run when it continues it
  // (same column, overlapping y). Returns false when it does not; the run is then unchanged.
  bool Join(int x, int y0, int y1) {
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    if (!active_ || x != x_ || top > bottom_ || bottom < top_) return false;
    top_ = std::min(top_, top);
    bottom_ = std::max(bottom_, bottom);
    return true;
  }
  void Start(int x, int y0, int y1) {
    active_ = true;
    x_ = x;
    top_ = std::min(y0, y1);
    bottom_ = std::max(y0, y1);
  }
  void Clear() { active_ = false; }

 private:
  bool active_ = false;
  int x_ = 0;
  int top_ = 0;
  int bottom_ = 0;
};

}  // namespace rq9
