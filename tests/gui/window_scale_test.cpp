// The window at the scale the program runs at (QT_SCALE_FACTOR; ctest runs it at 1 and at 2):
// the graph's read-out has a line of its own, wide enough for the demo's longest read-out, and
// the dives table's number column shows whole. RQ9_TEST_LANGUAGE (de, ru) starts the window in
// that language (ctest runs each at 1 and at 2): its headers, buttons, labels and tabs show whole.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTabBar>
#include <QCoreApplication>

#include "WindowParts.h"
#include "app/GraphPage.h"
#include "app/GraphView.h"
#include "app/MainWindow.h"
#include "app/StatusLine.h"
#include "app/Translations.h"
#include "dialogs/AboutBox.h"
#include "device/DeviceLink.h"
#include "render/AppFonts.h"
#include "render/TranslatedWords.h"
#include "render/WindowFont.h"
#include "interchange/DiveLogFile.h"
#include "analysis/DiveMoments.h"

using rq9::MainWindow;
using rq9::test::Part;
using rq9::test::TheGraphArea;
using rq9::test::ThePages;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");

// The scale the test was started at: 1 unless QT_SCALE_FACTOR says otherwise.
double Scale() {
  bool ok = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? scale : 1.0;
}

}  // namespace

class WindowScaleTest : public QObject {
  Q_OBJECT

 private:
  rq9::DeviceLink link_;
  rq9::Translations translations_;
  MainWindow* window_ = nullptr;

 private slots:
  // The fonts the program starts with: what is measured is what the diver sees, on every
  // platform (the headless Windows build has no font of its own but these).
  void initTestCase() {
    rq9::RegisterAppFonts();
    QApplication::setFont(rq9::WindowFont());
    const QString language = qEnvironmentVariable("RQ9_TEST_LANGUAGE");
    if (!language.isEmpty()) QCOMPARE(translations_.Apply(language), language);
  }

  void init() {
    window_ = new MainWindow(link_);
    window_->OpenLogbook(kDemo);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QCOMPARE(window_->devicePixelRatio(), Scale());
  }

  void cleanup() {
    delete window_;
    window_ = nullptr;
  }

 private:
  // The widest read-out of every dive of the demo in these metrics and the window's language, a
  // marker's names ahead of it included.
  QString LongestReadout(const QFontMetrics& metrics) {
    QString longest;
    const rq9::MomentWords words = rq9::TranslatedMomentWords();
    for (const int dive : rq9::AllDiveIndices(window_->Logbook())) {
      window_->Shown().Select(dive);
      const rq9::DiveMoments& moments = window_->Graph().Moments();
      const auto text = [&](std::int32_t time) {
        return QString::fromUtf8(
            rq9::MomentText(moments.At(time), time, window_->Shown().DecimalSeparator(), {}, words));
      };
      const auto keep = [&](const QString& candidate) {
        if (metrics.horizontalAdvance(candidate) > metrics.horizontalAdvance(longest)) longest = candidate;
      };
      for (std::int32_t time = 0; time < moments.Count(); ++time) keep(text(time));
      // On a marker its events' names come first: all the events of one time together.
      for (const rq9::DiveEvent& e : moments.Events()) {
        QStringList names;
        for (const rq9::DiveEvent& same : moments.Events())
          if (same.time == e.time && !names.contains(QString::fromUtf8(rq9::EventText(same, words))))
            names << QString::fromUtf8(rq9::EventText(same, words));
        keep(QCoreApplication::translate("rq9::ReadOut", "marked: %1").arg(names.join(", ")) + "   " +
             text(std::min(e.time, moments.Count() - 1)));
      }
    }
    return longest;
  }

 private slots:
  // Every read-out of every dive of the demo fits its line whole; the read-out under the mouse
  // goes there and the status bar keeps the dive.
  void theLongestReadoutShowsWhole() {
    ThePages(*window_)->setCurrentIndex(1);
    auto* line = Part<QLabel>(*window_, "readoutLabel");
    const QFontMetrics metrics = line->fontMetrics();
    const QString longest = LongestReadout(metrics);
    QVERIFY(!longest.isEmpty());
    QVERIFY2(metrics.horizontalAdvance(longest) <= line->contentsRect().width(),
             qPrintable(QString("%1 px for %2 px: %3")
                            .arg(metrics.horizontalAdvance(longest))
                            .arg(line->contentsRect().width())
                            .arg(longest)));

    // The mouse on the graph fills the read-out line; the status bar keeps the selected dive and
    // an outcome beside it.
    rq9::test::TheDivesTable(*window_)->SetCurrentCell(1, 9);
    window_->ShowHighlightedDive();
    window_->Say("Saved the graph");
    // Sent to the graph itself: at scale 2 the window is larger than the headless screen.
    const QPointF at(TheGraphArea(*window_)->width() / 2, 100);
    QMouseEvent move(QEvent::MouseMove, at, TheGraphArea(*window_)->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(TheGraphArea(*window_), &move);
    QTRY_VERIFY(!line->text().isEmpty());
    QCOMPARE(window_->Status().Readout(), line->text());
    QCOMPARE(window_->Status().Outcome(), QString("Saved the graph"));
    QVERIFY(!window_->Status().Dive().isEmpty());
    QVERIFY(!window_->statusBar()->isAncestorOf(line));
    // Under the graph, across the graph's width.
    const QRect graph(TheGraphArea(*window_)->mapTo(window_, QPoint(0, 0)), TheGraphArea(*window_)->size());
    const QRect readout(line->mapTo(window_, QPoint(0, 0)), line->size());
    QVERIFY(readout.top() >= graph.bottom());
    QCOMPARE(readout.width(), graph.width());
  }

  // In the narrowest window the longest read-out shows whole, and one twice as long takes the
  // lines it needs: the graph gives up the height; a short one takes its one line again.
  void theLongestReadoutShowsWholeAtTheSmallestWidth() {
    ThePages(*window_)->setCurrentIndex(1);
    window_->resize(window_->minimumSize().width(), window_->height());
    auto* page = window_->findChild<rq9::GraphPage*>("graphPage");
    QVERIFY(page);
    auto* line = Part<QLabel>(*window_, "readoutLabel");
    const QFontMetrics metrics = line->fontMetrics();
    const QString longest = LongestReadout(metrics);
    QTRY_VERIFY(line->width() < window_->minimumSize().width());
    const int oneLine = line->height();
    const int graphHeight = TheGraphArea(*window_)->height();

    for (const QString& text : {longest, longest + "   " + longest}) {
      page->ShowReadout(text);
      const auto whole = [&] {
        const QRect room = line->contentsRect();
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
      };
      QTRY_VERIFY2(whole(), qPrintable(text));
      QTRY_COMPARE(TheGraphArea(*window_)->height(), graphHeight - (line->height() - oneLine));
      const QRect graph(TheGraphArea(*window_)->mapTo(window_, QPoint(0, 0)), TheGraphArea(*window_)->size());
      QVERIFY(line->mapTo(window_, QPoint(0, 0)).y() >= graph.bottom());
    }
    QVERIFY(line->height() > oneLine);

    page->ShowReadout(QStringLiteral("16'50''  depth 21 m"));
    QTRY_COMPARE(line->height(), oneLine);
    QTRY_COMPARE(TheGraphArea(*window_)->height(), graphHeight);
  }

  // The number column's header "№" shows whole: the table is not left scrolled past the
  // column's start, and the section is as wide as the header's style needs for the text, margins
  // and sort indicator included; every dive number fits the column too.
  void theNumberColumnShowsWhole() {
    auto* table = rq9::test::TheDivesTable(*window_);
    QHeaderView* header = table->horizontalHeader();
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(),
             QCoreApplication::translate("rq9::GridHeader", "\u2116"));
    // The number column is in view from its first pixel, after opening and after stepping on.
    QCOMPARE(header->offset(), 0);
    QTest::mouseClick(Part<QPushButton>(*window_, "nextDiveButton"), Qt::LeftButton);
    QCOMPARE(header->offset(), 0);
    QCOMPARE(table->columnViewportPosition(0), 0);
    QVERIFY2(header->sectionSize(0) >= header->sectionSizeHint(0),
             qPrintable(QString("%1 px for %2 px").arg(header->sectionSize(0)).arg(header->sectionSizeHint(0))));
    const QFontMetrics metrics(table->font());
    for (int r = 0; r < table->model()->rowCount(); ++r) {
      const QString number = table->model()->index(r, 0).data().toString();
      QVERIFY(metrics.horizontalAdvance(number) <= header->sectionSize(0));
    }
  }

  // In the window's language every header of both tables, every button, every legend label and
  // every tab shows its text whole, and so do the About box's lines.
  void theTextsShowWhole() {
    for (const char* name : {"divesTable", "profileTable"}) {
      auto* table = Part<QTableView>(*window_, name);
      const QFontMetrics metrics(table->horizontalHeader()->font());
      for (int c = 0; c < table->model()->columnCount(); ++c) {
        if (table->isColumnHidden(c)) continue;
        const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(
            metrics.horizontalAdvance(text) <= table->horizontalHeader()->sectionSize(c),
            qPrintable(QString("%1: \"%2\" in %3 px").arg(name, text).arg(table->horizontalHeader()->sectionSize(c))));
      }
    }
    ThePages(*window_)->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const auto whole = [](QWidget& widget, const QString& text, int room) {
      const int needed = widget.fontMetrics().horizontalAdvance(text);
      QVERIFY2(
          needed <= room,
          qPrintable(QString("%1: \"%2\" needs %3 px, has %4").arg(widget.objectName(), text).arg(needed).arg(room)));
    };
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
      if (button->isVisible()) whole(*button, button->text(), button->width() - 6);
    }
    for (QToolButton* button : window_->findChildren<QToolButton*>()) {
      if (button->isVisible() && !button->text().isEmpty())
        whole(*button, button->text(), button->width() - button->iconSize().width() - 8);
    }
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->wordWrap() && label->objectName().endsWith("Label") &&
          label->objectName() != "readoutLabel" && label->objectName() != "selectedDiveLabel")
        whole(*label, label->text(), label->contentsRect().width());
    }
    for (QTabBar* tabs : window_->findChildren<QTabBar*>()) {
      for (int i = 0; i < tabs->count(); ++i) whole(*tabs, tabs->tabText(i), tabs->tabRect(i).width());
    }
    rq9::AboutBox& about = window_->About();
    for (QLabel* label : about.findChildren<QLabel*>()) whole(*label, label->text(), label->contentsRect().width());
    for (QPushButton* button : about.findChildren<QPushButton*>()) whole(*button, button->text(), button->width() - 6);
  }
};

QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"
