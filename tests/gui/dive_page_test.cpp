// The printed page of one dive (what it says of the dive's cells), and the pages of the printed
// logbook: the summary with the totals, a page per dive with the boxes to sign, the footers.
#include <QPainter>
#include <QtTest>
#include <vector>

#include "ImageBuilder.h"
#include "CellStreams.h"
#include "TextRecorder.h"
#include "render/DivePage.h"
#include "render/AppFonts.h"
#include "render/PrintedLogbook.h"
#include "analysis/LogbookPageText.h"
#include "analysis/TotalsText.h"
#include "logbook/CLogbook.h"
#include "graph/ShownDive.h"

using namespace rq9;
using test::CellStream;
using test::CellTwoAt;

namespace {

// The dives of one logbook, a day apart in the order given (CellDive).
const std::vector<CellStream> kDives = {
    CellStream().Mode(2).SetPoint(130).Cells(130, 131, 129).Samples(30),  // 1: healthy
    CellStream()
        .Mode(2)
        .SetPoint(130)
        .Cells(130, 131, 129)
        .Samples(12)
        .Cells(130, 131, 250)
        .Samples(6),                                // 2: cell 3 off
    CellStream().Cells(130, 131, 250).Samples(12),  // 3: open circuit, cell 3 off: nothing judged
    CellTwoAt(121),                                 // 4: cell 2 at 0.93, the first time
    CellTwoAt(121),                                 // 5: and again: weakening
};

// The texts of the page of the dive in slot `index`, joined by spaces.
QString PageText(const CLogbook& logbook, int index) {
  ShownDive shown(logbook);
  shown.Select(index);
  test::TextRecorder page(QSize(1240, 1754));
  QPainter painter(&page);
  if (!DrawDivePage(painter, QRectF(0, 0, 1240, 1754), shown, QStringLiteral("logbook.bin"))) return QString();
  painter.end();
  return page.Texts().join(QLatin1Char(' '));
}

QStringList LogbookPageTexts(const PrintedLogbook& book, int index) {
  test::TextRecorder page(QSize(1240, 1754));
  QPainter painter(&page);
  DrawLogbookPage(painter, QRectF(0, 0, 1240, 1754), book, index);
  painter.end();
  return page.Texts();
}

}  // namespace

class DivePageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RegisterAppFonts();
    test::ImageBuilder image;
    for (std::size_t i = 0; i < kDives.size(); ++i) {
      const auto number = std::uint32_t(i + 1);
      image.AddDive(test::CellDive(kDives[i], number));
    }
    logbook_.LoadBytes(image.Bytes().data(), image.Bytes().size());
    QCOMPARE(logbook_.DiveCount(), int(kDives.size()));
  }

  // Each cell not ok is named with what was found, judged among every dive of the logbook (the
  // weakening cell of dive 5 needs dive 4); a dive whose cells are ok or that has no
  // closed-circuit time says nothing of its cells.
  void thePageNamesTheCellsNotOk_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("cells");
    QTest::newRow("healthy") << 0 << QString();
    QTest::newRow("cell 3 off") << 1 << "Cell 3 off: 250 or more from 2:10 min in closed circuit, 1.29 bar highest.";
    QTest::newRow("open circuit") << 2 << QString();
    QTest::newRow("first low ratio") << 3 << QString();
    QTest::newRow("weakening")
        << 4 << "Cell 2 weakening: 1.21 bar highest, 0.93 of the others above 1.2 bar, 0.93 on dive 4.";
  }

  void thePageNamesTheCellsNotOk() {
    QFETCH(int, index);
    QFETCH(QString, cells);
    const QString text = PageText(logbook_, index);
    QVERIFY(text.contains(QStringLiteral("Dive %1").arg(index + 1)));
    if (cells.isEmpty()) {
      QVERIFY2(!text.contains(QStringLiteral("Cell ")) && !text.contains(QStringLiteral("cells ok")), qPrintable(text));
    } else {
      QVERIFY2(text.contains(cells), qPrintable(text));
    }
  }

  // The summary page: the diver, the period, every totals line as rq9 stats names it, the chart
  // and the footer; then each dive's page with its footer, its own lines and the boxes to sign.
  void theLogbookPagesSayWhatTheyHold() {
    const CLogbook* stores[] = {&logbook_};
    const std::vector<DiveRef> dives = MergeLogbooks(stores);
    const PrintedLogbook book = MakePrintedLogbook(dives, {{&logbook_, QStringLiteral("mine.bin")}}, " Ana ");
    QCOMPARE(PageCount(book), 6);

    const QStringList summary = LogbookPageTexts(book, 0);
    for (const char* text :
         {"Dive logbook", "Diver: Ana", "Logbook: mine.bin", "Totals", "Summary \u2014 page 1 of 6"}) {
      QVERIFY2(summary.contains(QString::fromUtf8(text)), text);
    }
    QVERIFY(summary.contains(QStringLiteral("Dives from ") + QString::fromStdString(PeriodText(dives))));
    for (const auto& [name, value] : TotalsLines(book.totals)) {
      QVERIFY2(summary.contains(QString::fromStdString(name)), name.c_str());
      QVERIFY2(summary.contains(QString::fromStdString(value)), value.c_str());
    }
    QVERIFY(summary.contains(QStringLiteral("2022")));  // the chart's year

    const struct {
      int page;
      const char* modes;
      const char* cells;
    } pages[] = {{1, "CC time 0:05, OC time 0:00", "Cells ok"},
                 {3, "CC time 0:00, OC time 0:02", "Cells not judged: no closed-circuit time"},
                 {5, "CC time 0:04, OC time 0:00", "Cell 2 weakening: "}};
    for (const auto& p : pages) {
      const QStringList texts = LogbookPageTexts(book, p.page);
      const QString all = texts.join(QLatin1Char(' '));
      QVERIFY(texts.contains(QStringLiteral("Dive %1 \u2014 mine.bin").arg(p.page)));
      QVERIFY(texts.contains(QStringLiteral("Dive %1 \u2014 page %2 of 6").arg(p.page).arg(p.page + 1)));
      QVERIFY2(all.contains(QString::fromUtf8(p.cells)), qPrintable(all));
      for (const char* text : {"Buddy", "Instructor", "Certification no.", "Signature"}) {
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
      }
      QCOMPARE(texts.count(QStringLiteral("Name")), 2);
      QVERIFY2(texts.contains(QString::fromUtf8(p.modes)), qPrintable(all));
    }
    // No page past the last dive.
    QVERIFY(LogbookPageTexts(book, 6).isEmpty());
  }

 private:
  CLogbook logbook_;
};

QTEST_MAIN(DivePageTest)
#include "dive_page_test.moc"
