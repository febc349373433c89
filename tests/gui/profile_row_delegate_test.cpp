// The profile grid's delegate: rows of an event kind are white with the text in the row's
// colour at (2, 5) from the cell's corner; plain rows stay as the grid draws them.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>
#include <vector>

#include "app/ProfileRowDelegate.h"
#include "app/StringGridView.h"
#include "tables/ProfileTable.h"

namespace {

const QColor kUnder(0x40, 0x40, 0x40);  // what lies under the cell before it is drawn
constexpr QRect kCell(10, 20, 120, 24);

struct Drawn {
  QImage image;
  QRect ink;  // bounding box of the pixels of the mark's colour
  int ascent;
};

}  // namespace

Q_DECLARE_METATYPE(rq9::ProfileRowKind)
Q_DECLARE_METATYPE(std::vector<rq9::ProfileRowKind>)

class ProfileRowDelegateTest : public QObject {
  Q_OBJECT

 private:
  // Draws the cell (col, 1) of a grid whose rows have these kinds (the header's first), as the
  // view would.
  Drawn Draw(const std::vector<rq9::ProfileRowKind>& kinds, int col, QColor ink, bool selected) {
    rq9::StringGridView grid(rq9::PROFILE_COLUMNS, 3);
    rq9::WriteProfileHeader(grid.Cells());
    grid.Cells().SetCell(0, 1, "1:10");
    grid.Cells().SetCell(8, 1, "PO2!");
    grid.Refresh();
    const QModelIndex index = grid.Model().index(0, col);  // model row 0 is grid row 1

    rq9::ProfileRowDelegate delegate(kinds);
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.rect = kCell;
    option.font = QFont(grid.font());
    option.font.setStyleStrategy(QFont::NoAntialias);  // pixels of exactly the text's colour
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);

    Drawn drawn{QImage(200, 80, QImage::Format_RGB32), QRect(), QFontMetrics(option.font).ascent()};
    drawn.image.fill(kUnder);
    {
      QPainter painter(&drawn.image);
      delegate.paint(&painter, option, index);
    }
    for (int y = 0; y < drawn.image.height(); ++y) {
      for (int x = 0; x < drawn.image.width(); ++x) {
        if (drawn.image.pixelColor(x, y) == ink) drawn.ink |= QRect(x, y, 1, 1);
      }
    }
    return drawn;
  }

 private slots:
  void eventRowsAreWhiteWithColouredText_data() {
    QTest::addColumn<rq9::ProfileRowKind>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("ink");
    using K = rq9::ProfileRowKind;
    QTest::newRow("event") << K::Event << 8 << false << QColor(0x00, 0x80, 0x00);
    QTest::newRow("alert") << K::Alert << 8 << false << QColor(0x80, 0x00, 0x80);
    QTest::newRow("ceiling") << K::Ceiling << 8 << false << QColor(0x00, 0x00, 0xFF);
    QTest::newRow("ceiling broken") << K::CeilingBroken << 8 << false << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("ceiling broken, current row") << K::CeilingBroken << 8 << true << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("event, fixed column") << K::Event << 0 << false << QColor(0x00, 0x80, 0x00);
    QTest::newRow("alert, fixed column, current row") << K::Alert << 0 << true << QColor(0x80, 0x00, 0x80);
  }
  void eventRowsAreWhiteWithColouredText() {
    QFETCH(rq9::ProfileRowKind, kind);
    QFETCH(int, col);
    QFETCH(bool, selected);
    QFETCH(QColor, ink);
    // The header row's kind is plain; only row 1's decides.
    const Drawn drawn = Draw({rq9::ProfileRowKind::Plain, kind}, col, ink, selected);
    QCOMPARE(drawn.image.pixelColor(kCell.topLeft()), QColor(Qt::white));
    QCOMPARE(drawn.image.pixelColor(kCell.bottomRight()), QColor(Qt::white));
    QCOMPARE(drawn.image.pixelColor(kCell.right() - 1, kCell.top() + 2), QColor(Qt::white));
    // Nothing outside the cell.
    QCOMPARE(drawn.image.pixelColor(kCell.left() - 1, kCell.top()), kUnder);
    QCOMPARE(drawn.image.pixelColor(kCell.right() + 1, kCell.bottom()), kUnder);
    // The text, in the row's colour, starts at (2, 5) from the corner.
    QVERIFY(!drawn.ink.isEmpty());
    QVERIFY(kCell.contains(drawn.ink));
    QVERIFY2(drawn.ink.left() >= kCell.left() + 2 && drawn.ink.left() <= kCell.left() + 4,
             qPrintable(QString::number(drawn.ink.left() - kCell.left())));
    QVERIFY2(drawn.ink.top() >= kCell.top() + 5 && drawn.ink.top() < kCell.top() + 5 + drawn.ascent,
             qPrintable(QString::number(drawn.ink.top() - kCell.top())));
  }

  void plainRowsAreLeftToTheGrid_data() {
    using K = rq9::ProfileRowKind;
    QTest::addColumn<std::vector<rq9::ProfileRowKind>>("kinds");
    QTest::newRow("plain") << std::vector<K>{K::Plain, K::Plain};
    // Only the header's kind is known (the grid was refilled shorter): the row is plain.
    QTest::newRow("row not reached") << std::vector<K>{K::Event};
    QTest::newRow("no kinds") << std::vector<K>{};
    // The header row's kind and the next row's are not row 1's.
    QTest::newRow("neighbours marked") << std::vector<K>{K::Alert, K::Plain, K::Event};
  }
  void plainRowsAreLeftToTheGrid() {
    QFETCH(std::vector<rq9::ProfileRowKind>, kinds);
    for (const QColor ink : {QColor(0, 0x80, 0), QColor(0x80, 0, 0x80), QColor(0, 0, 0xFF), QColor(0xFF, 0, 0)}) {
      const Drawn drawn = Draw(kinds, 8, ink, false);
      QVERIFY(drawn.ink.isEmpty());
      QCOMPARE(drawn.image.pixelColor(kCell.topLeft()), kUnder);  // the grid paints no background here
    }
  }
};

QTEST_MAIN(ProfileRowDelegateTest)
#include "profile_row_delegate_test.moc"
