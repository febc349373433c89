#include "app/GraphView.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <array>
#include <cstdlib>
#include <limits>

#include "dialogs/VerdictNames.h"
#include "render/TranslatedWords.h"

namespace rq9 {

namespace {

// The window as the graph shows it: (0, 0) is the whole dive.
ViewWindow Shown(ViewWindow w, std::int32_t wholeEnd) { return w.end == 0 ? ViewWindow{w.start, wholeEnd} : w; }

bool SameWindow(ViewWindow a, ViewWindow b, std::int32_t wholeEnd) {
  a = Shown(a, wholeEnd);
  b = Shown(b, wholeEnd);
  return a.start == b.start && a.end == b.end;
}

// The cells that are not ok, in the window's language: "cell 1 off, cell 3 weakening".
QString CellVerdicts(const DiveCells& dive) {
  QStringList notOk;
  for (std::size_t c = 0; c < dive.cells.size(); ++c) {
    const CellVerdict verdict = dive.cells[c].verdict;
    if (verdict == CellVerdict::Ok || verdict == CellVerdict::NoData) continue;
    notOk << QCoreApplication::translate("rq9::ReadOut", "cell %1 %2").arg(c + 1).arg(VerdictName(verdict));
  }
  return notOk.join(QStringLiteral(", "));
}

}  // namespace

QColor GraphView::MarkerColour(DiveEvent::Kind kind) { return ToQColor(rq9::MarkerColour(kind)); }

bool GraphView::Key::operator==(const Key& o) const {
  auto sameStyle = [](const SeriesStyle& a, const SeriesStyle& b) {
    return a.visible == b.visible && a.colour == b.colour && a.penWidth == b.penWidth;
  };
  for (int s = 0; s < GRAPH_SERIES_COUNT; ++s) {
    if (!sameStyle(styles[s], o.styles[s])) return false;
  }
  return logbook == o.logbook && generation == o.generation && selected == o.selected && start == o.start &&
         end == o.end && grid == o.grid && size == o.size && ratio == o.ratio;
}

GraphView::Key GraphView::CurrentKey(const QWidget& area) const {
  Key key;
  key.logbook = &shown_.Logbook();
  key.generation = shown_.Logbook().Generation();
  key.selected = shown_.SelectedIndex();
  key.start = shown_.View().start;
  key.end = shown_.View().end;
  key.styles = shown_.Settings().styles;
  key.grid = shown_.ShowGrid();
  key.size = area.size();
  key.ratio = area.devicePixelRatioF();
  return key;
}

void GraphView::Render(QWidget& area, const QFont& font) {
  const qreal ratio = area.devicePixelRatioF();
  graph_ = QImage((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
  graph_.setDevicePixelRatio(ratio);
  // The graph stands on the window's face colour, as in the pictures rq9 draws.
  const QColor background = area.palette().color(QPalette::Window);
  graph_.fill(background);
  QPainter painter(&graph_);
  canvas_.Begin(painter, area.rect(), font, background, area.palette().color(QPalette::Text));
  painted_ = shown_.Paint(canvas_);
  canvas_.End();
  ++graphPaints_;
  drawn_ = CurrentKey(area);
  PlaceMarkers();
  cursorColumn_.reset();
  cursorTime_.reset();
}

std::optional<TimeAxis> GraphView::Axis() const {
  if (shown_.SelectedDive() == nullptr) return std::nullopt;
  return LastTimeAxis(painted_);
}

void GraphView::Paint(QWidget& area, const QFont& font) {
  if (!drawn_ || !(*drawn_ == CurrentKey(area))) Render(area, font);
  QPainter painter(&area);
  painter.drawImage(QPointF(0, 0), graph_);
  PaintMarkers(painter);
  if (cursorColumn_) {
    const PlotRect& plot = painted_.plot;
    painter.setPen(QPen(CursorColour(), 1));
    painter.drawLine(*cursorColumn_, int(plot.top), *cursorColumn_, int(plot.bottom));
  }
}

void GraphView::PlaceMarkers() {
  markers_.clear();
  markerAxis_ = Axis();
  if (markerAxis_) markers_ = PlaceGraphMarkers(Moments().Events(), *markerAxis_);
}

void GraphView::PaintMarkers(QPainter& painter) const {
  if (markers_.empty() || painter.device() == nullptr) return;
  painter.save();
  PainterCanvas canvas;
  const QRect area(0, 0, painter.device()->width(), painter.device()->height());
  canvas.Begin(painter, area, painter.font(), QColor(Qt::white), QColor(Qt::black));
  DrawGraphMarkers(markers_, int(painted_.plot.top), canvas);
  canvas.End();
  painter.restore();
}

QStringList GraphView::MarkersAt(QPoint at) {
  QStringList names;
  const int top = int(painted_.plot.top);
  if (!drawn_ || !markerAxis_ || at.y() < top - 2 || at.y() > top + kMarkerSize + 3) return names;
  const bool onMarker = std::any_of(markers_.begin(), markers_.end(),
                                    [&](const GraphMarker& m) { return std::abs(at.x() - m.column) <= kMarkerSize; });
  if (!onMarker) return names;
  // The events of the markers under the point: each marker also stands for the events of the
  // columns just after its own.
  const MomentWords words = TranslatedMomentWords();
  ForEachEventOn(Moments().Events(), *markerAxis_, [&](const DiveEvent& e) {
    const int column = markerAxis_->ColumnOf(e.time);
    if (column < at.x() - kMarkerSize - (kMarkerColumns - 1) || column > at.x() + kMarkerSize) return;
    const QString name = QString::fromUtf8(EventText(e, words));
    if (!names.contains(name)) names << name;
  });
  return names;
}

void GraphView::UpdateColumn(QWidget& area, int column) { area.update(QRect(column - 1, 0, 3, area.height())); }

const DiveMoments& GraphView::Moments() {
  const std::tuple<const CLogbook*, std::uint64_t, std::int32_t> of(&shown_.Logbook(), shown_.Logbook().Generation(),
                                                                    shown_.SelectedIndex());
  if (momentsOf_ != of) {
    const DiveRecord* dive = shown_.SelectedDive();
    if (dive) {
      moments_.Build(shown_.Logbook().ImageBytes(), *dive);
    } else {
      moments_.Clear();
    }
    momentsOf_ = of;
  }
  return moments_;
}

QString GraphView::MoveCursor(QWidget& area, QPoint at) {
  const int x = at.x();
  const std::optional<TimeAxis> axis = Axis();
  const DiveMoments& moments = Moments();
  if (!axis || !drawn_ || moments.Count() == 0) {
    HideCursor(area);
    return QString();
  }
  const std::int32_t time = std::min(axis->SampleAt(x), moments.Count() - 1);
  const int column = axis->ColumnOf(time);
  if (cursorColumn_ != column) {
    if (cursorColumn_) UpdateColumn(area, *cursorColumn_);
    UpdateColumn(area, column);
  }
  cursorColumn_ = column;
  cursorTime_ = time;
  const DiveCells* cells = cells_.OfDive(shown_.Logbook(), shown_.SelectedIndex());
  QString text = QString::fromUtf8(MomentText(moments.At(time), time, shown_.DecimalSeparator(),
                                              cells ? CellVerdicts(*cells).toStdString() : std::string(),
                                              TranslatedMomentWords()));
  // What the mouse is on comes first: the read-out is cut at the window's edge.
  const QStringList marked = MarkersAt(at);
  if (!marked.isEmpty())
    text = QCoreApplication::translate("rq9::ReadOut", "marked: %1").arg(marked.join(QStringLiteral(", "))) +
           QStringLiteral("   ") + text;
  return text;
}

void GraphView::HideCursor(QWidget& area) {
  if (cursorColumn_) UpdateColumn(area, *cursorColumn_);
  cursorColumn_.reset();
  cursorTime_.reset();
}

bool GraphView::Zoom(int x, double notches) {
  const std::optional<TimeAxis> axis = Axis();
  const DiveRecord* dive = shown_.SelectedDive();
  if (!axis || !dive || notches == 0) return false;
  const double anchor = axis->first + (x - axis->left) * axis->SamplesPerPixel();
  const std::int32_t whole = WholeDiveEnd(*dive);
  const ViewWindow next = ZoomWindow(Shown(shown_.View(), whole), whole, anchor, std::pow(kZoomStep, notches));
  if (SameWindow(next, shown_.View(), whole)) return false;
  shown_.SetViewWindow(next.start, next.end);
  return true;
}

void GraphView::BeginDrag(int x) { dragFrom_.emplace(x, shown_.View()); }

bool GraphView::DragTo(int x) {
  const std::optional<TimeAxis> axis = Axis();
  const DiveRecord* dive = shown_.SelectedDive();
  if (!dragFrom_ || !axis || !dive) return false;
  const auto& [column, window] = *dragFrom_;
  const std::int32_t whole = WholeDiveEnd(*dive);
  if (SameWindow(window, {0, 0}, whole)) return false;  // the whole dive has nowhere to go
  const auto samples = std::int32_t(std::lround((column - x) * axis->SamplesPerPixel()));
  const ViewWindow next = PanWindow(Shown(window, whole), whole, samples);
  if (SameWindow(next, shown_.View(), whole)) return false;
  shown_.SetViewWindow(next.start, next.end);
  return true;
}

}  // namespace rq9
