// The profile grid's delegate: rows with an event mark are white with the text in the row's
// colour at (2, 5) from the cell's corner; other rows stay as the grid draws them.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>

#include "app/ProfileRowDelegate.h"
#include "app/StringGridView.h"
#include "views/ProfileTable.h"

namespace {

const QColor kUnder(0x40, 0x40, 0x40);  // what lies under the cell before it is drawn
constexpr QRect kCell(10, 20, 120, 24);

struct Drawn {
  QImage image;
  QRect ink;  // bounding box of the pixels of the mark's colour
  int ascent;
};

}  // namespace

class ProfileRowDelegateTest : public QObject {
  Q_OBJECT

 private:
  // Draws the cell (col, gridRow) of a grid whose row 1 carries the mark, as the view would.
  Drawn Draw(const QString& mark, int col, QColor ink, bool selected) {
    rq9::TStringGrid grid(rq9::PROFILE_COLUMNS, 3);
    rq9::WriteProfileHeader(grid.Cells());
    grid.Cells().SetCell(0, 1, "1:10");
    grid.Cells().SetCell(8, 1, "PO2!");
    grid.Cells().SetCell(rq9::ROW_MARK_COLUMN, 1, mark.toStdString());
    grid.Refresh();
    const QModelIndex index = grid.Model().index(0, col);  // model row 0 is grid row 1

    rq9::ProfileRowDelegate delegate;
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
  void markedRowsAreWhiteWithColouredText_data() {
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("G") << "G" << 8 << false << QColor(0x00, 0x80, 0x00);
    QTest::newRow("P") << "P" << 8 << false << QColor(0x80, 0x00, 0x80);
    QTest::newRow("B") << "B" << 8 << false << QColor(0x00, 0x00, 0xFF);
    QTest::newRow("R") << "R" << 8 << false << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("R current row") << "R" << 8 << true << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("G fixed column") << "G" << 0 << false << QColor(0x00, 0x80, 0x00);
    QTest::newRow("P fixed column, current row") << "P" << 0 << true << QColor(0x80, 0x00, 0x80);
  }
  void markedRowsAreWhiteWithColouredText() {
    QFETCH(QString, mark);
    QFETCH(int, col);
    QFETCH(bool, selected);
    QFETCH(QColor, ink);
    const Drawn drawn = Draw(mark, col, ink, selected);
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

  void unmarkedRowsAreLeftToTheGrid_data() {
    QTest::addColumn<QString>("mark");
    QTest::newRow("blank") << " ";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown") << "X";
  }
  void unmarkedRowsAreLeftToTheGrid() {
    QFETCH(QString, mark);
    for (const QColor ink : {QColor(0, 0x80, 0), QColor(0x80, 0, 0x80), QColor(0, 0, 0xFF), QColor(0xFF, 0, 0)}) {
      const Drawn drawn = Draw(mark, 8, ink, false);
      QVERIFY(drawn.ink.isEmpty());
      QCOMPARE(drawn.image.pixelColor(kCell.topLeft()), kUnder);  // the grid paints no background here
    }
  }
};

QTEST_MAIN(ProfileRowDelegateTest)
#include "profile_row_delegate_test.moc"
