/*
 * Records each move, line and text as a CanvasCall with the colour and pen width then in force, so
 * one recording can be filtered, written out as text or drawn again on another canvas. MoveTo and
 * LineTo also keep the current point, which gives a recorded line its start.
 */
#include "graph/RecordingCanvas.h"

#include "tables/NumberFormat.h"

namespace rq9 {

// For example, 0x00FF8000 has blue FF, green 80 and red 00 and gives "#0080FF". Each part yields
// its high four bits, then its low four, so leading zeros are kept.
std::string HexColour(TColor colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "#";
  for (int part : {TColorRed(colour), TColorGreen(colour), TColorBlue(colour)}) {
    out += kDigits[part >> 4];
    out += kDigits[part & 15];
  }
  return out;
}

void RecordingCanvas::MoveTo(int x, int y) {
  calls_.push_back({CanvasCall::Kind::Move, x, y, x, y, penColour_, penWidth_, {}});
  x_ = x;
  y_ = y;
}

void RecordingCanvas::LineTo(int x, int y) {
  // Takes the line's start from the current point, so it must run before x_ and y_ move to the new
  // end.
  calls_.push_back({CanvasCall::Kind::Line, x_, y_, x, y, penColour_, penWidth_, {}});
  x_ = x;
  y_ = y;
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  calls_.push_back({CanvasCall::Kind::Text, x, y, x, y, fontColour_, penWidth_, std::string(text)});
}

std::vector<CanvasCall> RecordingCanvas::Lines() const {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : calls_) {
    if (call.kind == CanvasCall::Kind::Line) out.push_back(call);
  }
  return out;
}

std::vector<CanvasCall> RecordingCanvas::Texts() const {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : calls_) {
    if (call.kind == CanvasCall::Kind::Text) out.push_back(call);
  }
  return out;
}

std::string RecordingCanvas::TraceLine(const CanvasCall& call) {
  if (call.kind == CanvasCall::Kind::Line) {
    return "line " + FormatInteger(call.x1) + ' ' + FormatInteger(call.y1) + ' ' + FormatInteger(call.x2) + ' ' +
           FormatInteger(call.y2) + ' ' + HexColour(call.colour) + ' ' + FormatInteger(call.width);
  }
  if (call.kind == CanvasCall::Kind::Text) {
    return "text " + FormatInteger(call.x1) + ' ' + FormatInteger(call.y1) + ' ' + HexColour(call.colour) + ' ' +
           call.text;
  }
  return {};
}

std::string RecordingCanvas::Trace() const {
  std::string out;
  for (const CanvasCall& call : calls_) {
    // Moves get no line in the trace; a line's text already holds both its ends.
    if (call.kind == CanvasCall::Kind::Move) continue;
    out += TraceLine(call);
    out += '\n';
  }
  return out;
}

void RecordingCanvas::ReplayOn(Canvas& target) const {
  for (const CanvasCall& call : calls_) {
    switch (call.kind) {
      case CanvasCall::Kind::Move:
        target.SetPenColour(call.colour);
        target.SetPenWidth(call.width);
        target.MoveTo(call.x1, call.y1);
        break;
      case CanvasCall::Kind::Line:
        target.SetPenColour(call.colour);
        target.SetPenWidth(call.width);
        // Only the end point is passed: the start is the target's current point, where the Move or
        // Line replayed before left it.
        target.LineTo(call.x2, call.y2);
        break;
      case CanvasCall::Kind::Text:
        target.SetFontColour(call.colour);
        target.TextOut(call.x1, call.y1, call.text);
        break;
    }
  }
}

}  // namespace rq9
