/*
 * Builds the main window and turns its input into changes of the shown dive. The constructor makes
 * the menu, the tool bar and three tab pages; the handlers then change shown_ (selection, series,
 * grid) or graph_ (zoom, drag, cursor) and repaint the paint box, whose callback has graph_ draw
 * from that state. After a new selection SelectionChanged must run, to bring the status bar up to
 * date and drop the drag and cursor of the dive before. The dives table is filled when a logbook
 * is opened, the profile table when its page is shown.
 */
#include "app/MainFormSrc.h"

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

#include "app/AboutUnit.h"
#include "app/Anchors.h"
#include "app/GraphView.h"
#include "app/ProfilGridDelegate.h"
#include "app/ProgramPictures.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "render/WindowFont.h"
#include "dialogs/DownloadLogFormSrc.h"
#include "dialogs/UpLoadUnit.h"
#include "views/DiveText.h"
#include "views/DivesTable.h"
#include "views/ProfileTable.h"

// Q_INIT_RESOURCE declares a function and must not be used inside a namespace, so this stands at
// file level. Resources linked in from a static library are not registered without such a call.
static void InitAppResources() { Q_INIT_RESOURCE(resources); }

namespace {

using rq9::AnchorBottom;
using rq9::AnchorLeft;
using rq9::AnchorRight;

// The graph page's size the places of its controls are given for.
constexpr QSize kGraphPageDesign(837, 545);
// Added to a header text's width to give its column's width.
constexpr int kHeaderPadding = 12;

// Returns the pointer in its own type, so a widget or action can be created, named and stored in
// one expression. The name is read as Latin-1.
template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Goes through UTF-16, so file names keep characters that the local code page lacks.
std::filesystem::path ToPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// The user's settings of the program, named after its maker; a program that has not named its
// maker (a test) keeps them in a throw-away folder instead of the user's.
std::unique_ptr<QSettings> OpenSettings(std::unique_ptr<QTemporaryDir>& scratch) {
  if (!QCoreApplication::organizationName().isEmpty()) {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(), "rq9-manager");
  }
  // QTemporaryDir deletes its folder when it is destroyed, so the caller gets it back through
  // scratch and must keep it as long as the settings are in use.
  scratch = std::make_unique<QTemporaryDir>();
  return std::make_unique<QSettings>(scratch->filePath("rq9-manager.ini"), QSettings::IniFormat);
}

}  // namespace

// The paint box hands its events to callbacks and ignores those that are not set. Qt lets a widget
// be painted only during its paint event, so OnPaint must do its drawing before it returns.
void TPaintBox::paintEvent(QPaintEvent*) {
  if (OnPaint) OnPaint();
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(event);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (OnMouseUp) OnMouseUp(event);
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDoubleClick) OnDoubleClick(event);
}

void TPaintBox::leaveEvent(QEvent*) {
  if (OnLeave) OnLeave();
}

void TPaintBox::wheelEvent(QWheelEvent* event) {
  // Ignored first, so that without a handler the event climbs to the parent, and the handler can
  // still accept it. With the order reversed, an event used for zooming would be passed on to the
  // window's wheelEvent and zoom a second time.
  event->ignore();
  if (OnWheel) OnWheel(event);
}

// Members are initialised in the order the class declares them, not the order of this list.
// Logbook_ must therefore be declared before shown_, and settingsDir_ before settings_ before
// recent_, as each is used by the next.
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      Logbook_(std::make_unique<rq9::CLogbook>()),
      shown_(*Logbook_),
      ui_(&rq9::DefaultUiSeams()),
      settings_(OpenSettings(settingsDir_)),
      recent_(std::make_unique<rq9::RecentFiles>(*settings_)),
      graph_(std::make_unique<rq9::GraphView>(shown_, canvas_)) {
  InitAppResources();
  setObjectName("Form1");
  setWindowTitle(kProgramName);
  setAcceptDrops(true);
  AskPrinter = [this](QPrinter& printer) { return rq9::RunPrintDialog(printer, this); };
  // Set before the pages are built: they copy font() into the tables and derive the bold legend
  // font from it, and would not all follow a later change.
  setFont(rq9::WindowFont());
  setMinimumSize(800, 600);

  // A German system gives a comma here; an empty answer falls back to a point. The one string goes
  // to the shown dive and to both tables, so they write numbers alike.
  const QString separator = QLocale::system().decimalPoint();
  decimalSeparator_ = (separator.isEmpty() ? QStringLiteral(".") : separator).toStdString();
  shown_.SetDecimalSeparator(decimalSeparator_);

  CreateMenu();
  CreateToolBar();

  PageMenuMain = Named(new QTabWidget(this), "PageMenuMain");
  PageMenuMain->setDocumentMode(false);
  setCentralWidget(PageMenuMain);
  CreateDivesPage();
  CreateGraphPage();
  CreateProfilePage();

  // Needs the check boxes and labels, so it follows CreateGraphPage.
  SetUpLegend();
  PageMenuMain->setCurrentIndex(0);
  // The keys move through the dives from the start: Down and Enter open the next dive.
  StringGridMain->setFocus();

  // The status bar comes on top of the design: the area between the menu bar and the status
  // bar is 845 x 624 at start.
  status_ = std::make_unique<rq9::StatusLine>(*this);
  // The hints of the two bars are added to the design height: with bars of 22 and 23 pixels the
  // window is 624 + 45 = 669 high. The status bar must exist by now.
  resize(845, 624 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

  // Home shows the whole dive again; only while the graph page is shown, so the tables keep
  // their own Home.
  WholeDive1 = Named(new QAction("Whole dive", this), "WholeDive1");
  WholeDive1->setShortcut(Qt::Key_Home);
  // Set by hand because page 0 is already current and the signal that keeps this up to date is
  // connected only below. Index 1 is the graph page, the second tab added.
  WholeDive1->setEnabled(false);
  // The action is in no menu, so it has to be added to the window for its shortcut to work.
  addAction(WholeDive1);
  connect(WholeDive1, &QAction::triggered, this, &TForm1::WholeDive1Click);
  connect(PageMenuMain, &QTabWidget::currentChanged, this,
          [this](int index) { WholeDive1->setEnabled(index == 1); });
}

// Defined here, where RecentFiles, GraphView and StatusLine are complete types: the unique_ptr
// members cannot delete a type that is only declared.
TForm1::~TForm1() = default;

// Creates the menus from left to right and stores their actions in members. CreateInterchangeMenu
// adds to Operations1, so it is called once that menu and its separator exist.
void TForm1::CreateMenu() {
  File1 = Named(menuBar()->addMenu("&File"), "File1");
  OpenLogbook1 = Named(File1->addAction("Open Logbook..."), "OpenLogbook1");
  OpenLogbook1->setShortcut(QKeySequence::Open);
  RecentLogbooks1 = Named(File1->addMenu("Recent logbooks"), "RecentLogbooks1");
  // Refilled each time it opens, so the list is current even if files were opened since; the call
  // below gives it its first content.
  connect(RecentLogbooks1, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
  FillRecentMenu();
  SaveGraph1 = Named(File1->addAction("Save graph as picture..."), "SaveGraph1");
  PrintDive1 = Named(File1->addAction("Print dive..."), "PrintDive1");
  PrintDive1->setShortcut(QKeySequence::Print);
  N2 = Named(File1->addSeparator(), "N2");
  Exit1 = Named(File1->addAction("Exit"), "Exit1");
  // Ctrl+Q where the platform has no quit key of its own.
  Exit1->setShortcut(QKeySequence(QKeySequence::Quit).isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                                                 : QKeySequence(QKeySequence::Quit));

  Operations1 = Named(menuBar()->addMenu("&Tools"), "Operations1");
  Downloadlogbook1 = Named(Operations1->addAction("Download logbook..."), "Downloadlogbook1");
  Downloadconfiguration1 = Named(Operations1->addAction("Download configuration..."), "Downloadconfiguration1");
  N3 = Named(Operations1->addSeparator(), "N3");
  CreateInterchangeMenu();

  Help1 = Named(menuBar()->addMenu("&Help"), "Help1");
  About1 = Named(Help1->addAction("About"), "About1");
  About1->setShortcut(Qt::Key_F1);
  connect(SaveGraph1, &QAction::triggered, this, &TForm1::SaveGraph1Click);
  connect(PrintDive1, &QAction::triggered, this, &TForm1::PrintDive1Click);

  connect(OpenLogbook1, &QAction::triggered, this, &TForm1::OpenLogbook1Click);
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(Downloadlogbook1, &QAction::triggered, this, &TForm1::Downloadlogbook1Click);
  // "Download configuration..." has no handler: choosing it does nothing.
  connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::CreateToolBar() {
  ToolBar1 = Named(new QToolBar(this), "ToolBar1");
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(51);
  ToolBar1->setIconSize(QSize(32, 32));
  // Without this a right click would bring up the main window's own menu, from which the tool bar
  // can be hidden.
  ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
  // The sheet finds the bar by its object name, so the two must change together. Naming the bar
  // also keeps the border off the buttons in it.
  ToolBar1->setStyleSheet(
      "QToolBar#ToolBar1 { border: none; border-bottom: 1px solid #b9c3cf; spacing: 2px; padding: 1px 2px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfe, stop:1 #dde4ec); }");
  addToolBar(Qt::TopToolBarArea, ToolBar1);

  auto addButton = [this](const char* name, const char* icon, const QString& text, const QString& hint, int width) {
    auto* button = Named(new QToolButton(ToolBar1), name);
    button->setIcon(rq9::ProgramPicture(icon));
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // The heights fit together: 48 for the button, 1 + 1 of padding and 1 of bottom border make
    // the bar's 51. The width is fixed as well, so a longer caption needs a larger number in its
    // call.
    button->setFixedSize(width, 48);
    ToolBar1->addWidget(button);
    return button;
  };
  SpeedButton1 = addButton("SpeedButton1", "open-logbook", "Open logbook", "Open logbook", 153);
  SpeedButton2 = addButton("SpeedButton2", "download-logbook", "Download logbook", "DonwLoad logbook", 163);
  SpeedButton3 = addButton("SpeedButton3", "upload-soft", "Upload firmware", "Upload soft", 163);

  connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::OpenLogbook1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::Downloadlogbook1Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
}

void TForm1::CreateDivesPage() {
  TabSheet2 = Named(new QWidget, "TabSheet2");
  PageMenuMain->addTab(TabSheet2, "Dives Table");
  auto* layout = new QVBoxLayout(TabSheet2);
  layout->setContentsMargins(4, 4, 4, 4);

  StringGridMain = Named(new rq9::TStringGrid(rq9::DIVES_COLUMNS, rq9::DIVES_ROWS, TabSheet2), "StringGridMain");
  StringGridMain->setFont(font());
  StringGridMain->horizontalHeader()->setFont(font());
  layout->addWidget(StringGridMain);

  // The header texts are written first because the column widths are measured from them.
  rq9::WriteDivesHeader(StringGridMain->Cells());
  StringGridMain->Refresh();
  StringGridMain->FitColWidthsToHeader(kHeaderPadding);

  // StringGridMainDblClick takes the row from the table's current cell, so the clicked cell is
  // made current first. GridRow turns the view's index into a grid row, in which the header counts
  // as row 0.
  connect(StringGridMain, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    StringGridMain->SetCurrentCell(index.column(), StringGridMain->Model().GridRow(index));
    StringGridMainDblClick();
  });
  // Enter on the highlighted row does what a double click does.
  StringGridMain->installEventFilter(this);
}

void TForm1::CreateGraphPage() {
  TabSheet1 = Named(new QWidget, "TabSheet1");
  PageMenuMain->addTab(TabSheet1, "Dive Graph");
  // Takes places given for a page of 837 x 545. It must exist before the first control is placed.
  graphAnchors_ = new rq9::Anchors(TabSheet1, kGraphPageDesign);

  DrawPanel = Named(new QFrame(TabSheet1), "DrawPanel");
  DrawPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
  DrawPanel->setLineWidth(1);
  // The panel is held on all sides and ends at 498; the controls start at 501 and keep to the
  // bottom edge, so a taller window gives its extra height to the graph.
  graphAnchors_->Place(DrawPanel, QRect(0, 0, 837, 498), rq9::AnchorAll);
  auto* panelLayout = new QVBoxLayout(DrawPanel);
  panelLayout->setContentsMargins(3, 3, 3, 3);
  PaintBoxMain = Named(new TPaintBox(DrawPanel), "PaintBoxMain");
  // Qt no longer clears the area before a paint, which avoids flicker, but the paint handler must
  // then fill the whole area itself.
  PaintBoxMain->setAttribute(Qt::WA_OpaquePaintEvent);
  PaintBoxMain->OnPaint = [this] { PaintBoxMainPaint(); };
  PaintBoxMain->OnMouseDown = [this](QMouseEvent* e) { PaintBoxMainMouseDown(e); };
  PaintBoxMain->OnMouseMove = [this](QMouseEvent* e) { PaintBoxMainMouseMove(e); };
  PaintBoxMain->OnMouseUp = [this](QMouseEvent* e) { PaintBoxMainMouseUp(e); };
  PaintBoxMain->OnDoubleClick = [this](QMouseEvent* e) { PaintBoxMainDblClick(e); };
  PaintBoxMain->OnLeave = [this] { PaintBoxMainLeave(); };
  // The window's wheel handler, also for wheel events sent to the graph area itself.
  PaintBoxMain->OnWheel = [this](QWheelEvent* e) { FormMouseWheel(e); };
  // Moves arrive without a button held, for the read-out.
  PaintBoxMain->setMouseTracking(true);
  panelLayout->addWidget(PaintBoxMain);

  // Creates a button on the page and places it by its design rectangle; the anchors say which
  // edges it keeps its distance to.
  auto button = [this](const char* name, const QString& text, const QString& hint, QRect place, unsigned anchors) {
    auto* b = Named(new QPushButton(text, TabSheet1), name);
    b->setToolTip(hint);
    graphAnchors_->Place(b, place, anchors);
    return b;
  };
  Button1 = button("Button1", "Previous", "Previous dive", QRect(6, 512, 54, 30), AnchorLeft | AnchorBottom);
  Button2 = button("Button2", "Next", "Next dive", QRect(780, 512, 54, 30), AnchorRight | AnchorBottom);
  ExpButton =
      button("ExpButton", "Export data...", "Export data to ext. file..", QRect(648, 512, 113, 30), AnchorRight | AnchorBottom);

  QFont bold = font();
  bold.setBold(true);
  // Makes one check box with its caption. The last two parameters are references to the window's
  // members, so a call both creates the pair and stores it; the points are top left corners on the
  // design page.
  auto legend = [&](const char* boxName, const char* labelName, const QString& caption, QPoint box, QPoint label,
                    int labelWidth, QCheckBox*& checkBox, QLabel*& labelOut) {
    checkBox = Named(new QCheckBox(TabSheet1), boxName);
    graphAnchors_->Place(checkBox, QRect(box, QSize(15, 17)), AnchorLeft | AnchorBottom);
    labelOut = Named(new QLabel(caption, TabSheet1), labelName);
    labelOut->setFont(bold);
    labelOut->setBuddy(checkBox);
    // Never narrower than its text, so no caption is clipped.
    const int width = std::max(labelWidth, QFontMetrics(bold).horizontalAdvance(caption) + 2);
    graphAnchors_->Place(labelOut, QRect(label, QSize(width, 13)), AnchorLeft | AnchorBottom);
  };
  legend("CheckBoxDepth", "LabelDepth", "Depth", {80, 501}, {101, 501}, 34, CheckBoxDepth, LabelDepth);
  legend("CheckBoxCeil", "LabelCeil", "Deco Ceiling", {80, 525}, {101, 524}, 68, CheckBoxCeil, LabelCeil);
  legend("CheckBoxTemp", "LabelTemp", "Temp", {248, 501}, {269, 501}, 32, CheckBoxTemp, LabelTemp);
  legend("CheckBoxSP", "LabelSP", "Set Point", {248, 525}, {269, 525}, 51, CheckBoxSP, LabelSP);
  legend("CheckBoxC1", "LabelC1", "Cell 1", {408, 501}, {429, 501}, 30, CheckBoxC1, LabelC1);
  legend("CheckBoxC2", "LabelC2", "Cell 2", {408, 525}, {429, 525}, 30, CheckBoxC2, LabelC2);
  legend("CheckBoxC3", "LabelC3", "Cell 3", {560, 501}, {581, 501}, 30, CheckBoxC3, LabelC3);
  legend("CheckBoxGrid", "LabelGrid", "Grid", {560, 525}, {581, 524}, 23, CheckBoxGrid, LabelGrid);

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(ExpButton, &QPushButton::clicked, this, &TForm1::ExpButtonClick);
  // The boxes are connected by clicked, which setChecked does not emit, so SetUpLegend can set
  // them without running these handlers and causing repaints.
  connect(CheckBoxDepth, &QCheckBox::clicked, this, &TForm1::CheckBoxDepthClick);
  connect(CheckBoxTemp, &QCheckBox::clicked, this, &TForm1::CheckBoxTempClick);
  connect(CheckBoxCeil, &QCheckBox::clicked, this, &TForm1::CheckBoxCeilClick);
  connect(CheckBoxC1, &QCheckBox::clicked, this, &TForm1::CheckBoxC1Click);
  connect(CheckBoxC2, &QCheckBox::clicked, this, &TForm1::CheckBoxC2Click);
  connect(CheckBoxC3, &QCheckBox::clicked, this, &TForm1::CheckBoxC3Click);
  connect(CheckBoxSP, &QCheckBox::clicked, this, &TForm1::CheckBoxSPClick);
  connect(CheckBoxGrid, &QCheckBox::clicked, this, &TForm1::CheckBoxGridClick);
}

void TForm1::CreateProfilePage() {
  TabSheet3 = Named(new QWidget, "TabSheet3");
  PageMenuMain->addTab(TabSheet3, "Dive profile");
  auto* layout = new QVBoxLayout(TabSheet3);
  layout->setContentsMargins(4, 4, 4, 4);

  ProfilGrid = Named(new rq9::TStringGrid(rq9::PROFILE_COLUMNS, 2, TabSheet3), "ProfilGrid");
  ProfilGrid->setFont(font());
  ProfilGrid->horizontalHeader()->setFont(font());
  profilDelegate_ = new rq9::ProfilGridDelegate(ProfilGrid);
  ProfilGrid->setItemDelegate(profilDelegate_);
  ProfilGrid->SetGridLineWidth(2);
  layout->addWidget(ProfilGrid);

  rq9::WriteProfileHeader(ProfilGrid->Cells());
  ProfilGrid->Refresh();
  ProfilGrid->FitColWidthsToHeader(kHeaderPadding);
  // The mark column keeps its cells but is hidden by a width of 0. This comes after the fit to the
  // header, which would otherwise set the width again.
  ProfilGrid->Cells().SetColWidth(rq9::ROW_MARK_COLUMN, 0);
  ProfilGrid->ApplyColWidths();

  // Lets eventFilter see when the page is shown, which is when the table is filled.
  TabSheet3->installEventFilter(this);
}

// Carries the state of shown_ over to the controls; the click handlers carry it the other way. It
// is the start state, so both sides agree before the first click.
void TForm1::SetUpLegend() {
  struct Entry {
    QCheckBox* box;
    QLabel* label;
    rq9::GraphSeries series;
  };
  // Ties each series to its box and label. The grid is no series and has no colour of its own
  // there, so it is handled after the loop.
  const Entry entries[] = {
      {CheckBoxDepth, LabelDepth, rq9::Depth}, {CheckBoxTemp, LabelTemp, rq9::Temp}, {CheckBoxCeil, LabelCeil, rq9::Ceil},
      {CheckBoxSP, LabelSP, rq9::SP},          {CheckBoxC1, LabelC1, rq9::C1},       {CheckBoxC2, LabelC2, rq9::C2},
      {CheckBoxC3, LabelC3, rq9::C3},
  };
  for (const Entry& e : entries) {
    e.box->setChecked(shown_.SeriesVisible(e.series));
    QPalette palette = e.label->palette();
    // The caption takes the colour of its curve and so serves as the graph's key.
    palette.setColor(QPalette::WindowText, rq9::ToQColor(shown_.SeriesColour(e.series)));
    e.label->setPalette(palette);
  }
  CheckBoxGrid->setChecked(shown_.ShowGrid());
  QPalette grey = LabelGrid->palette();
  grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  LabelGrid->setPalette(grey);
}

// Watches two objects. The profile page's show event is acted on and passed along; Enter in the
// dives table, from the main keys or the keypad, is consumed by returning true, so the table does
// not handle it too. The cast is valid because the event type is tested first.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TabSheet3 && event->type() == QEvent::Show) TabSheet3Show();
  if (watched == StringGridMain && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      StringGridMainDblClick();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// FormMouseWheel accepts the event when it lies over the graph and ignores it otherwise; just the
// ignored ones go on to the base class.
void TForm1::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event);
  if (!event->isAccepted()) QMainWindow::wheelEvent(event);
}

// --- Handlers -------------------------------------------------------------------------------

void TForm1::OpenLogbook1Click() {
  rq9::FileDialogRequest request;
  request.filter = "Logbook Binary File (*.bin)";
  request.directory = recent_->LastFolder();
  const std::optional<QString> path = ui_->OpenFileName(this, request);
  if (!path) return;
  // OpenLogbookFile is also used after a download, so the message about an opened file is left to
  // this handler.
  OpenLogbookFile(*this, *path);
  SayOpened();
}

void TForm1::Exit1Click() { close(); }

// The dialogs are globals, null until CreateForms has run and again after DestroyForms; a window
// without them does nothing here. The same holds for the upload and About handlers.
void TForm1::Downloadlogbook1Click() {
  if (DownloadLogForm != nullptr) DownloadLogForm->exec();
}

void TForm1::SpeedButton3Click() {
  if (UpLoadFrm != nullptr) UpLoadFrm->exec();
}

void TForm1::About1Click() {
  if (About != nullptr) About->exec();
}

// Grid row 0 is the header, so row 5 selects dive 4. The selection comes first because
// SelectionChanged reads it from shown_.
void TForm1::StringGridMainDblClick() {
  shown_.Select(StringGridMain->Row() - 1);
  SelectionChanged();
  PageMenuMain->setCurrentIndex(1);
  PaintBoxMain->repaint();
}

// To be called after each shown_.Select. A drag still open would hold the view window of the dive
// before, so it is ended. The repaint is left to the caller.
void TForm1::SelectionChanged() {
  status_->ShowDive(shown_);
  graph_->EndDrag();
  ClearReadout();
}

// Line and text go together, so that the status bar does not keep values for a cursor that is
// gone.
void TForm1::ClearReadout() {
  graph_->HideCursor(*PaintBoxMain);
  status_->ShowReadout(QString());
}

// Filled anew each time the page is shown, so it follows a selection made on the other pages.
void TForm1::TabSheet3Show() {
  rq9::FillProfileTable(*Logbook_, shown_.SelectedDive(), ProfilGrid->Cells(), decimalSeparator_);
  ProfilGrid->Refresh();
}

void TForm1::PaintBoxMainPaint() { graph_->Paint(*PaintBoxMain, font()); }

// MoveCursor both moves the line and returns the text for it. Where no graph is drawn the text is
// empty, which clears the status bar.
void TForm1::UpdateReadout(QPoint at) { status_->ShowReadout(graph_->MoveCursor(*PaintBoxMain, at)); }

void TForm1::PaintBoxMainMouseDown(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) graph_->BeginDrag(int(event->position().x()));
}

void TForm1::PaintBoxMainMouseMove(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // repaint() draws at once, where update() would only queue it. That matters here: the read-out
  // below should be taken from the graph as it stands after the drag. It is refreshed for plain
  // moves too.
  if ((event->buttons() & Qt::LeftButton) && graph_->DragTo(at.x())) PaintBoxMain->repaint();
  UpdateReadout(at);
}

void TForm1::PaintBoxMainMouseUp(QMouseEvent*) { graph_->EndDrag(); }

void TForm1::PaintBoxMainDblClick(QMouseEvent*) { WholeDive1Click(); }

void TForm1::PaintBoxMainLeave() { ClearReadout(); }

void TForm1::WholeDive1Click() {
  // The read-out of the zoomed graph would name a time the cursor is no longer on.
  graph_->ShowWholeDive();
  ClearReadout();
  PaintBoxMain->repaint();
}

// Called by the window and by the paint box, whose events use different coordinates, so the
// position is taken from the global one. The event's accepted state tells the caller whether it
// was used.
void TForm1::FormMouseWheel(QWheelEvent* event) {
  // Over the graph the wheel zooms around the time under the mouse; elsewhere it scrolls
  // whatever control it is over.
  const QPoint at = PaintBoxMain->mapFromGlobal(event->globalPosition()).toPoint();
  // The page is tested as well as the position: the paint box keeps its rectangle while another
  // page covers it, and a wheel turn over a table could fall inside.
  if (PageMenuMain->currentIndex() != 1 || !PaintBoxMain->rect().contains(at)) {
    event->ignore();
    return;
  }
  event->accept();
  // angleDelta counts eighths of a degree, 120 to a usual notch, so a fine wheel that reports 30
  // zooms by 0.25 notches. The division is by 120.0 to keep such fractions.
  if (graph_->Zoom(at.x(), event->angleDelta().y() / 120.0)) {
    // Painted at once, so that the read-out is taken from the zoomed graph and not the one before.
    PaintBoxMain->repaint();
    UpdateReadout(at);
  }
}

// Steps around the ends of the list: with 10 dives, Next from dive 9 gives 10 and wraps to 0, and
// Previous from dive 0 gives -1 and wraps to 9. With nothing selected the index is -1 and no step
// is taken.
void TForm1::StepDive(int step) {
  std::int32_t n = shown_.SelectedIndex();
  if (n != -1) {
    n += step;
    if (n < 0) n = Logbook_->DiveCount() - 1;
    if (n >= Logbook_->DiveCount() && step > 0) n = 0;
    shown_.Select(n);
    SelectionChanged();
    // With an empty list the wrap gives -1: the header row never becomes the current row.
    if (n + 1 >= 1 && n + 1 < StringGridMain->Cells().RowCount()) StringGridMain->SetCurrentCell(StringGridMain->Col(), n + 1);
  }
  PaintBoxMain->repaint();
}

void TForm1::Button1Click() { StepDive(-1); }

void TForm1::Button2Click() { StepDive(+1); }

// The click has already changed the box, so checkState is the new state. The repaint then finds
// the series changed and draws the graph again instead of reusing the kept picture.
void TForm1::SeriesCheckBoxClick(QCheckBox* box, rq9::GraphSeries series) {
  shown_.SetSeriesVisible(series, box->checkState() != Qt::Unchecked);
  PaintBoxMain->repaint();
}

void TForm1::CheckBoxDepthClick() { SeriesCheckBoxClick(CheckBoxDepth, rq9::Depth); }
void TForm1::CheckBoxTempClick() { SeriesCheckBoxClick(CheckBoxTemp, rq9::Temp); }
void TForm1::CheckBoxCeilClick() { SeriesCheckBoxClick(CheckBoxCeil, rq9::Ceil); }
void TForm1::CheckBoxC1Click() { SeriesCheckBoxClick(CheckBoxC1, rq9::C1); }
void TForm1::CheckBoxC2Click() { SeriesCheckBoxClick(CheckBoxC2, rq9::C2); }
void TForm1::CheckBoxC3Click() { SeriesCheckBoxClick(CheckBoxC3, rq9::C3); }
void TForm1::CheckBoxSPClick() { SeriesCheckBoxClick(CheckBoxSP, rq9::SP); }

// The grid has a flag of its own in shown_, apart from the series, but takes the same path to a
// new drawing.
void TForm1::CheckBoxGridClick() {
  shown_.SetShowGrid(CheckBoxGrid->checkState() != Qt::Unchecked);
  PaintBoxMain->repaint();
}

void TForm1::ExpButtonClick() {
  // Said before asking for a file that would not be written.
  if (!HasSelectedDive()) return;
  rq9::FileDialogRequest request;
  request.directory = QDir::currentPath();
  request.fileName = "logbook.txt";
  request.defaultSuffix = "txt";
  // Goes through the same check as the Tools menu's exports, so the open logbook cannot be picked
  // as the output.
  const std::optional<QString> path = AskSavePath(request);
  if (!path) return;
  if (rq9::WriteDiveTextFile(*Logbook_, shown_.SelectedDive(), ToPath(*path)) == rq9::ExportResult::CannotCreate) {
    ui_->Warn(this, kProgramName, QString("Cannot create the file %1").arg(QDir::toNativeSeparators(*path)));
    return;
  }
  // The dereference relies on the HasSelectedDive test at the top.
  Say(rq9::ExportedDiveText(shown_.SelectedDive()->DiveNumber(), *path));
}

// Loads the file and then brings the window in line with it. The table is filled after the load,
// since it is written from the logbook's dives, and LogbookOpened comes last, when the window
// already shows them.
void OpenLogbookFile(TForm1& form, const QString& path) {
  form.Logbook().Load(ToPath(path));
  rq9::FillDivesTable(form.Logbook(), form.StringGridMain->Cells(), form.DecimalSeparator());
  form.StringGridMain->Refresh();
  // Every dive number shows whole; the other columns keep their header widths.
  form.StringGridMain->FitColWidthToTexts(0, kHeaderPadding);
  // The page is switched first, so the table is visible when it gets the keyboard.
  form.PageMenuMain->setCurrentIndex(0);
  form.StringGridMain->setFocus();
  form.LogbookOpened(path);
}
