// The graph page's controls: "Previous" and "Next" wrap around the dive list and move the dives
// table's current row; each check box changes only its own flag; every handler repaints at once.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "ImageBuilder.h"
#include "app/MainFormSrc.h"

using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;

namespace {

// The seven series flags and the grid flag, in one comparable value.
std::vector<bool> Flags(const rq9::CLogbook& store) {
  std::vector<bool> flags;
  for (int s = 0; s < rq9::GRAPH_SERIES_COUNT; ++s) flags.push_back(store.SeriesVisible(rq9::GraphSeries(s)));
  flags.push_back(store.ShowGrid());
  return flags;
}

void LoadDives(TForm1& form, int count) {
  ImageBuilder image;
  for (int i = 0; i < count; ++i) {
    DiveSpec d;
    d.number = std::uint32_t(i + 1);
    d.stream = {10, 20, 30, 20, 10};
    image.AddDive(d);
  }
  form.Logbook().LoadBytes(image.Bytes().data(), image.Bytes().size());
}

}  // namespace

class GraphNavigationTest : public QObject {
  Q_OBJECT

 private:
  int paints_ = 0;

 private slots:
  void init() {
    CreateForms();
    paints_ = 0;
    auto paint = Form1->PaintBoxMain->OnPaint;
    Form1->PaintBoxMain->OnPaint = [this, paint] {
      ++paints_;
      paint();
    };
    Form1->show();
    Form1->PageMenuMain->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
  }

  void cleanup() { DestroyForms(); }

  void theLegendStartsFromTheStore() {
    const rq9::CLogbook& store = Form1->Logbook();
    struct Entry {
      QCheckBox* box;
      QLabel* label;
      rq9::GraphSeries series;
    };
    const Entry entries[] = {
        {Form1->CheckBoxDepth, Form1->LabelDepth, rq9::Depth}, {Form1->CheckBoxTemp, Form1->LabelTemp, rq9::Temp},
        {Form1->CheckBoxCeil, Form1->LabelCeil, rq9::Ceil},    {Form1->CheckBoxSP, Form1->LabelSP, rq9::SP},
        {Form1->CheckBoxC1, Form1->LabelC1, rq9::C1},          {Form1->CheckBoxC2, Form1->LabelC2, rq9::C2},
        {Form1->CheckBoxC3, Form1->LabelC3, rq9::C3},
    };
    for (const Entry& e : entries) {
      QCOMPARE(e.box->isChecked(), store.SeriesVisible(e.series));
      QCOMPARE(e.label->palette().color(QPalette::WindowText), rq9::ToQColor(store.SeriesColour(e.series)));
      QVERIFY(e.label->font().bold());
    }
    QCOMPARE(Form1->CheckBoxGrid->isChecked(), store.ShowGrid());
    QCOMPARE(Form1->LabelGrid->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    // The defaults: Depth, Deco Ceiling, Temp and Grid on; Set Point and the cells off.
    QVERIFY(Form1->CheckBoxDepth->isChecked() && Form1->CheckBoxCeil->isChecked() && Form1->CheckBoxTemp->isChecked());
    QVERIFY(!Form1->CheckBoxSP->isChecked() && !Form1->CheckBoxC1->isChecked());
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

    LoadDives(*Form1, dives);
    Form1->StringGridMain->SetCurrentCell(2, 5);
    Form1->Logbook().Select(selected);
    Form1->Logbook().SetViewWindow(40, 90);
    const int paintsBefore = paints_;

    QTest::mouseClick(next ? Form1->Button2 : Form1->Button1, Qt::LeftButton);

    QCOMPARE(Form1->Logbook().SelectedIndex(), expected);
    QCOMPARE(Form1->StringGridMain->Row(), currentRow == -1 ? 5 : currentRow);
    QCOMPARE(Form1->StringGridMain->Col(), 2);
    if (currentRow != -1) QCOMPARE(Form1->StringGridMain->currentIndex().row(), currentRow - 1);
    QCOMPARE(paints_, paintsBefore + 1);
    QCOMPARE(Form1->PageMenuMain->currentIndex(), 1);  // the buttons never change the page
  }

  void eachCheckBoxChangesOnlyItsFlagAndRepaints() {
    LoadDives(*Form1, 2);
    Form1->Logbook().Select(0);
    struct Case {
      QCheckBox* box;
      int flag;  // series index, or 7 for the grid
    };
    const Case cases[] = {
        {Form1->CheckBoxDepth, rq9::Depth}, {Form1->CheckBoxTemp, rq9::Temp}, {Form1->CheckBoxCeil, rq9::Ceil},
        {Form1->CheckBoxC1, rq9::C1},       {Form1->CheckBoxC2, rq9::C2},     {Form1->CheckBoxC3, rq9::C3},
        {Form1->CheckBoxSP, rq9::SP},       {Form1->CheckBoxGrid, 7},
    };
    for (const Case& c : cases) {
      for (int round = 0; round < 2; ++round) {
        std::vector<bool> expected = Flags(Form1->Logbook());
        expected[std::size_t(c.flag)] = !expected[std::size_t(c.flag)];
        const int paintsBefore = paints_;
        QTest::mouseClick(c.box, Qt::LeftButton);
        QCOMPARE(Flags(Form1->Logbook()), expected);
        QCOMPARE(paints_, paintsBefore + 1);
      }
      // A greyed box counts as checked.
      c.box->setTristate(true);
      c.box->setCheckState(Qt::Unchecked);
      emit c.box->clicked();
      QCOMPARE(Flags(Form1->Logbook())[std::size_t(c.flag)], false);
      c.box->setCheckState(Qt::PartiallyChecked);
      emit c.box->clicked();
      QCOMPARE(Flags(Form1->Logbook())[std::size_t(c.flag)], true);
    }
    QCOMPARE(Form1->Logbook().SelectedIndex(), 0);
  }

  void theGraphAreaPaintsTheSelectedDive() {
    const QColor background = Form1->PaintBoxMain->palette().color(QPalette::Window);
    auto inked = [] {
      const QImage image = Form1->PaintBoxMain->grab().toImage();
      const QRgb blank = image.pixel(0, 0);
      int count = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != blank;
      return count;
    };
    QCOMPARE(Form1->PaintBoxMain->grab().toImage().pixelColor(0, 0), background);
    QCOMPARE(inked(), 0);  // no dive: nothing drawn
    LoadDives(*Form1, 1);
    Form1->Logbook().Select(0);
    QVERIFY(inked() > 100);
  }

  void theMouseAndTheWheelChangeNothing() {
    LoadDives(*Form1, 2);
    Form1->Logbook().Select(1);
    Form1->PaintBoxMain->repaint();
    const auto view = Form1->Logbook().View();
    const int paintsBefore = paints_;
    QTest::mouseClick(Form1->PaintBoxMain, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(Form1->PaintBoxMain, QPoint(200, 150));
    QWheelEvent wheel(QPointF(100, 100), Form1->PaintBoxMain->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, 120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form1->PaintBoxMain, &wheel);
    QCOMPARE(Form1->Logbook().SelectedIndex(), 1);
    QCOMPARE(Form1->Logbook().View().start, view.start);
    QCOMPARE(Form1->Logbook().View().end, view.end);
    QCOMPARE(paints_, paintsBefore);
  }
};

QTEST_MAIN(GraphNavigationTest)
#include "graph_navigation_test.moc"
