/*
 * Judges the three oxygen cells of each dive and writes the findings as note sentences. Samples
 * run in stream order through one CellTally per dive, which compares each working cell with a
 * reference taken from the cells themselves; Judge then turns the counters into verdicts.
 * AnalyseCells carries each cell's last ratio from dive to dive, so its input must be in time
 * order. AnalyseCellsInLogbooks meets that need by merging the logbooks first and picking out the
 * requested dives afterwards.
 */
#include "analysis/CellHealth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "analysis/DiveOverview.h"
#include "tables/NumberFormat.h"
#include "logbook/SampleWalk.h"

namespace rq9 {

namespace {

// The analysis's one contact with the sample stream: each depth sample of the dive with the dive
// mode, set point and cell readings in force there.
template <typename F>
void ForEachLoopSample(const DiveRef& dive, F&& f) {
  ForEachSample(dive.Image(), dive.Record(), [&](const ProfileSample& s) {
    f(LoopSample{s.mode == MODE_CLOSED_CIRCUIT, s.setPoint, s.cells});
  });
}

// Thresholds in hundredths of a bar.
constexpr double kHighReference = 120;  // ratio and current limit: 1.20 bar and more
constexpr double kLowReference = 100;   // current limit: true up to 1.00 bar
constexpr double kLoopHigh = 160;
constexpr double kLoopLow = 40;
constexpr std::uint32_t kEnoughSamples = 6;
constexpr std::uint32_t kDivergingRun = 3;
constexpr double kWeakRatio = 0.95;

}  // namespace

std::string_view VerdictWord(CellVerdict verdict) {
  switch (verdict) {
    case CellVerdict::Ok:
      return "ok";
    case CellVerdict::Off:
      return "off";
    case CellVerdict::CurrentLimited:
      return "current-limited";
    case CellVerdict::Diverging:
      return "diverging";
    case CellVerdict::Weakening:
      return "weakening";
    case CellVerdict::NoData:
      return "no data";
  }
  return "";
}

CellTally::CellTally() = default;

void CellTally::Add(const LoopSample& s) {
  // Counted before the early returns, open circuit included, so offFrom is time into the dive: a
  // cell first off at the 30th sample gets 300 seconds.
  ++sample_;
  if (!s.closedCircuit) {
    // A stretch in open circuit ends every row of diverging samples; otherwise samples on either
    // side of it would join into one run.
    for (Cell& cell : cells_) cell.run = 0;
    return;
  }
  ++loop_.closedCircuitSamples;
  std::array<bool, 3> on{};
  int live = 0;
  if (s.cells) {
    for (std::size_t c = 0; c < 3; ++c) {
      on[c] = CellIsOn((*s.cells)[c]);
      live += on[c];
      // Noted before the test for two live cells, so a cell is marked off even at samples that are
      // not counted. The flag stays set, which keeps offFrom at the first such sample.
      if (!on[c] && !cells_[c].off) {
        cells_[c].off = true;
        cells_[c].offFrom = sample_ * 10;
      }
    }
  }
  // Also taken when the sample has no cell readings, since live is then still 0.
  if (live < 2) {
    for (Cell& cell : cells_) cell.run = 0;
    return;
  }
  // The reference: the median of three readings, the mean of two. Readings are whole hundredths,
  // so the reference is a multiple of 0.5 and every comparison below is exact.
  std::array<double, 3> readings{};
  int n = 0;
  for (std::size_t c = 0; c < 3; ++c) {
    // Packs the readings of the live cells at the front, so n is 2 or 3 and the slots below n are
    // filled.
    if (on[c]) readings[std::size_t(n++)] = (*s.cells)[c];
  }
  double reference;
  // Sorted only with three readings: with two, the unused slot holds 0 and would sort to the
  // front. Readings 98, 131, 128 give 128; 100 and 130 give 115.
  if (n == 3) {
    std::sort(readings.begin(), readings.end());
    reference = readings[1];
  } else {
    reference = (readings[0] + readings[1]) / 2;
  }

  ++loop_.countedSamples;
  if (reference > kLoopHigh) ++loop_.highSamples;
  if (reference < kLoopLow) ++loop_.lowSamples;
  // These two counts need a reference, but their shares are taken of all closed-circuit samples,
  // so time without a reference lowers the share.
  if (s.setPoint) {
    const double fromSetPoint = std::fabs(reference - *s.setPoint);
    if (fromSetPoint <= 10) ++loop_.within10Samples;
    if (fromSetPoint <= 20) ++loop_.within20Samples;
  }

  for (std::size_t c = 0; c < 3; ++c) {
    Cell& cell = cells_[c];
    if (!on[c]) {
      cell.run = 0;
      continue;
    }
    const std::uint8_t reading = (*s.cells)[c];
    const double r = reading;
    ++cell.samples;
    if (!cell.highest || reading > *cell.highest) cell.highest = reading;
    // References between 1.00 and 1.20 bar go into neither group, which keeps the low and high
    // behaviour of a cell clearly apart.
    if (reference >= kHighReference) {
      ++cell.highRef;
      cell.ratioSum += r / reference;
      // Scaled to whole factors because 0.9 has no exact binary form. At a reference of 130, a
      // reading of 117 compares 1170 with 1170 and is not short; 116 is.
      if (10 * r < 9 * reference) ++cell.highRefShort;
    }
    const double gap = std::fabs(r - reference);
    if (reference <= kLowReference) {
      ++cell.lowRef;
      // Five percent without a fraction: at a reference of 100, a gap of 5 gives 100 <= 100 and
      // still counts as true.
      if (20 * gap <= reference) ++cell.lowRefTrue;
    }
    // At a reference of 130 a gap of 14 counts and 13 does not; at 80 the fixed 0.10 bar rules, so
    // 11 counts. With only two live cells the mean lies midway, so both have the same gap and
    // their runs grow together.
    if (10 * gap > std::max(100.0, reference)) {  // more than 0.10 bar and more than 10 %
      ++cell.run;
      cell.longestRun = std::max(cell.longestRun, cell.run);
      cell.widestGap = std::max(cell.widestGap, gap);
    } else {
      cell.run = 0;
    }
  }
}

// Reads the counters without changing them. The caller supplies the history, since a tally knows
// one dive only.
std::array<CellReport, 3> CellTally::Judge(const std::array<std::optional<double>, 3>& previousRatio,
                                           const std::array<std::uint32_t, 3>& previousDive) const {
  std::array<CellReport, 3> out;
  for (std::size_t c = 0; c < 3; ++c) {
    const Cell& cell = cells_[c];
    CellReport& r = out[c];
    r.samples = cell.samples;
    r.highest = cell.highest;
    // Below the minimum the ratio stays empty, which also keeps this dive from being judged
    // weakening or serving as the earlier dive for a later one.
    if (cell.highRef >= kEnoughSamples) r.ratio = cell.ratioSum / cell.highRef;
    r.offFrom = cell.offFrom;
    r.longestRun = cell.longestRun;
    r.widestGap = cell.widestGap / 100;
    // Both shares are cross-multiplied to stay in integers: with 10 high and 10 low samples, 5
    // short ones (10 >= 10) and 8 true ones (40 >= 40) are just enough.
    const bool currentLimited = cell.highRef >= kEnoughSamples && cell.lowRef >= kEnoughSamples &&
                                2 * cell.highRefShort >= cell.highRef && 5 * cell.lowRefTrue >= 4 * cell.lowRef;
    const bool weakening = r.ratio && *r.ratio < kWeakRatio && previousRatio[c] && *previousRatio[c] < kWeakRatio;
    // The order of the branches is the order of precedence. Off has to come before the no-data
    // test, because a dive whose cells are off may have no counted sample at all.
    if (cell.off) {
      r.verdict = CellVerdict::Off;
    } else if (currentLimited) {
      r.verdict = CellVerdict::CurrentLimited;
    } else if (cell.longestRun >= kDivergingRun) {
      r.verdict = CellVerdict::Diverging;
    } else if (weakening) {
      r.verdict = CellVerdict::Weakening;
      r.previousRatio = previousRatio[c];
      r.previousDive = previousDive[c];
    } else if (loop_.countedSamples == 0) {
      r.verdict = CellVerdict::NoData;
    } else {
      r.verdict = CellVerdict::Ok;
    }
  }
  return out;
}

std::vector<DiveCells> AnalyseCells(std::span<const DiveRef> dives) {
  std::vector<DiveCells> out;
  out.reserve(dives.size());
  std::array<std::optional<double>, 3> previousRatio;
  std::array<std::uint32_t, 3> previousDive{};
  for (const DiveRef& dive : dives) {
    CellTally tally;
    ForEachLoopSample(dive, [&](const LoopSample& s) { tally.Add(s); });
    DiveCells result{dive, tally.Judge(previousRatio, previousDive), tally.Loop()};
    // Updated after Judge, or the dive would be compared with itself. A dive without a ratio
    // leaves the older one standing: ratios of 0.94, none and 0.93 make the third dive weakening,
    // with the first dive's number.
    for (std::size_t c = 0; c < 3; ++c) {
      if (!result.cells[c].ratio) continue;
      previousRatio[c] = result.cells[c].ratio;
      previousDive[c] = dive.Record().DiveNumber();
    }
    out.push_back(std::move(result));
  }
  return out;
}

std::vector<DiveCells> AnalyseCellsInLogbooks(std::span<const DiveRef> dives) {
  std::vector<const CLogbook*> stores;
  for (const DiveRef& d : dives) {
    // Each logbook is merged once, in the order in which its first dive appears.
    if (std::find(stores.begin(), stores.end(), d.store) == stores.end()) stores.push_back(d.store);
  }
  const std::vector<DiveRef> all = MergeLogbooks(stores);
  const std::vector<DiveCells> judged = AnalyseCells(all);
  std::map<std::pair<const CLogbook*, int>, std::size_t> position;
  for (std::size_t i = 0; i < all.size(); ++i) position[{all[i].store, all[i].index}] = i;
  std::vector<DiveCells> out;
  out.reserve(dives.size());
  for (const DiveRef& d : dives) {
    // judged.size() stands for "not found" until one of the two lookups sets an index.
    std::size_t i = judged.size();
    if (const auto found = position.find({d.store, d.index}); found != position.end()) {
      i = found->second;
    } else {  // a dive left out of the merge as a copy of one in an earlier logbook
      for (std::size_t k = 0; k < all.size(); ++k) {
        if (SameDive(all[k], d)) {
          i = k;
          break;
        }
      }
    }
    // The fallback judges the dive alone, so it has no earlier ratio and cannot come out as
    // weakening.
    DiveCells cells = i < judged.size() ? judged[i] : AnalyseCells(std::span(&d, 1)).front();
    // The entry must name the dive that was asked for, which may be a copy in another logbook than
    // the one judged.
    cells.dive = d;
    out.push_back(std::move(cells));
  }
  return out;
}

namespace {

std::string Bar(double hundredths) { return FormatDecimal(hundredths / 100, 2); }

// "5:00 min"
std::string Minutes(std::uint32_t seconds) {
  // The seconds are padded by hand: 65 gives "1:05 min".
  std::string out = FormatInteger(seconds / 60) + ":";
  if (seconds % 60 < 10) out += '0';
  return out + FormatInteger(seconds % 60) + " min";
}

}  // namespace

std::string CellNotes(const DiveCells& dive) {
  if (dive.loop.closedCircuitSamples == 0) return "";
  std::string out;
  const auto add = [&](const std::string& sentence) {
    if (!out.empty()) out += ' ';
    out += sentence;
    out += '.';
  };
  // Cells without data share one sentence at the end, as the cause belongs to the dive and not to
  // a single cell.
  std::vector<int> noData;
  for (std::size_t c = 0; c < 3; ++c) {
    const CellReport& r = dive.cells[c];
    const std::string name =
        "Cell " + FormatInteger(static_cast<long long>(c + 1)) + " " + std::string(VerdictWord(r.verdict));
    const std::string highest = r.highest ? Bar(*r.highest) + " bar highest" : "no reading";
    const std::string ratio = r.ratio ? FormatDecimal(*r.ratio, 2) + " of the others above 1.2 bar" : "";
    switch (r.verdict) {
      case CellVerdict::Ok:
        break;
      case CellVerdict::NoData:
        noData.push_back(int(c + 1));
        break;
      case CellVerdict::Off:
        add(name + ": 250 or more from " + Minutes(r.offFrom) + " in closed circuit" +
            (r.highest ? ", " + highest : ""));
        break;
      case CellVerdict::CurrentLimited:
        add(name + ": " + highest + ", " + ratio);
        break;
      case CellVerdict::Diverging:
        // widestGap is already in bar here, unlike highest, and the run is in samples of 10
        // seconds: 3 samples read "0:30 min".
        add(name + ": " + highest + ", up to " + FormatDecimal(r.widestGap, 2) + " bar from the others for " +
            Minutes(r.longestRun * 10));
        break;
      case CellVerdict::Weakening:
        add(name + ": " + highest + ", " + ratio + ", " + FormatDecimal(r.previousRatio.value_or(0), 2) + " on dive " +
            FormatInteger(r.previousDive));
        break;
    }
  }
  if (!noData.empty()) {
    std::string cells = noData.size() == 1 ? "Cell " : "Cells ";
    for (std::size_t i = 0; i < noData.size(); ++i) {
      // The last number is joined by "and", the earlier ones by commas: "Cells 1 and 2", "Cells 1,
      // 2 and 3".
      if (i > 0) cells += i + 1 == noData.size() ? " and " : ", ";
      cells += FormatInteger(noData[i]);
    }
    add(cells + " no data: no closed-circuit sample with two cells on");
  }
  return out;
}

}  // namespace rq9
