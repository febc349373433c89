// Tools, "Logbook totals...": the totals of the open logbook, the logbooks a diver adds to them
// (each dive once, whichever files hold it), what is refused, and the year-by-year chart.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <memory>

#include "ImageBuilder.h"
#include "ScriptedUiSeams.h"
#include "WindowParts.h"
#include "dialogs/LogbookTotalsDialog.h"
#include "app/MainWindow.h"
#include "device/DeviceLink.h"
#include "render/FilePath.h"
#include "logbook/LogbookImage.h"

using rq9::MainWindow;
using rq9::test::Part;
using Kind = rq9::ScriptedUiSeams::Kind;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");

constexpr std::uint32_t kYear = rq9::DEVICE_YEAR_SECONDS;

// A closed-circuit dive of `minutes` at 20 m, starting in the middle of the year 2010 + `year`.
rq9::test::DiveSpec CcDive(std::uint32_t number, std::uint32_t year, int minutes) {
  std::vector<std::uint8_t> stream = {rq9::TAG_DIVEMODE, 2};
  stream.insert(stream.end(), std::size_t(minutes) * 6, 20);
  rq9::test::DiveSpec dive = rq9::test::Dive(stream, number, year * kYear + 180 * 86400 + number * 3600);
  dive.diveTimeMin = minutes;
  dive.maxDepth = 20;
  return dive;
}

// The text of the totals table's line named `name`, or a null string when there is none.
QString Value(const QTableWidget& table, const QString& name) {
  for (int row = 0; row < table.rowCount(); ++row) {
    if (table.item(row, 0)->text() == name) return table.item(row, 1)->text();
  }
  return {};
}

}  // namespace

class LogbookTotalsDialogTest : public QObject {
  Q_OBJECT

 private:
  rq9::DeviceLink link_;
  rq9::ScriptedUiSeams ui_;
  std::unique_ptr<rq9::test::TempDir> dir_;
  std::unique_ptr<MainWindow> window_;

  rq9::LogbookTotalsDialog& Dialog() { return window_->TotalsDialog(); }
  QTableWidget& Table() { return *Part<QTableWidget>(Dialog(), "totalsTable"); }
  QListWidget& Files() { return *Part<QListWidget>(Dialog(), "totalsFiles"); }

  // Writes a logbook of these dives into the scratch folder.
  QString Logbook(const char* name, const std::vector<rq9::test::DiveSpec>& dives) {
    rq9::test::ImageBuilder builder;
    for (const auto& dive : dives) builder.AddDive(dive);
    const auto path = *dir_ / name;
    builder.WriteFile(path);
    return rq9::FromFilePath(path);
  }

  void OpenTotals() {
    Part<QAction>(*window_, "logbookTotalsAction")->trigger();
    QTRY_VERIFY(Dialog().isVisible());
  }

 private slots:
  void init() {
    dir_ = std::make_unique<rq9::test::TempDir>();
    ui_ = rq9::ScriptedUiSeams();
    window_ = std::make_unique<MainWindow>(link_);
    window_->SetUi(ui_);
  }

  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  // The dialog counts what `rq9 stats` counts for the same logbook, line for line.
  void showsTheOpenLogbooksTotals() {
    window_->OpenLogbook(kDemo);
    OpenTotals();
    QCOMPARE(Files().count(), 1);
    QCOMPARE(Table().item(0, 0)->text(), QString("dives"));
    QCOMPARE(Table().item(1, 0)->text(), QString("dive time"));
    QCOMPARE(Table().item(2, 0)->text(), QString("CC time"));
    QCOMPARE(Table().item(3, 0)->text(), QString("OC time"));
    QCOMPARE(Value(Table(), "dives"), QString("12"));
    QCOMPARE(Value(Table(), "CC time"), QString("10:31"));
    QCOMPARE(Value(Table(), "CC time in 2025"), QString("6:00"));
    QCOMPARE(Value(Table(), "deepest dive"), QString("50 m, dive 46, 2025-02-22"));
    QCOMPARE(Part<QLabel>(Dialog(), "totalsSummary")->text(), QString("12 dives in 1 logbook."));
    // The open logbook cannot be taken out of its own totals.
    Files().item(0)->setSelected(true);
    QVERIFY(!Part<QPushButton>(Dialog(), "removeLogbooksButton")->isEnabled());
  }

  // Two downloads sharing a dive count it once; taking one out counts without it again.
  void addedLogbooksMergeAndLeave() {
    const QString older = Logbook("older.bin", {CcDive(1, 14, 60), CcDive(2, 15, 30)});
    const QString newer = Logbook("newer.bin", {CcDive(2, 15, 30), CcDive(3, 15, 90)});
    window_->OpenLogbook(older);
    OpenTotals();
    QCOMPARE(Value(Table(), "dives"), QString("2"));

    ui_.manyFileAnswers.push_back({newer});
    Part<QPushButton>(Dialog(), "addLogbooksButton")->click();
    QCOMPARE(ui_.Count(Kind::OpenFiles), 1);
    QCOMPARE(Files().count(), 2);
    QCOMPARE(Value(Table(), "dives"), QString("3"));
    QCOMPARE(Value(Table(), "CC time"), QString("3:00"));
    QCOMPARE(Value(Table(), "CC time in 2025"), QString("2:00"));
    QCOMPARE(Part<QLabel>(Dialog(), "totalsSummary")->text(), QString("3 dives in 2 logbooks."));

    Files().item(1)->setSelected(true);
    auto* remove = Part<QPushButton>(Dialog(), "removeLogbooksButton");
    QVERIFY(remove->isEnabled());
    remove->click();
    QCOMPARE(Files().count(), 1);
    QCOMPARE(Value(Table(), "dives"), QString("2"));
    QCOMPARE(Value(Table(), "CC time"), QString("1:30"));
  }

  // Several added logbooks selected at once all leave together; the open logbook stays.
  void severalAddedLogbooksLeaveAtOnce() {
    const QString open = Logbook("open.bin", {CcDive(1, 14, 60)});
    window_->OpenLogbook(open);
    OpenTotals();
    Dialog().AddLogbooks({Logbook("a.bin", {CcDive(2, 15, 30)}), Logbook("b.bin", {CcDive(3, 15, 30)}),
                          Logbook("c.bin", {CcDive(4, 15, 30)})});
    QCOMPARE(Files().count(), 4);
    QCOMPARE(Value(Table(), "dives"), QString("4"));
    for (int row = 0; row < 4; ++row) Files().item(row)->setSelected(row != 2);
    Part<QPushButton>(Dialog(), "removeLogbooksButton")->click();
    QCOMPARE(Files().count(), 2);
    QVERIFY(Files().item(0)->text().endsWith(QStringLiteral("open.bin")));
    QVERIFY(Files().item(1)->text().endsWith(QStringLiteral("b.bin")));
    QCOMPARE(Value(Table(), "dives"), QString("2"));
  }

  // A file counted already, one of the wrong size and one that is not there are each said, in
  // one warning, and the others are added.
  void refusedFilesAreSaidAndLeftOut() {
    window_->OpenLogbook(kDemo);
    OpenTotals();
    const QString other = Logbook("other.bin", {CcDive(7, 16, 45)});
    const auto empty = *dir_ / "empty.bin";
    std::ofstream{empty};
    Dialog().AddLogbooks({kDemo, rq9::FromFilePath(empty), rq9::FromFilePath(*dir_ / "gone.bin"), other});
    QCOMPARE(ui_.Count(Kind::Warning), 1);
    const QString said = ui_.calls.back().text;
    QVERIFY2(said.contains("demo-logbook.bin is counted already."), qPrintable(said));
    QVERIFY2(said.contains("empty.bin is 0 bytes; a logbook image is 307,200 bytes."), qPrintable(said));
    QVERIFY2(said.contains("gone.bin cannot be read."), qPrintable(said));
    QCOMPARE(Files().count(), 2);
    QCOMPARE(Value(Table(), "dives"), QString("13"));
  }

  // Without an open logbook the dialog starts empty and says how to fill it.
  void withoutALogbookCountsNothing() {
    OpenTotals();
    QCOMPARE(Files().count(), 0);
    QCOMPARE(Value(Table(), "dives"), QString("0"));
    QCOMPARE(Part<QLabel>(Dialog(), "totalsSummary")->text(), QString("No logbook: open one, or add logbooks."));
    // Reopened with a logbook, it counts that logbook alone.
    Dialog().reject();
    window_->OpenLogbook(kDemo);
    OpenTotals();
    QCOMPARE(Files().count(), 1);
    QCOMPARE(Value(Table(), "dives"), QString("12"));
  }

  // The chart follows the totals: a logbook of another year changes it.
  void theChartFollowsTheTotals() {
    window_->OpenLogbook(Logbook("one.bin", {CcDive(1, 14, 60)}));
    OpenTotals();
    auto* chart = Part<QWidget>(Dialog(), "hoursChart");
    QVERIFY(chart->height() > 0);
    const QImage before = chart->grab().toImage();
    Dialog().AddLogbooks({Logbook("two.bin", {CcDive(2, 16, 120)})});
    const QImage after = chart->grab().toImage();
    QVERIFY(before != after);
  }
};

QTEST_MAIN(LogbookTotalsDialogTest)
#include "logbook_totals_dialog_test.moc"
