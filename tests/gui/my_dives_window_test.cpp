// My dives in the window: every logbook image of the My dives folder read as one logbook (each
// dive once, in time order) by the dives table, the status line, the cells, the totals and the
// exports; the folder chosen and shown; the diver's own files added to it. The My dives folder is
// a scratch folder of each test, and the platform's folders are the test ones.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "ScriptedUiSeams.h"
#include "WindowParts.h"
#include "analysis/CellHealth.h"
#include "analysis/LogbookTotals.h"
#include "analysis/TotalsText.h"
#include "app/MainWindow.h"
#include "app/MyDivesActions.h"
#include "app/OpenDives.h"
#include "app/StatusLine.h"
#include "app/StringGridView.h"
#include "device/DeviceLink.h"
#include "dialogs/LogbookTotalsDialog.h"
#include "logbook/DiveList.h"
#include "render/FilePath.h"
#include "tables/DivesTable.h"

using rq9::MainWindow;
using rq9::ScriptedUiSeams;
using rq9::test::ImageBuilder;
using rq9::test::Part;
using rq9::test::TheDivesTable;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
constexpr std::uint32_t kDay = 86400;
constexpr std::uint32_t kFirstStart = 500 * kDay;

// Dive n of the device: its own start (a day apart, in number order) and its own stream.
rq9::test::DiveSpec DeviceDive(std::uint32_t n) {
  rq9::test::DiveSpec dive;
  dive.number = n;
  dive.startTime = kFirstStart + n * kDay;
  dive.diveTimeMin = int(10 + n);
  dive.maxDepth = std::uint8_t(5 + n);
  dive.stream = {3, 6, std::uint8_t(10 + n), 6, 3};
  return dive;
}

// The device's memory as it was downloaded: these dives, in the slots in this order.
std::vector<std::uint8_t> Download(std::initializer_list<std::uint32_t> numbers) {
  ImageBuilder image;
  for (const std::uint32_t n : numbers) image.AddDive(DeviceDive(n));
  return image.Bytes();
}

void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

}  // namespace

class MyDivesWindowTest : public QObject {
  Q_OBJECT

 private:
  rq9::DeviceLink link_;
  ScriptedUiSeams ui_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<rq9::test::TempDir> myDives_;
  std::unique_ptr<rq9::test::TempDir> scratch_;

  QString MyDives() const { return rq9::FromFilePath(myDives_->Path()); }
  QString Scratch(const QString& name) const { return rq9::FromFilePath(scratch_->Path()) + "/" + name; }
  QStringList MyDivesFiles() const { return QDir(MyDives()).entryList(QDir::Files, QDir::Name); }
  QString Cell(int col, int row) const {
    return QString::fromStdString(std::string(TheDivesTable(*window_)->Cells().Cell(col, row))).trimmed();
  }

  // Three downloads of one device as its memory changed: dives 1-5, then 1-8, then 4-12 once it
  // had reused the slots of dives 1-3 (the newest dives in the first slots).
  void ThreeDownloads() {
    WriteFile(MyDives() + "/RQ9 2024-03-01 10-00.bin", Download({1, 2, 3, 4, 5}));
    WriteFile(MyDives() + "/RQ9 2024-05-01 10-00.bin", Download({1, 2, 3, 4, 5, 6, 7, 8}));
    WriteFile(MyDives() + "/RQ9 2024-09-01 10-00.bin", Download({9, 10, 11, 12, 4, 5, 6, 7, 8}));
  }

  // Separate loads of the folder's images, merged as every reader of several logbooks merges
  // them.
  struct Merged {
    std::vector<std::unique_ptr<rq9::CLogbook>> stores;
    std::vector<rq9::DiveRef> dives;
  };
  Merged MergedFiles() const {
    Merged merged;
    std::vector<const rq9::CLogbook*> stores;
    for (const QString& name : MyDivesFiles()) {
      merged.stores.push_back(std::make_unique<rq9::CLogbook>());
      merged.stores.back()->Load(rq9::ToFilePath(MyDives() + "/" + name));
      stores.push_back(merged.stores.back().get());
    }
    merged.dives = rq9::MergeLogbooks(stores);
    return merged;
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    myDives_ = std::make_unique<rq9::test::TempDir>();
    scratch_ = std::make_unique<rq9::test::TempDir>();
    ui_ = ScriptedUiSeams();
    window_ = std::make_unique<MainWindow>(link_);
    window_->SetUi(ui_);
    window_->MyDives().SetFolder(MyDives());
  }
  void cleanup() {
    window_.reset();
    myDives_.reset();
    scratch_.reset();
  }

  // The default folder is the application data folder's "downloads" (the test one here), and a
  // folder chosen is remembered; "Open My dives folder" shows it in the file manager.
  void theFolderIsChosenAndShown() {
    MainWindow fresh(link_);
    QCOMPARE(fresh.MyDives().Folder(),
             QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/downloads");
    QVERIFY(QStandardPaths::isTestModeEnabled());

    const QString other = Scratch("elsewhere");
    QVERIFY(QDir().mkpath(other));
    ui_.fileAnswers = {other};
    Part<QAction>(*window_, "myDivesFolderAction")->trigger();
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Folder), 1);
    QCOMPARE(ui_.calls.back().request.directory, MyDives());
    QCOMPARE(window_->MyDives().Folder(), other);

    Part<QAction>(*window_, "showMyDivesFolderAction")->trigger();
    QCOMPARE(ui_.calls.back().kind, ScriptedUiSeams::Kind::Url);
    QCOMPARE(QUrl(ui_.calls.back().text).toLocalFile(), other);

    ui_.fileAnswers = {std::nullopt};  // cancelled: the folder stays
    Part<QAction>(*window_, "myDivesFolderAction")->trigger();
    QCOMPARE(window_->MyDives().Folder(), other);
    QCOMPARE(Part<QAction>(*window_, "myDivesAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  }

  // Three overlapping downloads open as dives 1 to 12, each once, in time order; the status line
  // names the newest download that holds the selected dive.
  void threeDownloadsOpenAsOneLogbook() {
    ThreeDownloads();
    WriteFile(MyDives() + "/notes.txt", {'h', 'i'});  // not a logbook image: left out
    Part<QAction>(*window_, "myDivesAction")->trigger();

    QCOMPARE(window_->windowTitle(), QString::fromUtf8("My dives \u2014 3 downloads, 12 dives"));
    QCOMPARE(window_->Status().Outcome(), QString("My dives: 3 downloads, 12 dives"));
    QCOMPARE(window_->Open().Count(), 12);
    for (int row = 1; row <= 12; ++row) QCOMPARE(Cell(0, row), QString::number(row));
    QCOMPARE(Cell(0, 13), QString());
    QCOMPARE(TheDivesTable(*window_)->Cells().RowCount(), rq9::DIVES_ROWS);
    QCOMPARE(TheDivesTable(*window_)->Row(), 1);

    struct Case {
      int dive;
      const char* newest;
    };
    const Case cases[] = {
        {1, "RQ9 2024-05-01 10-00.bin"}, {5, "RQ9 2024-09-01 10-00.bin"}, {12, "RQ9 2024-09-01 10-00.bin"}};
    for (const Case& c : cases) {
      TheDivesTable(*window_)->SetCurrentCell(1, c.dive);
      window_->ShowHighlightedDive();
      QCOMPARE(window_->Shown().SelectedDive()->DiveNumber(), std::uint32_t(c.dive));
      QVERIFY2(window_->Status().Dive().startsWith(QString("Dive %1 ").arg(c.dive)),
               qPrintable(window_->Status().Dive()));
      QVERIFY2(window_->Status().Dive().endsWith(QString("   from ") + c.newest), qPrintable(window_->Status().Dive()));
    }
    // Next from the last dive wraps to the first, as in one file.
    Part<QAction>(*window_, "myDivesAction")->trigger();
    TheDivesTable(*window_)->SetCurrentCell(1, 12);
    window_->ShowHighlightedDive();
    QMetaObject::invokeMethod(window_.get(), "ShowNextDive");
    QCOMPARE(window_->Shown().SelectedDive()->DiveNumber(), 1u);
    QCOMPARE(TheDivesTable(*window_)->Row(), 1);

    // A file changed from outside is read at the next opening; one file opens as before.
    WriteFile(MyDives() + "/RQ9 2024-10-01 10-00.bin", Download({13}));
    Part<QAction>(*window_, "myDivesAction")->trigger();
    QCOMPARE(window_->windowTitle(), QString::fromUtf8("My dives \u2014 4 downloads, 13 dives"));
    QCOMPARE(Cell(0, 13), QString("13"));
    window_->OpenLogbook(kDemo);
    QCOMPARE(window_->windowTitle(), QString::fromUtf8("demo-logbook.bin \u2014 RQ9 manager"));
    QCOMPARE(window_->Open().Count(), 12);
    QCOMPARE(Cell(0, 1), QString("41"));
    QCOMPARE(Cell(0, 13), QString());
    QVERIFY(!window_->Status().Dive().contains("from"));
  }

  // More dives than a logbook holds: the table has a row for each.
  void everyDiveHasARow() {
    ImageBuilder early;
    ImageBuilder late;
    for (std::uint32_t n = 1; n <= 100; ++n) early.AddDive(DeviceDive(n));
    for (std::uint32_t n = 101; n <= 200; ++n) late.AddDive(DeviceDive(n));
    WriteFile(MyDives() + "/RQ9 2024-01-01 10-00.bin", early.Bytes());
    WriteFile(MyDives() + "/RQ9 2025-01-01 10-00.bin", late.Bytes());
    window_->OpenMyDives();
    QCOMPARE(TheDivesTable(*window_)->Cells().RowCount(), 201);
    QCOMPARE(Cell(0, 200), QString("200"));
    QCOMPARE(TheDivesTable(*window_)->Model().rowCount(), 200);
    // Back to one file: the table's rows as they were.
    window_->OpenLogbook(kDemo);
    QCOMPARE(TheDivesTable(*window_)->Cells().RowCount(), rq9::DIVES_ROWS);
  }

  // The cells and the totals of My dives are those of its files merged.
  void cellsAndTotalsAreThoseOfTheFilesMerged() {
    ThreeDownloads();
    QVERIFY(QFile::copy(kDemo, MyDives() + "/RQ9 2025-09-06 18-00.bin"));
    window_->OpenMyDives();
    const Merged merged = MergedFiles();
    QCOMPARE(window_->Open().Count(), int(merged.dives.size()));

    const std::vector<rq9::DiveCells> expected = rq9::AnalyseCells(merged.dives);
    const std::vector<rq9::DiveCells>& judged = window_->Cells().InTimeOrder(window_->Open().Logbooks());
    QCOMPARE(judged.size(), expected.size());
    for (std::size_t i = 0; i < judged.size(); ++i) {
      QCOMPARE(judged[i].dive.Record().DiveNumber(), expected[i].dive.Record().DiveNumber());
      for (std::size_t c = 0; c < 3; ++c) QCOMPARE(judged[i].cells[c].verdict, expected[i].cells[c].verdict);
      // The read-out's words of the dive, asked through the logbook that holds it.
      const rq9::DiveRef ref = window_->Open().Dives()[i];
      QCOMPARE(rq9::CellVerdictsText(*window_->Cells().OfDive(*ref.store, ref.index)),
               rq9::CellVerdictsText(expected[i]));
    }

    Part<QAction>(*window_, "logbookTotalsAction")->trigger();
    QCOMPARE(window_->TotalsDialog().Files().size(), 4);
    QCOMPARE(rq9::TotalsLines(window_->TotalsDialog().Totals()), rq9::TotalsLines(rq9::TotalsOf(merged.dives)));
    window_->TotalsDialog().reject();
  }

  // Every dive exported from My dives: each once, in the table's order.
  void exportAllWritesEveryDiveOnce() {
    ThreeDownloads();
    window_->OpenMyDives();
    const QString out = Scratch("all.ssrf");
    ui_.fileAnswers = {out};
    Part<QAction>(*window_, "exportAllSubsurfaceAction")->trigger();
    QCOMPARE(window_->Status().Outcome(), QString("Exported 12 dives to ") + QDir::toNativeSeparators(out));
    QCOMPARE(ui_.calls.back().request.fileName, QString("My dives.ssrf"));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("<dive "), 12);
  }

  // "Add to My dives..." copies the logbook images picked, once; a file that is not one is named
  // in one warning and left out. A folder adds every image in it.
  void addingFilesCopiesImagesOnce() {
    const QString first = Scratch("first.bin");
    const QString second = Scratch("second.bin");
    const QString notes = Scratch("notes.txt");
    WriteFile(first, Download({1, 2, 3}));
    WriteFile(second, Download({1, 2, 3, 4}));
    WriteFile(notes, {'n', 'o'});
    ui_.manyFileAnswers = {{first, notes, second}};
    Part<QAction>(*window_, "addToMyDivesAction")->trigger();
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Warning), 1);
    QVERIFY(ui_.calls.back().text.contains(QDir::toNativeSeparators(notes)));
    QVERIFY(!ui_.calls.back().text.contains("first.bin"));
    QCOMPARE(MyDivesFiles().size(), 2);
    QCOMPARE(window_->Status().Outcome(), QString("Added 2 of 2 logbook images to My dives"));

    // The same files again add nothing; a folder adds its new image and names its other file,
    // and My dives, when open, shows it at once.
    window_->OpenMyDives();
    QCOMPARE(window_->Open().Count(), 4);
    WriteFile(Scratch("third.bin"), Download({5}));
    ui_.fileAnswers = {rq9::FromFilePath(scratch_->Path())};
    Part<QAction>(*window_, "addFolderToMyDivesAction")->trigger();
    QCOMPARE(ui_.Count(ScriptedUiSeams::Kind::Warning), 2);
    QVERIFY(ui_.calls.back().text.contains(QDir::toNativeSeparators(notes)));
    QCOMPARE(MyDivesFiles().size(), 3);
    QCOMPARE(window_->Status().Outcome(), QString("Added 1 of 3 logbook images to My dives"));
    QCOMPARE(window_->Open().Count(), 5);
    QCOMPARE(window_->windowTitle(), QString::fromUtf8("My dives \u2014 3 downloads, 5 dives"));
  }
};

QTEST_MAIN(MyDivesWindowTest)
#include "my_dives_window_test.moc"
