// The Tools menu's UDDF, Subsurface and CSV exports: what they write for the selected dive and for every
// dive, what they ask when nothing is selected, and how a file that cannot be created is told.
#include <string_view>
#include <QAction>
#include <QPrinter>
#include <QPushButton>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "ImageBuilder.h"
#include "ScriptedUiSeams.h"
#include "device/DeviceLink.h"
#include "app/MainWindow.h"
#include "app/PrintActions.h"
#include "interchange/CsvExport.h"
#include "interchange/SubsurfaceExport.h"
#include "interchange/UddfExport.h"
#include "WindowParts.h"

using rq9::MainWindow;
using rq9::test::Part;
namespace {
// The window under test, made afresh for each test (or for the whole run).
MainWindow* window = nullptr;
}  // namespace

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
  rq9::DeviceLink link_;
  ScriptedUiSeams ui_;
  std::unique_ptr<rq9::test::TempDir> dir_;

  // The print dialog answers as the save dialogs do: the next file answer, as a PDF file;
  // cancelled when the script has run out. The printed logbook's diver keeps the name offered.
  void AnswerPrintDialogFromFileAnswers() {
    window->Printing().AskDiverName = [](const QString& remembered) { return remembered; };
    window->Printing().AskPrinter = [this](QPrinter& printer) {
      if (ui_.fileAnswers.empty() || !ui_.fileAnswers.front()) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(*ui_.fileAnswers.front());
      ui_.fileAnswers.pop_front();
      return true;
    };
  }

 private slots:
  void init() {
    dir_ = std::make_unique<rq9::test::TempDir>();
    ui_ = ScriptedUiSeams();
    window = new MainWindow(link_);
    window->SetUi(ui_);
    window->OpenLogbook(kDemo);
  }

  void cleanup() {
    delete window;
    window = nullptr;
    dir_.reset();
  }

  // Each export of the selected dive writes what the exporter writes for that dive.
  void selectedDiveExports_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("uddf") << "exportDiveUddfAction"
                          << "demo-logbook dive 44.uddf";
    QTest::newRow("subsurface") << "exportDiveSubsurfaceAction"
                                << "demo-logbook dive 44.ssrf";
    QTest::newRow("csv") << "exportDiveCsvAction"
                         << "demo-logbook dive 44.csv";
  }
  void selectedDiveExports() {
    QFETCH(QString, action);
    QFETCH(QString, suggested);
    const int index = 3;
    window->Shown().Select(index);
    const auto out = *dir_ / "out";
    ui_.fileAnswers.push_back(ToQString(out));
    window->findChild<QAction*>(action)->trigger();

    QCOMPARE(ui_.Count(Kind::SaveFile), 1);
    QCOMPARE(ui_.calls.back().request.fileName, suggested);
    std::ostringstream expected;
    if (action.contains("Uddf")) {
      rq9::WriteUddf(window->Logbook(), std::span<const int>(&index, 1), expected);
    } else if (action.contains("Subsurface")) {
      rq9::WriteSubsurface(window->Logbook(), std::span<const int>(&index, 1), expected);
    } else {
      rq9::WriteCsvProfile(window->Logbook(), index, expected);
    }
    QVERIFY(!expected.str().empty());
    QVERIFY(ReadFile(out) == expected.str());
    QCOMPARE(window->statusBar()->currentMessage(), QString("Exported dive 44 to %1").arg(ToQString(out)));
  }

  void allDivesGoIntoOneUddfDocument() {
    const auto out = *dir_ / "all.uddf";
    ui_.fileAnswers.push_back(ToQString(out));
    Part<QAction>(*window, "exportAllUddfAction")->trigger();
    QCOMPARE(ui_.calls.back().request.fileName, QString("demo-logbook.uddf"));
    std::ostringstream expected;
    QCOMPARE(rq9::WriteUddf(window->Logbook(), rq9::AllDiveIndices(window->Logbook()), expected), 12);
    QVERIFY(ReadFile(out) == expected.str());
    QCOMPARE(window->statusBar()->currentMessage(), QString("Exported 12 dives to %1").arg(ToQString(out)));
  }

  void allDivesGoIntoOneSubsurfaceLog() {
    const auto out = *dir_ / "all.ssrf";
    ui_.fileAnswers.push_back(ToQString(out));
    Part<QAction>(*window, "exportAllSubsurfaceAction")->trigger();
    QCOMPARE(ui_.calls.back().request.fileName, QString("demo-logbook.ssrf"));
    std::ostringstream expected;
    QCOMPARE(rq9::WriteSubsurface(window->Logbook(), rq9::AllDiveIndices(window->Logbook()), expected), 12);
    QVERIFY(ReadFile(out) == expected.str());
    QCOMPARE(window->statusBar()->currentMessage(), QString("Exported 12 dives to %1").arg(ToQString(out)));
  }

  // The dive-log exports stand together in the Tools menu: UDDF, then Subsurface, then CSV.
  void exportsStandInOrder() {
    QStringList texts;
    for (const QAction* a : Part<QMenu>(*window, "toolsMenu")->actions()) {
      if (a->text().startsWith("Export")) texts << a->text();
    }
    QCOMPARE(texts,
             (QStringList{"Export dive to UDDF...", "Export all dives to UDDF...", "Export dive to Subsurface...",
                          "Export all dives to Subsurface...", "Export dive to CSV..."}));
  }

  // With no dive shown, a dive's export takes the dive of the highlighted row, as Enter would
  // show it; without any dive the user is told so and no file dialog opens.
  void nothingToExportIsTold() {
    window->Shown().Select(window->Logbook().DiveCount() + 3);
    Part<QAction>(*window, "exportDiveUddfAction")->trigger();  // no answer scripted: cancelled
    QCOMPARE(ui_.Count(Kind::Information), 0);
    QCOMPARE(ui_.Count(Kind::SaveFile), 1);
    QCOMPARE(window->Shown().SelectedIndex(), 0);  // row 1, highlighted on opening

    window->OpenLogbook(ToQString(*dir_ / "missing.bin"));
    for (const char* action : {"exportDiveUddfAction", "exportDiveSubsurfaceAction", "exportDiveCsvAction",
                               "exportAllUddfAction", "exportAllSubsurfaceAction"}) {
      Part<QAction>(*window, action)->trigger();
    }
    QCOMPARE(ui_.Count(Kind::Information), 5);
    QCOMPARE(ui_.Count(Kind::SaveFile), 1);
  }

  void cancelledDialogWritesNothing() {
    window->Shown().Select(0);
    Part<QAction>(*window, "exportDiveCsvAction")->trigger();  // no answer scripted: the dialog is cancelled
    QCOMPARE(ui_.Count(Kind::SaveFile), 1);
    QVERIFY(std::filesystem::is_empty(dir_->Path()));
    QCOMPARE(ui_.Count(Kind::Warning), 0);
  }

  // Every save asks before it replaces a file: No keeps the file, Yes replaces it. The text
  // export and the graph picture as the dive-log exports.
  void everySaveAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("suggested");  // the file name the dialog starts with
    QTest::newRow("text export") << "exportDataButton"
                                 << "logbook.txt";
    QTest::newRow("graph picture") << "saveGraphAction"
                                   << "demo-logbook dive 44.png";
    QTest::newRow("dive to UDDF") << "exportDiveUddfAction"
                                  << "demo-logbook dive 44.uddf";
    QTest::newRow("all dives to UDDF") << "exportAllUddfAction"
                                       << "demo-logbook.uddf";
    QTest::newRow("dive to Subsurface") << "exportDiveSubsurfaceAction"
                                        << "demo-logbook dive 44.ssrf";
    QTest::newRow("all dives to Subsurface") << "exportAllSubsurfaceAction"
                                             << "demo-logbook.ssrf";
    QTest::newRow("dive to CSV") << "exportDiveCsvAction"
                                 << "demo-logbook dive 44.csv";
    QTest::newRow("PDF") << "printDiveAction"
                         << "";  // named in the print dialog
    QTest::newRow("logbook PDF") << "printLogbookAction"
                                 << "";
  }
  void everySaveAsksBeforeReplacing() {
    QFETCH(QString, save);
    QFETCH(QString, suggested);
    window->Shown().Select(3);
    const auto out = *dir_ / (save == "saveGraphAction" ? "kept.png" : "kept.out");
    AnswerPrintDialogFromFileAnswers();
    const auto run = [&] {
      if (save == "exportDataButton") {
        Part<QPushButton>(*window, "exportDataButton")->click();
      } else {
        window->findChild<QAction*>(save)->trigger();
      }
    };
    { std::ofstream(out, std::ios::binary) << "kept"; }

    ui_.fileAnswers = {ToQString(out)};
    ui_.replaceAnswers = {false};
    run();
    if (!save.startsWith("print")) {
      QVERIFY(ui_.calls.front().request.confirmReplace);
      QCOMPARE(ui_.calls.front().request.fileName, suggested);
    }
    QCOMPARE(ui_.Count(Kind::Replace), 1);
    QCOMPARE(ReadFile(out), std::string("kept"));
    QCOMPARE(ui_.Count(Kind::Warning), 0);

    ui_.fileAnswers = {ToQString(out)};
    ui_.replaceAnswers = {true};
    run();
    QCOMPARE(ui_.Count(Kind::Replace), 2);
    QVERIFY(ReadFile(out) != "kept");
    QVERIFY(!ReadFile(out).empty());
  }

  // Every save refuses the open logbook before any question, says why in a sentence that asks
  // for another name, and takes the next name from the same dialog: no replace question, the
  // logbook as it was, the second name written.
  void everySaveRefusesTheLogbookBeforeAsking_data() { everySaveAsksBeforeReplacing_data(); }
  void everySaveRefusesTheLogbookBeforeAsking() {
    QFETCH(QString, save);
    const auto logbook = *dir_ / "demo-logbook.bin";
    std::filesystem::copy_file(kDemo.toStdString(), logbook);
    window->OpenLogbook(ToQString(logbook));
    window->Shown().Select(3);
    const auto other = *dir_ / (save == "saveGraphAction" ? "other.png" : "other.out");
    AnswerPrintDialogFromFileAnswers();
    ui_.fileAnswers = {ToQString(logbook), ToQString(other)};
    ui_.replaceAnswers = {true, true};
    if (save == "exportDataButton") {
      Part<QPushButton>(*window, "exportDataButton")->click();
    } else {
      window->findChild<QAction*>(save)->trigger();
    }
    QCOMPARE(ui_.Count(Kind::Replace), 0);
    QCOMPARE(ui_.Count(Kind::Warning), 1);
    const auto warning =
        std::find_if(ui_.calls.begin(), ui_.calls.end(), [](const auto& c) { return c.kind == Kind::Warning; });
    QCOMPARE(warning->text, QString("That is your logbook demo-logbook.bin: choose another name."));
    // One dialog, still open after the refusal (the print dialog is asked again).
    QCOMPARE(ui_.Count(Kind::SaveFile), save.startsWith("print") ? 0 : 1);
    QVERIFY(ui_.fileAnswers.empty());
    QCOMPARE(ReadFile(logbook), ReadFile(kDemo.toStdString()));
    QVERIFY(!ReadFile(other).empty());
  }

  // What no save may replace even when the user says Yes: the open logbook (by any name), another
  // logbook image, a .bin file, a read-only file. Told in a message; nothing is written.
  void savesRefuseLogbooksAndReadOnlyFiles() {
    const auto logbook = *dir_ / "open.bin";
    std::filesystem::copy_file(kDemo.toStdString(), logbook);
    std::filesystem::copy_file(kDemo.toStdString(), *dir_ / "other.bin");
    { std::ofstream(*dir_ / "soft.bin", std::ios::binary) << "firmware"; }
    { std::ofstream(*dir_ / "kept.csv", std::ios::binary) << "kept"; }
    std::filesystem::permissions(*dir_ / "kept.csv", std::filesystem::perms::owner_read);
    // Windows lets only a privileged user make symbolic links: there the link's case goes.
    std::error_code linkError;
    std::filesystem::create_symlink("open.bin", *dir_ / "link.csv", linkError);
    window->OpenLogbook(ToQString(logbook));
    window->Shown().Select(0);
    const std::pair<const char*, const char*> cases[] = {
        {"link.csv", "link.csv is your logbook open.bin by another name: choose another name."},
        {"other.bin", "other.bin is another logbook: choose another name, so that its dives are kept."},
        {"soft.bin", "soft.bin is a .bin file, where logbooks and firmware are kept: choose another name."},
        {"kept.csv", "kept.csv is read-only: choose another name or another folder."},
    };
    for (const auto& [name, reason] : cases) {
      if (linkError && std::string_view(name) == "link.csv") continue;
      ui_.fileAnswers = {ToQString(*dir_ / name)};
      ui_.replaceAnswers = {true};
      const std::string before = ReadFile(*dir_ / name);
      Part<QAction>(*window, "exportDiveCsvAction")->trigger();
      QCOMPARE(ui_.calls.back().kind, Kind::Warning);
      QCOMPARE(ui_.calls.back().text, QString(reason));
      QVERIFY(ReadFile(*dir_ / name) == before);
    }
    QVERIFY(linkError || std::filesystem::is_symlink(*dir_ / "link.csv"));
  }

  void fileThatCannotBeCreatedIsReported() {
    window->Shown().Select(0);
    const auto out = *dir_ / "no-such-folder" / "dive.uddf";
    ui_.fileAnswers.push_back(ToQString(out));
    Part<QAction>(*window, "exportDiveUddfAction")->trigger();
    QCOMPARE(ui_.Count(Kind::Warning), 1);
    QVERIFY(ui_.calls.back().text.contains("no-such-folder"));
    QVERIFY(!std::filesystem::exists(out));
  }
};

QTEST_MAIN(InterchangeMenuTest)
#include "interchange_menu_test.moc"
