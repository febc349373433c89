// The dive graph's drawing surface on a QPainter: the paint box on screen and raster pictures.
//
// Lines are drawn without antialiasing. Pens wider than one pixel have round ends and joins, as
// the graph's curves are drawn on the window system the program comes from; one-pixel pens
// have square ends, so both end pixels of a grid line are set. Texts are written top-left
// anchored on an opaque box of the background colour.
//
// Consecutive vertical segments of one pen in one pixel column are drawn as one segment (see
// ColumnRun): a dive with more samples than pixel columns paints in about a thousand line
// calls instead of one per sample, with the same pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>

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
  // comes, for comparing pictures).
  void SetJoinColumnRuns(bool join) { joinRuns_ = join; }

  CanvasRect ClipRect() const override;
  void SetPenColour(TColor colour) override;
  void SetPenWidth(int width) override;
  void SetFontColour(TColor colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;

 private:
  void Flush();
  void ApplyPen();
  void DrawLine(const QPoint& from, const QPoint& to);

  QPainter* painter_ = nullptr;
  QRect clip_;
  QPen pen_;
  bool penApplied_ = false;
  QColor fontColour_;
  QColor background_;
  QPoint current_;
  ColumnRun run_;
  bool joinRuns_ = true;
};

}  // namespace rq9
