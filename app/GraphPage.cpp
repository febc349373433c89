#include "app/GraphPage.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/Anchors.h"
#include "app/GraphArea.h"
#include "app/GraphView.h"
#include "dialogs/WidgetNames.h"

namespace rq9 {

namespace {

// The page's size the places of its controls are given for.
constexpr QSize kGraphPageDesign(837, 545);

}  // namespace

GraphPage::GraphPage(ShownDive& shown, LogbookCells& cells, QWidget* parent)
    : QWidget(parent), shown_(shown), graph_(std::make_unique<GraphView>(shown, canvas_, cells)) {
  setObjectName("graphPage");
  anchors_ = new Anchors(this, kGraphPageDesign);
  CreateGraph();
  CreateButtons();
  CreateLegend();

  // Tab goes as the page is laid out, left to right: Previous, the check boxes column by
  // column, Export data, Next.
  QWidget* const tabOrder[] = {previousDiveButton_, depthCheckBox_,    ceilingCheckBox_, temperatureCheckBox_,
                               setPointCheckBox_,   cell1CheckBox_,    cell2CheckBox_,   cell3CheckBox_,
                               gridCheckBox_,       exportDataButton_, nextDiveButton_};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

  SetUpLegend();
  CreateKeys();
}

GraphPage::~GraphPage() = default;

void GraphPage::CreateGraph() {
  graphFrame_ = Named(new QFrame(this), "graphFrame");
  graphFrame_->setFrameStyle(QFrame::Box | QFrame::Plain);
  graphFrame_->setLineWidth(1);
  anchors_->Place(graphFrame_, QRect(0, 0, 837, 498), AnchorAll);
  auto* panelLayout = new QVBoxLayout(graphFrame_);
  panelLayout->setContentsMargins(3, 3, 3, 3);
  graphArea_ = Named(new GraphArea(graphFrame_), "graphArea");
  graphArea_->setAttribute(Qt::WA_OpaquePaintEvent);
  graphArea_->OnPaint = [this] { graph_->Paint(*graphArea_, font()); };
  graphArea_->OnMouseDown = [this](QMouseEvent* e) { BeginDrag(e); };
  graphArea_->OnMouseMove = [this](QMouseEvent* e) { FollowMouse(e); };
  graphArea_->OnMouseUp = [this](QMouseEvent*) { EndDrag(); };
  graphArea_->OnDoubleClick = [this](QMouseEvent*) { ShowWholeDive(); };
  graphArea_->OnLeave = [this] { ClearReadout(); };
  // The page's wheel handler, also for wheel events sent to the graph area itself.
  graphArea_->OnWheel = [this](QWheelEvent* e) { ZoomByWheel(e); };
  // Moves arrive without a button held, for the read-out.
  graphArea_->setMouseTracking(true);
  panelLayout->addWidget(graphArea_);
  // The read-out's line, under the graph inside its frame: the graph gives up the line's height,
  // and the read-out keeps the frame's whole width whatever the status bar shows. It never
  // widens the window; the longest read-out fits the design width, and in a narrower window it
  // wraps onto a second line rather than being cut.
  readoutLabel_ = Named(new QLabel(graphFrame_), "readoutLabel");
  readoutLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  readoutLabel_->setWordWrap(true);
  readoutLabel_->setFixedHeight(readoutLabel_->fontMetrics().height() + 2);
  panelLayout->setSpacing(0);
  panelLayout->addWidget(readoutLabel_);
}

void GraphPage::CreateButtons() {
  auto button = [this](const char* name, const QString& text, const QString& hint, QRect place, unsigned anchors) {
    auto* b = Named(new QPushButton(text, this), name);
    b->setToolTip(hint);
    anchors_->Place(b, place, anchors);
    return b;
  };
  previousDiveButton_ = button("previousDiveButton", tr("Previous"), tr("Previous dive (Alt+Left or Page Up)"),
                               QRect(6, 512, 54, 30), AnchorLeft | AnchorBottom);
  nextDiveButton_ = button("nextDiveButton", tr("Next"), tr("Next dive (Alt+Right or Page Down)"),
                           QRect(780, 512, 54, 30), AnchorRight | AnchorBottom);
  exportDataButton_ = button("exportDataButton", tr("Export data..."), tr("Export data to ext. file.."),
                             QRect(648, 512, 113, 30), AnchorRight | AnchorBottom);
  connect(previousDiveButton_, &QPushButton::clicked, this, &GraphPage::PreviousDiveRequested);
  connect(nextDiveButton_, &QPushButton::clicked, this, &GraphPage::NextDiveRequested);
  connect(exportDataButton_, &QPushButton::clicked, this, &GraphPage::ExportDataRequested);
}

void GraphPage::CreateLegend() {
  QFont bold = font();
  bold.setBold(true);
  auto legend = [&](const char* boxName, const char* labelName, const QString& caption, QPoint box, QPoint label,
                    int labelWidth, QCheckBox*& checkBox, QLabel*& labelOut) {
    checkBox = Named(new QCheckBox(this), boxName);
    anchors_->Place(checkBox, QRect(box, QSize(15, 17)), AnchorLeft | AnchorBottom);
    labelOut = Named(new QLabel(caption, this), labelName);
    labelOut->setFont(bold);
    labelOut->setBuddy(checkBox);
    // Never narrower than its text, so no caption is clipped.
    const int width = std::max(labelWidth, QFontMetrics(bold).horizontalAdvance(caption) + 2);
    anchors_->Place(labelOut, QRect(label, QSize(width, 13)), AnchorLeft | AnchorBottom);
  };
  legend("depthCheckBox", "depthLabel", tr("Depth"), {80, 501}, {101, 501}, 34, depthCheckBox_, depthLabel_);
  legend("ceilingCheckBox", "ceilingLabel", tr("Deco Ceiling"), {80, 525}, {101, 524}, 68, ceilingCheckBox_,
         ceilingLabel_);
  legend("temperatureCheckBox", "temperatureLabel", tr("Temp"), {248, 501}, {269, 501}, 32, temperatureCheckBox_,
         temperatureLabel_);
  legend("setPointCheckBox", "setPointLabel", tr("Set Point"), {248, 525}, {269, 525}, 51, setPointCheckBox_,
         setPointLabel_);
  legend("cell1CheckBox", "cell1Label", tr("Cell 1"), {408, 501}, {429, 501}, 30, cell1CheckBox_, cell1Label_);
  legend("cell2CheckBox", "cell2Label", tr("Cell 2"), {408, 525}, {429, 525}, 30, cell2CheckBox_, cell2Label_);
  legend("cell3CheckBox", "cell3Label", tr("Cell 3"), {560, 501}, {581, 501}, 30, cell3CheckBox_, cell3Label_);
  legend("gridCheckBox", "gridLabel", tr("Grid"), {560, 525}, {581, 524}, 23, gridCheckBox_, gridLabel_);

  const std::pair<QCheckBox*, GraphSeries> seriesBoxes[] = {
      {depthCheckBox_, GraphSeries::Depth},  {temperatureCheckBox_, GraphSeries::Temp},
      {ceilingCheckBox_, GraphSeries::Ceil}, {cell1CheckBox_, GraphSeries::C1},
      {cell2CheckBox_, GraphSeries::C2},     {cell3CheckBox_, GraphSeries::C3},
      {setPointCheckBox_, GraphSeries::SP},
  };
  // Each box and its series by name: clang 14 does not capture structured bindings.
  for (const auto& entry : seriesBoxes) {
    QCheckBox* box = entry.first;
    const GraphSeries series = entry.second;
    connect(box, &QCheckBox::clicked, this, [this, box, series] { ShowSeries(box, series); });
  }
  connect(gridCheckBox_, &QCheckBox::clicked, this, &GraphPage::ShowGrid);
}

void GraphPage::SetUpLegend() {
  struct Entry {
    QCheckBox* box;
    QLabel* label;
    GraphSeries series;
  };
  const Entry entries[] = {
      {depthCheckBox_, depthLabel_, GraphSeries::Depth},
      {temperatureCheckBox_, temperatureLabel_, GraphSeries::Temp},
      {ceilingCheckBox_, ceilingLabel_, GraphSeries::Ceil},
      {setPointCheckBox_, setPointLabel_, GraphSeries::SP},
      {cell1CheckBox_, cell1Label_, GraphSeries::C1},
      {cell2CheckBox_, cell2Label_, GraphSeries::C2},
      {cell3CheckBox_, cell3Label_, GraphSeries::C3},
  };
  for (const Entry& e : entries) {
    e.box->setChecked(shown_.SeriesVisible(e.series));
    QPalette palette = e.label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(shown_.SeriesColour(e.series)));
    e.label->setPalette(palette);
  }
  gridCheckBox_->setChecked(shown_.ShowGrid());
  QPalette grey = gridLabel_->palette();
  grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  gridLabel_->setPalette(grey);
}

void GraphPage::CreateKeys() {
  // The page's keys, only while it is shown, so the tables keep their own Home and arrows.
  auto key = [this](const char* name, const QString& text, QList<QKeySequence> keys, auto slot) {
    auto* action = Named(new QAction(text, this), name);
    action->setShortcuts(keys);
    action->setEnabled(false);
    addAction(action);
    connect(action, &QAction::triggered, this, slot);
    keys_.push_back(action);
  };
  key("wholeDiveAction", tr("Whole dive"), {Qt::Key_Home}, &GraphPage::ShowWholeDive);
  key("previousDiveAction", tr("Previous dive"), {QKeySequence(Qt::ALT | Qt::Key_Left), Qt::Key_PageUp},
      &GraphPage::PreviousDiveRequested);
  key("nextDiveAction", tr("Next dive"), {QKeySequence(Qt::ALT | Qt::Key_Right), Qt::Key_PageDown},
      &GraphPage::NextDiveRequested);
  key("zoomInAction", tr("Zoom in"), {Qt::Key_Plus, Qt::Key_Equal}, [this] { ZoomByKey(+1); });
  key("zoomOutAction", tr("Zoom out"), {Qt::Key_Minus}, [this] { ZoomByKey(-1); });
  key("panEarlierAction", tr("Earlier"), {Qt::Key_Left}, [this] { PanByKey(-1); });
  key("panLaterAction", tr("Later"), {Qt::Key_Right}, [this] { PanByKey(+1); });
}

void GraphPage::SetCurrent(bool current) {
  current_ = current;
  for (QAction* action : keys_) action->setEnabled(current);
}

QSize GraphPage::GraphSize() const { return graphArea_->size(); }

void GraphPage::Redraw() { graphArea_->repaint(); }

void GraphPage::DiveChanged() {
  graph_->EndDrag();
  ClearReadout();
}

void GraphPage::ShowCell(int cell) {
  // Through the check box, as a click on it would: the box and the curve agree.
  const std::pair<QCheckBox*, GraphSeries> cells[] = {
      {cell1CheckBox_, GraphSeries::C1}, {cell2CheckBox_, GraphSeries::C2}, {cell3CheckBox_, GraphSeries::C3}};
  if (cell >= 1 && cell <= 3) {
    const auto& [box, series] = cells[cell - 1];
    if (!box->isChecked()) {
      box->setChecked(true);
      ShowSeries(box, series);
    }
  }
}

void GraphPage::ZoomByKey(int notches) {
  // Around the middle of the graph, one wheel notch per key.
  ClearReadout();
  if (graph_->Zoom(graphArea_->width() / 2, notches)) graphArea_->repaint();
}

void GraphPage::PanByKey(int direction) {
  // A tenth of the graph's width per key, as a drag of that length would move it.
  const int from = graphArea_->width() / 2;
  ClearReadout();
  graph_->BeginDrag(from);
  const bool moved = graph_->DragTo(from - direction * std::max(1, graphArea_->width() / 10));
  graph_->EndDrag();
  if (moved) graphArea_->repaint();
}

void GraphPage::ShowSeries(QCheckBox* box, GraphSeries series) {
  shown_.SetSeriesVisible(series, box->checkState() != Qt::Unchecked);
  graphArea_->repaint();
}

void GraphPage::ShowGrid() {
  shown_.SetShowGrid(gridCheckBox_->checkState() != Qt::Unchecked);
  graphArea_->repaint();
}

void GraphPage::ClearReadout() {
  graph_->HideCursor(*graphArea_);
  ShowReadout(QString());
}

void GraphPage::UpdateReadout(QPoint at) { ShowReadout(graph_->MoveCursor(*graphArea_, at)); }

void GraphPage::ShowReadout(const QString& text) {
  readoutLabel_->setText(text);
  FitReadout();
}

void GraphPage::FitReadout() {
  // Measured from the font rather than the label's heightForWidth, which never gives less than
  // the label's present minimum height and so would only ever grow.
  const QFontMetrics metrics = readoutLabel_->fontMetrics();
  const QRect room(0, 0, std::max(1, readoutLabel_->contentsRect().width()), 1 << 20);
  const int textHeight = readoutLabel_->text().isEmpty()
                             ? metrics.height()
                             : metrics.boundingRect(room, Qt::TextWordWrap, readoutLabel_->text()).height();
  const int height = std::max(metrics.height(), textHeight) + 2;
  if (readoutLabel_->maximumHeight() != height) readoutLabel_->setFixedHeight(height);
}

void GraphPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitReadout();
}

void GraphPage::BeginDrag(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) graph_->BeginDrag(int(event->position().x()));
}

void GraphPage::FollowMouse(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if ((event->buttons() & Qt::LeftButton) && graph_->DragTo(at.x())) graphArea_->repaint();
  UpdateReadout(at);
}

void GraphPage::EndDrag() { graph_->EndDrag(); }

void GraphPage::ShowWholeDive() {
  // The read-out of the zoomed graph would name a time the cursor is no longer on.
  graph_->ShowWholeDive();
  ClearReadout();
  graphArea_->repaint();
}

void GraphPage::wheelEvent(QWheelEvent* event) {
  ZoomByWheel(event);
  if (!event->isAccepted()) QWidget::wheelEvent(event);
}

void GraphPage::ZoomByWheel(QWheelEvent* event) {
  // Over the graph the wheel zooms around the time under the mouse; elsewhere it scrolls
  // whatever control it is over.
  const QPoint at = graphArea_->mapFromGlobal(event->globalPosition()).toPoint();
  if (!current_ || !graphArea_->rect().contains(at)) {
    event->ignore();
    return;
  }
  event->accept();
  if (graph_->Zoom(at.x(), event->angleDelta().y() / 120.0)) {
    graphArea_->repaint();
    UpdateReadout(at);
  }
}

}  // namespace rq9
