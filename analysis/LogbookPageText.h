// The texts of the printed logbook that are not the dive's own data or the totals: the footer of
// every page, the period the logbook covers, and the lines a dive's page adds to the printed
// dive (its gradient factors, its time in each mode, its cells).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/CellHealth.h"
#include "logbook/DiveList.h"

namespace rq9 {

// The words of these texts as patterns (analysis/WordPattern.h), English unless the window
// hands in its language's.
struct PageWords {
  std::string diveFooter = "Dive %1 \u2014 page %2 of %3";  // the dive's number, the page, the pages
  std::string summaryFooter = "Summary \u2014 page %1 of %2";
  std::string period = "%1 to %2";                      // the first day, the last
  std::string gradientFactors = "Gradient factors %1";  // the pairs, joined by ", "
  std::string noGradientFactors = "Gradient factors not recorded";
  std::string modeTimes = "CC time %1, OC time %2";
  std::string gaugeTime = ", gauge time %1";
  std::string otherModeTime = ", mode %1 time %2";  // its code, its time
  std::string cellsNotJudged = "Cells not judged: no closed-circuit time";
  std::string cellsOk = "Cells ok";
};

// "Dive 49 — page 10 of 13", or for the summary page (no dive) "Summary — page 1 of 13".
std::string PageFooter(std::optional<std::uint32_t> diveNumber, int page, int pages, const PageWords& words = {});

// "2024-05-18 to 2026-03-28": the first and the last start day of these dives (time order not
// needed); one day alone when they share it; "" for no dives.
std::string PeriodText(std::span<const DiveRef> dives, const PageWords& words = {});

// What the logbook's page of a dive says beyond the printed dive:
//   "Gradient factors 30/85" (each pair the dive used, in stream order; "Gradient factors not
//   recorded" without one);
//   "CC time 0:41, OC time 0:03" (the dive's time in each mode as rq9 stats counts it; gauge
//   time and modes without a name only where the dive has some);
//   its cells: the cells not ok as CellNotes names them, else "Cells ok"; "Cells not judged: no
//   closed-circuit time" for a dive without any.
std::vector<std::string> DiveRecordLines(const DiveRef& dive, const DiveCells& cells, const PageWords& words = {});

}  // namespace rq9
