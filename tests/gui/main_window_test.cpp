// The main window: start-up state, menu and tool bar wiring, opening logbooks into the dives
// table, the double click into the graph, the profile page's refill and the export button.
#include <QAction>
#include <QCheckBox>
#include <QMimeData>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ImageBuilder.h"
#include "ScriptedUiSeams.h"
#include "dialogs/AboutBox.h"
#include "app/MainWindow.h"
#include "app/PrintActions.h"
#include "app/GraphArea.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "device/DeviceLink.h"
#include "dialogs/LogbookDownloadDialog.h"
#include "dialogs/FirmwareUploadDialog.h"
#include "tables/DivesTable.h"
#include "tables/ProfileTable.h"
#include "WindowParts.h"

using rq9::MainWindow;
using rq9::test::Part;
using rq9::test::TheDivesTable;
using rq9::test::TheGraphArea;
using rq9::test::ThePages;
namespace {
// The window under test, made afresh for each test (or for the whole run).
MainWindow* window = nullptr;
}  // namespace

using rq9::ScriptedUiSeams;
using rq9::test::Dive;
using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;
using rq9::test::TempDir;

namespace {

// The path is glued together at compile time from the RQ9_SOURCE_DIR macro, which must therefore
// be a string literal. Tests rely on this sample holding 12 dives, from number 41 in table row 1
// to 52 in row 12.
const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");

// What the dives table shows in a cell (grid coordinates: row 0 is the header row).
QString Shown(const MainWindow& form, int col, int row) {
  // The header is not a model row, so grid row r is model row r - 1: Shown(form, 0, 1) reads model
  // row 0. Tests can thus use the same row numbers as SetCurrentCell and Row().
  const rq9::StringGridView& grid = *Part<rq9::StringGridView>(form, "divesTable");
  if (row == 0) return grid.model()->headerData(col, Qt::Horizontal).toString();
  return grid.model()->index(row - 1, col).data().toString();
}

// An invalid index also yields an empty text, so true does not prove that the row exists; the
// start-up test checks the row count separately.
bool RowEmpty(const MainWindow& form, int row) {
  for (int c = 0; c < rq9::DIVES_COLUMNS; ++c)
    if (!Shown(form, c, row).isEmpty()) return false;
  return true;
}

// Separators become "-", so one list comparison covers the entries, their order and their
// grouping.
QStringList ActionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

}  // namespace

// Qt Test runs the private slots in order, with init() and cleanup() around every test and every
// data row, so each starts with a new window, a new folder, no recent logbooks and an empty call
// log. Tests act on the window through its named parts, script the answers to file and yes/no
// questions in ui_, and then read the window's state and the calls ui_ recorded.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // One link is handed to every window the tests make. Being a member of the fixture, it outlives
  // them all, since cleanup() deletes the window first.
  rq9::DeviceLink link_;
  // The window works with this very object: tests add answers after SetUi() and read the recorded
  // calls back from it. Replacing it therefore belongs in init(), before the new window gets it.
  ScriptedUiSeams ui_;
  // Counts the graph area's paints since init(). Showing the window may already paint, so tests
  // compare with a value taken just before the step under test, not with a fixed number.
  int paints_ = 0;
  std::unique_ptr<TempDir> dir_;
  // Lives for the whole run, unlike dir_. Settings therefore survive a window replaced inside one
  // test, and init() has to delete the ini file to separate the tests.
  QTemporaryDir settingsDir_;

  // Builds a path and creates nothing, so it serves for missing files and for files still to be
  // written as well. Going through UTF-16 keeps any character the folder's name may hold.
  QString DirPath(const QString& name) const {
    return QDir(QString::fromStdU16String(dir_->Path().u16string())).filePath(name);
  }

  // Counts from the start of the current test, because init() replaces ui_.
  int Warnings() const { return ui_.Count(ScriptedUiSeams::Kind::Warning); }

  // The name passes to the file system as UTF-16, which aFileNameInAnyScriptOpens depends on.
  // Using the same name twice in a test gives the same path.
  QString WriteImage(const QString& name, const ImageBuilder& image) {
    const auto path = dir_->Path() / name.toStdU16String();
    image.WriteFile(path);
    return QString::fromStdU16String(path.u16string());
  }

  // A logbook whose texts were worked out by hand.
  QString HandWorkedLogbook() {
    ImageBuilder image;
    // The expected texts of this dive are row1 in
    // openingShowsEveryColumnsTextAndReplacesTheLastLogbook; change the two together.
    image.AddDive(Dive([](DiveSpec& d) {
      d.number = 7;
      // 123456789 seconds are 1428 days, 21 hours, 33 minutes and 9 seconds. Counted from 1
      // January 2010 that is 29/11/2013 21:33, the seconds being dropped.
      d.startTime = 123456789;
      // 5 is bits 0 and 2, shown as "Deco!" and "PO2!" with a gap where "Fast!" would stand. The
      // next dive's 31 sets bits 0 to 4 and shows all five words.
      d.warningFlags = 5;
      // Tenths: 5 is shown as 0.5, and the next dive's 127 as 12.7.
      d.avgDepthDm = 5;
      // The largest 32-bit unsigned value; a signed conversion on the way to the cell would show
      // -1 instead.
      d.temperature = 4294967295u;
      // Exactly halfway between two whole numbers, and expected as 13, so the test fixes that a
      // half rounds up here; rounding to the even neighbour would give 12.
      d.cnsPercent = 12.5f;
      d.maxDepth = 31;
      d.diveTimeMin = 45;
    }));
    image.AddDive(Dive([](DiveSpec& d) {
      d.number = 8;
      d.startTime = 0;
      d.warningFlags = 31;
      d.avgDepthDm = 127;
      d.airPressure = 0.962f;
      d.slot = 9;  // empty slots between dives are skipped
    }));
    // Left at its defaults apart from the number. It brings the logbook to three dives, so that
    // opening a smaller one has two old rows to clear.
    image.AddDive(Dive([](DiveSpec& d) { d.number = 9; }));
    return WriteImage("hand.bin", image);
  }

 private slots:
  void initTestCase() {
    // Settings kept as the program keeps them, in a folder of the test's own.
    QCoreApplication::setOrganizationName("RQ9");
    // The path applies to QSettings objects made after this call, so it has to be set before the
    // first window exists.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  // The order matters: the old settings file goes before the window is made, since a new window
  // finds its recent list there, and ui_ is replaced before the window and its about box receive
  // it.
  void init() {
    // Every test starts with no recent logbooks.
    QFile::remove(settingsDir_.filePath("RQ9/rq9-manager.ini"));
    dir_ = std::make_unique<TempDir>();
    ui_ = ScriptedUiSeams();
    window = new MainWindow(link_);
    window->SetUi(ui_);
    window->About().SetUi(ui_);
    paints_ = 0;
    // The original handler is copied before OnPaint is replaced, and the wrapper calls that copy.
    // The graph is still drawn as usual, and the wrapper does not end up calling itself.
    auto paint = TheGraphArea(*window)->OnPaint;
    TheGraphArea(*window)->OnPaint = [this, paint] {
      ++paints_;
      paint();
    };
    window->show();
    // Later steps click at cell positions and count paints, which need a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }

  void cleanup() {
    // Runs after a failed test too. The window goes before the folder its files are in, and the
    // null pointer keeps a later delete harmless.
    delete window;
    window = nullptr;
    dir_.reset();
  }

  void startUpShowsTheEmptyDivesTable() {
    QCOMPARE(window->windowTitle(), QString("RQ9 manager"));
    QCOMPARE(window->width(), 845);
    // The status bar comes on top of the design's height.
    QVERIFY(window->statusBar()->isVisible());
    // The heights of the two bars depend on style and font, so they are taken off and what remains
    // is compared.
    QCOMPARE(window->height() - window->menuBar()->height() - window->statusBar()->height(), 624);
    QCOMPARE(window->Status().Dive(), QString());
    QCOMPARE(window->minimumSize(), QSize(800, 600));
    QCOMPARE(ThePages(*window)->count(), 3);
    QCOMPARE(ThePages(*window)->tabText(0), QString("Dives Table"));
    QCOMPARE(ThePages(*window)->tabText(1), QString("Dive Graph"));
    QCOMPARE(ThePages(*window)->tabText(2), QString("Dive profile"));
    QCOMPARE(ThePages(*window)->currentWidget(), Part<QWidget>(*window, "divesPage"));

    QCOMPARE(Shown(*window, 0, 0), QString::fromUtf8("\u2116"));
    QCOMPARE(Shown(*window, 7, 0), QString("        Warning Flags                "));
    // DIVES_ROWS counts the header row, the model does not. The rows are there even without a
    // logbook, which is why a double click past the last dive can hit a cell.
    QCOMPARE(TheDivesTable(*window)->model()->rowCount(), rq9::DIVES_ROWS - 1);
    for (int r = 1; r < rq9::DIVES_ROWS; ++r) QVERIFY2(RowEmpty(*window, r), qPrintable(QString::number(r)));

    // Each column as wide as its header text in the window's font, plus 12.
    const QFontMetrics metrics(window->font());
    for (int c = 0; c < rq9::DIVES_COLUMNS; ++c)
      QCOMPARE(TheDivesTable(*window)->columnWidth(c), metrics.horizontalAdvance(Shown(*window, c, 0)) + 12);
    QVERIFY(Part<rq9::StringGridView>(*window, "profileTable")->isColumnHidden(rq9::ROW_MARK_COLUMN));
    // A hidden column stays in the model, so the mark column is part of this count.
    QCOMPARE(Part<rq9::StringGridView>(*window, "profileTable")->model()->columnCount(), rq9::PROFILE_COLUMNS);
  }

  void menuAndToolBarAreWired() {
    // The '&' marks the mnemonic letter and is stripped from menu titles here; ActionTexts
    // compares action texts as they stand.
    QCOMPARE(Part<QMenu>(*window, "fileMenu")->title().remove('&'), QString("File"));
    QCOMPARE(ActionTexts(Part<QMenu>(*window, "fileMenu")),
             QStringList({"Open Logbook...", "Recent logbooks", "Save graph as picture...", "Print dive...",
                          "Print logbook...", "-", "My dives", "Add to My dives...", "Add folder to My dives...",
                          "My dives folder...", "Open My dives folder", "-", "Language", "-", "Exit"}));
    // Open uses the platform's standard key, while the two shortcuts below are fixed keys.
    QCOMPARE(Part<QAction>(*window, "openLogbookAction")->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(Part<QAction>(*window, "exitAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(Part<QAction>(*window, "aboutAction")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(Part<QMenu>(*window, "toolsMenu")->title().remove('&'), QString("Tools"));
    QCOMPARE(
        ActionTexts(Part<QMenu>(*window, "toolsMenu")),
        QStringList({"Download logbook...", "Download configuration...", "-", "Export dive to UDDF...",
                     "Export all dives to UDDF...", "Export dive to Subsurface...", "Export all dives to Subsurface...",
                     "Export dive to CSV...", "-", "Logbook totals...", "Cell health..."}));
    QCOMPARE(ActionTexts(Part<QMenu>(*window, "helpMenu")), QStringList({"About"}));
    QCOMPARE(Part<QToolButton>(*window, "openLogbookToolButton")->toolTip(), QString("Open logbook"));
    QCOMPARE(Part<QToolButton>(*window, "downloadLogbookToolButton")->toolTip(), QString("DonwLoad logbook"));
    QCOMPARE(Part<QToolButton>(*window, "uploadFirmwareToolButton")->toolTip(), QString("Upload soft"));
    QCOMPARE(Part<QToolButton>(*window, "myDivesToolButton")->toolTip(), QString("My dives"));
    for (const QToolButton* b :
         {Part<QToolButton>(*window, "openLogbookToolButton"), Part<QToolButton>(*window, "downloadLogbookToolButton"),
          Part<QToolButton>(*window, "uploadFirmwareToolButton"), Part<QToolButton>(*window, "myDivesToolButton")}) {
      QVERIFY2(!b->icon().pixmap(32, 32).isNull(), qPrintable(b->objectName()));  // resources and SVG support present
      QCOMPARE(b->height(), 48);
    }

    // Both ways of opening a logbook ask for a .bin file.
    Part<QAction>(*window, "openLogbookAction")->trigger();
    QTest::mouseClick(Part<QToolButton>(*window, "openLogbookToolButton"), Qt::LeftButton);
    // No file answers are scripted, as only the requests matter here. These two calls are also the
    // baseline for the next check, where the count must still be 2.
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::OpenFile), 2);
    QVERIFY(ui_.calls[0].request.filter.contains("Logbook Binary File"));
    QVERIFY(ui_.calls[0].request.filter.contains("*.bin"));

    // "Download configuration..." does nothing.
    Part<QAction>(*window, "downloadConfigurationAction")->trigger();
    QCOMPARE(ui_.calls.size(), std::size_t(2));
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // The dialogs open modally; each test closes the one that came up.
    struct Case {
      // For a modal dialog this returns only after the dialog has closed, so the closing has to be
      // arranged beforehand.
      std::function<void()> open;
      QWidget* expected;
    };
    // The download dialog is listed twice, for the menu and for the tool bar, and both must bring
    // up the same object, which the window keeps between showings. The lambdas need no capture
    // because window is at file scope.
    const std::vector<Case> cases = {
        {[] { Part<QAction>(*window, "downloadLogbookAction")->trigger(); }, &window->DownloadDialog()},
        {[] { QTest::mouseClick(Part<QToolButton>(*window, "downloadLogbookToolButton"), Qt::LeftButton); },
         &window->DownloadDialog()},
        {[] { QTest::mouseClick(Part<QToolButton>(*window, "uploadFirmwareToolButton"), Qt::LeftButton); },
         &window->UploadDialog()},
        {[] { Part<QAction>(*window, "aboutAction")->trigger(); }, &window->About()},
    };
    for (const Case& c : cases) {
      QWidget* seen = nullptr;
      // Queued before open() so that it fires inside the dialog's own event loop; set up
      // afterwards it would never be reached, because open() blocks while the dialog is up. If no
      // modal dialog appears, seen stays null and the comparison fails.
      QTimer::singleShot(0, [&seen] {
        seen = QApplication::activeModalWidget();
        if (seen) seen->close();
      });
      c.open();
      QCOMPARE(seen, c.expected);
      QVERIFY(!c.expected->isVisible());
    }
    QCOMPARE(window->DownloadDialog().windowTitle(), QString("Downloading logbook"));
    QCOMPARE(window->UploadDialog().windowTitle(), QString("UpLoad Soft"));

    // Comes last because it closes the window that all the steps above work on.
    Part<QAction>(*window, "exitAction")->trigger();
    QVERIFY(!window->isVisible());
  }

  void openingTheDemoLogbookListsItsDives() {
    // Starts from another page, so that ending on page 0 shows that opening a logbook switches
    // there.
    ThePages(*window)->setCurrentIndex(2);
    window->OpenLogbook(kDemo);
    QCOMPARE(ThePages(*window)->currentIndex(), 0);
    QCOMPARE(window->Logbook().DiveCount(), 12);
    QCOMPARE(Shown(*window, 0, 1), QString("41"));
    QCOMPARE(Shown(*window, 1, 1), QString("18/5/2024    10:12"));
    QCOMPARE(Shown(*window, 2, 1), QString("  18"));
    QCOMPARE(Shown(*window, 0, 12), QString("52"));
    // The 12 dives fill grid rows 1 to 12, so row 13 is the first one without a dive.
    QVERIFY(RowEmpty(*window, 13));
    // A QModelIndex counts rows without the header, so row 0 here is the first dive; the column is
    // 1, not the number column.
    const QModelIndex current = TheDivesTable(*window)->currentIndex();
    QCOMPARE(current.row(), 0);  // grid row 1
    QCOMPARE(current.column(), 1);
  }

  void openingShowsEveryColumnsTextAndReplacesTheLastLogbook() {
    ui_.fileAnswers = {HandWorkedLogbook()};
    Part<QAction>(*window, "openLogbookAction")->trigger();
    // The values of the first dive in column order: number, start, maximum depth, dive time,
    // temperature, CNS, air pressure, warnings, average depth. The leading blanks and the padding
    // of the warnings are part of the text. The pressure was not set in the logbook, so 1013 comes
    // from the default dive.
    const QStringList row1 = {
        "7",    "29/11/2013    21:33", "  31", "  45", "4294967295", "  13", "1013", "Deco!        PO2!             ",
        "  0.5"};
    // A start time of 0 gives day 0, hence "0/1/2010    0:0". The pressure 0.962 is shown as 962.
    // This dive sits in slot 9 and still takes row 2, as empty slots get no row.
    const QStringList row2 = {
        "8", "0/1/2010    0:0", "  0", "  0", "0", "  0", "962", "Deco! Fast!  PO2! Batt!  CNC! ", "  12.7"};
    for (int c = 0; c < rq9::DIVES_COLUMNS; ++c) {
      QCOMPARE(Shown(*window, c, 1), row1[c]);
      QCOMPARE(Shown(*window, c, 2), row2[c]);
    }
    QCOMPARE(Shown(*window, 0, 3), QString("9"));

    // A logbook of fewer dives leaves nothing of the first one.
    ImageBuilder one;
    // The logbook before had dives in rows 1 to 3, so rows 2 and 3 must now be cleared.
    one.AddDive(Dive([](DiveSpec& d) { d.number = 100; }));
    window->OpenLogbook(WriteImage("one.bin", one));
    QCOMPARE(Shown(*window, 0, 1), QString("100"));
    QVERIFY(RowEmpty(*window, 2));
    QVERIFY(RowEmpty(*window, 3));

    // A file that cannot be read empties the table, keeping the header.
    window->OpenLogbook(HandWorkedLogbook());
    // Puts the current cell at column 4, row 3, and the next line leaves the first page, so that
    // the return to cell (1, 1) and page 0 can be seen below.
    TheDivesTable(*window)->SetCurrentCell(4, 3);
    ThePages(*window)->setCurrentIndex(1);
    window->OpenLogbook(QDir(QString::fromStdU16String(dir_->Path().u16string())).filePath("missing.bin"));
    for (int r = 1; r < rq9::DIVES_ROWS; ++r) QVERIFY(RowEmpty(*window, r));
    QCOMPARE(Shown(*window, 1, 0), QString(" Dive Start Time   "));
    QCOMPARE(TheDivesTable(*window)->Row(), 1);
    QCOMPARE(TheDivesTable(*window)->Col(), 1);
    QCOMPARE(ThePages(*window)->currentIndex(), 0);
  }

  void aFileNameInAnyScriptOpens() {
    ImageBuilder image;
    image.AddDive(Dive([](DiveSpec& d) { d.number = 31; }));
    // Cyrillic letters, Chinese characters and a space in one name: the path has to stay Unicode
    // all the way from the QString to the opened file.
    window->OpenLogbook(WriteImage(QString::fromUtf8("\u0436\u0443\u0440\u043d\u0430\u043b \u6f5c\u6c34.bin"), image));
    QCOMPARE(Shown(*window, 0, 1), QString("31"));
  }

  void cancellingTheOpenDialogChangesNothing() {
    window->OpenLogbook(HandWorkedLogbook());
    // Selecting a dive and leaving page 0 gives the window a state that opening a logbook would
    // change, so an unwanted reopening would show.
    window->Shown().Select(1);
    ThePages(*window)->setCurrentIndex(1);
    // nullopt stands for a cancelled dialog. An empty list would leave the answer unscripted.
    ui_.fileAnswers = {std::nullopt};
    Part<QAction>(*window, "openLogbookAction")->trigger();
    QCOMPARE(window->Logbook().DiveCount(), 3);
    QCOMPARE(window->Shown().SelectedIndex(), 1);
    QCOMPARE(Shown(*window, 0, 2), QString("8"));
    QCOMPARE(ThePages(*window)->currentIndex(), 1);
  }

  void doubleClickSelectsTheRowsDiveAndOpensTheGraph() {
    window->OpenLogbook(HandWorkedLogbook());
    struct Case {
      // Grid row, with the header as row 0.
      int row;
      // Expected index of the dive, counted from 0, so always one less than the row.
      int selected;
    };
    // The logbook holds three dives, yet rows 6 and 139 select 5 and 138: the index follows the
    // row and is not limited to the dives present. Row 2 comes before row 1 so that every case
    // changes the selection.
    for (const Case c : {Case{2, 1}, Case{1, 0}, Case{6, 5} /* past the last dive */, Case{139, 138}}) {
      ThePages(*window)->setCurrentIndex(0);
      const int paintsBefore = paints_;
      const QModelIndex index = TheDivesTable(*window)->model()->index(c.row - 1, 3);
      // A row such as 139 starts outside the visible part, where its rectangle's centre would miss
      // the viewport and the click would hit nothing.
      TheDivesTable(*window)->scrollTo(index);
      const QPoint at = TheDivesTable(*window)->visualRect(index).center();
      QTest::mouseClick(TheDivesTable(*window)->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(TheDivesTable(*window)->viewport(), Qt::LeftButton, {}, at);
      QCOMPARE(window->Shown().SelectedIndex(), c.selected);
      QCOMPARE(ThePages(*window)->currentIndex(), 1);
      QVERIFY(paints_ > paintsBefore);  // painted before the handler returned
    }
  }

  void theProfilePageIsRebuiltAtEveryShowing() {
    window->OpenLogbook(kDemo);
    // The demo logbook has 12 dives, so index 20 is past its end.
    for (const int dive : {0, 5, 20 /* no dive: header and one empty row */}) {
      window->Shown().Select(dive);
      // The expected grid is filled by the program's own functions, so this test checks that the
      // page shows the selected dive with the right decimal separator, not that the texts
      // themselves are correct.
      rq9::StringGrid expected(rq9::PROFILE_COLUMNS, 2);
      rq9::WriteProfileHeader(expected);
      rq9::FillProfileTable(window->Logbook(), window->Shown().SelectedDive(), expected, window->DecimalSeparator());

      // The dive is selected while another page is in front; the table has to pick it up when its
      // page is shown.
      ThePages(*window)->setCurrentIndex(2);
      QAbstractItemModel* model = Part<rq9::StringGridView>(*window, "profileTable")->model();
      QCOMPARE(model->rowCount(), expected.RowCount() - 1);
      // Comparing the first five rows is enough to tell the dives' contents apart from stale ones,
      // with the row count above covering the length. Model row r is row r + 1 of the expected
      // grid.
      for (int r = 0; r < std::min(model->rowCount(), 5); ++r)
        for (int c = 0; c < rq9::PROFILE_COLUMNS; ++c)
          QCOMPARE(model->index(r, c).data().toString(), QString::fromUtf8(expected.Cell(c, r + 1)));
      // QTabWidget reports a change only when the index differs, so without leaving the page the
      // next dive would cause no new showing.
      ThePages(*window)->setCurrentIndex(0);
    }
  }

  void exportAsksForLogbookTxtInTheWorkingFolderAndReportsAFileItCannotCreate() {
    window->OpenLogbook(kDemo);
    window->Shown().Select(0);
    const QString good = QDir(QString::fromStdU16String(dir_->Path().u16string())).filePath("dive.txt");
    const QString bad = QDir(QString::fromStdU16String(dir_->Path().u16string())).filePath("no-such-folder/dive.txt");
    // One answer for each click, in order: a file that can be written, one in a folder that does
    // not exist, and a cancelled dialog.
    ui_.fileAnswers = {good, bad, std::nullopt};
    for (int click = 0; click < 3; ++click)
      QTest::mouseClick(Part<QPushButton>(*window, "exportDataButton"), Qt::LeftButton);

    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::SaveFile), 3);
    for (const auto& call : ui_.calls) {
      if (call.kind != ScriptedUiSeams::Kind::SaveFile) continue;
      // Expected on all three requests, so a successful export elsewhere does not move the folder
      // the next one starts in.
      QCOMPARE(call.request.directory, QDir::currentPath());
      QCOMPARE(call.request.fileName, QString("logbook.txt"));
      QCOMPARE(call.request.defaultSuffix, QString("txt"));
      QVERIFY(call.request.filter.isEmpty());
    }
    QVERIFY(QFile(good).size() > 0);
    // The failed file accounts for the one warning; neither the successful export nor the
    // cancelled one adds any.
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Warning), 1);
    const auto warning = std::find_if(ui_.calls.begin(), ui_.calls.end(),
                                      [](const auto& c) { return c.kind == ScriptedUiSeams::Kind::Warning; });
    QVERIFY(warning->text.contains(QDir::toNativeSeparators(bad)));
    QVERIFY(!QFile::exists(bad));
  }

  void theTitleNamesTheFileAndTheStatusBarTheSelectedDive() {
    window->OpenLogbook(kDemo);
    QCOMPARE(window->windowTitle(), QString::fromUtf8("demo-logbook.bin \u2014 RQ9 manager"));
    QCOMPARE(Warnings(), 0);
    QCOMPARE(window->Status().Dive(), QString());
    // The column comes first, then the grid row. The demo dives start at 41 in row 1, so row 9 is
    // dive 49.
    TheDivesTable(*window)->SetCurrentCell(1, 9);
    window->ShowHighlightedDive();
    QCOMPARE(window->Status().Dive(), QString("Dive 49   6/9/2025 7:45   45 m   194 min"));
    QTest::mouseClick(Part<QPushButton>(*window, "nextDiveButton"), Qt::LeftButton);
    QCOMPARE(window->Status().Dive(), QString("Dive 50   7/9/2025 10:00   33 m   40 min"));
    // On every page.
    ThePages(*window)->setCurrentIndex(2);
    QVERIFY(window->statusBar()->isVisible());
    // A file that cannot be read: the title goes back to the program's name.
    window->OpenLogbook(DirPath("missing.bin"));
    QCOMPARE(window->windowTitle(), QString("RQ9 manager"));
    QCOMPARE(window->Status().Dive(), QString());
  }

  // Arrow keys and a single click only highlight a row; Enter opens its dive like a double click.
  void enterOpensTheHighlightedDive() {
    window->OpenLogbook(kDemo);
    // Model row 1 is grid row 2, so Down moves to grid row 3.
    const QModelIndex row2 = TheDivesTable(*window)->model()->index(1, 1);
    QTest::mouseClick(TheDivesTable(*window)->viewport(), Qt::LeftButton, {},
                      TheDivesTable(*window)->visualRect(row2).center());
    QTest::keyClick(TheDivesTable(*window), Qt::Key_Down);
    QCOMPARE(TheDivesTable(*window)->Row(), 3);
    // -1 means no dive is selected yet: moving the highlight leaves the selection alone until
    // Enter takes grid row 3 as index 2.
    QCOMPARE(window->Shown().SelectedIndex(), -1);
    QCOMPARE(ThePages(*window)->currentIndex(), 0);
    const int paintsBefore = paints_;
    QTest::keyClick(TheDivesTable(*window), Qt::Key_Return);
    QCOMPARE(window->Shown().SelectedIndex(), 2);
    QCOMPARE(ThePages(*window)->currentIndex(), 1);
    QVERIFY(paints_ > paintsBefore);
    ThePages(*window)->setCurrentIndex(0);
    TheDivesTable(*window)->setFocus();
    QTest::keyClick(TheDivesTable(*window), Qt::Key_Up);
    QTest::keyClick(TheDivesTable(*window), Qt::Key_Enter);  // the keypad's Enter too
    QCOMPARE(window->Shown().SelectedIndex(), 1);
  }

  void outcomesAreSaid() {
    // "Export data..." with no dive says so before asking for a file.
    QTest::mouseClick(Part<QPushButton>(*window, "exportDataButton"), Qt::LeftButton);
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::SaveFile), 0);
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Information), 1);

    window->OpenLogbook(kDemo);
    TheDivesTable(*window)->SetCurrentCell(1, 9);
    window->ShowHighlightedDive();
    const QString text = DirPath("dive.txt");
    ui_.fileAnswers = {text};
    QTest::mouseClick(Part<QPushButton>(*window, "exportDataButton"), Qt::LeftButton);
    QCOMPARE(window->Status().Outcome(), "Exported dive 49 to " + QDir::toNativeSeparators(text));

    // The graph as a picture, PNG or SVG, at the graph area's size.
    const QString png = DirPath("dive.png"), svg = DirPath("dive.svg");
    // The two answers differ only in name and suffix, and the suffix is what tells the PNG from
    // the SVG.
    ui_.fileAnswers = {png, svg};
    Part<QAction>(*window, "saveGraphAction")->trigger();
    QCOMPARE(QImage(png).size(), TheGraphArea(*window)->size());
    QCOMPARE(window->Status().Outcome(), "Saved the graph of dive 49 to " + QDir::toNativeSeparators(png));
    Part<QAction>(*window, "saveGraphAction")->trigger();
    QFile picture(svg);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QVERIFY(picture.readAll().contains("<svg"));

    // Printed to a PDF file through the print dialog's answer.
    const QString pdf = DirPath("dive.pdf");
    // Stands in for the print dialog: it sets the printer up to write a PDF file, and true means
    // the diver accepted.
    window->Printing().AskPrinter = [pdf](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    Part<QAction>(*window, "printDiveAction")->trigger();
    QFile page(pdf);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.read(5) == "%PDF-");
    QCOMPARE(window->Status().Outcome(), "Printed dive 49 to " + QDir::toNativeSeparators(pdf));
    // Cancelled: nothing printed, nothing said.
    window->Printing().AskPrinter = [](QPrinter&) { return false; };
    // The message about the print above may still be showing. Without clearing it, the empty
    // outcome below could not tell whether the cancelled print said anything.
    window->statusBar()->clearMessage();
    Part<QAction>(*window, "printDiveAction")->trigger();
    QCOMPARE(window->Status().Outcome(), QString());
    QCOMPARE(Warnings(), 0);
  }

  // A file of another size than a logbook image, or a folder, is refused, whichever way it comes
  // in: the diver hears its size and a logbook image's, it leaves the recent list, and the open
  // logbook stays as it was.
  void aFileThatIsNoLogbookIsRefused_data() {
    // QFETCH finds the columns by these names and types, so they have to match those in the test
    // function exactly.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // a folder where null
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("warning");
    // QByteArray("") is empty but not null and becomes a file of 0 bytes, while QByteArray() is
    // null and becomes a folder. The text file has 19 characters and a line feed, hence 20 bytes.
    const struct {
      const char* name;
      QByteArray bytes;
      const char* warning;
    } files[] = {
        {"empty.bin", QByteArray(""), "empty.bin is 0 bytes; a logbook image is 307,200 bytes"},
        {"text.bin", QByteArray("This is no logbook.\n"), "text.bin is 20 bytes; a logbook image is 307,200 bytes"},
        {"long.bin", QByteArray(400000, '\0'), "long.bin is 400,000 bytes; a logbook image is 307,200 bytes"},
        {"adir.bin", QByteArray(), "adir.bin is a folder; a logbook image is a file of 307,200 bytes"},
    };
    for (const auto& file : files) {
      // Four files by five ways give 20 rows. The test function compares these strings literally
      // and treats whatever is not one of the first four as "download", so a new way needs its own
      // branch there.
      for (const char* way : {"open dialog", "command line", "drop", "recent list", "download"}) {
        QTest::newRow(qPrintable(QString("%1, %2").arg(file.name, way)))
            << file.name << file.bytes << way << file.warning;
      }
    }
  }

  void aFileThatIsNoLogbookIsRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, way);
    QFETCH(QString, warning);
    // The demo logbook is the state that must survive the refusal; the checks at the end look for
    // its 12 dives, path and title.
    QVERIFY(window->OpenNamedLogbook(kDemo));
    const QString path = DirPath(name);
    if (bytes.isNull()) {
      QVERIFY(QDir().mkpath(path));
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
      file.close();
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    window->Recent().Add(absolute);  // as if it had been a logbook once

    // The expected warnings contain figures such as "307,200", whose comma depends on the default
    // locale when the text is made.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // grouped thousands
    if (way == "open dialog") {
      ui_.fileAnswers = {path};
      Part<QAction>(*window, "openLogbookAction")->trigger();
    } else if (way == "command line") {
      QVERIFY(!window->OpenNamedLogbook(path));
    } else if (way == "drop") {
      // The events are sent straight to the window, so no real drag is needed. Both point to data,
      // which has to live until the second has been handled.
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      QDragEnterEvent enter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(window, &enter);
      QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(window, &drop);
    } else if (way == "recent list") {
      QMenu* recent = Part<QMenu>(*window, "recentLogbooksMenu");
      // Sent by hand because the menu never pops up here and this signal is its cue to refill. The
      // file just added is expected first, as the list runs from the newest.
      emit recent->aboutToShow();
      QCOMPARE(recent->actions().first()->text(), QDir::toNativeSeparators(absolute));
      recent->actions().first()->trigger();
    } else {
      ui_.yesNoAnswers = {true};
      emit window->DownloadDialog().LogbookSaved(path);
      QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Question), 0);  // refused before the offer to open it
    }
    // Put back before the comparisons, since a failing one leaves the function at once and would
    // carry the locale into the next test.
    QLocale::setDefault(QLocale::system());

    QCOMPARE(Warnings(), 1);
    QCOMPARE(ui_.calls.back().text, warning);
    QCOMPARE(window->Logbook().DiveCount(), 12);
    QCOMPARE(Shown(*window, 0, 1), QString("41"));
    QCOMPARE(window->LogbookPath(), QFileInfo(kDemo).absoluteFilePath());
    QCOMPARE(window->windowTitle(), QString::fromUtf8("demo-logbook.bin \u2014 RQ9 manager"));
    QVERIFY(!window->Recent().Paths().contains(absolute));
  }

  // A logbook image without dives opens, with one warning.
  void aLogbookWithoutDivesIsWarnedAboutOnce() {
    const QString path = DirPath("empty.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Of the right size for a logbook image, so it is not refused, but its contents amount to no
    // dives. That is why the opening counts as successful and still warns.
    file.write(QByteArray(307200, '\xFF'));
    file.close();
    QVERIFY(window->OpenNamedLogbook(path));
    QCOMPARE(Warnings(), 1);
    QCOMPARE(ui_.calls.back().text, QString("empty.bin holds no dives."));
    QCOMPARE(window->Logbook().DiveCount(), 0);
  }

  void recentLogbooksKeepTheLastEightAndDropAMissingOne() {
    QStringList paths;
    // File logN.bin holds a single dive numbered 100 + N, so the number in the table tells which
    // file is open.
    for (int i = 0; i < 9; ++i) {
      ImageBuilder image;
      image.AddDive(Dive([i](DiveSpec& d) { d.number = std::uint32_t(100 + i); }));
      paths << WriteImage(QString("log%1.bin").arg(i), image);
      ui_.fileAnswers = {paths.back()};
      Part<QAction>(*window, "openLogbookAction")->trigger();
    }
    // The open dialog starts in the folder of the last logbook.
    QCOMPARE(ui_.calls.back().request.directory, QFileInfo(paths.back()).absolutePath());
    QStringList expected;
    // Nine files were opened and eight are kept, newest first: log8 down to log1, with log0 pushed
    // out.
    for (int i = 8; i >= 1; --i) expected << QDir::toNativeSeparators(QFileInfo(paths[i]).absoluteFilePath());
    emit Part<QMenu>(*window, "recentLogbooksMenu")->aboutToShow();
    QCOMPARE(ActionTexts(Part<QMenu>(*window, "recentLogbooksMenu")), expected);

    // Kept between runs: a new window reads the same list.
    delete window;
    window = nullptr;
    window = new MainWindow(link_);
    // The new window knows nothing of the scripted answers until it gets them here. The paint
    // counter from init() is not attached to it.
    window->SetUi(ui_);
    QCOMPARE(window->Recent().Paths().size(), 8);
    QCOMPARE(window->Logbook().DiveCount(), 0);  // nothing opens by itself

    // Choosing one opens it and puts it first.
    Part<QMenu>(*window, "recentLogbooksMenu")->actions().at(3)->trigger();
    QCOMPARE(Shown(*window, 0, 1), QString("105"));
    QCOMPARE(window->Recent().Paths().first(), QFileInfo(paths[5]).absoluteFilePath());

    // A file that is gone: said so, and taken off the list.
    QVERIFY(QFile::remove(paths[7]));
    // Choosing log5 moved it to the front, giving 5, 8, 7, 6, 4, 3, 2, 1, so log7 is now at index
    // 2. The index into the paths serves for the menu too, as both have the same order.
    const int index = int(window->Recent().Paths().indexOf(QFileInfo(paths[7]).absoluteFilePath()));
    Part<QMenu>(*window, "recentLogbooksMenu")->actions().at(index)->trigger();
    QCOMPARE(Warnings(), 1);
    QVERIFY(ui_.calls.back().text.contains("is not there"));
    QCOMPARE(window->Recent().Paths().size(), 7);
    QVERIFY(!window->Recent().Paths().contains(QFileInfo(paths[7]).absoluteFilePath()));
    QCOMPARE(Shown(*window, 0, 1), QString("105"));  // the open logbook stays
  }

  // The recent list keeps only files that opened as logbook images: a file that has become
  // another size is refused and taken off the list.
  void recentLogbooksKeepOnlyLogbookImages() {
    ImageBuilder image;
    image.AddDive(Dive([](DiveSpec& d) { d.number = 7; }));
    const QString path = WriteImage("log.bin", image);
    ui_.fileAnswers = {path};
    Part<QAction>(*window, "openLogbookAction")->trigger();
    QCOMPARE(window->Recent().Paths(), QStringList{QFileInfo(path).absoluteFilePath()});

    QFile file(path);
    // Cuts the file down on disk after it was read. The dives already loaded do not depend on it
    // any more.
    QVERIFY(file.resize(100));
    ui_.fileAnswers = {path};
    Part<QAction>(*window, "openLogbookAction")->trigger();
    QCOMPARE(Warnings(), 1);
    QCOMPARE(window->Logbook().DiveCount(), 1);  // the logbook read before stays
    QVERIFY(window->Recent().Paths().isEmpty());
  }

  void aDroppedFileOpens() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(kDemo)});
    QDragEnterEvent enter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &drop);
    QCOMPARE(window->Logbook().DiveCount(), 12);
    QCOMPARE(window->windowTitle(), QString::fromUtf8("demo-logbook.bin \u2014 RQ9 manager"));

    // Text without a file is refused.
    QMimeData text;
    text.setText("no file");
    QDragEnterEvent refused(QPoint(100, 300), Qt::CopyAction, &text, Qt::LeftButton, {});
    // Clears the accepted flag before sending, so that only the window itself could set it.
    refused.ignore();
    QApplication::sendEvent(window, &refused);
    QVERIFY(!refused.isAccepted());
  }

  // `rq9-manager demo-logbook.bin`: the dives table has the keys from the start and after the
  // file opens, so Down and Enter open the second dive's graph; the status bar says what opened.
  void downAndEnterAfterStartOpenTheSecondDive() {
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks have to wait for activation.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), TheDivesTable(*window));
    QVERIFY(window->OpenNamedLogbook(kDemo));
    QCOMPARE(window->Status().Outcome(), QString("demo-logbook.bin: 12 dives"));
    QCOMPARE(QApplication::focusWidget(), TheDivesTable(*window));
    // The keys go to whichever widget has the focus, not to the table by name, so the test fails
    // if the focus is elsewhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window->Shown().SelectedIndex(), 1);
    QCOMPARE(ThePages(*window)->currentIndex(), 1);
    // Opened again from the graph page through the menu, the table takes the keys back.
    Part<QPushButton>(*window, "previousDiveButton")->setFocus();
    // The same file gives the same message again, so the old one is cleared to prove that a new
    // one is written.
    window->statusBar()->clearMessage();
    ui_.fileAnswers = {kDemo};
    Part<QAction>(*window, "openLogbookAction")->trigger();
    QCOMPARE(QApplication::focusWidget(), TheDivesTable(*window));
    QCOMPARE(window->Status().Outcome(), QString("demo-logbook.bin: 12 dives"));
  }

  // The number column widens to its widest number when a logbook opens; the others keep the
  // width of their headers.
  void everyDiveNumberShowsWhole_data() {
    QTest::addColumn<QList<int>>("numbers");
    // The widest number is neither first nor last, so a width taken from just one end of the list
    // would be too small.
    QTest::newRow("three digits") << QList<int>{7, 348, 12};
    QTest::newRow("five digits") << QList<int>{99999};
    QTest::newRow("one digit: the header's width") << QList<int>{1};
  }
  void everyDiveNumberShowsWhole() {
    QFETCH(QList<int>, numbers);
    ImageBuilder image;
    for (const int n : numbers) image.AddDive(Dive([n](DiveSpec& d) { d.number = std::uint32_t(n); }));
    // Taken before the logbook opens, to show afterwards that columns 1 and up have not moved.
    QList<int> before;
    for (int c = 0; c < rq9::DIVES_COLUMNS; ++c) before << TheDivesTable(*window)->columnWidth(c);
    window->OpenLogbook(WriteImage("numbers.bin", image));
    const QFontMetrics metrics(TheDivesTable(*window)->font());
    // The header is the lower limit: the width follows the widest of the header and all the
    // numbers, so a single "1" leaves the header's width in place.
    int widest = metrics.horizontalAdvance(Shown(*window, 0, 0));
    for (int r = 1; r <= int(numbers.size()); ++r) {
      QCOMPARE(Shown(*window, 0, r), QString::number(numbers[r - 1]));
      widest = std::max(widest, metrics.horizontalAdvance(Shown(*window, 0, r)));
      // Drawn whole, not elided.
      const QModelIndex cell = TheDivesTable(*window)->model()->index(r - 1, 0);
      QVERIFY(TheDivesTable(*window)->visualRect(cell).width() >= metrics.horizontalAdvance(Shown(*window, 0, r)) + 4);
    }
    QCOMPARE(TheDivesTable(*window)->columnWidth(0), widest + 12);
    for (int c = 1; c < rq9::DIVES_COLUMNS; ++c) QCOMPARE(TheDivesTable(*window)->columnWidth(c), before[c]);
  }

  // What the command line does: a named file opens, a missing one is said so.
  void aLogbookNamedAtStartOpens() {
    QVERIFY(window->OpenNamedLogbook(kDemo));
    QCOMPARE(window->Logbook().DiveCount(), 12);
    // OpenNamedLogbook() returns false for a missing file and keeps the open logbook, whereas
    // OpenLogbook() empties the table in that case.
    QVERIFY(!window->OpenNamedLogbook(DirPath("nothing.bin")));
    QCOMPARE(Warnings(), 1);
    QCOMPARE(window->Logbook().DiveCount(), 12);
  }

  // The profile grid's lines are 2 pixels wide, the dives table's 1.
  void theProfileGridsLinesAreTwoPixelsWide() {
    window->OpenLogbook(kDemo);
    window->Shown().Select(0);
    ThePages(*window)->setCurrentIndex(2);
    rq9::StringGridView& grid = *Part<rq9::StringGridView>(*window, "profileTable");
    // The viewport is grabbed rather than the whole table, because the column and row positions
    // used below are relative to it.
    const QImage shown = grid.viewport()->grab().toImage();
    QStyleOptionViewItem option;
    // The style hint returns the colour as a plain int, which has to be read as a QRgb. Asking the
    // style keeps the test independent of its colours.
    const QColor line = QColor::fromRgba(QRgb(grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid)));
    // The line takes the last pixels of the cell: x and x - 1 must have its colour and x - 2 must
    // not, which makes it exactly two wide. The y below is halfway down the row, clear of the
    // horizontal lines.
    const int x = grid.columnViewportPosition(1) + grid.columnWidth(1) - 1;  // column 1's right line
    const int y = grid.rowViewportPosition(2) + grid.rowHeight(2) / 2;
    QCOMPARE(shown.pixelColor(x, y), line);
    QCOMPARE(shown.pixelColor(x - 1, y), line);
    QVERIFY(shown.pixelColor(x - 2, y) != line);
    const int below = grid.rowViewportPosition(2) + grid.rowHeight(2) - 1;  // row's bottom line
    // Ten pixels to the left of the vertical line, so that its colour cannot be mistaken for the
    // horizontal one.
    QCOMPARE(shown.pixelColor(x - 10, below), line);
    QCOMPARE(shown.pixelColor(x - 10, below - 1), line);
    QCOMPARE(TheDivesTable(*window)->GridLineWidth(), 1);
  }
};

// Creates the QApplication that widgets need before running the tests. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
