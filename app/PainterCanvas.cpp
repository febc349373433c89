#include "app/PainterCanvas.h"

#include <QFontMetrics>
#include <QString>

namespace rq9 {

QColor ToQColor(TColor colour) { return QColor(TColorRed(colour), TColorGreen(colour), TColorBlue(colour)); }

void PainterCanvas::Begin(QPainter& painter, const QRect& clip, const QFont& font, const QColor& background,
                          const QColor& textColour) {
  painter_ = &painter;
  clip_ = clip;
  background_ = background;
  fontColour_ = textColour;
  pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  current_ = QPoint(0, 0);
  painter_->setFont(font);
  painter_->setPen(pen_);
}

void PainterCanvas::End() { painter_ = nullptr; }

CanvasRect PainterCanvas::ClipRect() const { return {clip_.left(), clip_.top(), clip_.left() + clip_.width(), clip_.top() + clip_.height()}; }

void PainterCanvas::SetPenColour(TColor colour) {
  pen_.setColor(ToQColor(colour));
  if (painter_) painter_->setPen(pen_);
}

void PainterCanvas::SetPenWidth(int width) {
  pen_.setWidth(width);
  if (painter_) painter_->setPen(pen_);
}

void PainterCanvas::SetFontColour(TColor colour) { fontColour_ = ToQColor(colour); }

void PainterCanvas::MoveTo(int x, int y) { current_ = QPoint(x, y); }

void PainterCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  if (painter_) painter_->drawLine(current_, to);
  current_ = to;
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
  if (!painter_) return;
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics(painter_->font());
  const QRect box(x, y, metrics.horizontalAdvance(s), metrics.height());
  painter_->fillRect(box, background_);
  painter_->save();
  painter_->setPen(fontColour_);
  painter_->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
  painter_->restore();
}

}  // namespace rq9
