// The main window: menu, tool bar and the three pages (dives table, dive graph, dive profile).
// It owns the one logbook store and its dialogs (download, upload, About); it places the pages
// and wires them, and its handlers are thin and leave the work to the views. Its widgets are its
// own: tests find them by object name.
#pragma once

#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/LogbookCells.h"
#include "dialogs/UiSeams.h"
#include "graph/ShownDive.h"
#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"
#include "tables/ProfileTable.h"

class QMenu;
class QPrinter;
class QTabWidget;

namespace rq9 {

class AboutBox;
class CellHealthDialog;
class DeviceLink;
class FirmwareUploadDialog;
class GraphPage;
class GraphView;
class LogbookDownloadDialog;
class LogbookTotalsDialog;
struct InterchangeExport;
class RecentFiles;
class StatusLine;
class StringGridView;
class Translations;

class OpenDives;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Both transfer dialogs go over `link`, which must outlive the window.
  explicit MainWindow(DeviceLink& link, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The store of the logbook file open (empty while My dives is open).
  CLogbook& Logbook();
  // The dives the window shows: the open file's, or My dives'.
  OpenDives& Open() { return *open_; }
  // The selected dive and how the graph draws it.
  ShownDive& Shown() { return shown_; }
  // Where message boxes, file dialogs and web links go (the real ones unless a test sets its own).
  UiSeams& Ui() const { return *ui_; }
  void SetUi(UiSeams& ui) { ui_ = &ui; }
  // The program's translations, which File, "Language" applies at once; without them a choice
  // takes effect at the next start. They must outlive the window.
  void SetTranslations(Translations& translations);

  // The dialogs the window opens, kept from one showing to the next.
  LogbookDownloadDialog& DownloadDialog() { return *downloadDialog_; }
  FirmwareUploadDialog& UploadDialog() { return *uploadDialog_; }
  AboutBox& About() { return *aboutBox_; }
  LogbookTotalsDialog& TotalsDialog() { return *totalsDialog_; }
  CellHealthDialog& CellHealth() { return *cellHealthDialog_; }

  // The open logbook's cells judged, once per load: the cell health dialog and the read-out.
  LogbookCells& Cells() { return cells_; }

  // The decimal separator of the user's locale, for the numbers the views write.
  const std::string& DecimalSeparator() const { return decimalSeparator_; }

  // The status bar: the selected dive, outcomes and the graph's read-out.
  StatusLine& Status() { return *status_; }
  // Tells the user in the status bar what an action did ("Exported dive 49 to ...").
  void Say(const QString& outcome);
  // The graph page's graph: its read-out, zoom and what it last painted.
  GraphView& Graph();
  RecentFiles& Recent() { return *recent_; }
  // The open logbook's path, empty when none was opened.
  const QString& LogbookPath() const { return logbookPath_; }

  // Opens a logbook the user named (command line, recent list, drop): a file that is not
  // there is said so instead of opening an empty logbook. False when it was not opened.
  bool OpenNamedLogbook(const QString& path);
  // Loads the logbook file into the store, fills the dives table with row 1, column 1 current
  // and shows it; names the file in the title, puts it on the recent list, warns once about a
  // logbook without dives and says in the status bar what opened ("demo-logbook.bin: 12
  // dives"). A file that cannot be read leaves the table with its header row only and the title
  // the program's name. The window refuses files of another size before calling it.
  void OpenLogbook(const QString& path);

  // My dives: every dive of every logbook image in the My dives folder, each once, in time order,
  // in the dives table and every view, as one logbook. The folder is read anew at each opening.
  // The dives given (by their number and start) are selected in the table.
  void OpenMyDives(const std::vector<DiveRef>& select = {});
  // The My dives folder: the one the diver chose (remembered), or the platform's application
  // data folder's "downloads".
  QString MyDivesFolder() const;
  void SetMyDivesFolder(const QString& folder);
  // Copies the logbook images among these files and folders into My dives; anything else is
  // named in one warning and left out.
  void AddToMyDives(const QStringList& paths);

  // Asks where to print; the print dialog unless a test sets its own answer.
  std::function<bool(QPrinter&)> AskPrinter;
  // Asks the diver's name for the printed logbook, starting from the one given last time;
  // nothing when the user cancels. A small dialog unless a test sets its own answer.
  std::function<std::optional<QString>(const QString& remembered)> AskDiverName;

 public slots:
  // Tools, "Logbook totals...": the totals of the open logbook, to which the diver may add others.
  void ShowLogbookTotals();
  // Tools, "Cell health...": the cells of the open logbook's dives judged, beside the window.
  void ShowCellHealth();
  // The dive at this index of the dives table on the graph page, with the curve of cell 1 to 3
  // shown (0: the series as they are), as a double click in the cell health dialog asks.
  void ShowDiveWithCell(int diveIndex, int cell);
  // Shows the dive of the dives table's highlighted row on the graph page.
  void ShowHighlightedDive();
  // The Tools menu's interchange exports.
  void ExportDiveToUddf();
  void ExportAllDivesToUddf();
  void ExportDiveToSubsurface();
  void ExportAllDivesToSubsurface();
  void ExportDiveToCsv();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private slots:
  // File, "Open Logbook...": the user picks a logbook image, which opens.
  void ChooseLogbook();
  void DownloadLogbook();
  void UploadFirmware();
  void ShowAbout();
  void ShowPreviousDive();
  void ShowNextDive();
  // "Export data...": the selected dive's samples as text.
  void ExportDiveText();
  void SaveGraphPicture();
  void PrintDive();
  // The open logbook printed, or made a PDF of: a summary page and a page per dive.
  void PrintLogbook();
  // A logbook the download dialog has saved: said in the status bar, and opened if the user
  // wants it.
  void OfferDownloadedLogbook(const QString& path);
  // File, "My dives folder...", "Open My dives folder", "Add to My dives...", "Add folder to My
  // dives...".
  void ChooseMyDivesFolder();
  void ShowMyDivesFolder();
  void ChooseFilesForMyDives();
  void ChooseFolderForMyDives();

 private:
  void CreateMenu();
  void CreateMyDivesMenu(QMenu& file);
  void CreateInterchangeMenu(QMenu& tools);
  void CreateLanguageMenu(QMenu& file);
  // File, "Language": the language `code` ("" the system's) remembered and applied.
  void ChooseLanguage(const QString& code);
  void CreateToolBar();
  void CreateDivesPage();
  void CreateGraphPage();
  void CreateProfilePage();
  void CreateDialogs(DeviceLink& link);

  // One export of the Tools menu's interchange entries: the dialog, the writer, the report.
  void ExportInterchange(const InterchangeExport& kind);
  // The save dialog of an interchange export: the chosen path, or none when cancelled.
  std::optional<QString> AskInterchangePath(const QString& fileName, const QString& filter, const QString& suffix);
  // Every save's dialog: it asks before replacing a file, and a path that is the open logbook,
  // a logbook image, a .bin file or read-only is refused with a message. None when cancelled.
  std::optional<QString> AskSavePath(const FileDialogRequest& request);
  // False, with a message that says why, when a save may not write the path at all.
  bool MayWriteOutput(const QString& path);
  // A default file name that carries the open logbook's name and the selected dive
  // ("demo-logbook dive 49.uddf"), or the logbook's name alone for every dive.
  QString ExportFileName(const QString& extension, bool everyDive = false) const;
  // The dive a dive's command (print, save the graph, export) acts on: the dive shown, or, when
  // none is shown yet, the dive of the dives table's highlighted row, selected as Enter would.
  // False, saying "Select a dive first", only when the table has no dive to offer.
  bool HasDiveToActOn();
  // The print dialog until it names a printer, or a PDF file that a save may write and the user
  // would replace (refused files and a No open it again). The PDF file, empty for a printer;
  // nothing when cancelled.
  std::optional<QString> AskPrintTarget(QPrinter& printer);
  // Prints with `print` on the printer, or into the PDF file through the atomic writer; warns
  // with `failure` (or why the file could not be written) and returns false when it fails.
  bool PrintTo(QPrinter& printer, const QString& file, const std::function<bool(QPrinter&)>& print,
               const QString& failure);

  // The place in the dives list (table row - 1) of the selected dive; -1 with none.
  int SelectedPlace() const;
  // Selects the dive at this place of the dives list (a place without a dive selects none).
  void SelectPlace(int place);
  // The file the selected dive is shown from: the open file, or the newest download of My dives
  // that holds it.
  QString SelectedDiveFile() const;
  // The name the exports and prints give the logbook open: the file's name, or "My dives".
  QString OpenLogbookName() const;
  // After a load: the dives table, the cells and the dialogs follow the dives list.
  void ShowDivesList();
  // "12 dives downloaded, 3 of them new. Open My dives?" for the download at `path`, after adding
  // it to My dives; false when it could not be added.
  bool OfferMyDives(const QString& path);

  void StepDive(int step);
  void SelectionChanged();
  void FillRecentMenu();
  void RefreshProfileTable();
  // A file of another size than a logbook image, or a folder: said so (its size and a logbook
  // image's), taken off the recent list and not opened, so the open logbook stays. False for a
  // logbook image and for a file that is not there.
  bool RefusedAsNoLogbook(const QString& path);
  // After OpenLogbook has filled the table: the title, the recent list and the warning about a
  // logbook without dives.
  void ShowOpenedLogbook(const QString& path);

  std::unique_ptr<OpenDives> open_;
  ShownDive shown_;
  LogbookCells cells_;
  UiSeams* ui_;
  Translations* translations_ = nullptr;

  QMenu* recentLogbooksMenu_ = nullptr;
  // Pages: index 0 "Dives Table", 1 "Dive Graph", 2 "Dive profile".
  QTabWidget* pages_ = nullptr;
  StringGridView* divesTable_ = nullptr;
  GraphPage* graphPage_ = nullptr;
  QWidget* profilePage_ = nullptr;
  StringGridView* profileTable_ = nullptr;
  // The kind of each row of the profile table, which its delegate colours them by.
  std::vector<ProfileRowKind> profileRowKinds_;

  LogbookDownloadDialog* downloadDialog_ = nullptr;
  FirmwareUploadDialog* uploadDialog_ = nullptr;
  AboutBox* aboutBox_ = nullptr;
  LogbookTotalsDialog* totalsDialog_ = nullptr;
  CellHealthDialog* cellHealthDialog_ = nullptr;

  std::string decimalSeparator_;
  // The program's settings; a throw-away file where the program has not named its maker (tests).
  std::unique_ptr<QTemporaryDir> settingsDir_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<RecentFiles> recent_;
  std::unique_ptr<StatusLine> status_;
  QString logbookPath_;
};

// The program's own name, the title of its messages.
inline constexpr char kProgramName[] = "RQ9 manager";

// Where the settings keep the diver's name the printed logbook was last made for.
inline constexpr char kDiverNameKey[] = "logbook/diver";
// Where the settings keep the My dives folder the diver chose.
inline constexpr char kMyDivesFolderKey[] = "myDives/folder";

// The print dialog over the window; false when the user cancels.
bool RunPrintDialog(QPrinter& printer, QWidget* owner);
// The dialog that asks the diver's name for the printed logbook; nothing when cancelled.
std::optional<QString> AskDiverNameInDialog(QWidget* owner, const QString& remembered);

}  // namespace rq9
