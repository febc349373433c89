#include "views/SvgCanvas.h"

#include "views/RecordingCanvas.h"

namespace rq9 {

namespace {

// A whole pixel coordinate moved to the pixel's centre: "12.5".
std::string Centre(int v) { return std::to_string(v) + ".5"; }

// Counts UTF-8 code points (bytes that do not continue a sequence).
int CodePoints(std::string_view text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string XmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

SvgCanvas::SvgCanvas(int width, int height, TColor background, TColor textColour, SvgTextStyle text)
    : width_(width), height_(height), background_(background), fontColour_(textColour), text_(std::move(text)) {
  if (!text_.width) text_.width = [](std::string_view s) { return 6 * CodePoints(s); };
}

void SvgCanvas::SetPenColour(TColor colour) {
  if (colour == penColour_) return;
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
    if (run_.Join(x, y0, y)) return;
    Flush();
    run_.Start(x, y0, y);
    return;
  }
  Flush();
  WriteLine(x0, y0, x, y);
}

void SvgCanvas::TextOut(int x, int y, std::string_view text) {
  Flush();
  const std::string colour = HexColour(fontColour_);
  body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(text_.width(text)) + "\" height=\"" + std::to_string(text_.height) + "\" fill=\"" +
           HexColour(background_) + "\"/>\n";
  body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + text_.ascent) + "\" fill=\"" + colour +
           "\">" + XmlEscape(text) + "</text>\n";
}

void SvgCanvas::Flush() {
  if (!run_.Active()) return;
  run_.Clear();
  WriteLine(run_.X(), run_.Top(), run_.X(), run_.Bottom());
}

void SvgCanvas::WriteLine(int x1, int y1, int x2, int y2) {
  body_ += "<line x1=\"" + Centre(x1) + "\" y1=\"" + Centre(y1) + "\" x2=\"" + Centre(x2) + "\" y2=\"" + Centre(y2) +
           "\" stroke=\"" + HexColour(penColour_) + "\" stroke-width=\"" + std::to_string(penWidth_) +
           "\" stroke-linecap=\"square\"/>\n";
}

std::string SvgCanvas::Document() {
  Flush();
  const std::string w = std::to_string(width_), h = std::to_string(height_);
  std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  doc += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
         " " + h + "\">\n";
  doc += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" + HexColour(background_) + "\"/>\n";
  doc += "<g font-family=\"" + XmlEscape(text_.family) + ", 'DejaVu Sans', sans-serif\" font-size=\"" +
         std::to_string(text_.pixelSize) + "px\" shape-rendering=\"crispEdges\" xml:space=\"preserve\">\n";
  doc += body_;
  doc += "</g>\n</svg>\n";
  return doc;
}

}  // namespace rq9
