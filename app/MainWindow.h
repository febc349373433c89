// The main window: menu, tool bar and the three pages (dives table, dive graph, dive profile).
// It owns the one logbook store and its dialogs (download, upload, About); its handlers are thin
// and leave the work to the views. Its widgets are its own: tests find them by object name.
#pragma once

#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/StringGridView.h"
#include "dialogs/UiSeams.h"
#include "render/PainterCanvas.h"
#include "logbook/CLogbook.h"
#include "tables/ProfileTable.h"
#include "analysis/LogbookCells.h"
#include "graph/ShownDive.h"

class AboutBox;
class CellHealthDialog;
class FirmwareUploadDialog;
class LogbookDownloadDialog;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace rq9 {
class Anchors;
class DeviceLink;
class GraphArea;
class GraphView;
class LogbookTotalsDialog;
struct InterchangeExport;
class ProfileRowDelegate;
class RecentFiles;
class StatusLine;
}  // namespace rq9

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Both transfer dialogs go over `link`, which must outlive the window.
  explicit MainWindow(rq9::DeviceLink& link, QWidget* parent = nullptr);
  ~MainWindow() override;

  rq9::CLogbook& Logbook() { return *Logbook_; }
  // The selected dive and how the graph draws it.
  rq9::ShownDive& Shown() { return shown_; }
  // Where message boxes, file dialogs and web links go (the real ones unless a test sets its own).
  rq9::UiSeams& Ui() const { return *ui_; }
  void SetUi(rq9::UiSeams& ui) { ui_ = &ui; }

  // The dialogs the window opens, kept from one showing to the next.
  LogbookDownloadDialog& DownloadDialog() { return *downloadDialog_; }
  FirmwareUploadDialog& UploadDialog() { return *uploadDialog_; }
  AboutBox& About() { return *aboutBox_; }
  rq9::LogbookTotalsDialog& TotalsDialog() { return *totalsDialog_; }
  CellHealthDialog& CellHealth() { return *cellHealthDialog_; }

  // The open logbook's cells judged, once per load: the cell health dialog and the read-out.
  rq9::LogbookCells& Cells() { return cells_; }

  // The decimal separator of the user's locale, for the numbers the views write.
  const std::string& DecimalSeparator() const { return decimalSeparator_; }

  // The status bar: the selected dive, outcomes and the graph's read-out.
  rq9::StatusLine& Status() { return *status_; }
  // Tells the user in the status bar what an action did ("Exported dive 49 to ...").
  void Say(const QString& outcome);
  rq9::GraphView& Graph() { return *graph_; }
  rq9::RecentFiles& Recent() { return *recent_; }
  // The open logbook's path, empty when none was opened.
  const QString& LogbookPath() const { return logbookPath_; }

  // Opens a logbook the user named (command line, recent list, drop): a file that is not
  // there is said so instead of opening an empty logbook. False when it was not opened.
  bool OpenNamedLogbook(const QString& path);
  // After OpenLogbookFile: the title names the file, the recent list takes it, and a logbook
  // without dives is warned about once.
  void LogbookOpened(const QString& path);
  // Says in the status bar what the user opened: "demo-logbook.bin: 12 dives".
  void SayOpened();

  // Asks where to print; the print dialog unless a test sets its own answer.
  std::function<bool(QPrinter&)> AskPrinter;
  // Asks the diver's name for the printed logbook, starting from the one given last time;
  // nothing when the user cancels. A small dialog unless a test sets its own answer.
  std::function<std::optional<QString>(const QString& remembered)> AskDiverName;

 public slots:
  void OpenLogbook();
  void Exit();
  void DownloadLogbook();
  void UploadFirmware();
  void ShowAbout();
  // Tools, "Logbook totals...": the totals of the open logbook, to which the diver may add others.
  void ShowLogbookTotals();
  // Tools, "Cell health...": the cells of the open logbook's dives judged, beside the window.
  void ShowCellHealth();
  // The dive at this index of the dives table on the graph page, with the curve of cell 1 to 3
  // shown (0: the series as they are), as a double click in the cell health dialog asks.
  void ShowDiveWithCell(int diveIndex, int cell);
  // Shows the dive of the dives table's highlighted row on the graph page.
  void ShowHighlightedDive();
  void ShowPreviousDive();
  void ShowNextDive();
  void ShowWholeDive();
  void ExportDiveText();
  void ExportDiveToUddf();
  void ExportAllDivesToUddf();
  void ExportDiveToSubsurface();
  void ExportAllDivesToSubsurface();
  void ExportDiveToCsv();
  void SaveGraphPicture();
  void PrintDive();
  // The open logbook printed, or made a PDF of: a summary page and a page per dive.
  void PrintLogbook();
  // The download dialog's news that it saved a logbook file.
  void LogbookDownloaded(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend void OpenLogbookFile(MainWindow& window, const QString& path);

  void CreateMenu();
  void CreateInterchangeMenu();
  void CreateDialogs(rq9::DeviceLink& link);
  // The graph page's keys: previous and next dive, zoom, pan and the whole dive.
  void CreateGraphKeys();
  void ZoomGraphByKey(int notches);
  // -1 shows earlier times, +1 later ones.
  void PanGraphByKey(int direction);
  // One export of the Tools menu's interchange entries: the dialog, the writer, the report.
  void ExportInterchange(const rq9::InterchangeExport& kind);
  // The save dialog of an interchange export: the chosen path, or none when cancelled.
  std::optional<QString> AskInterchangePath(const QString& fileName, const QString& filter, const QString& suffix);
  // Every save's dialog: it asks before replacing a file, and a path that is the open logbook,
  // a logbook image, a .bin file or read-only is refused with a message. None when cancelled.
  std::optional<QString> AskSavePath(const rq9::FileDialogRequest& request);
  // False, with a message that says why, when a save may not write the path at all.
  bool MayWriteOutput(const QString& path);
  // A default file name that carries the open logbook's name and the selected dive
  // ("demo-logbook dive 49.uddf"), or the logbook's name alone for every dive.
  QString ExportFileName(const QString& extension, bool everyDive = false) const;
  bool HasSelectedDive();
  // The print dialog until it names a printer, or a PDF file that a save may write and the user
  // would replace (refused files and a No open it again). The PDF file, empty for a printer;
  // nothing when cancelled.
  std::optional<QString> AskPrintTarget(QPrinter& printer);
  // Prints with `print` on the printer, or into the PDF file through the atomic writer; warns
  // with `failure` (or why the file could not be written) and returns false when it fails.
  bool PrintTo(QPrinter& printer, const QString& file, const std::function<bool(QPrinter&)>& print,
               const QString& failure);
  void CreateToolBar();
  void CreateDivesPage();
  void CreateGraphPage();
  void CreateProfilePage();
  void SetUpLegend();
  // A legend check box's click: the series shown or hidden.
  void ShowSeries(QCheckBox* box, rq9::GraphSeries series);
  void ShowGrid();
  void StepDive(int step);
  void SelectionChanged();
  void FillRecentMenu();
  void RefreshProfileTable();
  void PaintGraph();
  // The graph area's mouse: a drag pans the zoomed graph, a move shows the read-out, the wheel
  // zooms around the time under the mouse.
  void BeginGraphDrag(QMouseEvent* event);
  void FollowMouseOnGraph(QMouseEvent* event);
  void EndGraphDrag();
  void ZoomGraphByWheel(QWheelEvent* event);
  // A file of another size than a logbook image: said so (its size and a logbook image's), taken
  // off the recent list and not opened, so the open logbook stays. False for a logbook image and
  // for a file that is not there.
  bool RefusedAsNoLogbook(const QString& path);
  // A logbook the download dialog has saved: said in the status bar, and opened if the user
  // wants it.
  void OfferDownloadedLogbook(const QString& path);
  // The read-out and cursor at a point of the graph area; cleared by ClearReadout.
  void UpdateReadout(QPoint at);
  void ClearReadout();

  rq9::PainterCanvas canvas_;
  std::unique_ptr<rq9::CLogbook> Logbook_;
  rq9::ShownDive shown_;
  rq9::LogbookCells cells_;
  rq9::UiSeams* ui_;

  // Menu.
  QMenu* fileMenu_ = nullptr;
  QAction* openLogbookAction_ = nullptr;
  QMenu* recentLogbooksMenu_ = nullptr;
  QAction* saveGraphAction_ = nullptr;
  QAction* printDiveAction_ = nullptr;
  QAction* printLogbookAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QMenu* toolsMenu_ = nullptr;
  QAction* downloadLogbookAction_ = nullptr;
  QAction* downloadConfigurationAction_ = nullptr;
  QAction* logbookTotalsAction_ = nullptr;
  QAction* cellHealthAction_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* aboutAction_ = nullptr;
  // Home on the graph page: the whole dive again.
  QAction* wholeDiveAction_ = nullptr;
  std::vector<QAction*> graphKeyActions_;

  // Tool bar.
  QToolBar* toolBar_ = nullptr;
  QToolButton* openLogbookToolButton_ = nullptr;
  QToolButton* downloadLogbookToolButton_ = nullptr;
  QToolButton* uploadFirmwareToolButton_ = nullptr;

  // Pages: index 0 "Dives Table", 1 "Dive Graph", 2 "Dive profile".
  QTabWidget* pages_ = nullptr;
  QWidget* divesPage_ = nullptr;
  QWidget* graphPage_ = nullptr;
  QWidget* profilePage_ = nullptr;

  rq9::TStringGrid* divesTable_ = nullptr;

  QFrame* graphFrame_ = nullptr;
  rq9::GraphArea* graphArea_ = nullptr;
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
  // The values under the mouse, on a line of its own under the graph.
  QLabel* readoutLabel_ = nullptr;

  rq9::TStringGrid* profileTable_ = nullptr;
  rq9::ProfileRowDelegate* profileRowDelegate_ = nullptr;
  // The kind of each row of the profile table, which its delegate colours them by.
  std::vector<rq9::ProfileRowKind> profileRowKinds_;
  rq9::Anchors* graphAnchors_ = nullptr;

  LogbookDownloadDialog* downloadDialog_ = nullptr;
  FirmwareUploadDialog* uploadDialog_ = nullptr;
  AboutBox* aboutBox_ = nullptr;
  rq9::LogbookTotalsDialog* totalsDialog_ = nullptr;
  CellHealthDialog* cellHealthDialog_ = nullptr;

  std::string decimalSeparator_;
  // The program's settings; a throw-away file where the program has not named its maker (tests).
  std::unique_ptr<QTemporaryDir> settingsDir_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<rq9::RecentFiles> recent_;
  std::unique_ptr<rq9::StatusLine> status_;
  std::unique_ptr<rq9::GraphView> graph_;
  QString logbookPath_;
};

// The program's own name, the title of its messages.
inline constexpr char kProgramName[] = "RQ9 manager";

namespace rq9 {
// The print dialog over the window; false when the user cancels.
bool RunPrintDialog(QPrinter& printer, QWidget* owner);
// The dialog that asks the diver's name for the printed logbook; nothing when cancelled.
std::optional<QString> AskDiverNameInDialog(QWidget* owner, const QString& remembered);
}  // namespace rq9

// Where the settings keep the diver's name the printed logbook was last made for.
inline constexpr char kDiverNameKey[] = "logbook/diver";

// Loads the logbook file into the window's store, fills the dives table, makes row 1,
// column 1 current and shows the "Dives Table" page. A file that cannot be read leaves the
// table with its header row only. The window then names the file in its title, and warns once
// about a logbook with no dives. The window refuses other files before calling it.
void OpenLogbookFile(MainWindow& window, const QString& path);
