#include "app/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <filesystem>
#include <utility>

#include "dialogs/AboutBox.h"
#include "app/Anchors.h"
#include "dialogs/CellHealthDialog.h"
#include "app/GraphArea.h"
#include "app/GraphView.h"
#include "dialogs/LogbookTotalsDialog.h"
#include "app/ProfileRowDelegate.h"
#include "app/ProgramPictures.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "dialogs/WidgetNames.h"
#include "render/FilePath.h"
#include "render/WindowFont.h"
#include "dialogs/LogbookDownloadDialog.h"
#include "dialogs/FirmwareUploadDialog.h"
#include "interchange/DiveText.h"
#include "tables/DivesTable.h"
#include "tables/ProfileTable.h"

static void InitAppResources() { Q_INIT_RESOURCE(resources); }

namespace {

using rq9::AnchorBottom;
using rq9::AnchorLeft;
using rq9::AnchorRight;

// The graph page's size the places of its controls are given for.
constexpr QSize kGraphPageDesign(837, 545);
// Added to a header text's width to give its column's width.
constexpr int kHeaderPadding = 12;

using rq9::Named;

// The user's settings of the program, named after its maker; a program that has not named its
// maker (a test) keeps them in a throw-away folder instead of the user's.
std::unique_ptr<QSettings> OpenSettings(std::unique_ptr<QTemporaryDir>& scratch) {
  if (!QCoreApplication::organizationName().isEmpty()) {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                       "rq9-manager");
  }
  scratch = std::make_unique<QTemporaryDir>();
  return std::make_unique<QSettings>(scratch->filePath("rq9-manager.ini"), QSettings::IniFormat);
}

}  // namespace

MainWindow::MainWindow(rq9::DeviceLink& link, QWidget* parent)
    : QMainWindow(parent),
      Logbook_(std::make_unique<rq9::CLogbook>()),
      shown_(*Logbook_),
      ui_(&rq9::DefaultUiSeams()),
      settings_(OpenSettings(settingsDir_)),
      recent_(std::make_unique<rq9::RecentFiles>(*settings_)),
      graph_(std::make_unique<rq9::GraphView>(shown_, canvas_, cells_)) {
  InitAppResources();
  setObjectName("mainWindow");
  setWindowTitle(kProgramName);
  setAcceptDrops(true);
  AskPrinter = [this](QPrinter& printer) { return rq9::RunPrintDialog(printer, this); };
  AskDiverName = [this](const QString& remembered) { return rq9::AskDiverNameInDialog(this, remembered); };
  setFont(rq9::WindowFont());
  setMinimumSize(800, 600);

  const QString separator = QLocale::system().decimalPoint();
  decimalSeparator_ = (separator.isEmpty() ? QStringLiteral(".") : separator).toStdString();
  shown_.SetDecimalSeparator(decimalSeparator_);

  CreateMenu();
  CreateToolBar();

  pages_ = Named(new QTabWidget(this), "pages");
  pages_->setDocumentMode(false);
  setCentralWidget(pages_);
  CreateDivesPage();
  CreateGraphPage();
  CreateProfilePage();

  SetUpLegend();
  pages_->setCurrentIndex(0);
  // The keys move through the dives from the start: Down and Enter open the next dive.
  divesTable_->setFocus();

  // The status bar comes on top of the design: the area between the menu bar and the status
  // bar is 845 x 624 at start.
  status_ = std::make_unique<rq9::StatusLine>(*this, *readoutLabel_);
  resize(845, 624 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

  CreateGraphKeys();
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    for (QAction* action : graphKeyActions_) action->setEnabled(index == 1);
  });

  CreateDialogs(link);
}

void MainWindow::CreateGraphKeys() {
  // The graph page's keys, only while it is shown, so the tables keep their own Home and arrows.
  auto key = [this](const char* name, const QString& text, QList<QKeySequence> keys, auto slot) {
    auto* action = Named(new QAction(text, this), name);
    action->setShortcuts(keys);
    action->setEnabled(false);
    addAction(action);
    connect(action, &QAction::triggered, this, slot);
    graphKeyActions_.push_back(action);
    return action;
  };
  wholeDiveAction_ = key("wholeDiveAction", "Whole dive", {Qt::Key_Home}, &MainWindow::ShowWholeDive);
  key("previousDiveAction", "Previous dive", {QKeySequence(Qt::ALT | Qt::Key_Left), Qt::Key_PageUp},
      &MainWindow::ShowPreviousDive);
  key("nextDiveAction", "Next dive", {QKeySequence(Qt::ALT | Qt::Key_Right), Qt::Key_PageDown},
      &MainWindow::ShowNextDive);
  key("zoomInAction", "Zoom in", {Qt::Key_Plus, Qt::Key_Equal}, [this] { ZoomGraphByKey(+1); });
  key("zoomOutAction", "Zoom out", {Qt::Key_Minus}, [this] { ZoomGraphByKey(-1); });
  key("panEarlierAction", "Earlier", {Qt::Key_Left}, [this] { PanGraphByKey(-1); });
  key("panLaterAction", "Later", {Qt::Key_Right}, [this] { PanGraphByKey(+1); });
}

void MainWindow::ZoomGraphByKey(int notches) {
  // Around the middle of the graph, one wheel notch per key.
  ClearReadout();
  if (graph_->Zoom(graphArea_->width() / 2, notches)) graphArea_->repaint();
}

void MainWindow::PanGraphByKey(int direction) {
  // A tenth of the graph's width per key, as a drag of that length would move it.
  const int from = graphArea_->width() / 2;
  ClearReadout();
  graph_->BeginDrag(from);
  const bool moved = graph_->DragTo(from - direction * std::max(1, graphArea_->width() / 10));
  graph_->EndDrag();
  if (moved) graphArea_->repaint();
}

void MainWindow::CreateDialogs(rq9::DeviceLink& link) {
  // The dialogs belong to the window: they stay on top of it and are centred on it.
  downloadDialog_ = new LogbookDownloadDialog(link, this);
  aboutBox_ = new AboutBox(this);
  totalsDialog_ = new rq9::LogbookTotalsDialog(*ui_, this);
  uploadDialog_ = new FirmwareUploadDialog(link, this);
  cellHealthDialog_ = new CellHealthDialog(cells_, *Logbook_, this);
  connect(downloadDialog_, &LogbookDownloadDialog::LogbookSaved, this, &MainWindow::OfferDownloadedLogbook);
  connect(cellHealthDialog_, &CellHealthDialog::DiveChosen, this, &MainWindow::ShowDiveWithCell);
}

void MainWindow::OfferDownloadedLogbook(const QString& path) {
  // Yes closes the dialog and shows the downloaded dives; No leaves it open on its "Done!".
  LogbookDownloaded(path);
  if (RefusedAsNoLogbook(path)) return;
  if (!Ui().AskYesNo(downloadDialog_, QStringLiteral("Download complete"),
                     QStringLiteral("Open downloaded logbook file?"))) {
    return;
  }
  downloadDialog_->accept();
  OpenLogbookFile(*this, path);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateMenu() {
  fileMenu_ = Named(menuBar()->addMenu("&File"), "fileMenu");
  openLogbookAction_ = Named(fileMenu_->addAction("Open Logbook..."), "openLogbookAction");
  openLogbookAction_->setShortcut(QKeySequence::Open);
  recentLogbooksMenu_ = Named(fileMenu_->addMenu("Recent logbooks"), "recentLogbooksMenu");
  connect(recentLogbooksMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
  FillRecentMenu();
  saveGraphAction_ = Named(fileMenu_->addAction("Save graph as picture..."), "saveGraphAction");
  printDiveAction_ = Named(fileMenu_->addAction("Print dive..."), "printDiveAction");
  printDiveAction_->setShortcut(QKeySequence::Print);
  printLogbookAction_ = Named(fileMenu_->addAction("Print logbook..."), "printLogbookAction");
  Named(fileMenu_->addSeparator(), "fileMenuSeparator");
  exitAction_ = Named(fileMenu_->addAction("Exit"), "exitAction");
  // Ctrl+Q where the platform has no quit key of its own.
  exitAction_->setShortcut(QKeySequence(QKeySequence::Quit).isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                                                      : QKeySequence(QKeySequence::Quit));

  toolsMenu_ = Named(menuBar()->addMenu("&Tools"), "toolsMenu");
  downloadLogbookAction_ = Named(toolsMenu_->addAction("Download logbook..."), "downloadLogbookAction");
  downloadConfigurationAction_ =
      Named(toolsMenu_->addAction("Download configuration..."), "downloadConfigurationAction");
  Named(toolsMenu_->addSeparator(), "toolsMenuSeparator");
  CreateInterchangeMenu();
  Named(toolsMenu_->addSeparator(), "toolsRecordSeparator");
  logbookTotalsAction_ = Named(toolsMenu_->addAction("Logbook totals..."), "logbookTotalsAction");
  connect(logbookTotalsAction_, &QAction::triggered, this, &MainWindow::ShowLogbookTotals);
  cellHealthAction_ = Named(toolsMenu_->addAction("Cell health..."), "cellHealthAction");

  helpMenu_ = Named(menuBar()->addMenu("&Help"), "helpMenu");
  aboutAction_ = Named(helpMenu_->addAction("About"), "aboutAction");
  aboutAction_->setShortcut(Qt::Key_F1);
  connect(saveGraphAction_, &QAction::triggered, this, &MainWindow::SaveGraphPicture);
  connect(printDiveAction_, &QAction::triggered, this, &MainWindow::PrintDive);
  connect(printLogbookAction_, &QAction::triggered, this, &MainWindow::PrintLogbook);

  connect(openLogbookAction_, &QAction::triggered, this, &MainWindow::OpenLogbook);
  connect(exitAction_, &QAction::triggered, this, &MainWindow::Exit);
  connect(downloadLogbookAction_, &QAction::triggered, this, &MainWindow::DownloadLogbook);
  connect(cellHealthAction_, &QAction::triggered, this, &MainWindow::ShowCellHealth);
  // "Download configuration..." has no handler: choosing it does nothing.
  connect(aboutAction_, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::CreateToolBar() {
  toolBar_ = Named(new QToolBar(this), "toolBar");
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  toolBar_->setFixedHeight(51);
  toolBar_->setIconSize(QSize(32, 32));
  toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  toolBar_->setStyleSheet(
      "QToolBar#toolBar { border: none; border-bottom: 1px solid #b9c3cf; spacing: 2px; padding: 1px 2px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfe, stop:1 #dde4ec); }");
  addToolBar(Qt::TopToolBarArea, toolBar_);

  auto addButton = [this](const char* name, const char* icon, const QString& text, const QString& hint, int width) {
    auto* button = Named(new QToolButton(toolBar_), name);
    button->setIcon(rq9::ProgramPicture(icon));
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFixedSize(width, 48);
    toolBar_->addWidget(button);
    return button;
  };
  openLogbookToolButton_ = addButton("openLogbookToolButton", "open-logbook", "Open logbook", "Open logbook", 153);
  downloadLogbookToolButton_ =
      addButton("downloadLogbookToolButton", "download-logbook", "Download logbook", "DonwLoad logbook", 163);
  uploadFirmwareToolButton_ =
      addButton("uploadFirmwareToolButton", "upload-soft", "Upload firmware", "Upload soft", 163);

  connect(openLogbookToolButton_, &QToolButton::clicked, this, &MainWindow::OpenLogbook);
  connect(downloadLogbookToolButton_, &QToolButton::clicked, this, &MainWindow::DownloadLogbook);
  connect(uploadFirmwareToolButton_, &QToolButton::clicked, this, &MainWindow::UploadFirmware);
}

void MainWindow::CreateDivesPage() {
  divesPage_ = Named(new QWidget, "divesPage");
  pages_->addTab(divesPage_, "Dives Table");
  auto* layout = new QVBoxLayout(divesPage_);
  layout->setContentsMargins(4, 4, 4, 4);

  divesTable_ = Named(new rq9::TStringGrid(rq9::DIVES_COLUMNS, rq9::DIVES_ROWS, divesPage_), "divesTable");
  divesTable_->setFont(font());
  divesTable_->horizontalHeader()->setFont(font());
  layout->addWidget(divesTable_);

  rq9::WriteDivesHeader(divesTable_->Cells());
  divesTable_->Refresh();
  divesTable_->FitColWidthsToHeader(kHeaderPadding);

  connect(divesTable_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    divesTable_->SetCurrentCell(index.column(), divesTable_->Model().GridRow(index));
    ShowHighlightedDive();
  });
  // Enter on the highlighted row does what a double click does.
  divesTable_->installEventFilter(this);
}

void MainWindow::CreateGraphPage() {
  graphPage_ = Named(new QWidget, "graphPage");
  pages_->addTab(graphPage_, "Dive Graph");
  graphAnchors_ = new rq9::Anchors(graphPage_, kGraphPageDesign);

  graphFrame_ = Named(new QFrame(graphPage_), "graphFrame");
  graphFrame_->setFrameStyle(QFrame::Box | QFrame::Plain);
  graphFrame_->setLineWidth(1);
  graphAnchors_->Place(graphFrame_, QRect(0, 0, 837, 498), rq9::AnchorAll);
  auto* panelLayout = new QVBoxLayout(graphFrame_);
  panelLayout->setContentsMargins(3, 3, 3, 3);
  graphArea_ = Named(new rq9::GraphArea(graphFrame_), "graphArea");
  graphArea_->setAttribute(Qt::WA_OpaquePaintEvent);
  graphArea_->OnPaint = [this] { PaintGraph(); };
  graphArea_->OnMouseDown = [this](QMouseEvent* e) { BeginGraphDrag(e); };
  graphArea_->OnMouseMove = [this](QMouseEvent* e) { FollowMouseOnGraph(e); };
  graphArea_->OnMouseUp = [this](QMouseEvent*) { EndGraphDrag(); };
  graphArea_->OnDoubleClick = [this](QMouseEvent*) { ShowWholeDive(); };
  graphArea_->OnLeave = [this] { ClearReadout(); };
  // The window's wheel handler, also for wheel events sent to the graph area itself.
  graphArea_->OnWheel = [this](QWheelEvent* e) { ZoomGraphByWheel(e); };
  // Moves arrive without a button held, for the read-out.
  graphArea_->setMouseTracking(true);
  panelLayout->addWidget(graphArea_);
  // The read-out's line, under the graph inside its frame: the graph gives up the line's height,
  // and the read-out keeps the frame's whole width whatever the status bar shows. It never
  // widens the window; the longest read-out fits the design width.
  readoutLabel_ = Named(new QLabel(graphFrame_), "readoutLabel");
  readoutLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  readoutLabel_->setFixedHeight(readoutLabel_->fontMetrics().height() + 2);
  panelLayout->setSpacing(0);
  panelLayout->addWidget(readoutLabel_);

  auto button = [this](const char* name, const QString& text, const QString& hint, QRect place, unsigned anchors) {
    auto* b = Named(new QPushButton(text, graphPage_), name);
    b->setToolTip(hint);
    graphAnchors_->Place(b, place, anchors);
    return b;
  };
  previousDiveButton_ = button("previousDiveButton", "Previous", "Previous dive (Alt+Left or Page Up)",
                               QRect(6, 512, 54, 30), AnchorLeft | AnchorBottom);
  nextDiveButton_ = button("nextDiveButton", "Next", "Next dive (Alt+Right or Page Down)", QRect(780, 512, 54, 30),
                           AnchorRight | AnchorBottom);
  exportDataButton_ = button("exportDataButton", "Export data...", "Export data to ext. file..",
                             QRect(648, 512, 113, 30), AnchorRight | AnchorBottom);

  QFont bold = font();
  bold.setBold(true);
  auto legend = [&](const char* boxName, const char* labelName, const QString& caption, QPoint box, QPoint label,
                    int labelWidth, QCheckBox*& checkBox, QLabel*& labelOut) {
    checkBox = Named(new QCheckBox(graphPage_), boxName);
    graphAnchors_->Place(checkBox, QRect(box, QSize(15, 17)), AnchorLeft | AnchorBottom);
    labelOut = Named(new QLabel(caption, graphPage_), labelName);
    labelOut->setFont(bold);
    labelOut->setBuddy(checkBox);
    // Never narrower than its text, so no caption is clipped.
    const int width = std::max(labelWidth, QFontMetrics(bold).horizontalAdvance(caption) + 2);
    graphAnchors_->Place(labelOut, QRect(label, QSize(width, 13)), AnchorLeft | AnchorBottom);
  };
  legend("depthCheckBox", "depthLabel", "Depth", {80, 501}, {101, 501}, 34, depthCheckBox_, depthLabel_);
  legend("ceilingCheckBox", "ceilingLabel", "Deco Ceiling", {80, 525}, {101, 524}, 68, ceilingCheckBox_, ceilingLabel_);
  legend("temperatureCheckBox", "temperatureLabel", "Temp", {248, 501}, {269, 501}, 32, temperatureCheckBox_,
         temperatureLabel_);
  legend("setPointCheckBox", "setPointLabel", "Set Point", {248, 525}, {269, 525}, 51, setPointCheckBox_,
         setPointLabel_);
  legend("cell1CheckBox", "cell1Label", "Cell 1", {408, 501}, {429, 501}, 30, cell1CheckBox_, cell1Label_);
  legend("cell2CheckBox", "cell2Label", "Cell 2", {408, 525}, {429, 525}, 30, cell2CheckBox_, cell2Label_);
  legend("cell3CheckBox", "cell3Label", "Cell 3", {560, 501}, {581, 501}, 30, cell3CheckBox_, cell3Label_);
  legend("gridCheckBox", "gridLabel", "Grid", {560, 525}, {581, 524}, 23, gridCheckBox_, gridLabel_);

  // Tab goes as the page is laid out, left to right: Previous, the check boxes column by
  // column, Export data, Next.
  QWidget* const tabOrder[] = {previousDiveButton_, depthCheckBox_,    ceilingCheckBox_, temperatureCheckBox_,
                               setPointCheckBox_,   cell1CheckBox_,    cell2CheckBox_,   cell3CheckBox_,
                               gridCheckBox_,       exportDataButton_, nextDiveButton_};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

  connect(previousDiveButton_, &QPushButton::clicked, this, &MainWindow::ShowPreviousDive);
  connect(nextDiveButton_, &QPushButton::clicked, this, &MainWindow::ShowNextDive);
  connect(exportDataButton_, &QPushButton::clicked, this, &MainWindow::ExportDiveText);
  const std::pair<QCheckBox*, rq9::GraphSeries> seriesBoxes[] = {
      {depthCheckBox_, rq9::GraphSeries::Depth},  {temperatureCheckBox_, rq9::GraphSeries::Temp},
      {ceilingCheckBox_, rq9::GraphSeries::Ceil}, {cell1CheckBox_, rq9::GraphSeries::C1},
      {cell2CheckBox_, rq9::GraphSeries::C2},     {cell3CheckBox_, rq9::GraphSeries::C3},
      {setPointCheckBox_, rq9::GraphSeries::SP},
  };
  // Each box and its series by name: clang 14 does not capture structured bindings.
  for (const auto& entry : seriesBoxes) {
    QCheckBox* box = entry.first;
    const rq9::GraphSeries series = entry.second;
    connect(box, &QCheckBox::clicked, this, [this, box, series] { ShowSeries(box, series); });
  }
  connect(gridCheckBox_, &QCheckBox::clicked, this, &MainWindow::ShowGrid);
}

void MainWindow::CreateProfilePage() {
  profilePage_ = Named(new QWidget, "profilePage");
  pages_->addTab(profilePage_, "Dive profile");
  auto* layout = new QVBoxLayout(profilePage_);
  layout->setContentsMargins(4, 4, 4, 4);

  profileTable_ = Named(new rq9::TStringGrid(rq9::PROFILE_COLUMNS, 2, profilePage_), "profileTable");
  profileTable_->setFont(font());
  profileTable_->horizontalHeader()->setFont(font());
  profileRowDelegate_ = new rq9::ProfileRowDelegate(profileRowKinds_, profileTable_);
  profileTable_->setItemDelegate(profileRowDelegate_);
  profileTable_->SetGridLineWidth(2);
  layout->addWidget(profileTable_);

  rq9::WriteProfileHeader(profileTable_->Cells());
  profileTable_->Refresh();
  profileTable_->FitColWidthsToHeader(kHeaderPadding);
  profileTable_->Cells().SetColWidth(rq9::ROW_MARK_COLUMN, 0);
  profileTable_->ApplyColWidths();

  profilePage_->installEventFilter(this);
}

void MainWindow::SetUpLegend() {
  struct Entry {
    QCheckBox* box;
    QLabel* label;
    rq9::GraphSeries series;
  };
  const Entry entries[] = {
      {depthCheckBox_, depthLabel_, rq9::GraphSeries::Depth},
      {temperatureCheckBox_, temperatureLabel_, rq9::GraphSeries::Temp},
      {ceilingCheckBox_, ceilingLabel_, rq9::GraphSeries::Ceil},
      {setPointCheckBox_, setPointLabel_, rq9::GraphSeries::SP},
      {cell1CheckBox_, cell1Label_, rq9::GraphSeries::C1},
      {cell2CheckBox_, cell2Label_, rq9::GraphSeries::C2},
      {cell3CheckBox_, cell3Label_, rq9::GraphSeries::C3},
  };
  for (const Entry& e : entries) {
    e.box->setChecked(shown_.SeriesVisible(e.series));
    QPalette palette = e.label->palette();
    palette.setColor(QPalette::WindowText, rq9::ToQColor(shown_.SeriesColour(e.series)));
    e.label->setPalette(palette);
  }
  gridCheckBox_->setChecked(shown_.ShowGrid());
  QPalette grey = gridLabel_->palette();
  grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  gridLabel_->setPalette(grey);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == profilePage_ && event->type() == QEvent::Show) RefreshProfileTable();
  if (watched == divesTable_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ShowHighlightedDive();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::wheelEvent(QWheelEvent* event) {
  ZoomGraphByWheel(event);
  if (!event->isAccepted()) QMainWindow::wheelEvent(event);
}

// --- Handlers -------------------------------------------------------------------------------

void MainWindow::OpenLogbook() {
  rq9::FileDialogRequest request;
  request.filter = "Logbook Binary File (*.bin)";
  request.directory = recent_->LastFolder();
  const std::optional<QString> path = ui_->OpenFileName(this, request);
  if (!path || RefusedAsNoLogbook(*path)) return;
  OpenLogbookFile(*this, *path);
  SayOpened();
}

void MainWindow::Exit() { close(); }

void MainWindow::DownloadLogbook() { downloadDialog_->exec(); }

void MainWindow::UploadFirmware() { uploadDialog_->exec(); }

void MainWindow::ShowAbout() { aboutBox_->exec(); }

void MainWindow::ShowLogbookTotals() {
  totalsDialog_->SetUi(*ui_);
  totalsDialog_->ShowFor(*Logbook_, logbookPath_);
  totalsDialog_->open();
}

void MainWindow::ShowCellHealth() {
  cellHealthDialog_->Refresh(decimalSeparator_);
  cellHealthDialog_->show();
  cellHealthDialog_->raise();
  cellHealthDialog_->activateWindow();
}

void MainWindow::ShowDiveWithCell(int diveIndex, int cell) {
  if (diveIndex < 0 || diveIndex >= Logbook_->DiveCount()) return;
  divesTable_->SetCurrentCell(std::max(divesTable_->Col(), 0), diveIndex + 1);
  ShowHighlightedDive();
  // Through the check box, as a click on it would: the box and the curve agree.
  const std::pair<QCheckBox*, rq9::GraphSeries> cells[] = {{cell1CheckBox_, rq9::GraphSeries::C1},
                                                           {cell2CheckBox_, rq9::GraphSeries::C2},
                                                           {cell3CheckBox_, rq9::GraphSeries::C3}};
  if (cell >= 1 && cell <= 3) {
    const auto& [box, series] = cells[cell - 1];
    if (!box->isChecked()) {
      box->setChecked(true);
      ShowSeries(box, series);
    }
  }
}

void MainWindow::ShowHighlightedDive() {
  shown_.Select(divesTable_->Row() - 1);
  SelectionChanged();
  pages_->setCurrentIndex(1);
  graphArea_->repaint();
}

void MainWindow::SelectionChanged() {
  status_->ShowDive(shown_);
  graph_->EndDrag();
  ClearReadout();
}

void MainWindow::ClearReadout() {
  graph_->HideCursor(*graphArea_);
  status_->ShowReadout(QString());
}

void MainWindow::RefreshProfileTable() {
  profileRowKinds_ = rq9::FillProfileTable(*Logbook_, shown_.SelectedDive(), profileTable_->Cells(), decimalSeparator_);
  profileTable_->Refresh();
}

void MainWindow::PaintGraph() { graph_->Paint(*graphArea_, font()); }

void MainWindow::UpdateReadout(QPoint at) { status_->ShowReadout(graph_->MoveCursor(*graphArea_, at)); }

void MainWindow::BeginGraphDrag(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) graph_->BeginDrag(int(event->position().x()));
}

void MainWindow::FollowMouseOnGraph(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if ((event->buttons() & Qt::LeftButton) && graph_->DragTo(at.x())) graphArea_->repaint();
  UpdateReadout(at);
}

void MainWindow::EndGraphDrag() { graph_->EndDrag(); }

void MainWindow::ShowWholeDive() {
  // The read-out of the zoomed graph would name a time the cursor is no longer on.
  graph_->ShowWholeDive();
  ClearReadout();
  graphArea_->repaint();
}

void MainWindow::ZoomGraphByWheel(QWheelEvent* event) {
  // Over the graph the wheel zooms around the time under the mouse; elsewhere it scrolls
  // whatever control it is over.
  const QPoint at = graphArea_->mapFromGlobal(event->globalPosition()).toPoint();
  if (pages_->currentIndex() != 1 || !graphArea_->rect().contains(at)) {
    event->ignore();
    return;
  }
  event->accept();
  if (graph_->Zoom(at.x(), event->angleDelta().y() / 120.0)) {
    graphArea_->repaint();
    UpdateReadout(at);
  }
}

void MainWindow::StepDive(int step) {
  std::int32_t n = shown_.SelectedIndex();
  if (n != -1) {
    n += step;
    if (n < 0) n = Logbook_->DiveCount() - 1;
    if (n >= Logbook_->DiveCount() && step > 0) n = 0;
    shown_.Select(n);
    SelectionChanged();
    // With an empty list the wrap gives -1: the header row never becomes the current row.
    if (n + 1 >= 1 && n + 1 < divesTable_->Cells().RowCount()) divesTable_->SetCurrentCell(divesTable_->Col(), n + 1);
  }
  graphArea_->repaint();
}

void MainWindow::ShowPreviousDive() { StepDive(-1); }

void MainWindow::ShowNextDive() { StepDive(+1); }

void MainWindow::ShowSeries(QCheckBox* box, rq9::GraphSeries series) {
  shown_.SetSeriesVisible(series, box->checkState() != Qt::Unchecked);
  graphArea_->repaint();
}

void MainWindow::ShowGrid() {
  shown_.SetShowGrid(gridCheckBox_->checkState() != Qt::Unchecked);
  graphArea_->repaint();
}

void MainWindow::ExportDiveText() {
  // Said before asking for a file that would not be written.
  if (!HasSelectedDive()) return;
  rq9::FileDialogRequest request;
  request.directory = QDir::currentPath();
  request.fileName = "logbook.txt";
  request.defaultSuffix = "txt";
  const std::optional<QString> path = AskSavePath(request);
  if (!path) return;
  if (rq9::WriteDiveTextFile(*Logbook_, shown_.SelectedDive(), rq9::ToFilePath(*path)) ==
      rq9::ExportResult::CannotCreate) {
    ui_->Warn(this, kProgramName, QString("Cannot create the file %1").arg(QDir::toNativeSeparators(*path)));
    return;
  }
  Say(rq9::ExportedDiveText(shown_.SelectedDive()->DiveNumber(), *path));
}

void OpenLogbookFile(MainWindow& window, const QString& path) {
  window.Logbook().Load(rq9::ToFilePath(path));
  rq9::FillDivesTable(window.Logbook(), window.divesTable_->Cells(), window.DecimalSeparator());
  window.divesTable_->Refresh();
  // Every dive number shows whole; the other columns keep their header widths.
  window.divesTable_->FitColWidthToTexts(0, kHeaderPadding);
  window.pages_->setCurrentIndex(0);
  window.divesTable_->setFocus();
  window.LogbookOpened(path);
}
