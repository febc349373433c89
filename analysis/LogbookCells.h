// The cell analysis of the open logbooks (one file, or every download of My dives), made once per
// load and kept: a logbook is read-only once loaded, so its verdicts change only with the next
// load. The window's cells page and the graph's read-out, which asks at every move of the mouse,
// share it.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "logbook/CLogbook.h"
#include "analysis/CellHealth.h"

namespace rq9 {

class LogbookCells {
 public:
  // Names the logbooks judged together from now on, as one logbook (MergeLogbooks); the analysis
  // runs at the next question.
  void Judge(std::span<const CLogbook* const> logbooks);
  // Every dive of the logbooks judged, in time order; a dive held twice is listed once
  // (logbook/DiveList.h).
  const std::vector<DiveCells>& InTimeOrder(std::span<const CLogbook* const> logbooks);
  const std::vector<DiveCells>& InTimeOrder(const CLogbook& logbook);
  // The dive at this index of the logbook's table (from 0) as judged among the logbooks judged
  // together (the logbook alone when it is not one of them), or nullptr when the index holds no
  // dive.
  const DiveCells* OfDive(const CLogbook& logbook, int index);
  // How many times the analysis has run.
  int Analyses() const { return analyses_; }

 private:
  void Refresh(std::span<const CLogbook* const> logbooks);

  std::vector<const CLogbook*> of_;
  std::vector<std::uint64_t> generations_;  // of each logbook when judged; empty before
  std::vector<DiveCells> judged_;
  std::map<const CLogbook*, std::vector<int>> entryOfIndex_;  // the judged_ entry of each table index
  int analyses_ = 0;
};

// The read-out's words for the cells of a dive that are not ok, "cell 3 off" or "cell 1
// weakening, cell 3 off"; "" when every cell is ok. A dive with nothing to judge (no data) has no
// words: it says nothing of a cell.
std::string CellVerdictsText(const DiveCells& dive);

}  // namespace rq9
