/*
 * Builds the main window and routes user actions to the code that does the work. The constructor
 * sets up the settings, menus, tool bar, three pages, status bar and dialogs, in an order where
 * later parts use earlier ones. Opening a logbook loads the store, refills the dives table, judges
 * the cells again and refreshes the status line and graph. Choosing a dive there turns a table row
 * into a place in the open dives, which selects the dive held in shown_; the graph page, the
 * profile table and the status line read that one selection.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ExportActions.h"
#include "app/GraphPage.h"
#include "app/GraphView.h"
#include "app/LanguageMenu.h"
#include "app/MyDivesActions.h"
#include "app/OpenDives.h"
#include "app/PrintActions.h"
#include "app/ProfileRowDelegate.h"
#include "app/ProgramPictures.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "app/StringGridView.h"
#include "dialogs/AboutBox.h"
#include "dialogs/CellHealthDialog.h"
#include "dialogs/FirmwareUploadDialog.h"
#include "dialogs/LogbookDownloadDialog.h"
#include "dialogs/LogbookTotalsDialog.h"
#include "dialogs/WidgetNames.h"
#include "files/MyDivesDefault.h"
#include "render/FilePath.h"
#include "render/WindowFont.h"
#include "tables/DivesTable.h"
#include "tables/ProfileTable.h"

// Kept outside the namespace because Q_INIT_RESOURCE declares an external function, which inside
// rq9 would be looked up under the wrong name. The call matters when the resources are linked from
// a static library, where they may not register themselves.
static void InitAppResources() { Q_INIT_RESOURCE(resources); }

namespace rq9 {

namespace {

// Added to a header text's width to give its column's width.
constexpr int kHeaderPadding = 12;

// The user's settings of the program, named after its maker; a program that has not named its
// maker (a test) keeps them in a throw-away folder instead of the user's.
std::unique_ptr<QSettings> OpenSettings(std::unique_ptr<QTemporaryDir>& scratch) {
  if (!QCoreApplication::organizationName().isEmpty()) {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                       kSettingsName);
  }
  // QTemporaryDir deletes its folder when destroyed, so the caller keeps it through the reference;
  // a local one would remove the folder before the settings were used. The caller's pointer must
  // already be constructed at this point.
  scratch = std::make_unique<QTemporaryDir>();
  return std::make_unique<QSettings>(scratch->filePath("rq9-manager.ini"), QSettings::IniFormat);
}

}  // namespace

// Several initialisers use earlier members: shown_ needs open_, settings_ needs settingsDir_, and
// recent_ needs settings_. Members are initialised in the order the class declares them, not the
// order written here, so keep that order when moving a declaration.
MainWindow::MainWindow(rq9::DeviceLink& link, QWidget* parent)
    : QMainWindow(parent),
      open_(std::make_unique<rq9::OpenDives>()),
      shown_(open_->Single()),
      ui_(&rq9::DefaultUiSeams()),
      settings_(OpenSettings(settingsDir_)),
      recent_(std::make_unique<rq9::RecentFiles>(*settings_)) {
  InitAppResources();
  setObjectName("mainWindow");
  setWindowTitle(kProgramName);
  setAcceptDrops(true);
  setFont(rq9::WindowFont());
  setMinimumSize(800, 600);

  // A locale that reports no decimal point falls back to ".". The text is kept as UTF-8, so a
  // separator outside ASCII takes more than one byte.
  const QString separator = QLocale::system().decimalPoint();
  decimalSeparator_ = (separator.isEmpty() ? QStringLiteral(".") : separator).toStdString();
  shown_.SetDecimalSeparator(decimalSeparator_);

  // These three come before the menu, which adds their entries and connects to their slots, and
  // before the graph page, whose export signal goes to exports_.
  exports_ = new ExportActions(*this);
  printing_ = new PrintActions(*this, *settings_);
  myDives_ = new MyDivesActions(*this, *settings_);
  CreateMenu();
  CreateToolBar();

  pages_ = Named(new QTabWidget(this), "pages");
  pages_->setDocumentMode(false);
  setCentralWidget(pages_);
  // The order of these calls fixes the tab indices: 0 dives table, 1 graph, 2 profile. The literal
  // 0 and 1 used elsewhere in the window depend on it.
  CreateDivesPage();
  CreateGraphPage();
  CreateProfilePage();

  pages_->setCurrentIndex(0);
  // The keys move through the dives from the start: Down and Enter open the next dive.
  divesTable_->setFocus();

  // The status bar comes on top of the design: the area between the menu bar and the status
  // bar is 845 x 624 at start.
  status_ = std::make_unique<rq9::StatusLine>(*this, graphPage_->ReadoutLine());
  // Adds the two bars to the design height: with size hints of 22 and 24 pixels the window becomes
  // 845 x 670.
  resize(845, 624 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

  // The graph page's keys and wheel only while it is shown, so the tables keep their own.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) { graphPage_->SetCurrent(index == 1); });

  // Comes after the menu and pages because the dialogs' signals are connected to myDives_. The
  // menu and tool bar slots use the dialog pointers, but they run only on a user action, after
  // construction.
  CreateDialogs(link);
}

// Download and upload share the one device link. The cell health dialog is handed cells_, which
// ShowDivesList fills on each load, so it has to be refreshed after that.
void MainWindow::CreateDialogs(rq9::DeviceLink& link) {
  // The dialogs belong to the window: they stay on top of it and are centred on it.
  downloadDialog_ = new LogbookDownloadDialog(link, this);
  aboutBox_ = new AboutBox(this);
  totalsDialog_ = new rq9::LogbookTotalsDialog(*ui_, this);
  uploadDialog_ = new FirmwareUploadDialog(link, this);
  cellHealthDialog_ = new CellHealthDialog(cells_, open_->Single(), this);
  connect(downloadDialog_, &LogbookDownloadDialog::LogbookSaved, myDives_, &MyDivesActions::OfferDownloadedLogbook);
  connect(cellHealthDialog_, &CellHealthDialog::DiveChosen, this, &MainWindow::ShowDiveWithCell);
}

// Defined here, where the included headers complete the types that the unique_ptr members hold;
// deleting them needs the full definitions.
MainWindow::~MainWindow() = default;

// Entries appear in the order they are added, so the calls to myDives_, exports_ and the language
// menu stand exactly where their entries belong.
void MainWindow::CreateMenu() {
  QMenu* file = Named(menuBar()->addMenu(tr("&File")), "fileMenu");
  QAction* openLogbook = Named(file->addAction(tr("Open Logbook...")), "openLogbookAction");
  openLogbook->setShortcut(QKeySequence::Open);
  recentLogbooksMenu_ = Named(file->addMenu(tr("Recent logbooks")), "recentLogbooksMenu");
  // Refilling just before the submenu shows picks up logbooks opened since the last time.
  connect(recentLogbooksMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
  FillRecentMenu();
  QAction* saveGraph = Named(file->addAction(tr("Save graph as picture...")), "saveGraphAction");
  QAction* printDive = Named(file->addAction(tr("Print dive...")), "printDiveAction");
  printDive->setShortcut(QKeySequence::Print);
  QAction* printLogbook = Named(file->addAction(tr("Print logbook...")), "printLogbookAction");
  myDives_->AddMenuEntries(*file);
  Named(file->addSeparator(), "languageSeparator");
  language_ = new LanguageMenu(*this, *settings_, *file);
  Named(file->addSeparator(), "fileMenuSeparator");
  QAction* exit = Named(file->addAction(tr("Exit")), "exitAction");
  // Ctrl+Q where the platform has no quit key of its own.
  exit->setShortcut(QKeySequence(QKeySequence::Quit).isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                                               : QKeySequence(QKeySequence::Quit));

  QMenu* tools = Named(menuBar()->addMenu(tr("&Tools")), "toolsMenu");
  QAction* downloadLogbook = Named(tools->addAction(tr("Download logbook...")), "downloadLogbookAction");
  // "Download configuration..." has no handler: choosing it does nothing.
  Named(tools->addAction(tr("Download configuration...")), "downloadConfigurationAction");
  Named(tools->addSeparator(), "toolsMenuSeparator");
  exports_->AddInterchangeActions(*tools);
  Named(tools->addSeparator(), "toolsRecordSeparator");
  QAction* logbookTotals = Named(tools->addAction(tr("Logbook totals...")), "logbookTotalsAction");
  QAction* cellHealth = Named(tools->addAction(tr("Cell health...")), "cellHealthAction");

  QMenu* help = Named(menuBar()->addMenu(tr("&Help")), "helpMenu");
  QAction* about = Named(help->addAction(tr("About")), "aboutAction");
  about->setShortcut(Qt::Key_F1);

  connect(openLogbook, &QAction::triggered, this, &MainWindow::ChooseLogbook);
  connect(saveGraph, &QAction::triggered, exports_, &ExportActions::SaveGraphPicture);
  connect(printDive, &QAction::triggered, printing_, &PrintActions::PrintDive);
  connect(printLogbook, &QAction::triggered, printing_, &PrintActions::PrintLogbook);
  connect(exit, &QAction::triggered, this, &MainWindow::close);
  connect(downloadLogbook, &QAction::triggered, this, &MainWindow::DownloadLogbook);
  connect(logbookTotals, &QAction::triggered, this, &MainWindow::ShowLogbookTotals);
  connect(cellHealth, &QAction::triggered, this, &MainWindow::ShowCellHealth);
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::CreateToolBar() {
  QToolBar* toolBar = Named(new QToolBar(this), "toolBar");
  toolBar->setMovable(false);
  toolBar->setFloatable(false);
  toolBar->setFixedHeight(51);
  toolBar->setIconSize(QSize(32, 32));
  // Without this a right click would reach the main window's own menu, which offers to hide the
  // tool bar.
  toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  toolBar->setStyleSheet(
      "QToolBar#toolBar { border: none; border-bottom: 1px solid #b9c3cf; spacing: 2px; padding: 1px 2px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfe, stop:1 #dde4ec); }");
  addToolBar(Qt::TopToolBarArea, toolBar);

  // The button height follows from the bar: 48 pixels plus 1 of padding above, 1 below and the 1
  // pixel border make the fixed 51. Change these numbers together.
  auto addButton = [toolBar](const char* name, const char* icon, const QString& text, const QString& hint, int width) {
    auto* button = Named(new QToolButton(toolBar), name);
    button->setIcon(rq9::ProgramPicture(icon));
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFixedSize(width, 48);
    toolBar->addWidget(button);
    return button;
  };
  QToolButton* openLogbook =
      addButton("openLogbookToolButton", "open-logbook", tr("Open logbook"), tr("Open logbook"), 153);
  QToolButton* downloadLogbook =
      addButton("downloadLogbookToolButton", "download-logbook", tr("Download logbook"), tr("DonwLoad logbook"), 163);
  QToolButton* uploadFirmware =
      addButton("uploadFirmwareToolButton", "upload-soft", tr("Upload firmware"), tr("Upload soft"), 163);

  connect(openLogbook, &QToolButton::clicked, this, &MainWindow::ChooseLogbook);
  connect(downloadLogbook, &QToolButton::clicked, this, &MainWindow::DownloadLogbook);
  connect(uploadFirmware, &QToolButton::clicked, this, &MainWindow::UploadFirmware);
  QToolButton* myDives = addButton("myDivesToolButton", "open-logbook", tr("My dives"), tr("My dives"), 120);
  // The lambda drops the signal's checked flag, so it can't be taken for an argument of
  // OpenMyDives.
  connect(myDives, &QToolButton::clicked, this, [this] { OpenMyDives(); });
}

void MainWindow::CreateDivesPage() {
  QWidget* divesPage = Named(new QWidget, "divesPage");
  pages_->addTab(divesPage, tr("Dives Table"));
  auto* layout = new QVBoxLayout(divesPage);
  layout->setContentsMargins(4, 4, 4, 4);

  divesTable_ = Named(new rq9::StringGridView(rq9::DIVES_COLUMNS, rq9::DIVES_ROWS, divesPage), "divesTable");
  divesTable_->setFont(font());
  divesTable_->horizontalHeader()->setFont(font());
  layout->addWidget(divesTable_);

  // The header texts must be in place before the widths are fitted, since they are what is
  // measured.
  rq9::WriteDivesHeader(divesTable_->Cells());
  divesTable_->Refresh();
  divesTable_->FitColWidthsToHeader(kHeaderPadding);

  connect(divesTable_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // ShowHighlightedDive reads the table's current row, so the clicked cell is made current
    // first. GridRow converts the view's row to the grid's, which counts the header as row 0.
    divesTable_->SetCurrentCell(index.column(), divesTable_->Model().GridRow(index));
    ShowHighlightedDive();
  });
  // Enter on the highlighted row does what a double click does.
  divesTable_->installEventFilter(this);
}

void MainWindow::CreateGraphPage() {
  // Made in the window, so it lays out in the window's font from the start.
  graphPage_ = new GraphPage(shown_, cells_, pages_);
  pages_->addTab(graphPage_, tr("Dive Graph"));
  // The page only asks for another dive; the window moves the selection, so table, status line and
  // graph stay in step.
  connect(graphPage_, &GraphPage::PreviousDiveRequested, this, &MainWindow::ShowPreviousDive);
  connect(graphPage_, &GraphPage::NextDiveRequested, this, &MainWindow::ShowNextDive);
  connect(graphPage_, &GraphPage::ExportDataRequested, exports_, &ExportActions::ExportDiveText);
}

void MainWindow::CreateProfilePage() {
  profilePage_ = Named(new QWidget, "profilePage");
  pages_->addTab(profilePage_, tr("Dive profile"));
  auto* layout = new QVBoxLayout(profilePage_);
  layout->setContentsMargins(4, 4, 4, 4);

  profileTable_ = Named(new rq9::StringGridView(rq9::PROFILE_COLUMNS, 2, profilePage_), "profileTable");
  profileTable_->setFont(font());
  profileTable_->horizontalHeader()->setFont(font());
  // setItemDelegate does not take ownership, so the table is also made the delegate's parent. The
  // delegate is given the same member that RefreshProfileTable refills.
  profileTable_->setItemDelegate(new rq9::ProfileRowDelegate(profileRowKinds_, profileTable_));
  profileTable_->SetGridLineWidth(2);
  layout->addWidget(profileTable_);

  rq9::WriteProfileHeader(profileTable_->Cells());
  profileTable_->Refresh();
  profileTable_->FitColWidthsToHeader(kHeaderPadding);
  // Set after the fit, which would otherwise give the column its header's width again;
  // ApplyColWidths then brings the change to the view.
  profileTable_->Cells().SetColWidth(rq9::ROW_MARK_COLUMN, 0);
  profileTable_->ApplyColWidths();

  profilePage_->installEventFilter(this);
}

// The profile table is filled each time its page is shown, not when the selection changes. Code
// that changes the selection while that page is visible would have to call RefreshProfileTable
// itself.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == profilePage_ && event->type() == QEvent::Show) RefreshProfileTable();
  if (watched == divesTable_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return is the main key and Enter the keypad one. Returning true keeps the table from
    // handling the key as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ShowHighlightedDive();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- Handlers -------------------------------------------------------------------------------

void MainWindow::ChooseLogbook() {
  rq9::FileDialogRequest request;
  request.filter = tr("Logbook Binary File (*.bin)");
  request.directory = recent_->LastFolder();
  const std::optional<QString> path = ui_->OpenFileName(this, request);
  // An empty result means the user cancelled; the check for a logbook runs only on a chosen path,
  // and a refused file leaves the open one as it was.
  if (!path || RefusedAsNoLogbook(*path)) return;
  OpenLogbook(*path);
}

// The result of exec is not used: a saved file is announced by the LogbookSaved signal, which goes
// to myDives_.
void MainWindow::DownloadLogbook() { downloadDialog_->exec(); }

void MainWindow::UploadFirmware() { uploadDialog_->exec(); }

void MainWindow::ShowAbout() { aboutBox_->exec(); }

void MainWindow::ShowLogbookTotals() {
  // The dialog got its seams at construction; passing them again follows a later change of ui_.
  totalsDialog_->SetUi(*ui_);
  if (open_->Merged()) {
    QStringList files;
    for (const std::filesystem::path& f : open_->Files()) files << rq9::FromFilePath(f);
    totalsDialog_->ShowFor(open_->Logbooks(), files);
  } else {
    totalsDialog_->ShowFor(Logbook(), logbookPath_);
  }
  // Unlike exec, open returns at once and blocks only the parent window.
  totalsDialog_->open();
}

// This dialog is not modal and may already be open behind the window, so it is also raised and
// activated.
void MainWindow::ShowCellHealth() {
  cellHealthDialog_->Refresh(decimalSeparator_);
  cellHealthDialog_->show();
  cellHealthDialog_->raise();
  cellHealthDialog_->activateWindow();
}

// The index counts from 0 and the table's rows from 1, below the header: index 4 makes row 5
// current, and ShowHighlightedDive turns that back into place 4. An index outside the open dives
// is ignored, and column 0 is used when no column is current. The cell is shown last, once the
// graph has the dive.
void MainWindow::ShowDiveWithCell(int diveIndex, int cell) {
  if (diveIndex < 0 || diveIndex >= open_->Count()) return;
  divesTable_->SetCurrentCell(std::max(divesTable_->Col(), 0), diveIndex + 1);
  ShowHighlightedDive();
  graphPage_->ShowCell(cell);
}

void MainWindow::ShowHighlightedDive() {
  // On the header row this gives -1, which StepDive treats as no dive selected.
  SelectPlace(divesTable_->Row() - 1);
  SelectionChanged();
  pages_->setCurrentIndex(1);
  graphPage_->Redraw();
}

// To be called after each change of selection, as SelectPlace is followed by it here. The file
// name is passed only for a merged list, where dives come from different files.
void MainWindow::SelectionChanged() {
  status_->ShowDive(shown_, open_->Merged() ? QFileInfo(SelectedDiveFile()).fileName() : QString());
  graphPage_->DiveChanged();
}

void MainWindow::RefreshProfileTable() {
  // The row kinds are replaced together with the cells and before Refresh, so that the repaint
  // finds both for the same dive.
  profileRowKinds_ =
      rq9::FillProfileTable(shown_.Logbook(), shown_.SelectedDive(), profileTable_->Cells(), decimalSeparator_);
  profileTable_->Refresh();
}

// Steps wrap at both ends: with 12 dives, going back from place 0 gives -1 and then 11, and going
// on from 11 gives 12 and then 0. With no dive selected nothing moves and the graph is only
// redrawn.
void MainWindow::StepDive(int step) {
  std::int32_t n = SelectedPlace();
  if (n != -1) {
    n += step;
    if (n < 0) n = open_->Count() - 1;
    if (n >= open_->Count() && step > 0) n = 0;
    SelectPlace(n);
    SelectionChanged();
    // With an empty list the wrap gives -1: the header row never becomes the current row.
    if (n + 1 >= 1 && n + 1 < divesTable_->Cells().RowCount()) divesTable_->SetCurrentCell(divesTable_->Col(), n + 1);
  }
  graphPage_->Redraw();
}

void MainWindow::ShowPreviousDive() { StepDive(-1); }

void MainWindow::ShowNextDive() { StepDive(+1); }

// After My dives the selection can point into another store, so it is first moved to the single
// file's store with no dive (-1), before the load changes what is open. The opened file is
// reported last, when the table already holds its dives.
void MainWindow::OpenLogbook(const QString& path) {
  // The selection stays on the file's store, which the load ends.
  if (&shown_.Logbook() != &Logbook()) shown_.Select(Logbook(), -1);
  open_->OpenFile(rq9::ToFilePath(path));
  ShowDivesList();
  ShowOpenedLogbook(path);
}

void MainWindow::ShowDivesList() {
  // One file's dives in its table's order, My dives' as the list holds them.
  if (open_->Merged()) {
    FillDivesTable(open_->Dives(), divesTable_->Cells(), decimalSeparator_);
  } else {
    // The merged list may have left another row count, so the single file's table size is restored
    // before filling.
    divesTable_->Cells().SetRowCount(DIVES_ROWS);
    FillDivesTable(Logbook(), divesTable_->Cells(), decimalSeparator_);
  }
  divesTable_->Refresh();
  // Every dive number shows whole; the other columns keep their header widths.
  divesTable_->FitColWidthToTexts(0, kHeaderPadding);
  pages_->setCurrentIndex(0);
  divesTable_->setFocus();
  // Judged before the dialog and the graph page are refreshed below, because both were given
  // cells_ and would otherwise show results for the previous logbooks.
  cells_.Judge(open_->Logbooks());
  const std::vector<const CLogbook*> logbooks(open_->Logbooks().begin(), open_->Logbooks().end());
  // A DiveRef names a store and an index within it; the lambda turns that into the place among the
  // open dives, which is how ShowDiveWithCell counts. It asks open_ when called, so it captures
  // the window and not a copy of the list.
  cellHealthDialog_->SetLogbooks(logbooks,
                                 [this](const DiveRef& dive) { return open_->PlaceOf(*dive.store, dive.index); });
  SelectionChanged();
  // The cell health dialog, when open, shows the dives now open.
  if (cellHealthDialog_->isVisible()) cellHealthDialog_->Refresh(decimalSeparator_);
}

GraphView& MainWindow::Graph() { return graphPage_->Graph(); }

// This stays the single file's store even while several logbooks are merged. For the selected
// dive's own store use shown_.Logbook().
CLogbook& MainWindow::Logbook() { return open_->Single(); }

// Usable once the constructor has run, since CreateMenu makes language_.
void MainWindow::SetTranslations(Translations& translations) { language_->SetTranslations(translations); }

}  // namespace rq9
