#include "app/PainterCanvas.h"

#include <QFontMetrics>
#include <QString>

namespace rq9 {

QColor ToQColor(TColor colour) { return QColor(TColorRed(colour), TColorGreen(colour), TColorBlue(colour)); }

namespace {

void ShapePen(QPen& pen) {
  const bool wide = pen.width() > 1;
  pen.setCapStyle(wide ? Qt::RoundCap : Qt::SquareCap);
  pen.setJoinStyle(wide ? Qt::RoundJoin : Qt::MiterJoin);
}

}  // namespace

void PainterCanvas::Begin(QPainter& painter, const QRect& clip, const QFont& font, const QColor& background,
                          const QColor& textColour) {
  painter_ = &painter;
  clip_ = clip;
  background_ = background;
  fontColour_ = textColour;
  pen_ = QPen(Qt::black, 1, Qt::SolidLine);
  ShapePen(pen_);
  penApplied_ = false;
  current_ = QPoint(0, 0);
  run_.Clear();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setFont(font);
}

void PainterCanvas::End() {
  Flush();
  painter_ = nullptr;
}

CanvasRect PainterCanvas::ClipRect() const {
  return {clip_.left(), clip_.top(), clip_.left() + clip_.width(), clip_.top() + clip_.height()};
}

void PainterCanvas::SetPenColour(TColor colour) {
  const QColor c = ToQColor(colour);
  if (c == pen_.color()) return;
  Flush();
  pen_.setColor(c);
  penApplied_ = false;
}

void PainterCanvas::SetPenWidth(int width) {
  if (width == pen_.width()) return;
  Flush();
  pen_.setWidth(width);
  ShapePen(pen_);
  penApplied_ = false;
}

void PainterCanvas::SetFontColour(TColor colour) { fontColour_ = ToQColor(colour); }

void PainterCanvas::MoveTo(int x, int y) { current_ = QPoint(x, y); }

void PainterCanvas::LineTo(int x, int y) {
  const QPoint from = current_;
  current_ = QPoint(x, y);
  if (!painter_) return;
  if (joinRuns_ && from.x() == x) {
    if (run_.Join(x, from.y(), y)) return;
    Flush();
    run_.Start(x, from.y(), y);
    return;
  }
  Flush();
  DrawLine(from, current_);
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
  if (!painter_) return;
  Flush();
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics = painter_->fontMetrics();
  const QRect box(x, y, metrics.horizontalAdvance(s), metrics.height());
  painter_->fillRect(box, background_);
  painter_->setPen(fontColour_);
  penApplied_ = false;
  painter_->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, s);
}

void PainterCanvas::Flush() {
  if (!run_.Active()) return;
  run_.Clear();
  DrawLine(QPoint(run_.X(), run_.Top()), QPoint(run_.X(), run_.Bottom()));
}

void PainterCanvas::ApplyPen() {
  if (penApplied_) return;
  painter_->setPen(pen_);
  penApplied_ = true;
}

void PainterCanvas::DrawLine(const QPoint& from, const QPoint& to) {
  ApplyPen();
  painter_->drawLine(from, to);
}

}  // namespace rq9
