// The Tools menu's UDDF and CSV exports: what they write for the selected dive and for every
// dive, what they ask when nothing is selected, and how a file that cannot be created is told.
#include <QAction>
#include <QTest>
#include <fstream>
#include <sstream>
#include <vector>

#include "ImageBuilder.h"
#include "ScriptedUiSeams.h"
#include "app/MainFormSrc.h"
#include "views/CsvExport.h"
#include "views/UddfExport.h"

using rq9::ScriptedUiSeams;
using Kind = rq9::ScriptedUiSeams::Kind;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

QString ToQString(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

}  // namespace

class InterchangeMenuTest : public QObject {
  Q_OBJECT

 private:
  ScriptedUiSeams ui_;
  std::unique_ptr<rq9::test::TempDir> dir_;

 private slots:
  void init() {
    dir_ = std::make_unique<rq9::test::TempDir>();
    ui_ = ScriptedUiSeams();
    CreateForms();
    Form1->SetUi(ui_);
    OpenLogbookFile(*Form1, kDemo);
  }

  void cleanup() {
    DestroyForms();
    dir_.reset();
  }

  // Each export of the selected dive writes what the exporter writes for that dive.
  void selectedDiveExports_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("uddf") << "ExportDiveUddf1" << "dive-44.uddf";
    QTest::newRow("csv") << "ExportDiveCsv1" << "dive-44.csv";
  }
  void selectedDiveExports() {
    QFETCH(QString, action);
    QFETCH(QString, suggested);
    const int index = 3;
    Form1->Logbook().Select(index);
    const auto out = *dir_ / "out";
    ui_.fileAnswers.push_back(ToQString(out));
    Form1->findChild<QAction*>(action)->trigger();

    QCOMPARE(ui_.Count(Kind::SaveFile), 1);
    QCOMPARE(ui_.calls.back().request.fileName, suggested);
    std::ostringstream expected;
    if (action.contains("Uddf")) {
      rq9::WriteUddf(Form1->Logbook(), std::span<const int>(&index, 1), expected);
    } else {
      rq9::WriteCsvProfile(Form1->Logbook(), index, expected);
    }
    QVERIFY(!expected.str().empty());
    QVERIFY(ReadFile(out) == expected.str());
  }

  void allDivesGoIntoOneUddfDocument() {
    const auto out = *dir_ / "all.uddf";
    ui_.fileAnswers.push_back(ToQString(out));
    Form1->ExportAllUddf1->trigger();
    std::ostringstream expected;
    QCOMPARE(rq9::WriteUddf(Form1->Logbook(), rq9::AllDiveIndices(Form1->Logbook()), expected), 12);
    QVERIFY(ReadFile(out) == expected.str());
  }

  // Without a selected dive (or any dive) the user is told so and no file dialog opens.
  void nothingToExportIsTold() {
    Form1->Logbook().Select(Form1->Logbook().DiveCount() + 3);
    Form1->ExportDiveUddf1->trigger();
    Form1->ExportDiveCsv1->trigger();
    OpenLogbookFile(*Form1, ToQString(*dir_ / "missing.bin"));
    Form1->ExportAllUddf1->trigger();
    QCOMPARE(ui_.Count(Kind::Information), 3);
    QCOMPARE(ui_.Count(Kind::SaveFile), 0);
  }

  void cancelledDialogWritesNothing() {
    Form1->Logbook().Select(0);
    Form1->ExportDiveCsv1->trigger();  // no answer scripted: the dialog is cancelled
    QCOMPARE(ui_.Count(Kind::SaveFile), 1);
    QVERIFY(std::filesystem::is_empty(dir_->Path()));
    QCOMPARE(ui_.Count(Kind::Warning), 0);
  }

  void fileThatCannotBeCreatedIsReported() {
    Form1->Logbook().Select(0);
    const auto out = *dir_ / "no-such-folder" / "dive.uddf";
    ui_.fileAnswers.push_back(ToQString(out));
    Form1->ExportDiveUddf1->trigger();
    QCOMPARE(ui_.Count(Kind::Warning), 1);
    QVERIFY(ui_.calls.back().text.contains("no-such-folder"));
    QVERIFY(!std::filesystem::exists(out));
  }
};

QTEST_MAIN(InterchangeMenuTest)
#include "interchange_menu_test.moc"
