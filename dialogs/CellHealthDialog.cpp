/*
 * Lists dives in a table with one row per dive and a column for each of three cells, and charts
 * the same dives below it. Refresh asks LogbookCells for the dives in time order, builds the rows
 * with the text helpers, then writes the summary and feeds the chart. The index it stores on each
 * row's first item is what the double-click handler later reads and emits. The constructor leaves
 * the table empty and SetLogbooks only stores its arguments, so a call to Refresh has to follow
 * either before new data shows.
 */
#include "dialogs/CellHealthDialog.h"

#include <QBrush>
#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstddef>

#include "dialogs/CellRatioChartView.h"
#include "dialogs/VerdictNames.h"
#include "tables/DivesTable.h"

namespace rq9 {

namespace {

QString Ratio(double ratio, const QString& separator) {
  return QString::number(ratio, 'f', 2).replace(QLatin1Char('.'), separator);
}

// "off (0.89)"; "no data".
QString VerdictText(const CellReport& r, const QString& separator) {
  QString text = VerdictName(r.verdict);
  if (r.ratio) text += QStringLiteral(" (%1)").arg(Ratio(*r.ratio, separator));
  return text;
}

// What the verdict stands on: "Cell 3 off: ratio 0.89 at 1.20 bar and more, highest 1.27 bar, 87
// samples counted."
QString VerdictTip(int cell, const CellReport& r, const QString& separator) {
  QString tip = CellHealthDialog::tr("Cell %1 %2: ").arg(cell).arg(VerdictName(r.verdict));
  tip += r.ratio ? CellHealthDialog::tr("ratio %1 at 1.20 bar and more, ").arg(Ratio(*r.ratio, separator))
                 : CellHealthDialog::tr("no ratio, ");
  // The highest value is held in hundredths of a bar, so 127 is divided by 100.0 and written as
  // 1.27.
  if (r.highest) tip += CellHealthDialog::tr("highest %1 bar, ").arg(Ratio(*r.highest / 100.0, separator));
  tip += CellHealthDialog::tr("%1 samples counted.").arg(r.samples);
  return tip;
}

// "12 dives. Not ok: dive 44 cell 3 off." The cells not ok are listed up to a few.
QString Summary(std::size_t dives, const QStringList& notOk) {
  constexpr qsizetype kListed = 6;
  if (dives == 0) return CellHealthDialog::tr("No dives: open a logbook first.");
  QString text = CellHealthDialog::tr("%1 dives").arg(dives);
  if (notOk.isEmpty()) {
    // "Ok or without data" matches the test in Refresh, which leaves both of those verdicts out of
    // notOk.
    text += CellHealthDialog::tr(", every cell ok or without data.");
  } else {
    // mid() takes a shorter list whole. With 8 entries, six are written, followed by "and 2 more".
    text += CellHealthDialog::tr(". Not ok: ") + QStringList(notOk.mid(0, kListed)).join(QStringLiteral(", "));
    if (notOk.size() > kListed) text += CellHealthDialog::tr(" and %1 more").arg(notOk.size() - kListed);
    text += QLatin1Char('.');
  }
  return text + CellHealthDialog::tr("\nDouble-click a dive to see its graph, with the curve of the cell clicked.");
}

// The selected row keeps each verdict's colours: its cells are drawn as they are and the row is
// framed in the highlight colour, where the plain highlight would paint a red "off" blue.
class FramedSelection : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // A delegate paints one cell at a time, so the row's frame is put together from pieces: each
  // cell draws its top and bottom edge, and only the first and last columns add the sides. The
  // frame goes on after the base class has painted, or the cell's background would cover it.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem unselected(option);
    // Without this flag the base class uses the item's own background and text colours instead of
    // the highlight's.
    unselected.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, unselected, index);
    if (!(option.state & QStyle::State_Selected)) return;
    constexpr int kWidth = 2;
    const QRect r = option.rect;
    const QColor frame = option.palette.color(QPalette::Highlight);
    painter->save();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), kWidth), frame);
    // QRect::bottom() is the last pixel row inside the rectangle. For a top of 0 and a height of
    // 20 it is 19, so the strip starts at 18 and covers rows 18 and 19.
    painter->fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), frame);
    if (index.column() == 0) painter->fillRect(QRect(r.left(), r.top(), kWidth, r.height()), frame);
    if (index.column() == index.model()->columnCount(index.parent()) - 1) {
      painter->fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), frame);
    }
    painter->restore();
  }
};

// The caller passes the item to setItem, which gives it to the table. The flags replace the
// default ones, so the item can be selected but not edited.
QTableWidgetItem* Item(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

QColor CellHealthDialog::VerdictBackground(CellVerdict verdict) {
  switch (verdict) {
    case CellVerdict::Ok:
      return QColor(0xE6, 0xF2, 0xE8);
    case CellVerdict::Weakening:
      return QColor(0xFC, 0xE2, 0x9E);
    case CellVerdict::Diverging:
    case CellVerdict::CurrentLimited:
      return QColor(0xF5, 0xAA, 0x6E);
    case CellVerdict::Off:
      return QColor(0xB8, 0x3A, 0x24);
    // No data leaves the switch for the grey below, which also serves a value that matches no
    // enumerator.
    case CellVerdict::NoData:
      break;
  }
  return QColor(0xE0, 0xE0, 0xE0);
}

QColor CellHealthDialog::VerdictTextColour(CellVerdict verdict) {
  switch (verdict) {
    case CellVerdict::Off:
      // White because the background for this verdict is a dark red; the other backgrounds are
      // light and take dark text.
      return QColor(Qt::white);
    case CellVerdict::NoData:
      return QColor(0x55, 0x55, 0x55);
    default:
      return QColor(Qt::black);
  }
}

CellHealthDialog::CellHealthDialog(LogbookCells& cells, const CLogbook& logbook, QWidget* parent)
    : QDialog(parent), cells_(cells), logbook_(logbook) {
  setObjectName("cellHealthDialog");
  setWindowTitle(tr("Cell health"));
  auto* layout = new QVBoxLayout(this);

  summaryLabel_ = new QLabel(this);
  summaryLabel_->setObjectName("cellSummaryLabel");
  summaryLabel_->setWordWrap(true);
  layout->addWidget(summaryLabel_);

  table_ = new QTableWidget(0, 5, this);
  table_->setObjectName("cellTable");
  table_->setHorizontalHeaderLabels({tr("Dive"), tr("Start time"), tr("Cell 1"), tr("Cell 2"), tr("Cell 3")});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // setItemDelegate does not take ownership, so the table is made the delegate's parent and
  // deletes it.
  table_->setItemDelegate(new FramedSelection(table_));
  // This call sets the mode of every column, so it has to come before the loop that stretches the
  // three cell columns; afterwards it would undo them.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (int c = kFirstCellColumn; c < kFirstCellColumn + 3; ++c) {
    table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
  }
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  layout->addWidget(table_, 3);

  chart_ = new CellRatioChartView(this);
  chart_->setObjectName("cellRatioChart");
  layout->addWidget(chart_, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName("cellHealthButtons");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    // The index sits on the number's item whichever column was clicked. Column 3 gives 3 - 2 + 1,
    // cell 2, while columns 0 and 1 give 0.
    const QTableWidgetItem* number = table_->item(row, kNumberColumn);
    if (number == nullptr) return;
    emit DiveChosen(number->data(Qt::UserRole).toInt(), column >= kFirstCellColumn ? column - kFirstCellColumn + 1 : 0);
  });
  resize(640, 640);
}

// The pointers are kept, not owned, so the logbooks must still exist at each later Refresh. An
// empty vector goes back to the constructor's logbook, and an empty function makes Refresh use the
// dive's own index.
void CellHealthDialog::SetLogbooks(std::vector<const CLogbook*> logbooks, std::function<int(const DiveRef&)> indexOf) {
  logbooks_ = std::move(logbooks);
  indexOf_ = std::move(indexOf);
}

void CellHealthDialog::Refresh(const std::string& decimalSeparator) {
  const QString separator = QString::fromStdString(decimalSeparator.empty() ? "." : decimalSeparator);
  const std::vector<DiveCells>& dives = logbooks_.empty()
                                            ? cells_.InTimeOrder(logbook_)
                                            : cells_.InTimeOrder(std::span<const CLogbook* const>(logbooks_));
  // Drops the old items but keeps the column headings; the row count then follows the new list,
  // down to 0 rows for no dives.
  table_->clearContents();
  table_->setRowCount(int(dives.size()));
  QFont bold = table_->font();
  bold.setBold(true);
  QStringList notOk;
  for (std::size_t row = 0; row < dives.size(); ++row) {
    const DiveCells& dive = dives[row];
    const DiveRecord& record = dive.dive.Record();
    const int r = int(row);
    QTableWidgetItem* number = Item(QString::fromStdString(DiveCellText(record, 0, decimalSeparator)));
    number->setData(Qt::UserRole, indexOf_ ? indexOf_(dive.dive) : dive.dive.index);
    table_->setItem(r, kNumberColumn, number);
    table_->setItem(r, kStartColumn, Item(QString::fromStdString(DiveStartText(record))));
    for (std::size_t c = 0; c < 3; ++c) {
      const CellReport& report = dive.cells[c];
      QTableWidgetItem* item = Item(VerdictText(report, separator));
      item->setBackground(VerdictBackground(report.verdict));
      item->setForeground(VerdictTextColour(report.verdict));
      // Bold type and the summary's list hang on this one test, so the cells in bold are exactly
      // those counted as not ok.
      if (report.verdict != CellVerdict::Ok && report.verdict != CellVerdict::NoData) {
        item->setFont(bold);
        // Takes the dive's number from the item just made, so the summary names a dive as its row
        // does. The loop counts from 0, so c = 2 is cell 3.
        notOk << tr("dive %1 cell %2 %3").arg(number->text()).arg(c + 1).arg(VerdictName(report.verdict));
      }
      item->setToolTip(VerdictTip(int(c + 1), report, separator));
      table_->setItem(r, kFirstCellColumn + int(c), item);
    }
  }
  summaryLabel_->setText(Summary(dives.size(), notOk));
  chart_->SetDives(ChartedDives(dives), separator);
}

}  // namespace rq9
