// The "Dive Graph" page: the graph in its frame with the read-out line under it, the legend's
// check boxes (each series and the grid), "Previous", "Next" and "Export data...", and what the
// mouse and the keys do on the graph (the read-out and cursor, drag to pan, the wheel and + and -
// to zoom, Left and Right to pan, Home or a double click for the whole dive). The page draws the
// selected dive of the window's ShownDive; stepping to another dive and exporting are the
// window's, which the page asks for by its signals.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "analysis/LogbookCells.h"
#include "graph/ShownDive.h"
#include "render/PainterCanvas.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMouseEvent;
class QPushButton;
class QWheelEvent;

namespace rq9 {

class Anchors;
class GraphArea;
class GraphView;

class GraphPage : public QWidget {
  Q_OBJECT
 public:
  // Draws `shown`'s selected dive; the read-out names its cells that are not ok, from `cells`.
  // Both must outlive the page.
  GraphPage(ShownDive& shown, LogbookCells& cells, QWidget* parent = nullptr);
  ~GraphPage() override;

  GraphView& Graph() { return *graph_; }
  // The line under the graph that shows the values under the mouse.
  QLabel& ReadoutLine() { return *readoutLabel_; }
  // The graph area's size: what a saved picture of the graph is drawn at.
  QSize GraphSize() const;

  // Whether the page is the one shown: its keys and the wheel work only then.
  void SetCurrent(bool current);
  // Draws the graph again now, before returning.
  void Redraw();
  // Another dive or logbook: no drag goes on and the read-out is cleared.
  void DiveChanged();
  // The curve of cell 1 to 3 shown, through its check box, as a click on the box would.
  void ShowCell(int cell);
  // Writes the read-out line: one line as a rule, as many as the text needs at the page's width
  // (the graph gives up the height), so that no read-out is ever cut.
  void ShowReadout(const QString& text);

 public slots:
  // Home and a double click: the whole dive again, without the read-out.
  void ShowWholeDive();

 signals:
  // "Previous", "Next" (and their keys), "Export data...".
  void PreviousDiveRequested();
  void NextDiveRequested();
  void ExportDataRequested();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateGraph();
  void CreateButtons();
  void CreateLegend();
  // The legend's boxes as the shown dive holds its series and grid, its captions in their colours.
  void SetUpLegend();
  // The page's keys: previous and next dive, zoom, pan and the whole dive.
  void CreateKeys();
  void ZoomByKey(int notches);
  // -1 shows earlier times, +1 later ones.
  void PanByKey(int direction);
  // A legend check box's click: the series shown or hidden.
  void ShowSeries(QCheckBox* box, GraphSeries series);
  void ShowGrid();
  // The graph area's mouse: a drag pans the zoomed graph, a move shows the read-out, the wheel
  // zooms around the time under the mouse.
  void BeginDrag(QMouseEvent* event);
  void FollowMouse(QMouseEvent* event);
  void EndDrag();
  void ZoomByWheel(QWheelEvent* event);
  // The read-out and cursor at a point of the graph area; cleared by ClearReadout.
  void UpdateReadout(QPoint at);
  void ClearReadout();
  // The read-out line's height for its text at its width.
  void FitReadout();

  ShownDive& shown_;
  PainterCanvas canvas_;
  std::unique_ptr<GraphView> graph_;
  bool current_ = false;

  Anchors* anchors_ = nullptr;
  QFrame* graphFrame_ = nullptr;
  GraphArea* graphArea_ = nullptr;
  // The values under the mouse, on a line of its own under the graph.
  QLabel* readoutLabel_ = nullptr;
  QPushButton* previousDiveButton_ = nullptr;
  QPushButton* nextDiveButton_ = nullptr;
  QPushButton* exportDataButton_ = nullptr;
  QCheckBox* depthCheckBox_ = nullptr;
  QCheckBox* ceilingCheckBox_ = nullptr;
  QCheckBox* temperatureCheckBox_ = nullptr;
  QCheckBox* setPointCheckBox_ = nullptr;
  QCheckBox* cell1CheckBox_ = nullptr;
  QCheckBox* cell2CheckBox_ = nullptr;
  QCheckBox* cell3CheckBox_ = nullptr;
  QCheckBox* gridCheckBox_ = nullptr;
  QLabel* depthLabel_ = nullptr;
  QLabel* ceilingLabel_ = nullptr;
  QLabel* temperatureLabel_ = nullptr;
  QLabel* setPointLabel_ = nullptr;
  QLabel* cell1Label_ = nullptr;
  QLabel* cell2Label_ = nullptr;
  QLabel* cell3Label_ = nullptr;
  QLabel* gridLabel_ = nullptr;
  std::vector<QAction*> keys_;
};

}  // namespace rq9
