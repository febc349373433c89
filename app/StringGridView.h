// A string grid on screen: the cell store the tables fill (rq9::StringGrid), shown by a
// QTableView through a model that reads the store directly.
//
// The grid's fixed header row is the view's horizontal header, so it stays in place while the
// rows scroll; model row r is grid row r + 1 and model column c is grid column c. The fixed
// first column is drawn in the header colour. Nothing is kept per cell and every row has the
// same height, so a grid of a few hundred thousand rows paints as fast as a short one.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>

#include "tables/StringGrid.h"

namespace rq9 {

class StringGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  StringGridModel(StringGrid& cells, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Call after the store has been rewritten (texts or row count).
  void Reload();

  int GridRow(const QModelIndex& index) const { return index.row() + cells_.FixedRows(); }
  // The header text of column `col` in the window's language.
  QString HeaderText(int col) const;

 private:
  StringGrid& cells_;
};

class StringGridView : public QTableView {
  Q_OBJECT
 public:
  StringGridView(int colCount, int rowCount, QWidget* parent = nullptr);

  StringGrid& Cells() { return cells_; }
  const StringGrid& Cells() const { return cells_; }
  StringGridModel& Model() { return model_; }

  // Shows what the store holds now: texts, row count, column widths and current cell.
  void Refresh();
  // Column widths from the store (a width of 0 hides the column).
  void ApplyColWidths();
  // Sets each column's width to its header text's width in the view's font plus extra.
  void FitColWidthsToHeader(int extra);
  // Sets one column's width to fit its widest text, header included, plus extra.
  void FitColWidthToTexts(int col, int extra);

  // The current cell in grid coordinates (row 0 is the header row).
  int Row() const { return cells_.CurrentRow(); }
  int Col() const { return cells_.CurrentCol(); }
  void SetCurrentCell(int col, int row);

  // Grid lines wider than the view's own single pixel: the extra pixels lie inside each cell,
  // next to its right and bottom lines.
  void SetGridLineWidth(int width) { gridLineWidth_ = width; }
  int GridLineWidth() const { return gridLineWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  StringGrid cells_;
  StringGridModel model_;
  int gridLineWidth_ = 1;
  // How the columns were fitted, to fit them again in another language: the header's extra
  // width (-1: never fitted) and the columns fitted to their texts, with their extra width.
  int headerExtra_ = -1;
  QHash<int, int> textFitted_;
};

}  // namespace rq9
