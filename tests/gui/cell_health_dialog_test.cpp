// Tools, "Cell health...": the table of dives by cells with each verdict written and coloured,
// the chart of the cells' ratios, a double click into the dive's graph with the cell's curve, and
// the graph's read-out naming the cells that are not ok; on the demo logbook (dive 44: cell 3
// off, every other cell ok) and on a made-up logbook that gives every verdict.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <array>
#include <cmath>
#include <vector>

#include "CellStreams.h"
#include "ImageBuilder.h"
#include "WindowParts.h"
#include "dialogs/CellHealthDialog.h"
#include "dialogs/CellRatioChartView.h"
#include "app/GraphView.h"
#include "app/MainWindow.h"
#include "app/StatusLine.h"
#include "device/DeviceLink.h"
#include "render/AppFonts.h"
#include "render/CellRatioChart.h"
#include "render/PainterCanvas.h"
#include "render/WindowFont.h"
#include "analysis/DiveMoments.h"
#include "tables/DivesTable.h"
#include "analysis/LogbookCells.h"

using rq9::CellHealthDialog;
using rq9::CellVerdict;
using rq9::MainWindow;
using rq9::test::Part;
using rq9::test::TheDivesTable;
using rq9::test::TheGraphArea;
using rq9::test::ThePages;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
constexpr int kCellOffDive = 3;  // dive 44, the fourth row of the dives table and of time order

MainWindow* window = nullptr;

CellHealthDialog* Dialog() { return Part<CellHealthDialog>(*window, "cellHealthDialog"); }
QTableWidget* Table() { return Part<QTableWidget>(*Dialog(), "cellTable"); }
rq9::CellRatioChartView* Chart() { return Part<rq9::CellRatioChartView>(*Dialog(), "cellRatioChart"); }

void OpenCellHealth() {
  Part<QAction>(*window, "cellHealthAction")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(Dialog()));
}

// The made-up logbook of every verdict (tests/support/CellStreams.h).
rq9::test::ImageBuilder EveryVerdict() {
  rq9::test::ImageBuilder image;
  for (const rq9::test::DiveSpec& d : rq9::test::EveryVerdictDives()) image.AddDive(d);
  return image;
}

void LoadEveryVerdict() {
  const rq9::test::ImageBuilder image = EveryVerdict();
  window->Logbook().LoadBytes(image.Bytes().data(), image.Bytes().size());
}

// "1.00" with the window's decimal separator.
QString Decimal(const char* text) {
  return QString::fromLatin1(text).replace('.', QString::fromStdString(window->DecimalSeparator()));
}

// Relative luminance and contrast as WCAG defines them.
double Luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void DoubleClick(QTableWidget* table, int row, int column) {
  QTableWidgetItem* item = table->item(row, column);
  QVERIFY(item != nullptr);
  table->scrollToItem(item);
  const QPoint at = table->visualItemRect(item).center();
  // The first click of the two, then the double click, as the window system sends them.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

// How many pixels of the graph area are near this colour.
int PixelsNear(const QImage& image, const QColor& colour, const QRect& inside) {
  int n = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) + std::abs(p.blue() - colour.blue()) <
          60)
        ++n;
    }
  }
  return n;
}

// The row of the plot holding the most pixels of exactly this colour.
int RowOfLine(const QImage& image, const QRect& plot, const QColor& colour) {
  int best = -1, bestCount = 0;
  for (int y = plot.top(); y <= plot.bottom(); ++y) {
    int count = 0;
    for (int x = plot.left(); x <= plot.right(); ++x) count += image.pixelColor(x, y) == colour;
    if (count > bestCount) {
      bestCount = count;
      best = y;
    }
  }
  return best;
}

// The pixel row of a ratio in a plot whose bottom row is `low` and top row `high`.
int ExpectedRow(const QRect& plot, double low, double high, double ratio) {
  return plot.top() + int(std::lround((high - ratio) / (high - low) * (plot.height() - 1)));
}

}  // namespace

class CellHealthDialogTest : public QObject {
  Q_OBJECT

 private:
  rq9::DeviceLink link_;

 private slots:
  void initTestCase() {
    rq9::RegisterAppFonts();
    QApplication::setFont(rq9::WindowFont());
  }

  void init() {
    window = new MainWindow(link_);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }

  void cleanup() {
    delete window;
    window = nullptr;
  }

  // The demo: one row per dive in time order, the number and start as the dives table writes
  // them, dive 44's cell 3 off and every other cell ok, each with its ratio; the dialog stays
  // beside the window.
  void theDemoShowsDive44Cell3Off() {
    window->OpenLogbook(kDemo);
    OpenCellHealth();
    QVERIFY(!Dialog()->isModal());
    QCOMPARE(Table()->rowCount(), 12);
    const rq9::StringGridView& dives = *TheDivesTable(*window);
    for (int row = 0; row < 12; ++row) {
      // The demo's table is in time order.
      QCOMPARE(Table()->item(row, 0)->text(), dives.model()->index(row, 0).data().toString());
      // The start as every text beyond the dives table writes it, the minute in two digits.
      QCOMPARE(Table()->item(row, 1)->text(),
               QString::fromStdString(rq9::DiveStartText(*window->Logbook().DiveAt(row))));
      for (int cell = 0; cell < 3; ++cell) {
        const QString text = Table()->item(row, 2 + cell)->text();
        const bool off = row == kCellOffDive && cell == 2;
        QVERIFY2(text.startsWith(off ? "off (" : "ok (") && text.endsWith(")"), qPrintable(text));
      }
    }
    QCOMPARE(Table()->item(kCellOffDive, 0)->text(), QString("44"));
    QCOMPARE(Table()->item(1, 1)->text(), QString("19/5/2024    9:40"));
    QCOMPARE(dives.model()->index(7, 1).data().toString(), QString("15/6/2025    9:5"));
    QCOMPARE(Table()->item(7, 1)->text(), QString("15/6/2025    9:05"));
    QCOMPARE(Table()->item(kCellOffDive, 4)->text(), "off (" + Decimal("0.89") + ")");
    QVERIFY(Part<QLabel>(*Dialog(), "cellSummaryLabel")->text().contains("Not ok: dive 44 cell 3 off."));
  }

  // The made-up logbook: each verdict with its ratio, as worked by hand in CellStreams.h; "no
  // data" where nothing was counted.
  void theMadeUpLogbookShowsEveryVerdict() {
    LoadEveryVerdict();
    OpenCellHealth();
    const char* expected[7][3] = {
        {"ok (1.00)", "ok (0.97)", "ok (1.00)"},
        {"ok (1.00)", "ok (0.93)", "ok (1.00)"},
        {"no data", "no data", "no data"},
        {"ok (1.00)", "weakening (0.92)", "ok (1.00)"},
        {"ok (1.00)", "ok (1.01)", "current-limited (0.81)"},
        {"ok (1.00)", "diverging (1.11)", "ok (1.00)"},
        {"off (0.99)", "ok (1.00)", "ok (1.01)"},
    };
    QCOMPARE(Table()->rowCount(), 7);
    for (int row = 0; row < 7; ++row) {
      QCOMPARE(Table()->item(row, 0)->text(), QString::number(row + 1));
      for (int cell = 0; cell < 3; ++cell) QCOMPARE(Table()->item(row, 2 + cell)->text(), Decimal(expected[row][cell]));
    }
  }

  // Each verdict's colours: the word always readable on its background (WCAG contrast 4.5 or
  // more) and in bold when not ok; ok a pale green, weakening amber, diverging and current-limited
  // orange, off red, no data grey; and, for a reader who cannot tell the hues apart, each worse
  // verdict darker than the one before (ok, weakening, orange, off).
  void eachVerdictHasItsColours() {
    LoadEveryVerdict();
    OpenCellHealth();
    struct Case {
      int row, column;
      CellVerdict verdict;
      int hueFrom, hueTo;  // -1: grey
    };
    const Case cases[] = {
        {0, 2, CellVerdict::Ok, 90, 160},       {3, 3, CellVerdict::Weakening, 35, 55},
        {5, 3, CellVerdict::Diverging, 15, 35}, {4, 4, CellVerdict::CurrentLimited, 15, 35},
        {6, 2, CellVerdict::Off, 0, 14},        {2, 2, CellVerdict::NoData, -1, -1},
    };
    const QFont plain = Table()->font();
    for (const Case& c : cases) {
      const QTableWidgetItem* item = Table()->item(c.row, c.column);
      const QString word = QString::fromUtf8(rq9::VerdictWord(c.verdict).data());
      QVERIFY2(item->text().startsWith(word), qPrintable(item->text()));
      const QColor background = item->background().color();
      const QColor text = item->foreground().color();
      QVERIFY2(Contrast(background, text) >= 4.5, qPrintable(word));
      if (c.hueFrom < 0) {
        QCOMPARE(background.hsvSaturation(), 0);
      } else {
        QVERIFY2(background.hsvHue() >= c.hueFrom && background.hsvHue() <= c.hueTo,
                 qPrintable(QString("%1: hue %2").arg(word).arg(background.hsvHue())));
      }
      const bool ok = c.verdict == CellVerdict::Ok || c.verdict == CellVerdict::NoData;
      QCOMPARE(item->font().bold(), !ok);
    }
    const auto lum = [](int row, int column) { return Luminance(Table()->item(row, column)->background().color()); };
    QVERIFY(lum(0, 2) > lum(3, 3));
    QVERIFY(lum(3, 3) > lum(5, 3));
    QCOMPARE(lum(5, 3), lum(4, 4));
    QVERIFY(lum(5, 3) > lum(6, 2));
  }

  // The selected row keeps its verdicts' colours inside a frame of the highlight colour, so a red
  // "off" stays red when its row is chosen.
  void theSelectedRowKeepsItsVerdictColours() {
    LoadEveryVerdict();
    OpenCellHealth();
    constexpr int kOffRow = 6;
    Table()->selectRow(kOffRow);
    QVERIFY(Table()->selectionModel()->isRowSelected(kOffRow, QModelIndex()));
    const QImage shot = Table()->viewport()->grab().toImage();
    const double ratio = shot.devicePixelRatio();
    const auto at = [&](QPoint p) { return shot.pixelColor(int(p.x() * ratio), int(p.y() * ratio)); };
    const QRect off = Table()->visualItemRect(Table()->item(kOffRow, 2));
    QCOMPARE(at(QPoint(off.center().x(), off.top() + 4)), CellHealthDialog::VerdictBackground(CellVerdict::Off));
    const QColor frame = at(QPoint(off.center().x(), off.top()));
    const QPalette palette = Table()->palette();
    QVERIFY(frame == palette.color(QPalette::Active, QPalette::Highlight) ||
            frame == palette.color(QPalette::Inactive, QPalette::Highlight));
    const QRect ok = Table()->visualItemRect(Table()->item(kOffRow, 3));
    QCOMPARE(at(QPoint(ok.center().x(), ok.top() + 4)), CellHealthDialog::VerdictBackground(CellVerdict::Ok));
  }

  // The summary lists six cells not ok by name; a seventh and more are counted after them.
  void theSummaryListsSixCellsNotOk_data() {
    QTest::addColumn<int>("dives");
    QTest::addColumn<QString>("ending");
    QTest::newRow("six") << 6 << "dive 6 cell 1 off.";
    QTest::newRow("seven") << 7 << "dive 6 cell 1 off and 1 more.";
  }
  void theSummaryListsSixCellsNotOk() {
    QFETCH(int, dives);
    QFETCH(QString, ending);
    rq9::test::ImageBuilder image;
    for (int n = 1; n <= dives; ++n) image.AddDive(rq9::test::CellDive(rq9::test::CellOneOff(), std::uint32_t(n)));
    window->Logbook().LoadBytes(image.Bytes().data(), image.Bytes().size());
    OpenCellHealth();
    const QString summary = Part<QLabel>(*Dialog(), "cellSummaryLabel")->text().section('\n', 0, 0);
    QVERIFY2(summary.endsWith(ending), qPrintable(summary));
    QVERIFY(summary.contains(QStringLiteral("dive 1 cell 1 off, ")));
  }

  // The chart of the demo: the ratios span 0.80 to 1.10, so the 0.95 line is on the plot's middle
  // row and the 0.90 line two thirds down; dive 44's cell 3 (0.89) is marked at its row, in its
  // curve's colour, and nowhere above 0.95 in that column.
  void theChartPlacesTheLinesAndRatios() {
    window->OpenLogbook(kDemo);
    OpenCellHealth();
    const QImage image = Chart()->grab().toImage();
    const rq9::CellRatioChartLayout layout = Chart()->Layout();
    const QRect plot = layout.plot;
    QVERIFY(plot.height() > 100 && plot.width() > 200);
    // The frame lies just outside the plot.
    for (int x : {plot.left() + 5, plot.center().x(), plot.right() - 5}) {
      QVERIFY(image.pixelColor(x, plot.top() - 1) != QColor(Qt::white));
      QVERIFY(image.pixelColor(x, plot.bottom() + 1) != QColor(Qt::white));
      QCOMPARE(image.pixelColor(x, plot.top()), QColor(Qt::white));
    }
    QCOMPARE(RowOfLine(image, plot, rq9::WeakeningLineColour()), ExpectedRow(plot, 0.80, 1.10, 0.95));
    QCOMPARE(RowOfLine(image, plot, rq9::CurrentLimitLineColour()), ExpectedRow(plot, 0.80, 1.10, 0.90));
    QVERIFY(std::abs(ExpectedRow(plot, 0.80, 1.10, 0.95) - (plot.top() + plot.height() / 2)) <= 1);

    const int x = layout.ColumnOf(kCellOffDive);
    const int y = ExpectedRow(plot, 0.80, 1.10, 0.89);
    const QColor cell3 = rq9::CellSeriesColour(3);
    QVERIFY(PixelsNear(image, cell3, QRect(x - 5, y - 5, 11, 11)) > 5);
    // The other cells of dive 44 are at 1.00: none of their colour near 0.89.
    QCOMPARE(PixelsNear(image, rq9::CellSeriesColour(1), QRect(x - 5, y - 5, 11, 11)), 0);
    QCOMPARE(PixelsNear(image, rq9::CellSeriesColour(2), QRect(x - 5, y - 5, 11, 11)), 0);
  }

  // The made-up logbook's ratios reach 1.11: the chart widens to 0.80 .. 1.15. Dive 3, open
  // circuit, has no ratio: its column holds no mark and no line of any cell (a gap, not a zero),
  // while dive 2's holds each cell's.
  void theChartLeavesAGapForADiveWithoutRatio() {
    LoadEveryVerdict();
    OpenCellHealth();
    const QImage image = Chart()->grab().toImage();
    const rq9::CellRatioChartLayout layout = Chart()->Layout();
    const QRect plot = layout.plot;
    QCOMPARE(layout.dives, 7);
    QCOMPARE(RowOfLine(image, plot, rq9::WeakeningLineColour()), ExpectedRow(plot, 0.80, 1.15, 0.95));
    QCOMPARE(RowOfLine(image, plot, rq9::CurrentLimitLineColour()), ExpectedRow(plot, 0.80, 1.15, 0.90));
    for (int cell = 1; cell <= 3; ++cell) {
      const QColor colour = rq9::CellSeriesColour(cell);
      const int gap = layout.ColumnOf(2);
      QCOMPARE(PixelsNear(image, colour, QRect(gap - 2, plot.top(), 5, plot.height())), 0);
      QVERIFY(PixelsNear(image, colour, QRect(layout.ColumnOf(1) - 5, plot.top(), 11, plot.height())) > 0);
    }
    // Dive 5's cell 3 at 0.81 is marked there.
    const int y = ExpectedRow(plot, 0.80, 1.15, 105 / 130.0);
    QVERIFY(PixelsNear(image, rq9::CellSeriesColour(3), QRect(layout.ColumnOf(4) - 5, y - 5, 11, 11)) > 5);
  }

  // A double click on a dive's cell shows that dive's graph with the cell's curve, through its
  // check box; the other series stay as they were. On the number, the series stay as they are.
  void aDoubleClickShowsTheDiveWithTheCell() {
    window->OpenLogbook(kDemo);
    OpenCellHealth();
    QSignalSpy chosen(Dialog(), &CellHealthDialog::DiveChosen);
    auto* cell3 = Part<QCheckBox>(*window, "cell3CheckBox");
    QVERIFY(!cell3->isChecked());
    std::vector<bool> before;
    for (const rq9::GraphSeries s : rq9::ALL_GRAPH_SERIES) before.push_back(window->Shown().SeriesVisible(s));
    const QColor colour3 = rq9::ToQColor(window->Shown().SeriesColour(rq9::GraphSeries::C3));

    // Dive 44 with its series as they start: no curve of cell 3.
    window->ShowDiveWithCell(kCellOffDive, 0);
    QTRY_VERIFY(PixelsNear(TheGraphArea(*window)->grab().toImage(), Qt::black, TheGraphArea(*window)->rect()) > 50);
    QCOMPARE(PixelsNear(TheGraphArea(*window)->grab().toImage(), colour3, TheGraphArea(*window)->rect()), 0);
    ThePages(*window)->setCurrentIndex(0);

    DoubleClick(Table(), kCellOffDive, 4);
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), kCellOffDive);
    QCOMPARE(chosen.at(0).at(1).toInt(), 3);
    QCOMPARE(ThePages(*window)->currentIndex(), 1);
    QCOMPARE(window->Shown().SelectedIndex(), kCellOffDive);
    QCOMPARE(window->Shown().SelectedDive()->DiveNumber(), 44u);
    QCOMPARE(TheDivesTable(*window)->Row(), kCellOffDive + 1);
    QVERIFY(cell3->isChecked());
    for (const rq9::GraphSeries s : rq9::ALL_GRAPH_SERIES) {
      QCOMPARE(window->Shown().SeriesVisible(s), s == rq9::GraphSeries::C3 ? true : bool(before[SeriesIndex(s)]));
    }
    // The curve is drawn once the page has its size.
    QTRY_VERIFY(PixelsNear(TheGraphArea(*window)->grab().toImage(), colour3, TheGraphArea(*window)->rect()) > 50);

    // On dive 41's number: dive 41, cell 3 still shown, nothing else changed.
    DoubleClick(Table(), 0, 0);
    QTRY_COMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(1).at(1).toInt(), 0);
    QCOMPARE(window->Shown().SelectedDive()->DiveNumber(), 41u);
    QVERIFY(cell3->isChecked());
    QVERIFY(window->Shown().SeriesVisible(rq9::GraphSeries::C3));
    QVERIFY(!window->Shown().SeriesVisible(rq9::GraphSeries::C1));
  }

  // The read-out names the dive's cells that are not ok after the readings, and leaves the
  // read-out of a dive whose cells are ok as it was; the analysis runs once for the open logbook,
  // however the mouse moves, and again after the next load.
  void theReadoutNamesTheCellsNotOk() {
    window->OpenLogbook(kDemo);
    OpenCellHealth();
    DoubleClick(Table(), kCellOffDive, 4);
    QTRY_COMPARE(window->Shown().SelectedIndex(), kCellOffDive);
    const int analyses = window->Cells().Analyses();
    QCOMPARE(analyses, 1);
    auto* area = TheGraphArea(*window);
    for (int x = 60; x < area->width() - 60; x += 40) {
      QTest::mouseMove(area, QPoint(x, 200));
      QTRY_VERIFY(window->Status().Readout().contains(QRegularExpression("cells( [0-9.,]+| off){3}  cell 3 off  ")));
    }
    QCOMPARE(window->Cells().Analyses(), analyses);

    // Dive 41: every cell ok, the read-out byte for byte the values in force.
    DoubleClick(Table(), 0, 4);
    QTRY_COMPARE(window->Shown().SelectedIndex(), 0);
    QTest::mouseMove(area, QPoint(300, 200));
    QTRY_VERIFY(window->Graph().CursorTime().has_value());
    const std::int32_t time = *window->Graph().CursorTime();
    const rq9::DiveMoments& moments = window->Graph().Moments();
    QCOMPARE(window->Status().Readout(),
             QString::fromUtf8(rq9::MomentText(moments.At(time), time, window->Shown().DecimalSeparator())));
    QVERIFY(!window->Status().Readout().contains("cell "));

    // Another logbook: judged afresh, once.
    LoadEveryVerdict();
    window->ShowDiveWithCell(3, 0);
    QTest::mouseMove(area, QPoint(200, 200));
    QTRY_VERIFY(window->Status().Readout().contains("  cell 2 weakening  "));
    window->ShowDiveWithCell(6, 0);
    QTest::mouseMove(area, QPoint(220, 200));
    QTRY_VERIFY(window->Status().Readout().contains("  cell 1 off  "));
    QCOMPARE(window->Cells().Analyses(), analyses + 1);
  }

  // With its verdicts the demo's every read-out still fits the read-out's line whole.
  void theLongestReadoutWithVerdictsFits() {
    window->OpenLogbook(kDemo);
    ThePages(*window)->setCurrentIndex(1);
    auto* line = Part<QLabel>(*window, "readoutLabel");
    const QFontMetrics metrics = line->fontMetrics();
    int widest = 0;
    for (int dive = 0; dive < window->Logbook().DiveCount(); ++dive) {
      window->Shown().Select(dive);
      const std::string verdicts = rq9::CellVerdictsText(*window->Cells().OfDive(window->Logbook(), dive));
      const rq9::DiveMoments& moments = window->Graph().Moments();
      for (std::int32_t t = 0; t < moments.Count(); ++t) {
        const QString text =
            QString::fromUtf8(rq9::MomentText(moments.At(t), t, window->Shown().DecimalSeparator(), verdicts));
        widest = std::max(widest, metrics.horizontalAdvance(text));
      }
    }
    QVERIFY2(widest <= line->contentsRect().width(),
             qPrintable(QString("%1 px for %2 px").arg(widest).arg(line->contentsRect().width())));
  }

  // A logbook opened while the dialog is open shows at once; the empty logbook says so.
  void aNewLogbookShowsInTheOpenDialog() {
    OpenCellHealth();
    QCOMPARE(Table()->rowCount(), 0);
    QVERIFY(Part<QLabel>(*Dialog(), "cellSummaryLabel")->text().startsWith("No dives"));
    rq9::test::TempDir dir;
    QVERIFY(EveryVerdict().WriteFile(dir / "cells.bin"));
    window->OpenLogbook(QString::fromStdString((dir / "cells.bin").string()));
    QCOMPARE(Table()->rowCount(), 7);
    QCOMPARE(Chart()->Dives().size(), std::size_t(7));
    window->OpenLogbook(kDemo);
    QCOMPARE(Table()->rowCount(), 12);
  }
};

QTEST_MAIN(CellHealthDialogTest)
#include "cell_health_dialog_test.moc"
