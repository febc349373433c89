// The graph page on its own, without a window: what it asks of whoever places it (previous and
// next dive, the export) comes by its signals, from its buttons and from its keys; its keys and
// the wheel work only while it is the page shown; a cell's curve asked for is shown through its
// box.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "WindowParts.h"
#include "analysis/LogbookCells.h"
#include "app/GraphArea.h"
#include "app/GraphPage.h"
#include "graph/ShownDive.h"
#include "logbook/CLogbook.h"
#include "render/FilePath.h"
#include "render/WindowFont.h"

using rq9::GraphPage;
using rq9::test::Part;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
constexpr int kLongDecoDive = 8;  // dive 49: 194 minutes

}  // namespace

class GraphPageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<rq9::CLogbook> logbook_;
  std::unique_ptr<rq9::ShownDive> shown_;
  rq9::LogbookCells cells_;
  std::unique_ptr<GraphPage> page_;

  // A wheel notch closer over the middle of the graph area.
  void WheelOverGraph() {
    auto* area = Part<rq9::GraphArea>(*page_, "graphArea");
    const QPointF at(area->width() / 2, area->height() / 2);
    QWheelEvent wheel(at, area->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &wheel);
  }

 private slots:
  void initTestCase() { QApplication::setFont(rq9::WindowFont()); }

  void init() {
    logbook_ = std::make_unique<rq9::CLogbook>();
    logbook_->Load(rq9::ToFilePath(kDemo));
    shown_ = std::make_unique<rq9::ShownDive>(*logbook_);
    shown_->Select(kLongDecoDive);
    page_ = std::make_unique<GraphPage>(*shown_, cells_);
    page_->resize(837, 545);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    page_->Redraw();
  }

  void cleanup() { page_.reset(); }

  // Each button and each key asks for its own step and nothing else; the keys only on the page
  // shown.
  void buttonsAndKeysAskByTheirSignals_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("asked");  // 0 previous, 1 next, 2 export
    QTest::newRow("Previous") << "previousDiveButton" << 0;
    QTest::newRow("Next") << "nextDiveButton" << 1;
    QTest::newRow("Export data...") << "exportDataButton" << 2;
    QTest::newRow("Alt+Left, Page Up") << "previousDiveAction" << 0;
    QTest::newRow("Alt+Right, Page Down") << "nextDiveAction" << 1;
  }
  void buttonsAndKeysAskByTheirSignals() {
    QFETCH(QString, control);
    QFETCH(int, asked);
    QSignalSpy previous(page_.get(), &GraphPage::PreviousDiveRequested);
    QSignalSpy next(page_.get(), &GraphPage::NextDiveRequested);
    QSignalSpy exportData(page_.get(), &GraphPage::ExportDataRequested);
    const QByteArray name = control.toLatin1();
    if (auto* action = page_->findChild<QAction*>(control)) {
      QVERIFY(!action->isEnabled());
      page_->SetCurrent(true);
      QVERIFY(action->isEnabled());
      action->trigger();
      page_->SetCurrent(false);
      QVERIFY(!action->isEnabled());
    } else {
      QTest::mouseClick(Part<QPushButton>(*page_, name.constData()), Qt::LeftButton);
    }
    QCOMPARE(previous.count(), asked == 0 ? 1 : 0);
    QCOMPARE(next.count(), asked == 1 ? 1 : 0);
    QCOMPARE(exportData.count(), asked == 2 ? 1 : 0);
  }

  // The wheel over the graph zooms only while the page is the one shown.
  void theWheelZoomsOnlyOnThePageShown() {
    WheelOverGraph();
    QCOMPARE(shown_->View().start, 0);
    QCOMPARE(shown_->View().end, 0);
    page_->SetCurrent(true);
    WheelOverGraph();
    QVERIFY(shown_->View().end != 0);
    page_->ShowWholeDive();
    QCOMPARE(shown_->View().end, 0);
  }

  // A cell asked for is shown through its box; 0 and the other cells stay as they were.
  void aCellAskedForIsShownThroughItsBox() {
    for (const char* box : {"cell1CheckBox", "cell2CheckBox", "cell3CheckBox"}) {
      if (Part<QCheckBox>(*page_, box)->isChecked()) Part<QCheckBox>(*page_, box)->click();
    }
    page_->ShowCell(0);
    page_->ShowCell(2);
    QVERIFY(!shown_->SeriesVisible(rq9::GraphSeries::C1));
    QVERIFY(shown_->SeriesVisible(rq9::GraphSeries::C2));
    QVERIFY(!shown_->SeriesVisible(rq9::GraphSeries::C3));
    QVERIFY(Part<QCheckBox>(*page_, "cell2CheckBox")->isChecked());
  }
};

QTEST_MAIN(GraphPageTest)
#include "graph_page_test.moc"
