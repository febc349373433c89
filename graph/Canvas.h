// The drawing surface the dive graph paints on. Implementations draw on the screen and into
// pictures (raster and SVG), or record the calls for tests; the graph code sees only this.
#pragma once

#include <string_view>

#include "tables/TColor.h"

namespace rq9 {

struct CanvasRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The area being painted.
  virtual CanvasRect ClipRect() const = 0;
  virtual void SetPenColour(TColor colour) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetFontColour(TColor colour) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line from the current point to (x, y), which becomes the current point; the end point
  // itself is not set.
  virtual void LineTo(int x, int y) = 0;
  // UTF-8 text with its top-left corner at (x, y), on an opaque background.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Keeps what is drawn after it inside rect, its right and bottom edges excluded, until
  // ClearClip. Not a drawing of its own: a surface that only records the drawing may ignore it.
  virtual void SetClip(const CanvasRect& rect) { (void)rect; }
  virtual void ClearClip() {}
};

}  // namespace rq9
