// The dive graph's drawing surface as an SVG picture: one <line> per line (vertical runs in one
// pixel column joined), one <text> per text on an opaque box, over a background rectangle.
// Coordinates are whole pixels; lines have square ends and lie on pixel centres, as on the
// raster. What is drawn under a clip is a group cut by a clip path of the clip's rectangle.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "graph/Canvas.h"
#include "graph/ColumnRun.h"
#include "interchange/XmlWriter.h"

namespace rq9 {

struct SvgTextStyle {
  std::string family = "Tahoma";
  int pixelSize = 11;
  int ascent = 11;  // from the top of a text box to its base line
  int height = 13;  // of a text box
  // Width in pixels of a UTF-8 text; by default an estimate of 6 pixels a character.
  std::function<int(std::string_view)> width;
};

class SvgCanvas : public Canvas {
 public:
  // The pen starts black and 1 pixel wide; the font colour is textColour.
  SvgCanvas(int width, int height, TColor background, TColor textColour = 0, SvgTextStyle text = {});

  // The whole document so far, closed.
  std::string Document();

  CanvasRect ClipRect() const override { return {0, 0, width_, height_}; }
  // The width and height of a text box as this picture measures them.
  int TextWidth(std::string_view text) const { return text_.width(text); }
  int TextHeight() const { return text_.height; }
  void SetPenColour(TColor colour) override;
  void SetPenWidth(int width) override;
  void SetFontColour(TColor colour) override { fontColour_ = colour; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  void SetClip(const CanvasRect& rect) override;
  void ClearClip() override;

 private:
  void Flush();
  void WriteLine(int x1, int y1, int x2, int y2);

  int width_;
  int height_;
  TColor background_;
  TColor fontColour_;
  SvgTextStyle text_;
  TColor penColour_ = 0;
  int penWidth_ = 1;
  int x_ = 0;
  int y_ = 0;
  ColumnRun run_;
  bool clipped_ = false;   // a clipped group is open
  int clips_ = 0;          // clip paths written, for their ids
  XmlWriter body_{false};  // the elements drawn so far, one a line
};

}  // namespace rq9
