#include "analysis/LogbookTotals.h"

#include <algorithm>
#include <array>

#include "logbook/EventNames.h"
#include "logbook/CalendarDate.h"
#include "analysis/DiveOverview.h"  // the dive-mode codes

namespace rq9 {

namespace {

inline constexpr long long SAMPLE_SECONDS = 10;
inline constexpr std::uint8_t LEAST_COUNTED_DEPTH = 1;  // metres

// What the totals take from one depth sample of a dive's stream.
struct TotalsSample {
  std::uint8_t depth = 0;
  bool afterLast = false;                             // the tags after the last depth sample: no time of its own
  std::uint8_t mode = MODE_OPEN_CIRCUIT;              // in force (open circuit until the stream names one)
  std::optional<GasMix> gasSwitch;                    // a gas tag arrived with this sample
  const std::vector<std::uint8_t>* alerts = nullptr;  // alert codes that arrived with it
};

// The totals' one contact with the sample stream: each depth sample in order, then the tags
// after the last one as a sample marked afterLast.
template <typename F>
void ForEachTotalsSample(const DiveRef& dive, F&& f) {
  ForEachSample(
      dive.Image(), dive.Record(),
      [&](const ProfileSample& s) {
        f(TotalsSample{s.depth, s.afterLast, s.mode.value_or(MODE_OPEN_CIRCUIT), s.gasSwitch, &s.alerts});
      },
      TrailingTags::Apart);
}

// The alert kinds in the order they are listed: the named codes by value, the rest as one.
constexpr std::array<std::uint8_t, 6> kAlertKinds = {1, 2, 4, 8, 16, 0};

std::size_t AlertKind(std::uint8_t code) {
  for (std::size_t i = 0; i + 1 < kAlertKinds.size(); ++i) {
    if (kAlertKinds[i] == code) return i;
  }
  return kAlertKinds.size() - 1;
}

// The time one dive adds, from its samples.
struct DiveSampleTotals {
  long long closedCircuit = 0;
  long long openCircuit = 0;
  long long gauge = 0;
  std::map<std::uint8_t, long long> unnamedModes;
  std::map<std::pair<std::uint8_t, std::uint8_t>, long long> gases;  // (oxygen, helium)
  long long unrecordedGas = 0;
  std::array<int, kAlertKinds.size()> alerts{};
};

DiveSampleTotals SampleTotals(const DiveRef& dive) {
  DiveSampleTotals t;
  std::optional<GasMix> gas;
  ForEachTotalsSample(dive, [&](const TotalsSample& s) {
    for (const std::uint8_t code : *s.alerts) ++t.alerts[AlertKind(code)];
    if (s.afterLast) return;
    if (s.gasSwitch) gas = *s.gasSwitch;
    if (s.depth < LEAST_COUNTED_DEPTH) return;
    switch (s.mode) {
      case MODE_CLOSED_CIRCUIT:
        t.closedCircuit += SAMPLE_SECONDS;
        break;
      case MODE_OPEN_CIRCUIT:
        t.openCircuit += SAMPLE_SECONDS;
        break;
      case MODE_GAUGE:
        t.gauge += SAMPLE_SECONDS;
        break;
      default:
        t.unnamedModes[s.mode] += SAMPLE_SECONDS;
        break;
    }
    if (gas) {
      t.gases[{gas->oxygen, gas->helium}] += SAMPLE_SECONDS;
    } else {
      t.unrecordedGas += SAMPLE_SECONDS;
    }
  });
  return t;
}

// Marks the dive when its value is larger than the one marked so far: of equals, the first stays.
void Mark(std::optional<DiveMark>& mark, const DiveRecord& r, long long value) {
  if (mark && value <= mark->value) return;
  mark = DiveMark{r.DiveNumber(), r.StartTime(), value};
}

}  // namespace

LogbookTotals TotalsOf(std::span<const DiveRef> dives) {
  LogbookTotals totals;
  std::map<std::pair<std::uint8_t, std::uint8_t>, long long> gases;
  std::array<int, kAlertKinds.size()> alerts{};
  for (const DiveRef& dive : dives) {
    const DiveRecord& r = dive.Record();
    const long long minutes = std::max<long long>(r.DiveTimeMin(), 0);
    ++totals.dives;
    totals.diveMinutes += minutes;
    Mark(totals.deepest, r, r.MaxDepth());
    Mark(totals.longest, r, minutes);
    const std::size_t bin = r.MaxDepth() / 10u;
    if (totals.depthBins.size() <= bin) totals.depthBins.resize(bin + 1, 0);
    ++totals.depthBins[bin];

    const DiveSampleTotals t = SampleTotals(dive);
    totals.closedCircuitSeconds += t.closedCircuit;
    totals.openCircuitSeconds += t.openCircuit;
    totals.gaugeSeconds += t.gauge;
    for (const auto& [mode, seconds] : t.unnamedModes) totals.unnamedModeSeconds[mode] += seconds;
    for (const auto& [gas, seconds] : t.gases) gases[gas] += seconds;
    totals.unrecordedGasSeconds += t.unrecordedGas;
    for (std::size_t i = 0; i < alerts.size(); ++i) alerts[i] += t.alerts[i];

    YearTotals& year = totals.years[DeviceTimeToCalendar(r.StartTime()).year];
    ++year.dives;
    year.closedCircuitSeconds += t.closedCircuit;
  }
  for (const auto& [gas, seconds] : gases) totals.gases.push_back(GasTime{GasMix{gas.second, gas.first}, seconds});
  for (std::size_t i = 0; i < alerts.size(); ++i) {
    if (alerts[i] > 0) totals.alerts.push_back(AlertCount{AlertName(kAlertKinds[i]), alerts[i]});
  }
  return totals;
}

CalendarDay StartDay(const DiveRef& dive) {
  const CalendarDateTime when = DeviceTimeToCalendar(dive.Record().StartTime());
  return CalendarDay{when.year, when.month, when.day};
}

std::vector<DiveRef> DivesBetween(std::span<const DiveRef> dives, std::optional<CalendarDay> from,
                                  std::optional<CalendarDay> to) {
  std::vector<DiveRef> out;
  for (const DiveRef& dive : dives) {
    const CalendarDay day = StartDay(dive);
    if ((from && day < *from) || (to && day > *to)) continue;
    out.push_back(dive);
  }
  return out;
}

}  // namespace rq9
