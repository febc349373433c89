// The dive graph's drawing surface on a QPainter: the paint box on screen and raster pictures.
//
// Lines are drawn without antialiasing, with square ends, so both end pixels are set. Texts are
// written top-left anchored on an opaque box of the background colour.
//
// Speed: a dive can hold far more samples than the plot has pixel columns, and then most of its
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

#include "logbook/Canvas.h"
#include "views/ColumnRun.h"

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

  // Whether vertical runs in one column are joined (on by default; off draws every call as it
  // comes, for comparing pictures and speed).
  void SetJoinColumnRuns(bool join) { joinRuns_ = join; }

  CanvasRect ClipRect() const override;
  void SetPenColour(TColor colour) override;
  void SetPenWidth(int width) override;
  void SetFontColour(TColor colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;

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
  bool joinRuns_ = true;
};

}  // namespace rq9
