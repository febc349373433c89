// A drawing surface that keeps every drawing call with its whole-pixel coordinates and the pen
// and font colours in force, for tests and for the command-line tool's trace of a graph.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graph/Canvas.h"
#include "graph/GraphSize.h"

namespace rq9 {

struct CanvasCall {
  enum class Kind : std::uint8_t { Move, Line, Text };

  Kind kind = Kind::Move;
  int x1 = 0;  // Line: from the current point; Move and Text: the point itself
  int y1 = 0;
  int x2 = 0;  // Line: the end point; otherwise the same as x1, y1
  int y2 = 0;
  TColor colour = 0;  // Line and Move: the pen colour; Text: the font colour
  int width = 1;      // the pen width
  std::string text;   // Text only
};

class RecordingCanvas : public Canvas {
 public:
  // The pen starts black and 1 pixel wide, the font colour black (the window-text colour).
  explicit RecordingCanvas(CanvasRect clip = {0, 0, GRAPH_WIDTH, GRAPH_HEIGHT}) : clip_(clip) {}

  void SetClipRect(CanvasRect clip) { clip_ = clip; }
  const std::vector<CanvasCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

  // Only the lines, or only the texts, in drawing order.
  std::vector<CanvasCall> Lines() const;
  std::vector<CanvasCall> Texts() const;

  // One line per line or text call: "line X1 Y1 X2 Y2 #RRGGBB WIDTH" and "text X Y #RRGGBB TEXT".
  std::string Trace() const;
  static std::string TraceLine(const CanvasCall& call);

  // Makes the recorded calls again, in order and with their pens and font colours, on another
  // surface: a picture drawn once can be written in another form without painting it again.
  void ReplayOn(Canvas& target) const;

  CanvasRect ClipRect() const override { return clip_; }
  void SetPenColour(TColor colour) override { penColour_ = colour; }
  void SetPenWidth(int width) override { penWidth_ = width; }
  void SetFontColour(TColor colour) override { fontColour_ = colour; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;

 private:
  CanvasRect clip_;
  TColor penColour_ = 0;
  int penWidth_ = 1;
  TColor fontColour_ = 0;
  int x_ = 0;
  int y_ = 0;
  std::vector<CanvasCall> calls_;
};

// "#RRGGBB" of a colour given as 0x00BBGGRR.
std::string HexColour(TColor colour);

}  // namespace rq9
