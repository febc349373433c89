// What the graph area does on screen beyond the painter: it keeps the last drawn graph as a
// picture, so that a cursor moving over it costs a copy and a line instead of a new walk of
// the dive; it reads out the values in force under the cursor from an index of the dive built
// once per selection; and it zooms and pans through the shown dive's view window.
//
// The graph itself is always the painter's: it is drawn again whenever anything it shows has
// changed (dive, logbook, view window, series, grid, size). The markers of alerts and gas and
// mode changes along the top of the plot (drawn as in pictures and print, graph/GraphMarkers.h),
// and the cursor, are drawn over it.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "render/PainterCanvas.h"
#include "graph/ShownDive.h"
#include "analysis/DiveMoments.h"
#include "graph/GraphMarkers.h"
#include "graph/GraphWindow.h"
#include "analysis/LogbookCells.h"

class QFont;
class QPainter;
class QWidget;

namespace rq9 {

class GraphView {
 public:
  // The cursor line's colour: apart from every series colour.
  static QColor CursorColour() { return QColor(255, 128, 0); }
  // The markers' colours (graph/GraphMarkers.h).
  static QColor MarkerColour(DiveEvent::Kind kind);
  static constexpr int kMarkerSize = MARKER_SIZE;
  static constexpr int kMarkerColumns = MARKER_COLUMNS;
  // One wheel notch (120 eighths of a degree) closer shows this share of the window: eight
  // notches take a 3-hour dive to a window of under 5 minutes.
  static constexpr double kZoomStep = 0.625;

  // The read-out names the shown dive's cells that are not ok, from `cells`.
  GraphView(ShownDive& shown, PainterCanvas& canvas, LogbookCells& cells)
      : shown_(shown), canvas_(canvas), cells_(cells) {}

  // Paints the area: the graph, drawn again when it changed, then the cursor.
  void Paint(QWidget& area, const QFont& font);
  // How many times the painter ran for the area.
  int GraphPaints() const { return graphPaints_; }

  // Puts the cursor on the sample nearest to column at.x() and returns the read-out there; empty
  // (and no cursor) when no graph is drawn. With the mouse on markers, the read-out starts with
  // their names ("marked: gas O2 50% He 0%   ..."); the cells of the dive that are not ok are
  // named after the readings ("cell 3 off"). Updates only the cursor's columns.
  QString MoveCursor(QWidget& area, QPoint at);
  // The names of the markers drawn under a point of the area, in stream order.
  QStringList MarkersAt(QPoint at);
  // The markers on their own (Paint does both): placed for the last paint, then drawn.
  void PlaceMarkers();
  void PaintMarkers(QPainter& painter) const;
  void HideCursor(QWidget& area);
  std::optional<int> CursorColumn() const { return cursorColumn_; }
  std::optional<std::int32_t> CursorTime() const { return cursorTime_; }

  // Zooms by wheel notches (positive: closer) around the time under column x. False when
  // there is no graph to zoom.
  bool Zoom(int x, double notches);
  // Dragging: pans a zoomed graph by the columns moved since BeginDrag.
  void BeginDrag(int x);
  bool DragTo(int x);
  void EndDrag() { dragFrom_.reset(); }
  bool Dragging() const { return dragFrom_.has_value(); }
  // Back to the whole dive, as a selection shows it.
  void ShowWholeDive() { shown_.SetViewWindow(0, 0); }

  // The selected dive's moments (built on first use after a selection or a load).
  const DiveMoments& Moments();
  // The time axis of the last paint, while its dive is still selected.
  std::optional<TimeAxis> Axis() const;
  // What the last paint found (ranges, plot rectangle, window).
  const PaintedGraph& Painted() const { return painted_; }

 private:
  // Everything the painted picture depends on.
  struct Key {
    const CLogbook* logbook = nullptr;
    std::uint64_t generation = 0;
    std::int32_t selected = -1;
    std::int32_t start = 0, end = 0;
    std::array<SeriesStyle, GRAPH_SERIES_COUNT> styles{};
    bool grid = true;
    QSize size;
    qreal ratio = 1;
    bool operator==(const Key& o) const;
  };
  Key CurrentKey(const QWidget& area) const;
  void Render(QWidget& area, const QFont& font);

  static void UpdateColumn(QWidget& area, int column);

  ShownDive& shown_;
  PainterCanvas& canvas_;
  LogbookCells& cells_;
  QImage graph_;
  PaintedGraph painted_;  // what the last paint found
  std::optional<Key> drawn_;
  int graphPaints_ = 0;
  std::vector<GraphMarker> markers_;
  std::optional<TimeAxis> markerAxis_;  // the time axis the markers were placed on

  DiveMoments moments_;
  std::optional<std::tuple<const CLogbook*, std::uint64_t, std::int32_t>> momentsOf_;  // logbook, generation, dive

  std::optional<int> cursorColumn_;
  std::optional<std::int32_t> cursorTime_;
  std::optional<std::pair<int, ViewWindow>> dragFrom_;  // column, window at the start
};

}  // namespace rq9
