// A drawing surface that draws nothing: for stores whose graph is never painted.
#pragma once

#include "views/Canvas.h"

namespace rq9::test {

class NullCanvas : public Canvas {
 public:
  CanvasRect ClipRect() const override { return {}; }
  void SetPenColour(TColor) override {}
  void SetPenWidth(int) override {}
  void SetFontColour(TColor) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void TextOut(int, int, std::string_view) override {}
};

}  // namespace rq9::test
