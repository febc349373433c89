// The printed page of one dive: what it says of the dive's cells.
#include <QPainter>
#include <QtTest>
#include <vector>

#include "ImageBuilder.h"
#include "SampleStream.h"
#include "TextRecorder.h"
#include "app/DivePrint.h"
#include "render/AppFonts.h"
#include "views/CLogbook.h"
#include "views/ShownDive.h"

using namespace rq9;
using test::SampleStream;

namespace {

// Twelve samples at 0.70 bar, then twelve at 1.30 with cell 2 reading `cell2`: its ratio at
// high partial pressure is cell2 / 130.
SampleStream CellTwoAt(std::uint8_t cell2) {
  return SampleStream()
      .Mode(2)
      .SetPoint(70)
      .Cells(70, 70, 70)
      .Samples(12)
      .SetPoint(130)
      .Cells(130, cell2, 130)
      .Samples(12);
}

// The dives of one logbook, a day apart in the order given.
const std::vector<SampleStream> kDives = {
    SampleStream().Mode(2).SetPoint(130).Cells(130, 131, 129).Samples(30),  // 1: healthy
    SampleStream()
        .Mode(2)
        .SetPoint(130)
        .Cells(130, 131, 129)
        .Samples(12)
        .Cells(130, 131, 250)
        .Samples(6),                                  // 2: cell 3 off
    SampleStream().Cells(130, 131, 250).Samples(12),  // 3: open circuit, cell 3 off: nothing judged
    CellTwoAt(121),                                   // 4: cell 2 at 0.93, the first time
    CellTwoAt(121),                                   // 5: and again: weakening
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

}  // namespace

class DivePageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RegisterAppFonts();
    test::ImageBuilder image;
    for (std::size_t i = 0; i < kDives.size(); ++i) {
      const auto number = std::uint32_t(i + 1);
      image.AddDive(test::Dive(kDives[i].bytes, number, 400'000'000u + number * 86'400u));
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

 private:
  CLogbook logbook_;
};

QTEST_MAIN(DivePageTest)
#include "dive_page_test.moc"
