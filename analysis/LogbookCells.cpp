#include "analysis/LogbookCells.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "logbook/DiveList.h"
#include "tables/NumberFormat.h"

namespace rq9 {

void LogbookCells::Judge(std::span<const CLogbook* const> logbooks) {
  of_.assign(logbooks.begin(), logbooks.end());
  generations_.clear();
}

void LogbookCells::Refresh(std::span<const CLogbook* const> logbooks) {
  std::vector<std::uint64_t> generations;
  for (const CLogbook* logbook : logbooks) generations.push_back(logbook->Generation());
  const bool same = std::equal(of_.begin(), of_.end(), logbooks.begin(), logbooks.end());
  if (same && generations_ == generations && analyses_ > 0) return;
  // `logbooks` may be of_ itself, which is then the same and kept as it is.
  if (!same) of_.assign(logbooks.begin(), logbooks.end());
  logbooks = of_;
  generations_ = std::move(generations);
  ++analyses_;
  judged_ = AnalyseCells(MergeLogbooks(logbooks));
  entryOfIndex_.clear();
  SameDives judged;
  for (std::size_t k = 0; k < judged_.size(); ++k) judged.Add(judged_[k].dive, int(k));
  // A dive the merge left out as the copy of an earlier one is judged as that one.
  for (const CLogbook* logbook : logbooks) {
    std::vector<int>& entries = entryOfIndex_[logbook];
    entries.assign(std::size_t(std::max(logbook->DiveCount(), 0)), -1);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = judged.PlaceOf(DiveRef{logbook, int(i)});
  }
}

const std::vector<DiveCells>& LogbookCells::InTimeOrder(std::span<const CLogbook* const> logbooks) {
  Refresh(logbooks);
  return judged_;
}

const std::vector<DiveCells>& LogbookCells::InTimeOrder(const CLogbook& logbook) {
  const CLogbook* one[] = {&logbook};
  return InTimeOrder(one);
}

const DiveCells* LogbookCells::OfDive(const CLogbook& logbook, int index) {
  if (std::find(of_.begin(), of_.end(), &logbook) == of_.end()) {
    const CLogbook* one[] = {&logbook};
    Refresh(one);
  } else {
    Refresh(of_);
  }
  const std::vector<int>& entries = entryOfIndex_[&logbook];
  if (index < 0 || std::size_t(index) >= entries.size() || entries[std::size_t(index)] < 0) return nullptr;
  return &judged_[std::size_t(entries[std::size_t(index)])];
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
