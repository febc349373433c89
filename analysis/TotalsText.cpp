#include "analysis/TotalsText.h"

#include "analysis/WordPattern.h"
#include "logbook/CalendarDate.h"
#include "tables/NumberFormat.h"

namespace rq9 {

namespace {

std::string TwoDigits(long long value) { return (value < 10 ? "0" : "") + FormatInteger(value); }

// "50 m, dive 46, 2025-02-22".
std::string MarkText(const std::string& value, const DiveMark& mark) {
  const CalendarDateTime when = DeviceTimeToCalendar(mark.start);
  return value + ", dive " + FormatInteger(mark.number) + ", " + IsoDay(CalendarDay{when.year, when.month, when.day});
}

}  // namespace

std::string HoursMinutes(long long seconds) {
  const long long minutes = seconds / 60;
  return FormatInteger(minutes / 60) + ":" + TwoDigits(minutes % 60);
}

std::string IsoDay(const CalendarDay& day) {
  return FormatInteger(day.year) + "-" + TwoDigits(day.month) + "-" + TwoDigits(day.day);
}

std::vector<std::pair<std::string, std::string>> TotalsLines(const LogbookTotals& t, const TotalsWords& w) {
  std::vector<std::pair<std::string, std::string>> lines = {
      {w.dives, FormatInteger(t.dives)},
      {w.diveTime, HoursMinutes(t.diveMinutes * 60)},
      {w.closedCircuitTime, HoursMinutes(t.closedCircuitSeconds)},
      {w.openCircuitTime, HoursMinutes(t.openCircuitSeconds)},
  };
  if (t.gaugeSeconds > 0) lines.emplace_back(w.gaugeTime, HoursMinutes(t.gaugeSeconds));
  for (const auto& [mode, seconds] : t.unnamedModeSeconds) {
    lines.emplace_back(FillIn(w.modeTime, {FormatInteger(mode)}), HoursMinutes(seconds));
  }
  if (t.deepest) lines.emplace_back(w.deepest, MarkText(FormatInteger(t.deepest->value) + " m", *t.deepest));
  if (t.longest) lines.emplace_back(w.longest, MarkText(HoursMinutes(t.longest->value * 60), *t.longest));
  for (const auto& [year, totals] : t.years) {
    lines.emplace_back(FillIn(w.divesInYear, {FormatInteger(year)}), FormatInteger(totals.dives));
    lines.emplace_back(FillIn(w.closedCircuitTimeInYear, {FormatInteger(year)}),
                       HoursMinutes(totals.closedCircuitSeconds));
  }
  for (std::size_t bin = 0; bin < t.depthBins.size(); ++bin) {
    const long long low = static_cast<long long>(bin) * 10;
    lines.emplace_back(FillIn(w.divesInDepths, {FormatInteger(low) + "-" + FormatInteger(low + 9)}),
                       FormatInteger(t.depthBins[bin]));
  }
  for (const GasTime& g : t.gases) {
    lines.emplace_back(FillIn(w.gas, {FormatInteger(g.gas.oxygen) + "/" + FormatInteger(g.gas.helium)}),
                       HoursMinutes(g.seconds));
  }
  if (t.unrecordedGasSeconds > 0) lines.emplace_back(w.gasNotRecorded, HoursMinutes(t.unrecordedGasSeconds));
  for (const AlertCount& a : t.alerts) lines.emplace_back(FillIn(w.alert, {a.name}), FormatInteger(a.count));
  return lines;
}

}  // namespace rq9
