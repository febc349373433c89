// The dive graph's drawing surface on a QPainter: the paint box on screen and raster pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>

#include "logbook/Canvas.h"

namespace rq9 {

QColor ToQColor(TColor colour);

class PainterCanvas : public Canvas {
 public:
  // Starts painting on painter over clip. Texts are written in font, on an opaque background
  // of the given colour. The pen starts black, 1 pixel wide; the font colour starts as the
  // font's window-text colour.
  void Begin(QPainter& painter, const QRect& clip, const QFont& font, const QColor& background,
             const QColor& textColour);
  void End();
  bool Active() const { return painter_ != nullptr; }

  CanvasRect ClipRect() const override;
  void SetPenColour(TColor colour) override;
  void SetPenWidth(int width) override;
  void SetFontColour(TColor colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, std::string_view text) override;

 private:
  QPainter* painter_ = nullptr;
  QRect clip_;
  QPen pen_;
  QColor fontColour_;
  QColor background_;
  QPoint current_;
};

}  // namespace rq9
