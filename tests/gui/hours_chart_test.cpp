// The hours-per-year chart: bars as tall as each year's closed-circuit time, an empty slot for a
// year without dives, and the words "No dives" when there is nothing to chart.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <vector>

#include "TextRecorder.h"
#include "render/AppFonts.h"
#include "render/HoursChart.h"
#include "render/WindowFont.h"

using namespace rq9;

namespace {

const QRect kImage(0, 0, 480, 300);
const QRect kArea(40, 30, 400, 240);  // inside the image, so that a stray line would show

QImage Draw(const LogbookTotals& totals) {
  QImage image(kImage.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  DrawHoursPerYear(painter, kArea, totals, WindowFont());
  return image;
}

QStringList Texts(const LogbookTotals& totals) {
  test::TextRecorder recorder(kImage.size());
  QPainter painter(&recorder);
  DrawHoursPerYear(painter, kArea, totals, WindowFont());
  painter.end();
  return recorder.Texts();
}

// A bar: the columns it fills, left to right, and its height in pixels.
struct Bar {
  int left = 0;
  int right = 0;
  int height = 0;
  double Centre() const { return (left + right) / 2.0; }
};

std::vector<Bar> Bars(const QImage& image) {
  const QRgb fill = HoursChartBarColour().rgb();
  std::vector<Bar> bars;
  for (int x = 0; x < image.width(); ++x) {
    int height = 0;
    for (int y = 0; y < image.height(); ++y) height += image.pixel(x, y) == fill;
    if (height == 0) continue;
    if (!bars.empty() && bars.back().right == x - 1) {
      bars.back().right = x;
      bars.back().height = std::max(bars.back().height, height);
    } else {
      bars.push_back(Bar{x, x, height});
    }
  }
  return bars;
}

bool BlankOutside(const QImage& image, const QRect& area) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!area.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

LogbookTotals Years(std::initializer_list<std::pair<int, long long>> closedCircuitSeconds) {
  LogbookTotals t;
  for (const auto& [year, seconds] : closedCircuitSeconds) {
    t.years[year] = YearTotals{3, seconds};
    t.dives += 3;
    t.closedCircuitSeconds += seconds;
  }
  return t;
}

}  // namespace

Q_DECLARE_METATYPE(rq9::LogbookTotals)

class HoursChartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterAppFonts(); }

  // 2021 2:00, 2022 no dives, 2023 4:00, 2024 1:30: the axis runs to 4:00, so the 2023 bar fills
  // the plot's height and the others are 1/2 and 3/8 of it; 2022 is an empty slot as wide as the
  // others.
  void barsAreAsTallAsTheirYearsHours() {
    const LogbookTotals totals = Years({{2021, 2 * 3600}, {2023, 4 * 3600}, {2024, 90 * 60}});
    const QImage image = Draw(totals);
    QVERIFY(BlankOutside(image, kArea));
    const std::vector<Bar> bars = Bars(image);
    QCOMPARE(bars.size(), std::size_t(3));
    const double full = bars[1].height;
    QVERIFY(full > 100);
    QVERIFY(std::abs(bars[0].height - full / 2) <= 1);
    QVERIFY(std::abs(bars[2].height - full * 3 / 8) <= 1);
    // Equal slots: 2021 to 2023 is two slots, 2023 to 2024 one (each bar's edges rounded to pixels).
    const double slot = bars[2].Centre() - bars[1].Centre();
    QVERIFY(std::abs(bars[1].Centre() - bars[0].Centre() - 2 * slot) <= 3);
    // Bars of equal width, narrower than their slot.
    QCOMPARE(bars[0].right - bars[0].left, bars[1].right - bars[1].left);
    QVERIFY(bars[0].right - bars[0].left < slot);

    const QStringList texts = Texts(totals);
    for (const char* text : {"2021", "2022", "2023", "2024", "0:00", "1:00", "2:00", "3:00", "4:00", "1:30"}) {
      QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
    }
    QCOMPARE(texts.count(QStringLiteral("2:00")), 2);  // a tick and the 2021 bar
    QVERIFY(!texts.contains(QStringLiteral("5:00")));
  }

  // The cases with little or nothing to draw.
  void emptyAndSmallCharts_data() {
    QTest::addColumn<LogbookTotals>("totals");
    QTest::addColumn<int>("bars");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("no dives") << LogbookTotals{} << 0 << QStringList{"No dives"} << QStringList{"0:00"};
    QTest::newRow("one year") << Years({{2025, 25 * 60}}) << 1 << QStringList{"2025", "0:25", "0:30"}
                              << QStringList{"No dives", "2024", "2026"};
    QTest::newRow("no closed-circuit time")
        << Years({{2024, 0}, {2025, 0}}) << 0 << QStringList{"2024", "2025", "0:00", "1:00"} << QStringList{"No dives"};
    QTest::newRow("hundreds of hours") << Years({{2019, 130 * 3600 + 40 * 60}, {2020, 2 * 3600}}) << 2
                                       << QStringList{"130:40", "2:00", "50:00", "150:00"} << QStringList{"No dives"};
  }

  void emptyAndSmallCharts() {
    QFETCH(LogbookTotals, totals);
    QFETCH(int, bars);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, absent);
    const QImage image = Draw(totals);
    QVERIFY(BlankOutside(image, kArea));
    QCOMPARE(int(Bars(image).size()), bars);
    const QStringList drawn = Texts(totals);
    if (texts == QStringList{"No dives"}) QCOMPARE(drawn, texts);
    for (const QString& text : texts) QVERIFY2(drawn.contains(text), qPrintable(text));
    for (const QString& text : absent) QVERIFY2(!drawn.contains(text), qPrintable(text));
    // Something is drawn, whatever the case.
    QVERIFY(image != [] {
      QImage blank(kImage.size(), QImage::Format_RGB32);
      blank.fill(Qt::white);
      return blank;
    }());
  }

  // One year's bar stands in the middle of the plot and is no wider than a few lines of text.
  void aLoneYearsBarIsCentredAndNarrow() {
    const std::vector<Bar> bars = Bars(Draw(Years({{2025, 3600}})));
    QCOMPARE(bars.size(), std::size_t(1));
    QVERIFY(bars[0].right - bars[0].left < kArea.width() / 4);
    QVERIFY(bars[0].Centre() > kArea.left() + kArea.width() / 3);
    QVERIFY(bars[0].Centre() < kArea.right() - kArea.width() / 4);
  }
};

QTEST_MAIN(HoursChartTest)
#include "hours_chart_test.moc"
