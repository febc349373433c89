// The dive graph's drawing surface on a QPainter: the paint box on screen and raster pictures.
//
// Lines are drawn without antialiasing, with square ends, so both end pixels are set. Texts are
// written top-left anchored on an opaque box of the background colour.
//
// Speed: on a 32-bit raster image painted without transform or clip (the screen's graph
// picture, rq9's PNG), horizontal and vertical lines, nearly all of a graph's calls, are set
// straight into the image's pixels: the rectangle Qt's aliased square-capped line of that width
// covers, from the lower end minus width / 2 to the upper end plus (width - 1) / 2 on both axes
// (pens up to 12 pixels wide, lines the image's edge does not cut), cut to the canvas' clip
// the way QPainter's clip cuts them.
// Slanted lines and texts go through QPainter, in call order, on the same pixels.
//
// A dive can hold far more samples than the plot has pixel columns, and then most of its
// segments start and end in one column. Consecutive vertical segments of one pen in one column
// are held back and drawn as one segment (see ColumnRun), one held run per pen, so the
// interleaved series of a dive each keep their own run. A held run is drawn out before anything
// of another pen that may touch its pixels, before a text, and at End, so every pixel ends in
// the colour the calls one by one would have left: the picture is the same, in a small part of
// the line calls.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <optional>
#include <vector>

#include "graph/Canvas.h"
#include "graph/ColumnRun.h"

namespace rq9 {

QColor ToQColor(TColor colour);

class PainterCanvas : public Canvas {
 public:
  // Starts painting on painter over clip. Texts are written in font, on an opaque background
  // of the given colour. The pen starts black, 1 pixel wide; the font colour starts as the
  // font's window-text colour.
  void Begin(QPainter& painter, const QRect& clip, const QFont& font, const QColor& background,
             const QColor& textColour);
  // Draws out whatever is still held and lets go of the painter.
  void End();
  bool Active() const { return painter_ != nullptr; }

  // Off draws every call through QPainter as it comes: the reference picture the fast one is
  // compared with, and the speed it is measured against. On by default.
  void SetFastRaster(bool fast) { fast_ = fast; }

  CanvasRect ClipRect() const override;
  void SetPenColour(TColor colour) override;
  void SetPenWidth(int width) override;
  void SetFontColour(TColor colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;
  void SetClip(const CanvasRect& rect) override;
  void ClearClip() override;

 private:
  struct Box {
    int left, top, right, bottom;
    bool Meets(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
  };
  struct HeldRun {
    QRgb colour;
    int width;
    ColumnRun run;
  };

  static Box Around(int x0, int y0, int x1, int y1, int width);
  static Box Around(const HeldRun& held);
  // Draws out the held runs of other pens that may touch box.
  void FlushOthersMeeting(const Box& box);
  void FlushAll();
  void DrawHeld(HeldRun& held);
  void DrawLine(QRgb colour, int width, const QPoint& from, const QPoint& to);
  // Sets the pixels of a horizontal or vertical line in the image; false when it cannot.
  bool FillLine(QRgb colour, int width, const QPoint& from, const QPoint& to);

  QPainter* painter_ = nullptr;
  QRect clip_;
  QRgb penColour_ = 0;
  int penWidth_ = 1;
  QRgb appliedColour_ = 0;
  int appliedWidth_ = 0;  // 0: no pen set on the painter yet
  QColor fontColour_;
  QColor background_;
  std::optional<QFontMetrics> metrics_;
  QPoint current_;
  std::vector<HeldRun> held_;
  bool fast_ = true;
  // The image's pixels when lines may be set straight into them, else null.
  QRgb* pixels_ = nullptr;
  qsizetype stride_ = 0;  // pixels per row
  int imageWidth_ = 0;
  int imageHeight_ = 0;
  // The clip set by SetClip, in pixels both ends included; the painter's state is saved under it.
  std::optional<Box> clipBox_;
};

}  // namespace rq9
