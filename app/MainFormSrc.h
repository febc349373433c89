// The main window: menu, tool bar and the three pages (dives table, dive graph, dive profile).
// It owns the one logbook store; its handlers are thin and leave the work to the views.
#pragma once

#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "render/PainterCanvas.h"
#include "app/StringGridView.h"
#include "dialogs/UiSeams.h"
#include "views/CLogbook.h"
#include "views/ShownDive.h"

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
class GraphView;
struct InterchangeExport;
class ProfilGridDelegate;
class RecentFiles;
class StatusLine;
}  // namespace rq9

// The graph area: a plain surface whose paint and mouse events go to the window's handlers.
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  std::function<void()> OnPaint;
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QMouseEvent*)> OnMouseUp;
  std::function<void(QMouseEvent*)> OnDoubleClick;
  std::function<void()> OnLeave;
  std::function<void(QWheelEvent*)> OnWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  rq9::CLogbook& Logbook() { return *Logbook_; }
  // The selected dive and how the graph draws it.
  rq9::ShownDive& Shown() { return shown_; }
  // Where message boxes, file dialogs and web links go (the real ones unless a test sets its own).
  rq9::UiSeams& Ui() const { return *ui_; }
  void SetUi(rq9::UiSeams& ui) { ui_ = &ui; }

  // Menu.
  QMenu* File1 = nullptr;
  QAction* OpenLogbook1 = nullptr;
  QMenu* RecentLogbooks1 = nullptr;
  QAction* SaveGraph1 = nullptr;
  QAction* PrintDive1 = nullptr;
  QAction* N2 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Operations1 = nullptr;
  QAction* Downloadlogbook1 = nullptr;
  QAction* Downloadconfiguration1 = nullptr;
  QAction* N3 = nullptr;
  // Exports for general-purpose dive logs, after the Tools menu's closing separator.
  QAction* ExportDiveUddf1 = nullptr;
  QAction* ExportAllUddf1 = nullptr;
  QAction* ExportDiveSubsurface1 = nullptr;
  QAction* ExportAllSubsurface1 = nullptr;
  QAction* ExportDiveCsv1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* About1 = nullptr;
  // Home on the graph page: the whole dive again.
  QAction* WholeDive1 = nullptr;

  // Tool bar.
  QToolBar* ToolBar1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;

  // Pages: index 0 "Dives Table", 1 "Dive Graph", 2 "Dive profile".
  QTabWidget* PageMenuMain = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet3 = nullptr;

  rq9::TStringGrid* StringGridMain = nullptr;

  QFrame* DrawPanel = nullptr;
  TPaintBox* PaintBoxMain = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* ExpButton = nullptr;
  QCheckBox* CheckBoxDepth = nullptr;
  QCheckBox* CheckBoxCeil = nullptr;
  QCheckBox* CheckBoxTemp = nullptr;
  QCheckBox* CheckBoxSP = nullptr;
  QCheckBox* CheckBoxC1 = nullptr;
  QCheckBox* CheckBoxC2 = nullptr;
  QCheckBox* CheckBoxC3 = nullptr;
  QCheckBox* CheckBoxGrid = nullptr;
  QLabel* LabelDepth = nullptr;
  QLabel* LabelCeil = nullptr;
  QLabel* LabelTemp = nullptr;
  QLabel* LabelSP = nullptr;
  QLabel* LabelC1 = nullptr;
  QLabel* LabelC2 = nullptr;
  QLabel* LabelC3 = nullptr;
  QLabel* LabelGrid = nullptr;

  rq9::TStringGrid* ProfilGrid = nullptr;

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
  // After OpenLogbookFile: the title names the file, the recent list takes it, and a file that
  // does not look like a logbook image is warned about once.
  void LogbookOpened(const QString& path);
  // Says in the status bar what the user opened: "demo-logbook.bin: 12 dives".
  void SayOpened();

  // Asks where to print; the print dialog unless a test sets its own answer.
  std::function<bool(QPrinter&)> AskPrinter;

 public slots:
  void OpenLogbook1Click();
  void Exit1Click();
  void Downloadlogbook1Click();
  void SpeedButton3Click();
  void About1Click();
  void StringGridMainDblClick();
  void TabSheet3Show();
  void PaintBoxMainPaint();
  void PaintBoxMainMouseDown(QMouseEvent* event);
  void PaintBoxMainMouseMove(QMouseEvent* event);
  void FormMouseWheel(QWheelEvent* event);
  void Button1Click();
  void Button2Click();
  void CheckBoxDepthClick();
  void CheckBoxTempClick();
  void CheckBoxCeilClick();
  void CheckBoxC1Click();
  void CheckBoxC2Click();
  void CheckBoxC3Click();
  void CheckBoxSPClick();
  void CheckBoxGridClick();
  void ExpButtonClick();
  void ExportDiveUddf1Click();
  void ExportAllUddf1Click();
  void ExportDiveSubsurface1Click();
  void ExportAllSubsurface1Click();
  void ExportDiveCsv1Click();
  void SaveGraph1Click();
  void PrintDive1Click();
  void WholeDive1Click();
  void PaintBoxMainMouseUp(QMouseEvent* event);
  void PaintBoxMainDblClick(QMouseEvent* event);
  void PaintBoxMainLeave();
  // The download dialog's news that it saved a logbook file.
  void LogbookDownloaded(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateMenu();
  void CreateInterchangeMenu();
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
  void CreateToolBar();
  void CreateDivesPage();
  void CreateGraphPage();
  void CreateProfilePage();
  void SetUpLegend();
  void SeriesCheckBoxClick(QCheckBox* box, rq9::GraphSeries series);
  void StepDive(int step);
  void SelectionChanged();
  void FillRecentMenu();
  // The read-out and cursor at a point of the graph area; cleared by ClearReadout.
  void UpdateReadout(QPoint at);
  void ClearReadout();

  rq9::PainterCanvas canvas_;
  std::unique_ptr<rq9::CLogbook> Logbook_;
  rq9::ShownDive shown_;
  rq9::UiSeams* ui_;
  rq9::ProfilGridDelegate* profilDelegate_ = nullptr;
  rq9::Anchors* graphAnchors_ = nullptr;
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
}  // namespace rq9

// Loads the logbook file into the window's store, fills the dives table, makes row 1,
// column 1 current and shows the "Dives Table" page. A file that cannot be read leaves the
// table with its header row only. The window then names the file in its title, and warns once
// about a file of another size than a logbook image or one with no dives.
void OpenLogbookFile(TForm1& form, const QString& path);

// The process-wide forms, created once at start-up by CreateForms (in the order main window,
// download dialog, About box, upload dialog) and kept until DestroyForms.
class TDownloadLogForm;
class TAbout;
class TUpLoadFrm;
extern TForm1* Form1;
extern TDownloadLogForm* DownloadLogForm;
extern TAbout* About;
extern TUpLoadFrm* UpLoadFrm;

void CreateForms();
void DestroyForms();
