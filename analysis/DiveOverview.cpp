/*
 * Sums up a dive in one walk of its samples and builds the short texts that go into its notes.
 * OverviewOf collects gases, gradient factors and the sample count; DiveSeconds and DiveNotes
 * combine that result with the dive's own record.
 */
#include "analysis/DiveOverview.h"

#include <algorithm>
#include <cmath>

#include "tables/NumberFormat.h"

namespace rq9 {

int DiveOverview::GasIndex(const GasMix& gas) const {
  for (std::size_t i = 0; i < gases.size(); ++i) {
    if (gases[i].gas == gas) return static_cast<int>(i);
  }
  return -1;
}

DiveOverview OverviewOf(const DiveRef& dive) {
  DiveOverview o;
  ForEachSample(
      dive.Image(), dive.Record(),
      [&](const ProfileSample& s) {
        ++o.samples;
        const std::uint8_t mode = s.mode.value_or(MODE_OPEN_CIRCUIT);
        if (mode == MODE_CLOSED_CIRCUIT) o.closedCircuit = true;
        // A gas is entered once, with the mode in force at its first switch; later switches to it
        // change nothing.
        if (s.gasSwitch && o.GasIndex(*s.gasSwitch) < 0) o.gases.push_back(GasUse{*s.gasSwitch, mode});
        if ((s.arrived & ARRIVED_GRADIENT_FACTORS) && s.gradientFactors &&
            std::find(o.gradientFactors.begin(), o.gradientFactors.end(), *s.gradientFactors) ==
                o.gradientFactors.end()) {
          o.gradientFactors.push_back(*s.gradientFactors);
        }
      },
      TrailingTags::JoinLast);
  return o;
}

std::string WarningList(std::uint8_t flags) {
  static constexpr struct {
    std::uint8_t bit;
    const char* word;
  } kWords[] = {
      {WARN_DECO, "deco"}, {WARN_FAST, "fast ascent"}, {WARN_PO2, "PO2"}, {WARN_BATTERY, "battery"}, {WARN_CNS, "CNS"}};
  std::string out;
  for (const auto& w : kWords) {
    // Words follow the order of the table, and bits that are not in it add nothing.
    if (!(flags & w.bit)) continue;
    if (!out.empty()) out += ", ";
    out += w.word;
  }
  return out;
}

long long DiveSeconds(const DiveRecord& record, const DiveOverview& overview) {
  const long long samplesTime = overview.samples * 10LL;
  const long long minutes = record.DiveTimeMin();
  if (minutes < 0) return samplesTime;
  // The samples give seconds, the record only whole minutes, so the samples win when both agree on
  // the minute. 371 samples make 3710 seconds, or 61 minutes: a record of 61 gives 3710, a record
  // of 62 gives 3720.
  return samplesTime / 60 == minutes ? samplesTime : minutes * 60;
}

// The bound keeps std::llround within the range of long long; NaN and infinity fail the first
// test.
bool Writable(double value) { return std::isfinite(value) && std::fabs(value) < 1e15; }

std::string WholePercent(double value) { return FormatInteger(std::llround(value)) + "%"; }

std::string JoinNotes(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return first + second;
  return first + " " + second;
}

std::string DiveNotes(const DiveRecord& record, const DiveOverview& overview) {
  std::string out;
  const auto add = [&](const std::string& part) {
    if (!out.empty()) out += ' ';
    out += part;
    out += '.';
  };
  // A CNS value that cannot be written is left out, and the other sentences still follow.
  if (Writable(record.CnsPercent())) add("CNS " + WholePercent(record.CnsPercent()));
  if (const std::string warnings = WarningList(record.WarningFlags()); !warnings.empty()) {
    add("Warnings: " + warnings);
  }
  if (!overview.gradientFactors.empty()) {
    std::string gf = "Gradient factors ";
    for (std::size_t i = 0; i < overview.gradientFactors.size(); ++i) {
      if (i > 0) gf += ", ";
      gf += FormatInteger(overview.gradientFactors[i][0]) + "/" + FormatInteger(overview.gradientFactors[i][1]);
    }
    add(gf);
  }
  return out;
}

}  // namespace rq9
