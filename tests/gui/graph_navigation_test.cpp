// The graph page's controls: "Previous" and "Next" wrap around the dive list and move the dives
// table's current row; each check box changes only its own flag; every handler repaints at once.
// The graph itself: the read-out under the mouse, zoom with the wheel, panning by dragging, and
// Home or a double click back to the whole dive; the depth curve over the ceiling, off cells out
// of the oxygen axis, a zoomed window that holds the values in force, the event markers.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "ImageBuilder.h"
#include "render/GraphPicture.h"
#include "app/GraphView.h"
#include "app/MainWindow.h"
#include "app/GraphArea.h"
#include "render/WindowFont.h"
#include "render/AppFonts.h"
#include "app/StatusLine.h"
#include "device/DeviceLink.h"
#include "analysis/DiveMoments.h"
#include "graph/GraphWindow.h"
#include "graph/RecordingCanvas.h"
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

using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;

namespace {

// The seven series flags and the grid flag, in one comparable value.
std::vector<bool> Flags(const rq9::ShownDive& store) {
  std::vector<bool> flags;
  for (const rq9::GraphSeries s : rq9::ALL_GRAPH_SERIES) flags.push_back(store.SeriesVisible(s));
  flags.push_back(store.ShowGrid());
  return flags;
}

void LoadDives(MainWindow& form, int count) {
  ImageBuilder image;
  for (int i = 0; i < count; ++i) {
    DiveSpec d;
    d.number = std::uint32_t(i + 1);
    d.stream = {10, 20, 30, 20, 10};
    image.AddDive(d);
  }
  form.Logbook().LoadBytes(image.Bytes().data(), image.Bytes().size());
}

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
constexpr int kLongDecoDive = 8;  // dive 49: 194 minutes, stops down to 12 metres
constexpr int kCellOffDive = 3;   // dive 44: cell 3 reads low, then off
constexpr int kBailOutDive = 6;   // dive 47: bail-out to open circuit, a switch to 50 %, alerts

// Opens the demo logbook and shows one of its dives on the graph page, painted.
void ShowDemoDive(int index) {
  window->OpenLogbook(kDemo);
  TheDivesTable(*window)->SetCurrentCell(1, index + 1);
  window->ShowHighlightedDive();
  QVERIFY(TheGraphArea(*window)->isVisible());
}

void Wheel(QPoint at, int delta) {
  QWheelEvent wheel(at, TheGraphArea(*window)->mapToGlobal(QPointF(at)), {}, QPoint(0, delta), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(TheGraphArea(*window), &wheel);
}

// The calls of a paint of the window's shown dive (dive, view window, series), as rq9 graph
// --trace lists them.
std::string ShownTrace() {
  rq9::RecordingCanvas recorder;
  recorder.SetClipRect({0, 0, TheGraphArea(*window)->width(), TheGraphArea(*window)->height()});
  window->Shown().Paint(recorder);
  return recorder.Trace();
}

// The window the graph shows: the whole dive's end in place of (0, 0).
rq9::ViewWindow ShownWindow() {
  rq9::ViewWindow w = window->Shown().View();
  if (w.end == 0 && window->Shown().SelectedDive()) w.end = rq9::WholeDiveEnd(*window->Shown().SelectedDive());
  return w;
}

// One "text X Y #RRGGBB TEXT" line of a trace.
struct TracedText {
  int x = 0, y = 0;
  QString colour, text;
};
QList<TracedText> TracedTexts(const std::string& trace) {
  QList<TracedText> texts;
  for (const QString& line : QString::fromStdString(trace).split('\n')) {
    if (!line.startsWith("text ")) continue;
    const QStringList parts = line.split(' ');
    texts.append({parts[1].toInt(), parts[2].toInt(), parts[3], parts.mid(4).join(' ')});
  }
  return texts;
}

// "#RRGGBB" of a series, as the trace writes it.
QString TraceColour(rq9::GraphSeries series) {
  return rq9::ToQColor(window->Shown().SeriesColour(series)).name(QColor::HexRgb).toUpper();
}

void Show(QCheckBox* box) {
  if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, 8));
  QVERIFY(box->isChecked());
}

}  // namespace

class GraphNavigationTest : public QObject {
  Q_OBJECT

 private:
  rq9::DeviceLink link_;
  int paints_ = 0;
  QTemporaryDir settingsDir_;

 private slots:
  void initTestCase() {
    // The recent-files list goes to a folder of the test's own.
    // Settings kept as the program keeps them, in a folder of the test's own.
    QCoreApplication::setOrganizationName("RQ9");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    // The graph's texts in the font the program gives its window, as the labels are placed for.
    rq9::RegisterAppFonts();
    QApplication::setFont(rq9::WindowFont());
  }

  void init() {
    window = new MainWindow(link_);
    paints_ = 0;
    auto paint = TheGraphArea(*window)->OnPaint;
    TheGraphArea(*window)->OnPaint = [this, paint] {
      ++paints_;
      paint();
    };
    window->show();
    ThePages(*window)->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }

  void cleanup() {
    delete window;
    window = nullptr;
  }

  void theLegendStartsFromTheStore() {
    const rq9::ShownDive& store = window->Shown();
    struct Entry {
      QCheckBox* box;
      QLabel* label;
      rq9::GraphSeries series;
    };
    const Entry entries[] = {
        {Part<QCheckBox>(*window, "depthCheckBox"), Part<QLabel>(*window, "depthLabel"), rq9::GraphSeries::Depth},
        {Part<QCheckBox>(*window, "temperatureCheckBox"), Part<QLabel>(*window, "temperatureLabel"),
         rq9::GraphSeries::Temp},
        {Part<QCheckBox>(*window, "ceilingCheckBox"), Part<QLabel>(*window, "ceilingLabel"), rq9::GraphSeries::Ceil},
        {Part<QCheckBox>(*window, "setPointCheckBox"), Part<QLabel>(*window, "setPointLabel"), rq9::GraphSeries::SP},
        {Part<QCheckBox>(*window, "cell1CheckBox"), Part<QLabel>(*window, "cell1Label"), rq9::GraphSeries::C1},
        {Part<QCheckBox>(*window, "cell2CheckBox"), Part<QLabel>(*window, "cell2Label"), rq9::GraphSeries::C2},
        {Part<QCheckBox>(*window, "cell3CheckBox"), Part<QLabel>(*window, "cell3Label"), rq9::GraphSeries::C3},
    };
    for (const Entry& e : entries) {
      QCOMPARE(e.box->isChecked(), store.SeriesVisible(e.series));
      QCOMPARE(e.label->palette().color(QPalette::WindowText), rq9::ToQColor(store.SeriesColour(e.series)));
      QVERIFY(e.label->font().bold());
    }
    QCOMPARE(Part<QCheckBox>(*window, "gridCheckBox")->isChecked(), store.ShowGrid());
    QCOMPARE(Part<QLabel>(*window, "gridLabel")->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    // The defaults: Depth, Deco Ceiling, Temp and Grid on; Set Point and the cells off.
    QVERIFY(Part<QCheckBox>(*window, "depthCheckBox")->isChecked() &&
            Part<QCheckBox>(*window, "ceilingCheckBox")->isChecked() &&
            Part<QCheckBox>(*window, "temperatureCheckBox")->isChecked());
    QVERIFY(!Part<QCheckBox>(*window, "setPointCheckBox")->isChecked() &&
            !Part<QCheckBox>(*window, "cell1CheckBox")->isChecked());
  }

  void previousAndNextWrapAroundTheList_data() {
    QTest::addColumn<int>("dives");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("currentRow");  // -1: the row stays where it was

    QTest::newRow("next from the last dive goes to the first") << 3 << 2 << true << 0 << 1;
    QTest::newRow("previous from the first dive goes to the last") << 3 << 0 << false << 2 << 3;
    QTest::newRow("next in the middle") << 3 << 1 << true << 2 << 3;
    QTest::newRow("previous in the middle") << 3 << 2 << false << 1 << 2;
    QTest::newRow("a single dive: next") << 1 << 0 << true << 0 << 1;
    QTest::newRow("a single dive: previous") << 1 << 0 << false << 0 << 1;
    QTest::newRow("past the list: next goes to the first") << 3 << 10 << true << 0 << 1;
    QTest::newRow("past the list: previous moves one up") << 3 << 10 << false << 9 << 10;
    QTest::newRow("no selection: next does nothing") << 3 << -1 << true << -1 << -1;
    QTest::newRow("no selection: previous does nothing") << 3 << -1 << false << -1 << -1;
    QTest::newRow("no logbook: next") << 0 << -1 << true << -1 << -1;
    QTest::newRow("no logbook, row 1 double-clicked: previous") << 0 << 0 << false << -1 << -1;
  }

  void previousAndNextWrapAroundTheList() {
    QFETCH(int, dives);
    QFETCH(int, selected);
    QFETCH(bool, next);
    QFETCH(int, expected);
    QFETCH(int, currentRow);

    LoadDives(*window, dives);
    TheDivesTable(*window)->SetCurrentCell(2, 5);
    window->Shown().Select(selected);
    window->Shown().SetViewWindow(40, 90);
    const int paintsBefore = paints_;

    QTest::mouseClick(
        next ? Part<QPushButton>(*window, "nextDiveButton") : Part<QPushButton>(*window, "previousDiveButton"),
        Qt::LeftButton);

    QCOMPARE(window->Shown().SelectedIndex(), expected);
    QCOMPARE(TheDivesTable(*window)->Row(), currentRow == -1 ? 5 : currentRow);
    QCOMPARE(TheDivesTable(*window)->Col(), 2);
    if (currentRow != -1) QCOMPARE(TheDivesTable(*window)->currentIndex().row(), currentRow - 1);
    QCOMPARE(paints_, paintsBefore + 1);
    QCOMPARE(ThePages(*window)->currentIndex(), 1);  // the buttons never change the page
  }

  void eachCheckBoxChangesOnlyItsFlagAndRepaints() {
    LoadDives(*window, 2);
    window->Shown().Select(0);
    using enum rq9::GraphSeries;
    struct Case {
      QCheckBox* box;
      std::size_t flag;  // the place in Flags: the series' index, or the grid's after the series
    };
    const Case cases[] = {
        {Part<QCheckBox>(*window, "depthCheckBox"), SeriesIndex(Depth)},
        {Part<QCheckBox>(*window, "temperatureCheckBox"), SeriesIndex(Temp)},
        {Part<QCheckBox>(*window, "ceilingCheckBox"), SeriesIndex(Ceil)},
        {Part<QCheckBox>(*window, "cell1CheckBox"), SeriesIndex(C1)},
        {Part<QCheckBox>(*window, "cell2CheckBox"), SeriesIndex(C2)},
        {Part<QCheckBox>(*window, "cell3CheckBox"), SeriesIndex(C3)},
        {Part<QCheckBox>(*window, "setPointCheckBox"), SeriesIndex(SP)},
        {Part<QCheckBox>(*window, "gridCheckBox"), std::size_t(rq9::GRAPH_SERIES_COUNT)},
    };
    for (const Case& c : cases) {
      for (int round = 0; round < 2; ++round) {
        std::vector<bool> expected = Flags(window->Shown());
        expected[c.flag] = !expected[c.flag];
        const int paintsBefore = paints_;
        QTest::mouseClick(c.box, Qt::LeftButton);
        QCOMPARE(Flags(window->Shown()), expected);
        QCOMPARE(paints_, paintsBefore + 1);
      }
      // A greyed box counts as checked.
      c.box->setTristate(true);
      c.box->setCheckState(Qt::Unchecked);
      emit c.box->clicked();
      QCOMPARE(Flags(window->Shown())[c.flag], false);
      c.box->setCheckState(Qt::PartiallyChecked);
      emit c.box->clicked();
      QCOMPARE(Flags(window->Shown())[c.flag], true);
    }
    QCOMPARE(window->Shown().SelectedIndex(), 0);
  }

  void theGraphAreaPaintsTheSelectedDive() {
    const QColor background = TheGraphArea(*window)->palette().color(QPalette::Window);
    auto inked = [] {
      const QImage image = TheGraphArea(*window)->grab().toImage();
      const QRgb blank = image.pixel(0, 0);
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != blank;
      return count;
    };
    QCOMPARE(TheGraphArea(*window)->grab().toImage().pixelColor(0, 0), background);
    QCOMPARE(inked(), 0);  // no dive: nothing drawn
    LoadDives(*window, 1);
    window->Shown().Select(0);
    QVERIFY(inked() > 100);
  }

  // The read-out: a move to a sample's column shows the values in force there, worked out from
  // the text export of the long deco dive (its sample k is stamped k x 10 s there and sits at
  // (k - 1) x 10 s on the graph; a tag counts from the next depth sample on).
  void theReadoutShowsTheValuesInForceUnderTheMouse_data() {
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ceiling set as the stop begins")
        << 169
        << QString::fromUtf8(
               "28'10''  depth 30 m  ceiling 6 m  temp 13 \u00B0C  SP 1.3  cells 1.3 1.29 1.3  TTS 98 min"
               "  O2 21% He 25%  CCR mode");
    QTest::newRow("an alert at the last stop")
        << 1120
        << QString::fromUtf8(
               "186'40''  depth 3 m  ceiling 3 m  temp 16 \u00B0C  SP 1.3  cells 1.25 1.25 1.21  TTS 8 min"
               "  O2 21% He 25%  CCR mode  alert Hi CNS");
    QTest::newRow("the alert is gone a minute later")
        << 1126
        << QString::fromUtf8(
               "187'40''  depth 3 m  ceiling 3 m  temp 16 \u00B0C  SP 1.3  cells 1.21 1.22 1.21  TTS 7 min"
               "  O2 21% He 25%  CCR mode");
    QTest::newRow("before any tag but the ones ahead of the first sample")
        << 0
        << QString::fromUtf8("0'0''  depth 2 m  temp 17 \u00B0C  SP 0.7  cells 0.68 0.71 0.7  O2 21% He 25%  CCR mode");
  }

  void theReadoutShowsTheValuesInForceUnderTheMouse() {
    QFETCH(int, time);
    QFETCH(QString, expected);
    ShowDemoDive(kLongDecoDive);
    // Zoomed in so that every sample has a column of its own.
    window->Shown().SetViewWindow(std::max(0, time - 40), std::max(0, time - 40) + 80);
    TheGraphArea(*window)->repaint();
    const auto axis = window->Graph().Axis();
    QVERIFY(axis.has_value());
    const int x = axis->ColumnOf(time);
    QTest::mouseMove(TheGraphArea(*window), QPoint(x - 9, 200));  // a move from elsewhere
    QTest::mouseMove(TheGraphArea(*window), QPoint(x, 200));
    QTRY_COMPARE(window->Status().Readout(), expected);
    QCOMPARE(window->Graph().CursorTime(), std::optional<std::int32_t>(time));
    QCOMPARE(window->Graph().CursorColumn(), std::optional<int>(x));
    // The cursor is drawn over the graph, in its own colour, and the graph was not drawn again.
    const int graphPaints = window->Graph().GraphPaints();
    const QImage shown = TheGraphArea(*window)->grab().toImage();
    QCOMPARE(shown.pixelColor(x, 200), rq9::GraphView::CursorColour());
    QCOMPARE(window->Graph().GraphPaints(), graphPaints);
  }

  void theCursorGoesWhenTheMouseLeaves() {
    ShowDemoDive(kLongDecoDive);
    QTest::mouseMove(TheGraphArea(*window), QPoint(300, 200));
    QTRY_VERIFY(!window->Status().Readout().isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(TheGraphArea(*window), &leave);
    QVERIFY(window->Status().Readout().isEmpty());
    QVERIFY(!window->Graph().CursorColumn());
    const QImage shown = TheGraphArea(*window)->grab().toImage();
    for (int y = 20; y < 400; ++y) QVERIFY(shown.pixelColor(300, y) != rq9::GraphView::CursorColour());
  }

  // The wheel zooms around the time under the mouse, which stays under it; Home and a double
  // click show the whole dive again; the default picture is the same call for call afterwards.
  void theWheelZoomsAroundTheMouseAndHomeShowsTheWholeDive() {
    ShowDemoDive(kLongDecoDive);
    const std::string before = ShownTrace();
    auto axis = window->Graph().Axis();
    QVERIFY(axis.has_value());
    const int whole = rq9::WholeDiveEnd(*window->Shown().SelectedDive());
    QCOMPARE(ShownWindow().end, whole);  // 194 minutes and one: 1170 samples
    QCOMPARE(whole, 1170);
    const int x = axis->ColumnOf(600);

    for (int step = 1; step <= 3; ++step) Wheel(QPoint(x, 200), 120);
    // Three steps' share of the window, the time under the mouse kept in its place.
    const rq9::ViewWindow zoomed = ShownWindow();
    const double expected = whole * std::pow(rq9::GraphView::kZoomStep, 3);
    QVERIFY2(std::abs((zoomed.end - zoomed.start) - expected) <= 2,
             qPrintable(QString::number(zoomed.end - zoomed.start)));
    axis = window->Graph().Axis();
    // Within the 1.6 samples one column of the whole dive spans, plus the windows' whole samples.
    QVERIFY2(std::abs(axis->SampleAt(x) - 600) <= 2,
             qPrintable(QString("%1 in %2..%3").arg(axis->SampleAt(x)).arg(zoomed.start).arg(zoomed.end)));
    // The time axis now starts at the window's start, labelled from there.
    QCOMPARE(axis->first, double(zoomed.start));

    // Dragging moves the window and keeps its length.
    QTest::mousePress(TheGraphArea(*window), Qt::LeftButton, {}, QPoint(400, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), TheGraphArea(*window)->mapToGlobal(QPointF(300, 200)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(TheGraphArea(*window), &move);
    QTest::mouseRelease(TheGraphArea(*window), Qt::LeftButton, {}, QPoint(300, 200));
    const rq9::ViewWindow panned = ShownWindow();
    QCOMPARE(panned.end - panned.start, zoomed.end - zoomed.start);
    QVERIFY(panned.start > zoomed.start);  // dragged to the left: later times come in

    QTest::keyClick(window, Qt::Key_Home);
    QCOMPARE(ShownWindow().end, whole);
    QCOMPARE(ShownWindow().start, 0);
    QCOMPARE(ShownTrace(), before);

    Wheel(QPoint(x, 200), 240);
    QVERIFY(ShownWindow().end - ShownWindow().start < whole);
    QTest::mouseDClick(TheGraphArea(*window), Qt::LeftButton, {}, QPoint(x, 200));
    QCOMPARE(ShownWindow().start, 0);
    QCOMPARE(ShownWindow().end, whole);
    QCOMPARE(ShownTrace(), before);

    // Zooming out never goes past the whole dive; a selection resets the window as before.
    Wheel(QPoint(x, 200), -480);
    QCOMPARE(ShownWindow().end, whole);
    Wheel(QPoint(x, 200), 600);
    QTest::mouseClick(Part<QPushButton>(*window, "nextDiveButton"), Qt::LeftButton);
    QCOMPARE(ShownWindow().start, 0);
  }

  void theWheelOutsideTheGraphChangesNothing() {
    ShowDemoDive(kLongDecoDive);
    const rq9::ViewWindow view = ShownWindow();
    QWheelEvent wheel(QPointF(5, 5), Part<QPushButton>(*window, "previousDiveButton")->mapToGlobal(QPointF(5, 5)), {},
                      QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Part<QPushButton>(*window, "previousDiveButton"), &wheel);
    QCOMPARE(ShownWindow().start, view.start);
    QCOMPARE(ShownWindow().end, view.end);
  }

  // A wheel zoom at the plot's left edge keeps the window's start and only shortens its end:
  // the window and the picture change all the same.
  void theWheelAtThePlotsLeftEdgeZoomsFromTheStart() {
    ShowDemoDive(kLongDecoDive);
    const auto axis = window->Graph().Axis();
    QVERIFY(axis.has_value());
    const int whole = rq9::WholeDiveEnd(*window->Shown().SelectedDive());
    const QImage before = TheGraphArea(*window)->grab().toImage();
    Wheel(QPoint(axis->ColumnOf(0), 200), 120);
    QCOMPARE(ShownWindow().start, 0);
    QVERIFY2(ShownWindow().end < whole, qPrintable(QString::number(ShownWindow().end)));
    QVERIFY(TheGraphArea(*window)->grab().toImage() != before);
  }

  // Eight notches take the 194-minute dive to a window of five minutes (30 samples) or less.
  void eightWheelNotchesReachAFiveMinuteWindow() {
    ShowDemoDive(kLongDecoDive);
    const int x = window->Graph().Axis()->ColumnOf(600);
    for (int notch = 1; notch <= 8; ++notch) Wheel(QPoint(x, 200), 120);
    const rq9::ViewWindow view = ShownWindow();
    QVERIFY2(view.end - view.start <= 30, qPrintable(QString::number(view.end - view.start)));
  }

  // At a deco stop the diver holds the ceiling depth: zoomed into the stop, the pixels where
  // both lines run are the depth curve's.
  void theDepthLineShowsAtAStop() {
    ShowDemoDive(kLongDecoDive);
    const rq9::DiveMoments& moments = window->Graph().Moments();
    std::int32_t stop = -1;
    for (std::int32_t t = 6; t + 6 < moments.Count() && stop < 0; ++t) {
      bool held = true;
      for (std::int32_t u = t - 6; u <= t + 6; ++u) {
        held = held && moments.At(u).ceiling > 0 && moments.At(u).depth == moments.At(u).ceiling;
      }
      if (held) stop = t;
    }
    QVERIFY(stop > 0);
    // A window around it with shallower and deeper samples, so that the stop's height is
    // neither the plot's top nor its bottom edge, where the frame runs.
    int w = 30;
    auto inside = [&] {
      int shallower = 0, deeper = 0;
      for (std::int32_t u = stop - w; u <= stop + w; ++u) {
        shallower += moments.At(u).depth < moments.At(stop).depth;
        deeper += moments.At(u).depth > moments.At(stop).depth;
      }
      return shallower > 0 && deeper > 0;
    };
    while (!inside() && w < 300) w += 30;
    QVERIFY(inside());
    window->Shown().SetViewWindow(stop - w, stop + w);
    TheGraphArea(*window)->repaint();
    const rq9::ShownDive& store = window->Shown();
    const rq9::SeriesRange& depth = window->Graph().Painted().Range(rq9::GraphSeries::Depth);
    const rq9::PlotRect& plot = window->Graph().Painted().plot;
    const float kd = float((plot.bottom - plot.top) / (depth.high.value - depth.low.value));
    const int y = int(plot.top + (moments.At(stop).depth - depth.low.value) * kd);
    const int x = window->Graph().Axis()->ColumnOf(stop);
    const QImage shown = TheGraphArea(*window)->grab().toImage();
    const QColor depthColour = rq9::ToQColor(store.SeriesColour(rq9::GraphSeries::Depth));
    QVERIFY(depthColour != rq9::ToQColor(store.SeriesColour(rq9::GraphSeries::Ceil)));
    for (int dx = -3; dx <= 3; ++dx) QCOMPARE(shown.pixelColor(x + dx, y), depthColour);
  }

  // Where the ceiling clears to 0 m above a depth scale starting deeper, its line is cut at the
  // plot's top edge: nothing of the graph is drawn above it.
  void theCurvesStayInsideThePlot() {
    ShowDemoDive(2);  // row 3
    TheGraphArea(*window)->repaint();
    const rq9::PlotRect& plot = window->Graph().Painted().plot;
    const QImage shown = TheGraphArea(*window)->grab().toImage();
    const QColor face = TheGraphArea(*window)->palette().color(QPalette::Window);
    for (int y = 0; y < int(plot.top); ++y) {
      for (int x = int(plot.left); x <= int(plot.right); ++x) QCOMPARE(shown.pixelColor(x, y), face);
    }
  }

  // Dive 44's cell 3 goes off (250 and more): its readings stay out of the oxygen axis, which
  // ends below 2 bar with every cell and the set point shown.
  void anOffCellStaysOutOfTheOxygenAxis() {
    ShowDemoDive(kCellOffDive);
    const rq9::DiveMoments& moments = window->Graph().Moments();
    bool off = false;
    for (std::int32_t t = 0; t < moments.Count(); ++t) off = off || moments.At(t).cells[2] >= 250;
    QVERIFY(off);
    for (QCheckBox* box : {Part<QCheckBox>(*window, "cell1CheckBox"), Part<QCheckBox>(*window, "cell2CheckBox"),
                           Part<QCheckBox>(*window, "cell3CheckBox"), Part<QCheckBox>(*window, "setPointCheckBox")})
      Show(box);
    const int right = TheGraphArea(*window)->width() - 40;
    QStringList oxygen;
    for (const TracedText& t : TracedTexts(ShownTrace())) {
      if (t.colour == TraceColour(rq9::GraphSeries::SP) && t.x == right + 5) oxygen << t.text;
    }
    QCOMPARE(oxygen.size(), 2);
    for (const QString& label : oxygen) QVERIFY2(label.toDouble() < 2, qPrintable(label));
  }

  // Minutes 97 to 104 of dive 49, a stretch at a 1.3 bar set point that drops to 0.7 later:
  // every label holds at most two decimals and fits the area, and the set point runs at 1.3 to
  // the right edge.
  void aZoomedWindowInventsNothing() {
    ShowDemoDive(kLongDecoDive);
    Show(Part<QCheckBox>(*window, "setPointCheckBox"));
    window->Shown().SetViewWindow(97 * 6, 104 * 6);
    TheGraphArea(*window)->repaint();
    QCOMPARE(window->Graph().Moments().At(104 * 6).setPoint, 130);
    const std::string trace = ShownTrace();
    const QFontMetrics metrics(window->font());
    const QString separator = QString::fromStdString(window->DecimalSeparator());
    QList<TracedText> oxygen;
    for (const TracedText& t : TracedTexts(trace)) {
      const qsizetype point = t.text.indexOf(separator);
      QVERIFY2(point < 0 || t.text.size() - point - 1 <= 2, qPrintable(t.text));
      QVERIFY2(t.x + metrics.horizontalAdvance(t.text) <= TheGraphArea(*window)->width(), qPrintable(t.text));
      if (t.colour == TraceColour(rq9::GraphSeries::SP)) oxygen << t;
    }
    // The oxygen axis (the cells count in it) from its two labels: the height of 1.3 bar.
    QCOMPARE(oxygen.size(), 2);
    const double low = QString(oxygen[0].text).replace(separator, ".").toDouble();
    const double high = QString(oxygen[1].text).replace(separator, ".").toDouble();
    QVERIFY(low <= 1.3 && 1.3 <= high && low < high);
    const int setPointY = int(std::lround(oxygen[0].y + (1.3 - low) / (high - low) * (oxygen[1].y - oxygen[0].y)));
    // The set point's last line is level at the height of 1.3 bar, out to the right edge.
    QString last;
    for (const QString& line : QString::fromStdString(trace).split('\n')) {
      if (line.startsWith("line ") && line.contains(" " + TraceColour(rq9::GraphSeries::SP) + " ")) last = line;
    }
    const QStringList p = last.split(' ');
    QVERIFY2(p.size() == 7, qPrintable(last));
    QVERIFY2(std::abs(p[2].toInt() - setPointY) <= 1, qPrintable(last));
    QCOMPARE(p[4].toInt(), p[2].toInt());
    QVERIFY2(p[3].toInt() >= TheGraphArea(*window)->width() - 41, qPrintable(last));
  }

  // The read-out names a time the cursor is on: Home, a double click and another dive clear it.
  void theReadoutClearsWhenTheGraphChanges() {
    ShowDemoDive(kLongDecoDive);
    auto hover = [] {
      QTest::mouseMove(TheGraphArea(*window), QPoint(300, 200));
      QTest::mouseMove(TheGraphArea(*window), QPoint(310, 200));
      QTRY_VERIFY(!window->Status().Readout().isEmpty());
    };
    hover();
    QTest::keyClick(window, Qt::Key_Home);
    QCOMPARE(window->Status().Readout(), QString());
    QVERIFY(!window->Graph().CursorColumn());
    hover();
    QTest::mouseDClick(TheGraphArea(*window), Qt::LeftButton, {}, QPoint(310, 200));
    QCOMPARE(window->Status().Readout(), QString());
    hover();
    QTest::mouseClick(Part<QPushButton>(*window, "nextDiveButton"), Qt::LeftButton);
    QCOMPARE(window->Status().Readout(), QString());
    QVERIFY(!window->Graph().CursorColumn());
  }

  // The graph page by keyboard: previous and next dive, zoom in and out, pan, Home for the whole
  // dive; the buttons' tooltips name their keys.
  void theGraphPageAnswersItsKeys() {
    ShowDemoDive(kLongDecoDive);
    const int whole = rq9::WholeDiveEnd(*window->Shown().SelectedDive());
    auto view = [] { return ShownWindow(); };
    const struct {
      QKeyCombination key;
      int selected;
    } steps[] = {
        {Qt::ALT | Qt::Key_Right, kLongDecoDive + 1},
        {Qt::ALT | Qt::Key_Left, kLongDecoDive},
        {QKeyCombination(Qt::Key_PageDown), kLongDecoDive + 1},
        {QKeyCombination(Qt::Key_PageUp), kLongDecoDive},
    };
    for (const auto& step : steps) {
      QTest::keyClick(window, step.key.key(), step.key.keyboardModifiers());
      QCOMPARE(window->Shown().SelectedIndex(), step.selected);
    }
    QVERIFY(Part<QPushButton>(*window, "previousDiveButton")->toolTip().contains("Alt+Left"));
    QVERIFY(Part<QPushButton>(*window, "nextDiveButton")->toolTip().contains("Page Down"));

    QTest::keyClick(window, Qt::Key_Plus);
    const rq9::ViewWindow zoomed = view();
    QVERIFY(zoomed.end - zoomed.start < whole);
    QTest::keyClick(window, Qt::Key_Right);
    QVERIFY(view().start > zoomed.start);  // later times
    QCOMPARE(view().end - view().start, zoomed.end - zoomed.start);
    QTest::keyClick(window, Qt::Key_Left);
    QCOMPARE(view().start, zoomed.start);
    QTest::keyClick(window, Qt::Key_Minus);
    QVERIFY(view().end - view().start > zoomed.end - zoomed.start);
    QTest::keyClick(window, Qt::Key_Plus);
    QTest::keyClick(window, Qt::Key_Home);
    QCOMPARE(view().start, 0);
    QCOMPARE(view().end, whole);

    // The dives table keeps its own keys.
    ThePages(*window)->setCurrentIndex(0);
    QTest::keyClick(window, Qt::Key_PageDown);
    QCOMPARE(window->Shown().SelectedIndex(), kLongDecoDive);
  }

  // Tab walks the graph page as it is laid out, left to right: Previous, the check boxes column
  // by column, Export data, Next; Shift+Tab walks back.
  void tabFollowsThePagesOrder() {
    ShowDemoDive(kLongDecoDive);
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QStringList order = {"previousDiveButton", "depthCheckBox",    "ceilingCheckBox", "temperatureCheckBox",
                               "setPointCheckBox",   "cell1CheckBox",    "cell2CheckBox",   "cell3CheckBox",
                               "gridCheckBox",       "exportDataButton", "nextDiveButton"};
    Part<QWidget>(*window, "previousDiveButton")->setFocus(Qt::OtherFocusReason);
    QStringList walked = {QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, order);
    QStringList back = {QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      back.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(back, order);
  }

  // Alerts and gas and mode changes are marked along the top of the plot, over the graph and
  // not by it; the mouse on a marker names its events in the read-out.
  void markersNameTheirEventsUnderTheMouse() {
    ShowDemoDive(kBailOutDive);
    const std::vector<rq9::DiveEvent>& events = window->Graph().Moments().Events();
    QSet<int> kinds;
    for (const rq9::DiveEvent& e : events) kinds.insert(int(e.kind));
    QCOMPARE(kinds.size(), 3);  // an alert, a gas switch and the switch to open circuit
    const std::string trace = ShownTrace();
    const auto axis = window->Graph().Axis();
    const int top = int(window->Graph().Painted().plot.top);
    const QImage shown = TheGraphArea(*window)->grab().toImage();
    for (const rq9::DiveEvent& e : events) {
      const int x = axis->ColumnOf(e.time);
      QCOMPARE(shown.pixelColor(x, top + 2), rq9::GraphView::MarkerColour(e.kind));
    }
    const int paints = window->Graph().GraphPaints();
    const rq9::DiveEvent& gas = *std::find_if(
        events.begin(), events.end(), [](const rq9::DiveEvent& e) { return e.kind == rq9::DiveEvent::Kind::Gas; });
    const int x = axis->ColumnOf(gas.time);
    QTest::mouseMove(TheGraphArea(*window), QPoint(x, 200));
    QTest::mouseMove(TheGraphArea(*window), QPoint(x + 1, top + 3));
    QTRY_VERIFY2(window->Status().Readout().startsWith("marked: ") &&
                     window->Status().Readout().contains(QString::fromStdString(gas.name)),
                 qPrintable(window->Status().Readout()));
    QTest::mouseMove(TheGraphArea(*window), QPoint(x + 1, 200));
    QTRY_VERIFY(!window->Status().Readout().contains("marked"));
    // The graph was not drawn again for the markers, and its own drawing holds none of them.
    QCOMPARE(window->Graph().GraphPaints(), paints);
    QCOMPARE(ShownTrace(), trace);
  }
};

QTEST_MAIN(GraphNavigationTest)
#include "graph_navigation_test.moc"
