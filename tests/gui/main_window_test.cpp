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
#include "app/AboutUnit.h"
#include "app/MainFormSrc.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "dialogs/DownloadLogFormSrc.h"
#include "dialogs/UpLoadUnit.h"
#include "views/DivesTable.h"
#include "views/ProfileTable.h"

using rq9::ScriptedUiSeams;
using rq9::test::Dive;
using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;
using rq9::test::TempDir;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");

// What the dives table shows in a cell (grid coordinates: row 0 is the header row).
QString Shown(const TForm1& form, int col, int row) {
  const rq9::TStringGrid& grid = *form.StringGridMain;
  if (row == 0) return grid.model()->headerData(col, Qt::Horizontal).toString();
  return grid.model()->index(row - 1, col).data().toString();
}

bool RowEmpty(const TForm1& form, int row) {
  for (int c = 0; c < rq9::DIVES_COLUMNS; ++c)
    if (!Shown(form, c, row).isEmpty()) return false;
  return true;
}

QStringList ActionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  ScriptedUiSeams ui_;
  int paints_ = 0;
  std::unique_ptr<TempDir> dir_;
  QTemporaryDir settingsDir_;

  QString DirPath(const QString& name) const {
    return QDir(QString::fromStdU16String(dir_->Path().u16string())).filePath(name);
  }

  int Warnings() const { return ui_.Count(ScriptedUiSeams::Kind::Warning); }

  QString WriteImage(const QString& name, const ImageBuilder& image) {
    const auto path = dir_->Path() / name.toStdU16String();
    image.WriteFile(path);
    return QString::fromStdU16String(path.u16string());
  }

  // A logbook whose texts were worked out by hand.
  QString HandWorkedLogbook() {
    ImageBuilder image;
    image.AddDive(Dive([](DiveSpec& d) {
      d.number = 7;
      d.startTime = 123456789;
      d.warningFlags = 5;
      d.avgDepthDm = 5;
      d.temperature = 4294967295u;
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
    image.AddDive(Dive([](DiveSpec& d) { d.number = 9; }));
    return WriteImage("hand.bin", image);
  }

 private slots:
  void initTestCase() {
    // Settings kept as the program keeps them, in a folder of the test's own.
    QCoreApplication::setOrganizationName("RQ9");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  void init() {
    // Every test starts with no recent logbooks.
    QFile::remove(settingsDir_.filePath("RQ9/rq9-manager.ini"));
    dir_ = std::make_unique<TempDir>();
    ui_ = ScriptedUiSeams();
    CreateForms();
    Form1->SetUi(ui_);
    About->SetUi(ui_);
    paints_ = 0;
    auto paint = Form1->PaintBoxMain->OnPaint;
    Form1->PaintBoxMain->OnPaint = [this, paint] {
      ++paints_;
      paint();
    };
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
  }

  void cleanup() {
    DestroyForms();
    dir_.reset();
  }

  void startUpShowsTheEmptyDivesTable() {
    QCOMPARE(Form1->windowTitle(), QString("RQ9 manager"));
    QCOMPARE(Form1->width(), 845);
    // The status bar comes on top of the design's height.
    QVERIFY(Form1->statusBar()->isVisible());
    QCOMPARE(Form1->height() - Form1->menuBar()->height() - Form1->statusBar()->height(), 624);
    QCOMPARE(Form1->Status().Dive(), QString());
    QCOMPARE(Form1->minimumSize(), QSize(800, 600));
    QCOMPARE(Form1->PageMenuMain->count(), 3);
    QCOMPARE(Form1->PageMenuMain->tabText(0), QString("Dives Table"));
    QCOMPARE(Form1->PageMenuMain->tabText(1), QString("Dive Graph"));
    QCOMPARE(Form1->PageMenuMain->tabText(2), QString("Dive profile"));
    QCOMPARE(Form1->PageMenuMain->currentWidget(), Form1->TabSheet2);

    QCOMPARE(Shown(*Form1, 0, 0), QString::fromUtf8("\u2116"));
    QCOMPARE(Shown(*Form1, 7, 0), QString("        Warning Flags                "));
    QCOMPARE(Form1->StringGridMain->model()->rowCount(), rq9::DIVES_ROWS - 1);
    for (int r = 1; r < rq9::DIVES_ROWS; ++r) QVERIFY2(RowEmpty(*Form1, r), qPrintable(QString::number(r)));

    // Each column as wide as its header text in the window's font, plus 12.
    const QFontMetrics metrics(Form1->font());
    for (int c = 0; c < rq9::DIVES_COLUMNS; ++c)
      QCOMPARE(Form1->StringGridMain->columnWidth(c), metrics.horizontalAdvance(Shown(*Form1, c, 0)) + 12);
    QVERIFY(Form1->ProfilGrid->isColumnHidden(rq9::ROW_MARK_COLUMN));
    QCOMPARE(Form1->ProfilGrid->model()->columnCount(), rq9::PROFILE_COLUMNS);
  }

  void menuAndToolBarAreWired() {
    QCOMPARE(Form1->File1->title().remove('&'), QString("File"));
    QCOMPARE(ActionTexts(Form1->File1), QStringList({"Open Logbook...", "Recent logbooks", "Save graph as picture...",
                                                     "Print dive...", "-", "Exit"}));
    QCOMPARE(Form1->OpenLogbook1->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(Form1->Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(Form1->About1->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(Form1->Operations1->title().remove('&'), QString("Tools"));
    QCOMPARE(ActionTexts(Form1->Operations1), QStringList({"Download logbook...", "Download configuration...", "-", "Export dive to UDDF...",
                          "Export all dives to UDDF...", "Export dive to Subsurface...", "Export all dives to Subsurface...",
                          "Export dive to CSV..."}));
    QCOMPARE(ActionTexts(Form1->Help1), QStringList({"About"}));
    QCOMPARE(Form1->SpeedButton1->toolTip(), QString("Open logbook"));
    QCOMPARE(Form1->SpeedButton2->toolTip(), QString("DonwLoad logbook"));
    QCOMPARE(Form1->SpeedButton3->toolTip(), QString("Upload soft"));
    for (const QToolButton* b : {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3}) {
      QVERIFY2(!b->icon().pixmap(32, 32).isNull(), qPrintable(b->objectName()));  // resources and SVG support present
      QCOMPARE(b->height(), 48);
    }

    // Both ways of opening a logbook ask for a .bin file.
    Form1->OpenLogbook1->trigger();
    QTest::mouseClick(Form1->SpeedButton1, Qt::LeftButton);
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::OpenFile), 2);
    QVERIFY(ui_.calls[0].request.filter.contains("Logbook Binary File"));
    QVERIFY(ui_.calls[0].request.filter.contains("*.bin"));

    // "Download configuration..." does nothing.
    Form1->Downloadconfiguration1->trigger();
    QCOMPARE(ui_.calls.size(), std::size_t(2));
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // The dialogs open modally; each test closes the one that came up.
    struct Case {
      std::function<void()> open;
      QWidget* expected;
    };
    const std::vector<Case> cases = {
        {[] { Form1->Downloadlogbook1->trigger(); }, DownloadLogForm},
        {[] { QTest::mouseClick(Form1->SpeedButton2, Qt::LeftButton); }, DownloadLogForm},
        {[] { QTest::mouseClick(Form1->SpeedButton3, Qt::LeftButton); }, UpLoadFrm},
        {[] { Form1->About1->trigger(); }, About},
    };
    for (const Case& c : cases) {
      QWidget* seen = nullptr;
      QTimer::singleShot(0, [&seen] {
        seen = QApplication::activeModalWidget();
        if (seen) seen->close();
      });
      c.open();
      QCOMPARE(seen, c.expected);
      QVERIFY(!c.expected->isVisible());
    }
    QCOMPARE(DownloadLogForm->windowTitle(), QString("Downloading logbook"));
    QCOMPARE(UpLoadFrm->windowTitle(), QString("UpLoad Soft"));

    Form1->Exit1->trigger();
    QVERIFY(!Form1->isVisible());
  }

  void openingTheDemoLogbookListsItsDives() {
    Form1->PageMenuMain->setCurrentIndex(2);
    OpenLogbookFile(*Form1, kDemo);
    QCOMPARE(Form1->PageMenuMain->currentIndex(), 0);
    QCOMPARE(Form1->Logbook().DiveCount(), 12);
    QCOMPARE(Shown(*Form1, 0, 1), QString("41"));
    QCOMPARE(Shown(*Form1, 1, 1), QString("18/5/2024    10:12"));
    QCOMPARE(Shown(*Form1, 2, 1), QString("  18"));
    QCOMPARE(Shown(*Form1, 0, 12), QString("52"));
    QVERIFY(RowEmpty(*Form1, 13));
    const QModelIndex current = Form1->StringGridMain->currentIndex();
    QCOMPARE(current.row(), 0);  // grid row 1
    QCOMPARE(current.column(), 1);
  }

  void openingShowsEveryColumnsTextAndReplacesTheLastLogbook() {
    ui_.fileAnswers = {HandWorkedLogbook()};
    Form1->OpenLogbook1->trigger();
    const QStringList row1 = {"7",  "29/11/2013    21:33", "  31", "  45", "4294967295", "  13", "1013",
                              "Deco!        PO2!             ", "  0.5"};
    const QStringList row2 = {"8", "0/1/2010    0:0", "  0", "  0", "0", "  0", "962", "Deco! Fast!  PO2! Batt!  CNC! ",
                              "  12.7"};
    for (int c = 0; c < rq9::DIVES_COLUMNS; ++c) {
      QCOMPARE(Shown(*Form1, c, 1), row1[c]);
      QCOMPARE(Shown(*Form1, c, 2), row2[c]);
    }
    QCOMPARE(Shown(*Form1, 0, 3), QString("9"));

    // A logbook of fewer dives leaves nothing of the first one.
    ImageBuilder one;
    one.AddDive(Dive([](DiveSpec& d) { d.number = 100; }));
    OpenLogbookFile(*Form1, WriteImage("one.bin", one));
    QCOMPARE(Shown(*Form1, 0, 1), QString("100"));
    QVERIFY(RowEmpty(*Form1, 2));
    QVERIFY(RowEmpty(*Form1, 3));

    // A file that cannot be read empties the table, keeping the header.
    OpenLogbookFile(*Form1, HandWorkedLogbook());
    Form1->StringGridMain->SetCurrentCell(4, 3);
    Form1->PageMenuMain->setCurrentIndex(1);
    OpenLogbookFile(*Form1, QDir(QString::fromStdU16String(dir_->Path().u16string())).filePath("missing.bin"));
    for (int r = 1; r < rq9::DIVES_ROWS; ++r) QVERIFY(RowEmpty(*Form1, r));
    QCOMPARE(Shown(*Form1, 1, 0), QString(" Dive Start Time   "));
    QCOMPARE(Form1->StringGridMain->Row(), 1);
    QCOMPARE(Form1->StringGridMain->Col(), 1);
    QCOMPARE(Form1->PageMenuMain->currentIndex(), 0);
  }

  void aFileNameInAnyScriptOpens() {
    ImageBuilder image;
    image.AddDive(Dive([](DiveSpec& d) { d.number = 31; }));
    OpenLogbookFile(*Form1, WriteImage(QString::fromUtf8("\u0436\u0443\u0440\u043d\u0430\u043b \u6f5c\u6c34.bin"), image));
    QCOMPARE(Shown(*Form1, 0, 1), QString("31"));
  }

  void cancellingTheOpenDialogChangesNothing() {
    OpenLogbookFile(*Form1, HandWorkedLogbook());
    Form1->Shown().Select(1);
    Form1->PageMenuMain->setCurrentIndex(1);
    ui_.fileAnswers = {std::nullopt};
    Form1->OpenLogbook1->trigger();
    QCOMPARE(Form1->Logbook().DiveCount(), 3);
    QCOMPARE(Form1->Shown().SelectedIndex(), 1);
    QCOMPARE(Shown(*Form1, 0, 2), QString("8"));
    QCOMPARE(Form1->PageMenuMain->currentIndex(), 1);
  }

  void doubleClickSelectsTheRowsDiveAndOpensTheGraph() {
    OpenLogbookFile(*Form1, HandWorkedLogbook());
    struct Case {
      int row;
      int selected;
    };
    for (const Case c : {Case{2, 1}, Case{1, 0}, Case{6, 5} /* past the last dive */, Case{139, 138}}) {
      Form1->PageMenuMain->setCurrentIndex(0);
      const int paintsBefore = paints_;
      const QModelIndex index = Form1->StringGridMain->model()->index(c.row - 1, 3);
      Form1->StringGridMain->scrollTo(index);
      const QPoint at = Form1->StringGridMain->visualRect(index).center();
      QTest::mouseClick(Form1->StringGridMain->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(Form1->StringGridMain->viewport(), Qt::LeftButton, {}, at);
      QCOMPARE(Form1->Shown().SelectedIndex(), c.selected);
      QCOMPARE(Form1->PageMenuMain->currentIndex(), 1);
      QVERIFY(paints_ > paintsBefore);  // painted before the handler returned
    }
  }

  void theProfilePageIsRebuiltAtEveryShowing() {
    OpenLogbookFile(*Form1, kDemo);
    for (const int dive : {0, 5, 20 /* no dive: header and one empty row */}) {
      Form1->Shown().Select(dive);
      rq9::StringGrid expected(rq9::PROFILE_COLUMNS, 2);
      rq9::WriteProfileHeader(expected);
      rq9::FillProfileTable(Form1->Logbook(), Form1->Shown().SelectedDive(), expected, Form1->DecimalSeparator());

      Form1->PageMenuMain->setCurrentIndex(2);
      QAbstractItemModel* model = Form1->ProfilGrid->model();
      QCOMPARE(model->rowCount(), expected.RowCount() - 1);
      for (int r = 0; r < std::min(model->rowCount(), 5); ++r)
        for (int c = 0; c < rq9::PROFILE_COLUMNS; ++c)
          QCOMPARE(model->index(r, c).data().toString(), QString::fromUtf8(expected.Cell(c, r + 1)));
      Form1->PageMenuMain->setCurrentIndex(0);
    }
  }

  void exportAsksForLogbookTxtInTheWorkingFolderAndReportsAFileItCannotCreate() {
    OpenLogbookFile(*Form1, kDemo);
    Form1->Shown().Select(0);
    const QString good = QDir(QString::fromStdU16String(dir_->Path().u16string())).filePath("dive.txt");
    const QString bad = QDir(QString::fromStdU16String(dir_->Path().u16string())).filePath("no-such-folder/dive.txt");
    ui_.fileAnswers = {good, bad, std::nullopt};
    for (int click = 0; click < 3; ++click) QTest::mouseClick(Form1->ExpButton, Qt::LeftButton);

    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::SaveFile), 3);
    for (const auto& call : ui_.calls) {
      if (call.kind != ScriptedUiSeams::Kind::SaveFile) continue;
      QCOMPARE(call.request.directory, QDir::currentPath());
      QCOMPARE(call.request.fileName, QString("logbook.txt"));
      QCOMPARE(call.request.defaultSuffix, QString("txt"));
      QVERIFY(call.request.filter.isEmpty());
    }
    QVERIFY(QFile(good).size() > 0);
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Warning), 1);
    const auto warning = std::find_if(ui_.calls.begin(), ui_.calls.end(),
                                      [](const auto& c) { return c.kind == ScriptedUiSeams::Kind::Warning; });
    QVERIFY(warning->text.contains(QDir::toNativeSeparators(bad)));
    QVERIFY(!QFile::exists(bad));
  }

  void theTitleNamesTheFileAndTheStatusBarTheSelectedDive() {
    OpenLogbookFile(*Form1, kDemo);
    QCOMPARE(Form1->windowTitle(), QString::fromUtf8("demo-logbook.bin \u2014 RQ9 manager"));
    QCOMPARE(Warnings(), 0);
    QCOMPARE(Form1->Status().Dive(), QString());
    Form1->StringGridMain->SetCurrentCell(1, 9);
    Form1->StringGridMainDblClick();
    QCOMPARE(Form1->Status().Dive(), QString("Dive 49   6/9/2025 7:45   45 m   194 min"));
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QCOMPARE(Form1->Status().Dive(), QString("Dive 50   7/9/2025 10:0   33 m   40 min"));
    // On every page.
    Form1->PageMenuMain->setCurrentIndex(2);
    QVERIFY(Form1->statusBar()->isVisible());
    // A file that cannot be read: the title goes back to the program's name.
    OpenLogbookFile(*Form1, DirPath("missing.bin"));
    QCOMPARE(Form1->windowTitle(), QString("RQ9 manager"));
    QCOMPARE(Form1->Status().Dive(), QString());
  }

  // Arrow keys and a single click only highlight a row; Enter opens its dive like a double click.
  void enterOpensTheHighlightedDive() {
    OpenLogbookFile(*Form1, kDemo);
    const QModelIndex row2 = Form1->StringGridMain->model()->index(1, 1);
    QTest::mouseClick(Form1->StringGridMain->viewport(), Qt::LeftButton, {},
                      Form1->StringGridMain->visualRect(row2).center());
    QTest::keyClick(Form1->StringGridMain, Qt::Key_Down);
    QCOMPARE(Form1->StringGridMain->Row(), 3);
    QCOMPARE(Form1->Shown().SelectedIndex(), -1);
    QCOMPARE(Form1->PageMenuMain->currentIndex(), 0);
    const int paintsBefore = paints_;
    QTest::keyClick(Form1->StringGridMain, Qt::Key_Return);
    QCOMPARE(Form1->Shown().SelectedIndex(), 2);
    QCOMPARE(Form1->PageMenuMain->currentIndex(), 1);
    QVERIFY(paints_ > paintsBefore);
    Form1->PageMenuMain->setCurrentIndex(0);
    Form1->StringGridMain->setFocus();
    QTest::keyClick(Form1->StringGridMain, Qt::Key_Up);
    QTest::keyClick(Form1->StringGridMain, Qt::Key_Enter);  // the keypad's Enter too
    QCOMPARE(Form1->Shown().SelectedIndex(), 1);
  }

  void outcomesAreSaid() {
    // "Export data..." with no dive says so before asking for a file.
    QTest::mouseClick(Form1->ExpButton, Qt::LeftButton);
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::SaveFile), 0);
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Information), 1);

    OpenLogbookFile(*Form1, kDemo);
    Form1->StringGridMain->SetCurrentCell(1, 9);
    Form1->StringGridMainDblClick();
    const QString text = DirPath("dive.txt");
    ui_.fileAnswers = {text};
    QTest::mouseClick(Form1->ExpButton, Qt::LeftButton);
    QCOMPARE(Form1->Status().Outcome(), "Exported dive 49 to " + QDir::toNativeSeparators(text));

    // The graph as a picture, PNG or SVG, at the graph area's size.
    const QString png = DirPath("dive.png"), svg = DirPath("dive.svg");
    ui_.fileAnswers = {png, svg};
    Form1->SaveGraph1->trigger();
    QCOMPARE(QImage(png).size(), Form1->PaintBoxMain->size());
    QCOMPARE(Form1->Status().Outcome(), "Saved the graph of dive 49 to " + QDir::toNativeSeparators(png));
    Form1->SaveGraph1->trigger();
    QFile picture(svg);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QVERIFY(picture.readAll().contains("<svg"));

    // Printed to a PDF file through the print dialog's answer.
    const QString pdf = DirPath("dive.pdf");
    Form1->AskPrinter = [pdf](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    Form1->PrintDive1->trigger();
    QFile page(pdf);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.read(5) == "%PDF-");
    QCOMPARE(Form1->Status().Outcome(), "Printed dive 49 to " + QDir::toNativeSeparators(pdf));
    // Cancelled: nothing printed, nothing said.
    Form1->AskPrinter = [](QPrinter&) { return false; };
    Form1->statusBar()->clearMessage();
    Form1->PrintDive1->trigger();
    QCOMPARE(Form1->Status().Outcome(), QString());
    QCOMPARE(Warnings(), 0);
  }

  // A file of another size than a logbook image, or one with no dives, is opened as read with
  // one warning.
  void aFileThatIsNoLogbookIsWarnedAboutOnce_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("noDives");
    QTest::addColumn<QString>("warning");
    QTest::newRow("short") << 1000 << false << "short.bin is 1,000 bytes long, not 307,200";
    QTest::newRow("long") << 400000 << false << "long.bin is 400,000 bytes long, not 307,200";
    QTest::newRow("a whole image without dives") << 307200 << true << "empty.bin holds no dives.";
  }

  void aFileThatIsNoLogbookIsWarnedAboutOnce() {
    QFETCH(int, size);
    QFETCH(bool, noDives);
    QFETCH(QString, warning);
    const QString path = DirPath(warning.section(' ', 0, 0));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, noDives ? '\xFF' : '\0'));
    file.close();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // grouped thousands
    OpenLogbookFile(*Form1, path);
    QLocale::setDefault(QLocale::system());
    QCOMPARE(Warnings(), 1);
    QVERIFY2(ui_.calls.back().text.startsWith(warning), qPrintable(ui_.calls.back().text));
    // Still opened as read: a short file's zero slots are dives.
    QCOMPARE(Form1->Logbook().DiveCount(), noDives ? 0 : 122);
  }

  void recentLogbooksKeepTheLastEightAndDropAMissingOne() {
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
      ImageBuilder image;
      image.AddDive(Dive([i](DiveSpec& d) { d.number = std::uint32_t(100 + i); }));
      paths << WriteImage(QString("log%1.bin").arg(i), image);
      ui_.fileAnswers = {paths.back()};
      Form1->OpenLogbook1->trigger();
    }
    // The open dialog starts in the folder of the last logbook.
    QCOMPARE(ui_.calls.back().request.directory, QFileInfo(paths.back()).absolutePath());
    QStringList expected;
    for (int i = 8; i >= 1; --i) expected << QDir::toNativeSeparators(QFileInfo(paths[i]).absoluteFilePath());
    emit Form1->RecentLogbooks1->aboutToShow();
    QCOMPARE(ActionTexts(Form1->RecentLogbooks1), expected);

    // Kept between runs: a new window reads the same list.
    DestroyForms();
    CreateForms();
    Form1->SetUi(ui_);
    QCOMPARE(Form1->Recent().Paths().size(), 8);
    QCOMPARE(Form1->Logbook().DiveCount(), 0);  // nothing opens by itself

    // Choosing one opens it and puts it first.
    Form1->RecentLogbooks1->actions().at(3)->trigger();
    QCOMPARE(Shown(*Form1, 0, 1), QString("105"));
    QCOMPARE(Form1->Recent().Paths().first(), QFileInfo(paths[5]).absoluteFilePath());

    // A file that is gone: said so, and taken off the list.
    QVERIFY(QFile::remove(paths[7]));
    const int index = int(Form1->Recent().Paths().indexOf(QFileInfo(paths[7]).absoluteFilePath()));
    Form1->RecentLogbooks1->actions().at(index)->trigger();
    QCOMPARE(Warnings(), 1);
    QVERIFY(ui_.calls.back().text.contains("is not there"));
    QCOMPARE(Form1->Recent().Paths().size(), 7);
    QVERIFY(!Form1->Recent().Paths().contains(QFileInfo(paths[7]).absoluteFilePath()));
    QCOMPARE(Shown(*Form1, 0, 1), QString("105"));  // the open logbook stays
  }

  // The recent list keeps only files that opened as logbook images: a file of another size is
  // still opened, with its warning, but not listed, and taken off the list when it was.
  void recentLogbooksKeepOnlyLogbookImages() {
    ImageBuilder image;
    image.AddDive(Dive([](DiveSpec& d) { d.number = 7; }));
    const QString path = WriteImage("log.bin", image);
    ui_.fileAnswers = {path};
    Form1->OpenLogbook1->trigger();
    QCOMPARE(Form1->Recent().Paths(), QStringList{QFileInfo(path).absoluteFilePath()});

    QFile file(path);
    QVERIFY(file.resize(100));
    ui_.fileAnswers = {path};
    Form1->OpenLogbook1->trigger();
    QCOMPARE(Warnings(), 1);
    QCOMPARE(Form1->LogbookPath(), QFileInfo(path).absoluteFilePath());  // opened all the same
    QVERIFY(Form1->Recent().Paths().isEmpty());
  }

  void aDroppedFileOpens() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(kDemo)});
    QDragEnterEvent enter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(Form1, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(Form1, &drop);
    QCOMPARE(Form1->Logbook().DiveCount(), 12);
    QCOMPARE(Form1->windowTitle(), QString::fromUtf8("demo-logbook.bin \u2014 RQ9 manager"));

    // Text without a file is refused.
    QMimeData text;
    text.setText("no file");
    QDragEnterEvent refused(QPoint(100, 300), Qt::CopyAction, &text, Qt::LeftButton, {});
    refused.ignore();
    QApplication::sendEvent(Form1, &refused);
    QVERIFY(!refused.isAccepted());
  }

  // `rq9-manager demo-logbook.bin`: the dives table has the keys from the start and after the
  // file opens, so Down and Enter open the second dive's graph; the status bar says what opened.
  void downAndEnterAfterStartOpenTheSecondDive() {
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), Form1->StringGridMain);
    QVERIFY(Form1->OpenNamedLogbook(kDemo));
    QCOMPARE(Form1->Status().Outcome(), QString("demo-logbook.bin: 12 dives"));
    QCOMPARE(QApplication::focusWidget(), Form1->StringGridMain);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Form1->Shown().SelectedIndex(), 1);
    QCOMPARE(Form1->PageMenuMain->currentIndex(), 1);
    // Opened again from the graph page through the menu, the table takes the keys back.
    Form1->Button1->setFocus();
    Form1->statusBar()->clearMessage();
    ui_.fileAnswers = {kDemo};
    Form1->OpenLogbook1->trigger();
    QCOMPARE(QApplication::focusWidget(), Form1->StringGridMain);
    QCOMPARE(Form1->Status().Outcome(), QString("demo-logbook.bin: 12 dives"));
  }

  // The number column widens to its widest number when a logbook opens; the others keep the
  // width of their headers.
  void everyDiveNumberShowsWhole_data() {
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("three digits") << QList<int>{7, 348, 12};
    QTest::newRow("five digits") << QList<int>{99999};
    QTest::newRow("one digit: the header's width") << QList<int>{1};
  }
  void everyDiveNumberShowsWhole() {
    QFETCH(QList<int>, numbers);
    ImageBuilder image;
    for (const int n : numbers) image.AddDive(Dive([n](DiveSpec& d) { d.number = std::uint32_t(n); }));
    QList<int> before;
    for (int c = 0; c < rq9::DIVES_COLUMNS; ++c) before << Form1->StringGridMain->columnWidth(c);
    OpenLogbookFile(*Form1, WriteImage("numbers.bin", image));
    const QFontMetrics metrics(Form1->StringGridMain->font());
    int widest = metrics.horizontalAdvance(Shown(*Form1, 0, 0));
    for (int r = 1; r <= int(numbers.size()); ++r) {
      QCOMPARE(Shown(*Form1, 0, r), QString::number(numbers[r - 1]));
      widest = std::max(widest, metrics.horizontalAdvance(Shown(*Form1, 0, r)));
      // Drawn whole, not elided.
      const QModelIndex cell = Form1->StringGridMain->model()->index(r - 1, 0);
      QVERIFY(Form1->StringGridMain->visualRect(cell).width() >= metrics.horizontalAdvance(Shown(*Form1, 0, r)) + 4);
    }
    QCOMPARE(Form1->StringGridMain->columnWidth(0), widest + 12);
    for (int c = 1; c < rq9::DIVES_COLUMNS; ++c) QCOMPARE(Form1->StringGridMain->columnWidth(c), before[c]);
  }

  // What the command line does: a named file opens, a missing one is said so.
  void aLogbookNamedAtStartOpens() {
    QVERIFY(Form1->OpenNamedLogbook(kDemo));
    QCOMPARE(Form1->Logbook().DiveCount(), 12);
    QVERIFY(!Form1->OpenNamedLogbook(DirPath("nothing.bin")));
    QCOMPARE(Warnings(), 1);
    QCOMPARE(Form1->Logbook().DiveCount(), 12);
  }

  // The profile grid's lines are 2 pixels wide, the dives table's 1.
  void theProfileGridsLinesAreTwoPixelsWide() {
    OpenLogbookFile(*Form1, kDemo);
    Form1->Shown().Select(0);
    Form1->PageMenuMain->setCurrentIndex(2);
    rq9::TStringGrid& grid = *Form1->ProfilGrid;
    const QImage shown = grid.viewport()->grab().toImage();
    QStyleOptionViewItem option;
    const QColor line = QColor::fromRgba(QRgb(grid.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &grid)));
    const int x = grid.columnViewportPosition(1) + grid.columnWidth(1) - 1;  // column 1's right line
    const int y = grid.rowViewportPosition(2) + grid.rowHeight(2) / 2;
    QCOMPARE(shown.pixelColor(x, y), line);
    QCOMPARE(shown.pixelColor(x - 1, y), line);
    QVERIFY(shown.pixelColor(x - 2, y) != line);
    const int below = grid.rowViewportPosition(2) + grid.rowHeight(2) - 1;  // row's bottom line
    QCOMPARE(shown.pixelColor(x - 10, below), line);
    QCOMPARE(shown.pixelColor(x - 10, below - 1), line);
    QCOMPARE(Form1->StringGridMain->GridLineWidth(), 1);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
