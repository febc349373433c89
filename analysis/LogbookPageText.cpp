#include "analysis/LogbookPageText.h"

#include <algorithm>
#include <array>

#include "analysis/LogbookTotals.h"
#include "tables/NumberFormat.h"
#include "logbook/SampleWalk.h"
#include "analysis/TotalsText.h"

namespace rq9 {

namespace {

constexpr const char* kDash = " \u2014 ";

std::string GradientFactorsLine(const DiveRef& dive) {
  std::vector<std::array<std::uint8_t, 2>> used;
  ForEachSample(dive.Image(), dive.Record(), [&](const ProfileSample& s) {
    if (s.gradientFactors && std::find(used.begin(), used.end(), *s.gradientFactors) == used.end()) {
      used.push_back(*s.gradientFactors);
    }
  });
  if (used.empty()) return "Gradient factors not recorded";
  std::string line = "Gradient factors";
  for (std::size_t i = 0; i < used.size(); ++i) {
    line += (i ? ", " : " ") + FormatInteger(used[i][0]) + "/" + FormatInteger(used[i][1]);
  }
  return line;
}

std::string ModeTimeLine(const DiveRef& dive) {
  const LogbookTotals t = TotalsOf(std::span(&dive, 1));
  std::string line =
      "CC time " + HoursMinutes(t.closedCircuitSeconds) + ", OC time " + HoursMinutes(t.openCircuitSeconds);
  if (t.gaugeSeconds > 0) line += ", gauge time " + HoursMinutes(t.gaugeSeconds);
  for (const auto& [mode, seconds] : t.unnamedModeSeconds) {
    line += ", mode " + FormatInteger(mode) + " time " + HoursMinutes(seconds);
  }
  return line;
}

}  // namespace

std::string PageFooter(std::optional<std::uint32_t> diveNumber, int page, int pages) {
  const std::string what = diveNumber ? "Dive " + FormatInteger(*diveNumber) : std::string("Summary");
  return what + kDash + "page " + FormatInteger(page) + " of " + FormatInteger(pages);
}

std::string PeriodText(std::span<const DiveRef> dives) {
  if (dives.empty()) return "";
  CalendarDay first = StartDay(dives.front());
  CalendarDay last = first;
  for (const DiveRef& dive : dives) {
    const CalendarDay day = StartDay(dive);
    first = std::min(first, day);
    last = std::max(last, day);
  }
  return first == last ? IsoDay(first) : IsoDay(first) + " to " + IsoDay(last);
}

std::vector<std::string> DiveRecordLines(const DiveRef& dive, const DiveCells& cells) {
  std::vector<std::string> lines = {GradientFactorsLine(dive), ModeTimeLine(dive)};
  if (cells.loop.closedCircuitSamples == 0) {
    lines.emplace_back("Cells not judged: no closed-circuit time");
  } else {
    const std::string notes = CellNotes(cells);
    lines.push_back(notes.empty() ? std::string("Cells ok") : notes);
  }
  return lines;
}

}  // namespace rq9
