// Made-up closed-circuit dives whose cells fail in known ways, written a phase at a time, for the
// tests of the cell analysis and its views and for the pictures of the cells' page. The numbers
// in the comments are worked by hand; the tests check the analysis against them.
#pragma once

#include <cstdint>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/LogbookImage.h"

namespace rq9::test {

// A sample stream written a phase at a time.
struct CellStream {
  std::vector<std::uint8_t> bytes;
  CellStream& Mode(std::uint8_t mode) { return Put({TAG_DIVEMODE, mode}); }
  CellStream& SetPoint(std::uint8_t sp) { return Put({TAG_SP, sp}); }
  CellStream& Cells(std::uint8_t c1, std::uint8_t c2, std::uint8_t c3) { return Put({TAG_CELLS, c1, c2, c3}); }
  CellStream& Samples(int n, std::uint8_t depth = 20) {
    bytes.insert(bytes.end(), std::size_t(n), depth);
    return *this;
  }
  CellStream& Put(std::vector<std::uint8_t> b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
  }
};

// A dive of this stream, one day after the one numbered before it, so that time order is number
// order.
inline DiveSpec CellDive(const CellStream& s, std::uint32_t number) {
  return Dive(s.bytes, number, 400'000'000u + number * 86'400u);
}

// Healthy: the loop is held at 0.70 and then 1.30 bar, with a spike, a drift and a dip, then the
// diver bails out.
//   12 samples SP 0.70, cells 70 72 68: reference 70, on the set point
//    6 samples SP 1.30, cells 125 126 124: reference 125, 0.05 off
//   24 samples          cells 130 131 129: reference 130, on the set point
//    6 samples          cells 165 166 164: reference 165: above 1.60, 0.35 off
//    6 samples          cells 145 146 144: reference 145, 0.15 off
//    6 samples SP 0.70, cells  38  39  37: reference 38: below 0.40, 0.32 off
//    6 samples open circuit: not counted
// Closed circuit 60 samples (10 min); 1 min above 1.60 and 1 min below 0.40; within 0.10 bar:
// 12 + 6 + 24 = 42 of 60 = 0.70; within 0.20 bar: 42 + 6 = 48 of 60 = 0.80.
// Ratios over the 42 samples at 1.20 bar and more: cell 1 reads the reference exactly (1.00);
// cell 2: (6 × 126/125 + 24 × 131/130 + 6 × 166/165 + 6 × 146/145) / 42
//       = (6.048 + 24.1846 + 6.0364 + 6.0414) / 42 = 1.0074 (1.01).
inline CellStream HealthyCells() {
  CellStream s;
  s.Mode(2).SetPoint(70).Cells(70, 72, 68).Samples(12);
  s.SetPoint(130).Cells(125, 126, 124).Samples(6).Cells(130, 131, 129).Samples(24);
  s.Cells(165, 166, 164).Samples(6).Cells(145, 146, 144).Samples(6);
  s.SetPoint(70).Cells(38, 39, 37).Samples(6);
  s.Mode(1).Cells(21, 21, 21).Samples(6);
  return s;
}

// Cell 3 current-limited: true at 0.70 bar (12 samples, reference 70), capped at 1.05 bar while
// the loop runs at 1.30 (24 samples, reference = median(130, 131, 105) = 130; 105 < 0.9 × 130).
// Its ratio 105/130 = 0.8077 (0.81). It is also 0.25 bar off for 24 samples in a row, but the
// current limit comes first.
inline CellStream CellThreeCurrentLimited() {
  CellStream s;
  s.Mode(2).SetPoint(70).Cells(70, 71, 70).Samples(12);
  s.SetPoint(130).Cells(130, 131, 105).Samples(24);
  return s;
}

// Cell 2 reads 0.25 bar high for five minutes (30 samples; reference 130, 25 > max(10, 13)).
// Ratio: (12 + 30 × 155/130 + 12) / 54 = (24 + 35.7692) / 54 = 1.1068 (1.11).
inline CellStream CellTwoDiverging() {
  CellStream s;
  s.Mode(2).SetPoint(130).Cells(130, 130, 130).Samples(12);
  s.Cells(130, 155, 130).Samples(30).Cells(130, 130, 130).Samples(12);
  return s;
}

// Cell 1 off after 20 minutes: 120 samples at 129 130 131 (reference 130), then 12 with cell 1
// at 250: first off at sample 121, 20:10. The other two go on with the reference
// (130 + 131) / 2 = 130.5: cell 2's ratio (120 + 12 × 130/130.5) / 132 = 0.9997 (1.00).
// Cell 1: 120 samples, highest 1.29, ratio 129/130 = 0.9923 (0.99).
inline CellStream CellOneOff() {
  CellStream s;
  s.Mode(2).SetPoint(130).Cells(129, 130, 131).Samples(120);
  s.Cells(250, 130, 131).Samples(12);
  return s;
}

// Open circuit from the start (no mode tag), cell 3 off: nothing is judged, no cell is off.
inline CellStream OpenCircuitCells() {
  CellStream s;
  s.Cells(130, 130, 250).Samples(12);
  return s;
}

// Twelve samples at 0.70 bar, twelve at 1.30 with cell 2 reading `cell2`: its ratio cell2 / 130.
inline CellStream CellTwoAt(std::uint8_t cell2) {
  CellStream s;
  s.Mode(2).SetPoint(70).Cells(70, 70, 70).Samples(12);
  s.SetPoint(130).Cells(130, cell2, 130).Samples(12);
  return s;
}

// A logbook of seven dives, numbered 1 to 7 in time order, that gives every verdict:
//   1  cell 2 at 126/130 = 0.97           every cell ok
//   2  cell 2 at 121/130 = 0.93           ok: below 0.95, but dive 1 was not
//   3  open circuit                       no data; no ratio for any cell
//   4  cell 2 at 120/130 = 0.92           cell 2 weakening (dive 2, the last with a ratio, 0.93)
//   5  cell 3 capped at 1.05 bar          cell 3 current-limited (0.81); cell 2 ok again (1.01)
//   6  cell 2 0.25 bar high for 5 min     cell 2 diverging (1.11)
//   7  cell 1 off after 20 min            cell 1 off (0.99)
inline std::vector<DiveSpec> EveryVerdictDives() {
  return {CellDive(CellTwoAt(126), 1),
          CellDive(CellTwoAt(121), 2),
          CellDive(OpenCircuitCells(), 3),
          CellDive(CellTwoAt(120), 4),
          CellDive(CellThreeCurrentLimited(), 5),
          CellDive(CellTwoDiverging(), 6),
          CellDive(CellOneOff(), 7)};
}

}  // namespace rq9::test
