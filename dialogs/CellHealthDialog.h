// Tools, "Cell health...": each oxygen cell of each dive of the open logbook judged
// (analysis/CellHealth.h), as a table of dives by cells, each verdict written and coloured, and a
// chart of each cell's ratio at high partial pressure dive after dive (render/CellRatioChart.h).
// It stays open beside the window; a double click on a dive asks the window to show its graph,
// with the cell of the column clicked.
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "logbook/CLogbook.h"
#include "analysis/CellHealth.h"
#include "analysis/LogbookCells.h"

class QLabel;
class QTableWidget;

namespace rq9 {

class CellRatioChartView;

class CellHealthDialog : public QDialog {
  Q_OBJECT
 public:
  // Reads the logbook's analysis from `cells`; both must outlive the dialog.
  CellHealthDialog(LogbookCells& cells, const CLogbook& logbook, QWidget* parent = nullptr);

  // Fills the table and the chart from the logbook as it is loaded now, ratios written with
  // this decimal separator.
  void Refresh(const std::string& decimalSeparator);
  // From now on the dialog shows these logbooks judged as one (several downloads), and a dive's
  // index in DiveChosen is `indexOf` the dive: its row in the window's dives table, from 0.
  void SetLogbooks(std::vector<const CLogbook*> logbooks, std::function<int(const DiveRef&)> indexOf);

  // The table's columns: the dive's number and start, then cells 1 to 3.
  static constexpr int kNumberColumn = 0;
  static constexpr int kStartColumn = 1;
  static constexpr int kFirstCellColumn = 2;

  // A verdict's colours in the table: a light background for ok, warmer and darker the worse the
  // verdict (amber, orange, red), grey for no data; the word is always written, in bold when not
  // ok, so colour is never the only sign.
  static QColor VerdictBackground(CellVerdict verdict);
  static QColor VerdictTextColour(CellVerdict verdict);

 signals:
  // A double click on a dive's row: the dive's index in the logbook's table, and the cell (1 to
  // 3) of the column clicked, 0 on the dive's number or start.
  void DiveChosen(int diveIndex, int cell);

 private:
  LogbookCells& cells_;
  const CLogbook& logbook_;
  std::vector<const CLogbook*> logbooks_;  // the logbook alone when empty
  std::function<int(const DiveRef&)> indexOf_;
  QLabel* summaryLabel_ = nullptr;
  QTableWidget* table_ = nullptr;
  CellRatioChartView* chart_ = nullptr;
};

}  // namespace rq9
