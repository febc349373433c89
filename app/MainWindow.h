// The main window: menu, tool bar and the three pages (dives table, dive graph, dive profile).
// It owns the dives open (one logbook file or My dives), the dive shown and its dialogs; it
// places the pages and wires them and the actions (exports, printing, My dives, the language),
// which act on the dives it shows. Its widgets are its own: tests find them by object name.
#pragma once

#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "analysis/LogbookCells.h"
#include "dialogs/UiSeams.h"
#include "graph/ShownDive.h"
#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"
#include "tables/ProfileTable.h"

class QMenu;
class QTabWidget;

namespace rq9 {

class AboutBox;
class CellHealthDialog;
class DeviceLink;
class ExportActions;
class FirmwareUploadDialog;
class GraphPage;
class GraphView;
class LanguageMenu;
class LogbookDownloadDialog;
class LogbookTotalsDialog;
class MyDivesActions;
class OpenDives;
class PrintActions;
class RecentFiles;
class StatusLine;
class StringGridView;
class Translations;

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
  // The graph page, and its graph: its read-out, zoom and what it last painted.
  GraphPage& Page() { return *graphPage_; }
  GraphView& Graph();
  RecentFiles& Recent() { return *recent_; }
  // The open logbook's path, empty when none was opened.
  const QString& LogbookPath() const { return logbookPath_; }
  // The name the exports and prints give the logbook open: the file's name, or "My dives".
  QString OpenLogbookName() const;
  // The file the selected dive is shown from: the open file, or the newest download of My dives
  // that holds it.
  QString SelectedDiveFile() const;

  // The actions on the dives shown.
  ExportActions& Exports() { return *exports_; }
  PrintActions& Printing() { return *printing_; }
  MyDivesActions& MyDives() { return *myDives_; }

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
  // A file of another size than a logbook image, or a folder: said so (its size and a logbook
  // image's), taken off the recent list and not opened, so the open logbook stays. False for a
  // logbook image and for a file that is not there.
  bool RefusedAsNoLogbook(const QString& path);

  // The dive a dive's command (print, save the graph, export) acts on: the dive shown, or, when
  // none is shown yet, the dive of the dives table's highlighted row, selected as Enter would.
  // False, saying "Select a dive first", only when the table has no dive to offer.
  bool HasDiveToActOn();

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

 private:
  void CreateMenu();
  void CreateToolBar();
  void CreateDivesPage();
  void CreateGraphPage();
  void CreateProfilePage();
  void CreateDialogs(DeviceLink& link);

  // The place in the dives list (table row - 1) of the selected dive; -1 with none.
  int SelectedPlace() const;
  // Selects the dive at this place of the dives list (a place without a dive selects none).
  void SelectPlace(int place);
  // After a load: the dives table (shown, row 1 current), the cells, the dialogs and the status
  // line follow the dives list.
  void ShowDivesList();
  void StepDive(int step);
  void SelectionChanged();
  void FillRecentMenu();
  void RefreshProfileTable();
  // After OpenLogbook has filled the table: the title, the recent list and the warning about a
  // logbook without dives.
  void ShowOpenedLogbook(const QString& path);

  std::unique_ptr<OpenDives> open_;
  ShownDive shown_;
  LogbookCells cells_;
  UiSeams* ui_;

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

  ExportActions* exports_ = nullptr;
  PrintActions* printing_ = nullptr;
  MyDivesActions* myDives_ = nullptr;
  LanguageMenu* language_ = nullptr;
};

// The program's own name, the title of its messages.
inline constexpr char kProgramName[] = "RQ9 manager";

}  // namespace rq9
