// How each oxygen cell fared on each dive, judged from the readings the device keeps beside the
// set point and the dive mode, and how well the loop was held.
//
// A depth sample stands for 10 seconds. A sample is counted when it is in closed circuit (dive
// mode 2 in force; a dive is in open circuit until the stream names a mode) and at least two
// cells are on (read below CELL_OFF) in the readings in force. The reference at a counted sample
// is the median of the cells that are on, or the mean of the two. A cell's own figures come from
// the counted samples at which it is on:
//   - ratio: the mean of reading / reference over those with a reference of 1.20 bar or more,
//     when there are at least 6 of them;
//   - verdict, the first that applies:
//     off             it reads CELL_OFF or more at some sample in closed circuit;
//     current-limited with a reference of 1.20 bar or more (at least 6 samples) it reads below
//                     0.90 × reference in at least half of them, while with a reference of
//                     1.00 bar or less (at least 6 samples) it is within 5 % of the reference
//                     in at least 80 % of them: true low, short at depth;
//     diverging       it is more than max(0.10 bar, 10 % of the reference) from the reference
//                     on 3 or more counted samples in a row (a sample that is not counted for
//                     the cell ends the row);
//     weakening       its ratio is below 0.95 on this dive and on the last earlier dive on which
//                     it has a ratio;
//     no data         the dive has no counted sample;
//     ok              none of these.
//
// The loop summary: the time in closed circuit; the minutes with the reference above 1.60 bar and
// below 0.40 bar; the share of the closed-circuit time at which the reference is within 0.10 and
// within 0.20 bar of the set point in force (a sample with no reference or no set point is not
// within).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/DiveList.h"

namespace rq9 {

enum class CellVerdict { Ok, Off, CurrentLimited, Diverging, Weakening, NoData };

// "ok", "off", "current-limited", "diverging", "weakening", "no data".
std::string_view VerdictWord(CellVerdict verdict);

// One depth sample as the analysis sees it: the values in force there.
struct LoopSample {
  bool closedCircuit = false;
  std::optional<std::uint8_t> setPoint;              // hundredths of a bar
  std::optional<std::array<std::uint8_t, 3>> cells;  // hundredths of a bar; CELL_OFF or more: off
};

struct CellReport {
  CellVerdict verdict = CellVerdict::NoData;
  std::uint32_t samples = 0;            // counted samples at which the cell is on
  std::optional<std::uint8_t> highest;  // its highest reading there, hundredths of a bar
  std::optional<double> ratio;          // reading / reference at 1.20 bar and more
  std::uint32_t offFrom = 0;            // off: seconds of the first closed-circuit sample it is off at
  std::uint32_t longestRun = 0;         // diverging: the longest row of samples apart, in samples
  double widestGap = 0;                 // diverging: the largest |reading - reference|, bar
  std::optional<double> previousRatio;  // weakening: the ratio on the earlier dive
  std::uint32_t previousDive = 0;       // weakening: that dive's number
};

struct LoopSummary {
  std::uint32_t closedCircuitSamples = 0;
  std::uint32_t countedSamples = 0;
  std::uint32_t highSamples = 0;      // reference above 1.60 bar
  std::uint32_t lowSamples = 0;       // reference below 0.40 bar
  std::uint32_t within10Samples = 0;  // reference within 0.10 bar of the set point
  std::uint32_t within20Samples = 0;  // within 0.20 bar

  double ClosedCircuitMinutes() const { return closedCircuitSamples / 6.0; }
  double HighMinutes() const { return highSamples / 6.0; }
  double LowMinutes() const { return lowSamples / 6.0; }
  // Shares of the closed-circuit time, 0 to 1; 0 without closed-circuit time.
  double ShareWithin10() const { return Share(within10Samples); }
  double ShareWithin20() const { return Share(within20Samples); }

 private:
  double Share(std::uint32_t n) const { return closedCircuitSamples ? double(n) / closedCircuitSamples : 0.0; }
};

struct DiveCells {
  DiveRef dive;
  std::array<CellReport, 3> cells;
  LoopSummary loop;
};

// Gathers one dive's samples, in stream order.
class CellTally {
 public:
  CellTally();
  void Add(const LoopSample& sample);
  // The verdicts. previousRatio: each cell's ratio on the last earlier dive that has one, with
  // that dive's number.
  std::array<CellReport, 3> Judge(const std::array<std::optional<double>, 3>& previousRatio,
                                  const std::array<std::uint32_t, 3>& previousDive) const;
  const LoopSummary& Loop() const { return loop_; }

 private:
  struct Cell {
    std::uint32_t samples = 0;
    std::optional<std::uint8_t> highest;
    bool off = false;
    std::uint32_t offFrom = 0;
    double ratioSum = 0;
    std::uint32_t highRef = 0;       // samples with a reference of 1.20 bar or more
    std::uint32_t highRefShort = 0;  // of those, reading below 0.90 × reference
    std::uint32_t lowRef = 0;        // samples with a reference of 1.00 bar or less
    std::uint32_t lowRefTrue = 0;    // of those, reading within 5 % of the reference
    std::uint32_t run = 0;
    std::uint32_t longestRun = 0;
    double widestGap = 0;  // hundredths of a bar
  };
  std::array<Cell, 3> cells_;
  LoopSummary loop_;
  std::uint32_t sample_ = 0;
};

// The analysis of each dive, the dives given in time order (MergeLogbooks gives them so): a
// verdict of weakening looks back along this list.
std::vector<DiveCells> AnalyseCells(std::span<const DiveRef> dives);

// The analysis of these dives (of any order, from any logbooks), each judged among every dive of
// the logbooks it comes from: what a dive's notes say of its cells does not hang on which other
// dives are exported with it. One entry per dive given, in the same order.
std::vector<DiveCells> AnalyseCellsInLogbooks(std::span<const DiveRef> dives);

// Sentences for a dive log's notes naming each cell that is not ok, "Cell 3 current-limited:
// 1.05 bar highest, 0.81 of the others above 1.2 bar." joined by a space; "" when every cell is
// ok, and for a dive without closed-circuit time, whose cells have nothing to judge.
std::string CellNotes(const DiveCells& dive);

}  // namespace rq9
