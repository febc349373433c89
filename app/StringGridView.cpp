#include "app/StringGridView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionViewItem>
#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QProxyStyle>

namespace rq9 {

namespace {

// Texts sit close to the cell edges, as in a classic string grid, so that a column as wide as
// its header text plus 12 pixels shows texts of that width whole.
class GridStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin) return 0;
    if (metric == PM_HeaderMargin) return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// The header texts of the dives table and the profile table as the tables write them (their
// code page's texts in UTF-8, spaces included), for the translators' sources; the header row is
// translated where it is shown.
[[maybe_unused]] constexpr const char* kHeaderTexts[] = {
    QT_TRANSLATE_NOOP("rq9::GridHeader", "№"),
    QT_TRANSLATE_NOOP("rq9::GridHeader", " Dive Start Time   "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "Maximum Depth, m"),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "  Dive Time, min  "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "Temperature"),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "CNS, %"),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "Air Pressure, mBar"),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "        Warning Flags                "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "Average Depth, m "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "   Dive time       "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "   Depth, m       "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", " Deco Ceil        "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", " Gas O2/He   "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "      Mode        "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "           РО2         "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "   SetPoint       "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "    Temp, C'      "),
    QT_TRANSLATE_NOOP("rq9::GridHeader", "   Warning Flags  "),
};

}  // namespace

StringGridModel::StringGridModel(StringGrid& cells, QObject* parent) : QAbstractTableModel(parent), cells_(cells) {}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return std::max(cells_.RowCount() - cells_.FixedRows(), 0);
}

int StringGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cells_.ColCount(); }

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return Text(cells_.Cell(index.column(), GridRow(index)));
    case Qt::BackgroundRole:
      if (index.column() < cells_.FixedCols()) return QApplication::palette().brush(QPalette::Button);
      return {};
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  switch (role) {
    case Qt::DisplayRole:
      return HeaderText(section);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QString StringGridModel::HeaderText(int col) const {
  const std::string text(cells_.Cell(col, 0));
  return text.empty() ? QString() : QCoreApplication::translate("rq9::GridHeader", text.c_str());
}

void StringGridModel::Reload() {
  beginResetModel();
  endResetModel();
}

StringGridView::StringGridView(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent), cells_(colCount, rowCount), model_(cells_, this) {
  setModel(&model_);
  auto* style = new GridStyle;
  style->setParent(this);
  setStyle(style);
  horizontalHeader()->setStyle(style);
  setShowGrid(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  // One height for every row: the view never measures rows one by one.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
  QHeaderView* header = horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setHighlightSections(false);
  header->setTextElideMode(Qt::ElideNone);
  header->setMinimumSectionSize(0);
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Widths the user drags stay when the grid is refilled.
  connect(header, &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (!isColumnHidden(col)) cells_.SetColWidth(col, width);
  });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (current.isValid()) cells_.SetCurrentCell(current.column(), model_.GridRow(current));
  });
}

void StringGridView::Refresh() {
  const int col = cells_.CurrentCol();
  const int row = cells_.CurrentRow();
  model_.Reload();
  ApplyColWidths();
  SetCurrentCell(col, row);
}

void StringGridView::ApplyColWidths() {
  for (int c = 0; c < cells_.ColCount(); ++c) {
    const int width = cells_.ColWidth(c);
    setColumnHidden(c, width <= 0);
    if (width > 0) setColumnWidth(c, width);
  }
}

void StringGridView::FitColWidthsToHeader(int extra) {
  const QFontMetrics metrics(font());
  for (int c = 0; c < cells_.ColCount(); ++c)
    cells_.SetColWidth(c, metrics.horizontalAdvance(model_.HeaderText(c)) + extra);
  headerExtra_ = extra;
  textFitted_.clear();
  ApplyColWidths();
}

void StringGridView::FitColWidthToTexts(int col, int extra) {
  const QFontMetrics metrics(font());
  int widest = metrics.horizontalAdvance(model_.HeaderText(col));
  for (int r = cells_.FixedRows(); r < cells_.RowCount(); ++r)
    widest = std::max(widest, metrics.horizontalAdvance(Text(cells_.Cell(col, r))));
  textFitted_.insert(col, extra);
  cells_.SetColWidth(col, widest + extra);
  ApplyColWidths();
}

void StringGridView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() != QEvent::LanguageChange || headerExtra_ < 0) return;
  // The header row in the new language: every shown column as wide as its header again, a
  // column fitted to its texts fitted again.
  const QFontMetrics metrics(font());
  for (int c = 0; c < cells_.ColCount(); ++c) {
    if (cells_.ColWidth(c) <= 0) continue;
    if (textFitted_.contains(c)) {
      FitColWidthToTexts(c, textFitted_.value(c));
    } else {
      cells_.SetColWidth(c, metrics.horizontalAdvance(model_.HeaderText(c)) + headerExtra_);
    }
  }
  ApplyColWidths();
  emit model_.headerDataChanged(Qt::Horizontal, 0, cells_.ColCount() - 1);
}

void StringGridView::SetCurrentCell(int col, int row) {
  cells_.SetCurrentCell(col, row);
  const QModelIndex index = model_.index(row - cells_.FixedRows(), col);
  if (index.isValid()) {
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The row is brought into view from its first column: scrolled to the current column, a
    // table not yet at its size (a window being built) would keep the first column scrolled off
    // once it is, its header cut to a sliver.
    scrollTo(model_.index(index.row(), 0));
  }
}

}  // namespace rq9

namespace rq9 {

void StringGridView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (gridLineWidth_ <= 1 || !showGrid() || model_.rowCount() == 0) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor colour = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  QPainter painter(viewport());
  // The cells' area: lines are drawn where the view draws its own.
  const int firstRow = std::max(rowAt(0), 0);
  int lastRow = rowAt(viewport()->height() - 1);
  if (lastRow < 0) lastRow = model_.rowCount() - 1;
  const int bottom = rowViewportPosition(lastRow) + rowHeight(lastRow);
  int right = 0;
  for (int c = 0; c < model_.columnCount(); ++c) {
    if (isColumnHidden(c) || columnWidth(c) == 0) continue;
    const int line = columnViewportPosition(c) + columnWidth(c) - 1;
    right = std::max(right, line + 1);
    painter.fillRect(QRect(line - (gridLineWidth_ - 1), 0, gridLineWidth_ - 1, bottom), colour);
  }
  for (int r = firstRow; r <= lastRow; ++r) {
    const int line = rowViewportPosition(r) + rowHeight(r) - 1;
    painter.fillRect(QRect(0, line - (gridLineWidth_ - 1), right, gridLineWidth_ - 1), colour);
  }
}

}  // namespace rq9
