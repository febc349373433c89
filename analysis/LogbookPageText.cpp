#include "analysis/LogbookPageText.h"

#include <algorithm>
#include <array>

#include "analysis/LogbookTotals.h"
#include "tables/NumberFormat.h"
#include "logbook/SampleWalk.h"
#include "analysis/TotalsText.h"
#include "analysis/WordPattern.h"

namespace rq9 {

namespace {

std::string GradientFactorsLine(const DiveRef& dive, const PageWords& w) {
  std::vector<std::array<std::uint8_t, 2>> used;
  ForEachSample(dive.Image(), dive.Record(), [&](const ProfileSample& s) {
    if (s.gradientFactors && std::find(used.begin(), used.end(), *s.gradientFactors) == used.end()) {
      used.push_back(*s.gradientFactors);
    }
  });
  if (used.empty()) return w.noGradientFactors;
  std::string list;
  for (std::size_t i = 0; i < used.size(); ++i) {
    list += (i ? ", " : "") + FormatInteger(used[i][0]) + "/" + FormatInteger(used[i][1]);
  }
  return FillIn(w.gradientFactors, {list});
}

std::string ModeTimeLine(const DiveRef& dive, const PageWords& w) {
  const LogbookTotals t = TotalsOf(std::span(&dive, 1));
  std::string line = FillIn(w.modeTimes, {HoursMinutes(t.closedCircuitSeconds), HoursMinutes(t.openCircuitSeconds)});
  if (t.gaugeSeconds > 0) line += FillIn(w.gaugeTime, {HoursMinutes(t.gaugeSeconds)});
  for (const auto& [mode, seconds] : t.unnamedModeSeconds) {
    line += FillIn(w.otherModeTime, {FormatInteger(mode), HoursMinutes(seconds)});
  }
  return line;
}

}  // namespace

std::string PageFooter(std::optional<std::uint32_t> diveNumber, int page, int pages, const PageWords& w) {
  if (!diveNumber) return FillIn(w.summaryFooter, {FormatInteger(page), FormatInteger(pages)});
  return FillIn(w.diveFooter, {FormatInteger(*diveNumber), FormatInteger(page), FormatInteger(pages)});
}

std::string PeriodText(std::span<const DiveRef> dives, const PageWords& w) {
  if (dives.empty()) return "";
  CalendarDay first = StartDay(dives.front());
  CalendarDay last = first;
  for (const DiveRef& dive : dives) {
    const CalendarDay day = StartDay(dive);
    first = std::min(first, day);
    last = std::max(last, day);
  }
  return first == last ? IsoDay(first) : FillIn(w.period, {IsoDay(first), IsoDay(last)});
}

std::vector<std::string> DiveRecordLines(const DiveRef& dive, const DiveCells& cells, const PageWords& w) {
  std::vector<std::string> lines = {GradientFactorsLine(dive, w), ModeTimeLine(dive, w)};
  if (cells.loop.closedCircuitSamples == 0) {
    lines.push_back(w.cellsNotJudged);
  } else {
    const std::string notes = CellNotes(cells);
    lines.push_back(notes.empty() ? w.cellsOk : notes);
  }
  return lines;
}

}  // namespace rq9
