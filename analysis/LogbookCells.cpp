#include "analysis/LogbookCells.h"

#include <algorithm>
#include <cstddef>

#include "logbook/DiveList.h"
#include "tables/NumberFormat.h"

namespace rq9 {

void LogbookCells::Refresh(const CLogbook& logbook) {
  if (of_ == &logbook && generation_ == logbook.Generation() && analyses_ > 0) return;
  of_ = &logbook;
  generation_ = logbook.Generation();
  ++analyses_;
  const CLogbook* stores[] = {&logbook};
  judged_ = AnalyseCells(MergeLogbooks(stores));
  entryOfIndex_.assign(std::size_t(std::max(logbook.DiveCount(), 0)), -1);
  for (std::size_t k = 0; k < judged_.size(); ++k) entryOfIndex_[std::size_t(judged_[k].dive.index)] = int(k);
  // A dive the merge left out as the copy of an earlier one is judged as that one.
  for (std::size_t i = 0; i < entryOfIndex_.size(); ++i) {
    if (entryOfIndex_[i] >= 0) continue;
    const DiveRef dive{&logbook, int(i)};
    for (std::size_t k = 0; k < judged_.size(); ++k) {
      if (SameDive(judged_[k].dive, dive)) {
        entryOfIndex_[i] = int(k);
        break;
      }
    }
  }
}

const std::vector<DiveCells>& LogbookCells::InTimeOrder(const CLogbook& logbook) {
  Refresh(logbook);
  return judged_;
}

const DiveCells* LogbookCells::OfDive(const CLogbook& logbook, int index) {
  Refresh(logbook);
  if (index < 0 || std::size_t(index) >= entryOfIndex_.size() || entryOfIndex_[std::size_t(index)] < 0) {
    return nullptr;
  }
  return &judged_[std::size_t(entryOfIndex_[std::size_t(index)])];
}

std::string CellVerdictsText(const DiveCells& dive) {
  std::string text;
  for (std::size_t c = 0; c < dive.cells.size(); ++c) {
    const CellVerdict verdict = dive.cells[c].verdict;
    if (verdict == CellVerdict::Ok || verdict == CellVerdict::NoData) continue;
    if (!text.empty()) text += ", ";
    text += "cell " + FormatInteger(static_cast<long long>(c + 1)) + " ";
    text += VerdictWord(verdict);
  }
  return text;
}

}  // namespace rq9
