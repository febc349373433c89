#include "render/PainterCanvas.h"

#include <QImage>
#include <QString>
#include <algorithm>

namespace rq9 {

namespace {

// More pens than the graph ever holds at once; past this, everything held is drawn out.
constexpr std::size_t kMaxHeldRuns = 12;
// Wider pens are left to QPainter.
constexpr int kMaxFilledWidth = 12;

// The image a painter paints on when its pixels can be set directly: 32 bits a pixel, no
// transform (device pixel ratio 1), no clip, plain source-over painting of opaque colours.
QImage* DirectImage(QPainter& painter) {
  QPaintDevice* device = painter.device();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  const bool rgb32 = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                     format == QImage::Format_ARGB32_Premultiplied;
  if (!rgb32 || !painter.deviceTransform().isIdentity() || painter.hasClipping() ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return nullptr;
  }
  return image;
}

}  // namespace

QColor ToQColor(TColor colour) { return QColor(TColorRed(colour), TColorGreen(colour), TColorBlue(colour)); }

void PainterCanvas::Begin(QPainter& painter, const QRect& clip, const QFont& font, const QColor& background,
                          const QColor& textColour) {
  painter_ = &painter;
  clip_ = clip;
  background_ = background;
  fontColour_ = textColour;
  penColour_ = qRgb(0, 0, 0);
  penWidth_ = 1;
  appliedWidth_ = 0;
  current_ = QPoint(0, 0);
  held_.clear();
  clipBox_.reset();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setFont(font);
  metrics_.emplace(painter_->fontMetrics());
  pixels_ = nullptr;
  if (QImage* image = fast_ ? DirectImage(painter) : nullptr) {
    const uchar* shared = image->constBits();
    uchar* own = image->bits();
    // An image shared with a copy would detach here, away from the painter's buffer.
    if (own == shared && own != nullptr) {
      pixels_ = reinterpret_cast<QRgb*>(own);
      stride_ = image->bytesPerLine() / qsizetype(sizeof(QRgb));
      imageWidth_ = image->width();
      imageHeight_ = image->height();
    }
  }
}

void PainterCanvas::End() {
  if (painter_) FlushAll();
  if (painter_ && clipBox_) painter_->restore();
  clipBox_.reset();
  painter_ = nullptr;
  pixels_ = nullptr;
  metrics_.reset();
}

CanvasRect PainterCanvas::ClipRect() const {
  return {clip_.left(), clip_.top(), clip_.left() + clip_.width(), clip_.top() + clip_.height()};
}

void PainterCanvas::SetPenColour(TColor colour) {
  penColour_ = qRgb(TColorRed(colour), TColorGreen(colour), TColorBlue(colour));
}

void PainterCanvas::SetPenWidth(int width) { penWidth_ = width; }

void PainterCanvas::SetFontColour(TColor colour) { fontColour_ = ToQColor(colour); }

void PainterCanvas::MoveTo(int x, int y) { current_ = QPoint(x, y); }

PainterCanvas::Box PainterCanvas::Around(int x0, int y0, int x1, int y1, int width) {
  // Square ends reach half the width past the end points, diagonally a little more.
  const int m = std::max(width, 1) + 1;
  return {std::min(x0, x1) - m, std::min(y0, y1) - m, std::max(x0, x1) + m, std::max(y0, y1) + m};
}

PainterCanvas::Box PainterCanvas::Around(const HeldRun& held) {
  return Around(held.run.X(), held.run.Top(), held.run.X(), held.run.Bottom(), held.width);
}

void PainterCanvas::LineTo(int x, int y) {
  const QPoint from = current_;
  current_ = QPoint(x, y);
  if (!painter_) return;
  if (!fast_) {
    DrawLine(penColour_, penWidth_, from, current_);
    return;
  }
  FlushOthersMeeting(Around(from.x(), from.y(), x, y, penWidth_));
  if (from.x() != x) {
    // Pixels of the same pen may be set in any order, so this pen's held run can wait.
    DrawLine(penColour_, penWidth_, from, current_);
    return;
  }
  auto own = std::find_if(held_.begin(), held_.end(),
                          [&](const HeldRun& h) { return h.colour == penColour_ && h.width == penWidth_; });
  if (own != held_.end()) {
    if (own->run.Join(x, from.y(), y)) return;
    DrawHeld(*own);
    own->run.Start(x, from.y(), y);
    return;
  }
  if (held_.size() >= kMaxHeldRuns) FlushAll();
  HeldRun held{penColour_, penWidth_, {}};
  held.run.Start(x, from.y(), y);
  held_.push_back(held);
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
  if (!painter_) return;
  FlushAll();
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  painter_->fillRect(QRect(x, y, metrics_->horizontalAdvance(s), metrics_->height()), background_);
  painter_->setPen(fontColour_);
  appliedWidth_ = 0;
  painter_->drawText(QPoint(x, y + metrics_->ascent()), s);
}

void PainterCanvas::SetClip(const CanvasRect& rect) {
  if (!painter_) return;
  ClearClip();
  // What is held was drawn before the clip: it is drawn out uncut.
  FlushAll();
  painter_->save();
  painter_->setClipRect(QRect(rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0)),
                        Qt::IntersectClip);
  clipBox_ = Box{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
}

void PainterCanvas::ClearClip() {
  if (!painter_ || !clipBox_) return;
  FlushAll();
  painter_->restore();
  clipBox_.reset();
  // The restored painter has the pen it had before the clip, not the last one set.
  appliedWidth_ = 0;
}

void PainterCanvas::FlushOthersMeeting(const Box& box) {
  for (auto it = held_.begin(); it != held_.end();) {
    const bool own = it->colour == penColour_ && it->width == penWidth_;
    if (!own && Around(*it).Meets(box)) {
      DrawHeld(*it);
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
}

void PainterCanvas::FlushAll() {
  for (HeldRun& held : held_) DrawHeld(held);
  held_.clear();
}

void PainterCanvas::DrawHeld(HeldRun& held) {
  if (!held.run.Active()) return;
  DrawLine(held.colour, held.width, QPoint(held.run.X(), held.run.Top()), QPoint(held.run.X(), held.run.Bottom()));
  held.run.Clear();
}

bool PainterCanvas::FillLine(QRgb colour, int width, const QPoint& from, const QPoint& to) {
  if (pixels_ == nullptr || width < 1 || width > kMaxFilledWidth) return false;
  if (from.x() != to.x() && from.y() != to.y()) return false;
  const int below = width / 2, above = (width - 1) / 2;
  int left = std::min(from.x(), to.x()) - below;
  int right = std::max(from.x(), to.x()) + above;
  int top = std::min(from.y(), to.y()) - below;
  int bottom = std::max(from.y(), to.y()) + above;
  // A line the image's edge cuts is left to QPainter, whose cut is its own.
  if (left < 0 || top < 0 || right >= imageWidth_ || bottom >= imageHeight_) return false;
  if (clipBox_) {
    left = std::max(left, clipBox_->left);
    top = std::max(top, clipBox_->top);
    right = std::min(right, clipBox_->right);
    bottom = std::min(bottom, clipBox_->bottom);
    if (left > right || top > bottom) return true;
  }
  const QRgb pixel = colour | 0xFF000000u;
  for (int y = top; y <= bottom; ++y) {
    QRgb* row = pixels_ + y * stride_;
    std::fill(row + left, row + right + 1, pixel);
  }
  return true;
}

void PainterCanvas::DrawLine(QRgb colour, int width, const QPoint& from, const QPoint& to) {
  if (FillLine(colour, width, from, to)) return;
  if (colour != appliedColour_ || width != appliedWidth_) {
    painter_->setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    appliedColour_ = colour;
    appliedWidth_ = width;
  }
  painter_->drawLine(from, to);
}

}  // namespace rq9
