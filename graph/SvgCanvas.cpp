/*
 * Builds SVG markup in body_ as the drawing calls arrive; Document wraps it in the svg root
 * element. Vertical lines are held back in run_ so that neighbours in one column can become a
 * single element. Whatever writes other markup or changes the pen must flush that run first, which
 * keeps the elements in painting order and each line with its own pen.
 */
#include "graph/SvgCanvas.h"

#include "tables/NumberFormat.h"
#include "graph/RecordingCanvas.h"

namespace rq9 {

namespace {

// A whole pixel coordinate moved to the pixel's centre: "12.5".
double Centre(int v) { return v + 0.5; }

// Counts UTF-8 code points (bytes that do not continue a sequence).
int CodePoints(std::string_view text) {
  int n = 0;
  // "°C" is the bytes C2 B0 43; B0 continues a sequence, so the count is 2.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height, TColor background, TColor textColour, SvgTextStyle text)
    : width_(width), height_(height), background_(background), fontColour_(textColour), text_(std::move(text)) {
  // TextWidth and TextOut call text_.width unchecked, and calling an empty std::function throws.
  if (!text_.width) text_.width = [](std::string_view s) { return 6 * CodePoints(s); };
}

void SvgCanvas::SetPenColour(TColor colour) {
  if (colour == penColour_) return;
  // The pending run belongs to the old colour, so it is flushed before penColour_ changes.
  Flush();
  penColour_ = colour;
}

void SvgCanvas::SetPenWidth(int width) {
  if (width == penWidth_) return;
  Flush();
  penWidth_ = width;
}

void SvgCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void SvgCanvas::LineTo(int x, int y) {
  const int x0 = x_, y0 = y_;
  x_ = x;
  y_ = y;
  if (x0 == x) {
    // A vertical line extends the pending run if Join accepts it; otherwise the old run is flushed
    // and a new one starts.
    if (run_.Join(x, y0, y)) return;
    Flush();
    run_.Start(x, y0, y);
    return;
  }
  Flush();
  WriteLine(x0, y0, x, y);
}

void SvgCanvas::TextOut(int x, int y, std::string_view text) {
  // The text's box is opaque, so lines drawn earlier must precede it in the markup or they would
  // show over it.
  Flush();
  body_.Open("rect");
  body_.Attribute("x", x);
  body_.Attribute("y", y);
  body_.Attribute("width", text_.width(text));
  body_.Attribute("height", text_.height);
  body_.Attribute("fill", HexColour(background_));
  body_.Close();
  body_.Open("text");
  body_.Attribute("x", x);
  body_.Attribute("y", y + text_.ascent);
  body_.Attribute("fill", HexColour(fontColour_));
  body_.Text(text);
  body_.Close();
}

void SvgCanvas::SetClip(const CanvasRect& rect) {
  ClearClip();
  // ClearClip returns early when no group is open; without this, a pending unclipped run would
  // land inside the new group and be cut.
  Flush();
  const std::string id = "clip" + FormatInteger(++clips_);
  body_.Open("clipPath");
  body_.Attribute("id", id);
  body_.Open("rect");
  body_.Attribute("x", rect.left);
  body_.Attribute("y", rect.top);
  body_.Attribute("width", rect.Width());
  body_.Attribute("height", rect.Height());
  body_.Close();
  body_.Close();
  body_.Open("g");
  body_.Attribute("clip-path", "url(#" + id + ")");
  clipped_ = true;
}

void SvgCanvas::ClearClip() {
  if (!clipped_) return;
  Flush();
  body_.Close();
  clipped_ = false;
}

void SvgCanvas::Flush() {
  if (!run_.Active()) return;
  run_.Clear();
  WriteLine(run_.X(), run_.Top(), run_.X(), run_.Bottom());
}

void SvgCanvas::WriteLine(int x1, int y1, int x2, int y2) {
  // With pen width 1, a line from y 10 to 14 runs from 10.5 to 14.5, and its square caps extend it
  // to 10 and 15: five whole pixels.
  body_.Open("line");
  body_.Attribute("x1", Centre(x1), 1);
  body_.Attribute("y1", Centre(y1), 1);
  body_.Attribute("x2", Centre(x2), 1);
  body_.Attribute("y2", Centre(y2), 1);
  body_.Attribute("stroke", HexColour(penColour_));
  body_.Attribute("stroke-width", penWidth_);
  body_.Attribute("stroke-linecap", "square");
  body_.Close();
}

std::string SvgCanvas::Document() {
  // Ends an open clip, so anything drawn after this call is unclipped until the next SetClip.
  ClearClip();
  Flush();
  const std::string w = FormatInteger(width_), h = FormatInteger(height_);
  XmlWriter doc(false);
  doc.Declaration();
  doc.Open("svg");
  doc.Attribute("xmlns", "http://www.w3.org/2000/svg");
  doc.Attribute("width", width_);
  doc.Attribute("height", height_);
  doc.Attribute("viewBox", "0 0 " + w + " " + h);
  doc.Open("rect");
  doc.Attribute("x", 0LL);
  doc.Attribute("y", 0LL);
  doc.Attribute("width", width_);
  doc.Attribute("height", height_);
  doc.Attribute("fill", HexColour(background_));
  doc.Close();
  doc.Open("g");
  doc.Attribute("font-family", text_.family + ", 'DejaVu Sans', sans-serif");
  doc.Attribute("font-size", FormatInteger(text_.pixelSize) + "px");
  doc.Attribute("shape-rendering", "crispEdges");
  doc.Attribute("xml:space", "preserve");
  doc.Raw(body_.Markup());
  doc.CloseAll();
  return doc.Markup();
}

}  // namespace rq9
