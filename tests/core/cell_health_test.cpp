#include "views/CellHealth.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "StoreTest.h"
#include "views/DiveList.h"
#include "views/NumberFormat.h"

namespace rq9 {
namespace {

using test::DiveSpec;

// A sample stream written a phase at a time.
struct Stream {
  std::vector<std::uint8_t> bytes;
  Stream& Mode(std::uint8_t mode) { return Put({TAG_DIVEMODE, mode}); }
  Stream& SetPoint(std::uint8_t sp) { return Put({TAG_SP, sp}); }
  Stream& Cells(std::uint8_t c1, std::uint8_t c2, std::uint8_t c3) { return Put({TAG_CELLS, c1, c2, c3}); }
  Stream& Samples(int n, std::uint8_t depth = 20) {
    bytes.insert(bytes.end(), std::size_t(n), depth);
    return *this;
  }
  Stream& Put(std::vector<std::uint8_t> b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
  }
};

DiveSpec DiveOf(const Stream& s, std::uint32_t number) {
  // One day apart, so that time order is number order.
  return test::Dive(s.bytes, number, 400'000'000u + number * 86'400u);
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
Stream Healthy() {
  Stream s;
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
Stream CurrentLimited() {
  Stream s;
  s.Mode(2).SetPoint(70).Cells(70, 71, 70).Samples(12);
  s.SetPoint(130).Cells(130, 131, 105).Samples(24);
  return s;
}

// Cell 2 reads 0.25 bar high for five minutes (30 samples; reference 130, 25 > max(10, 13)).
// Ratio: (12 + 30 × 155/130 + 12) / 54 = (24 + 35.7692) / 54 = 1.1068 (1.11).
Stream Diverging() {
  Stream s;
  s.Mode(2).SetPoint(130).Cells(130, 130, 130).Samples(12);
  s.Cells(130, 155, 130).Samples(30).Cells(130, 130, 130).Samples(12);
  return s;
}

// Cell 1 off after 20 minutes: 120 samples at 129 130 131 (reference 130), then 12 with cell 1
// at 250: first off at sample 121, 20:10. The other two go on with the reference
// (130 + 131) / 2 = 130.5: cell 2's ratio (120 + 12 × 130/130.5) / 132 = 0.9997 (1.00).
// Cell 1: 120 samples, highest 1.29, ratio 129/130 = 0.9923 (0.99).
Stream CellOneOff() {
  Stream s;
  s.Mode(2).SetPoint(130).Cells(129, 130, 131).Samples(120);
  s.Cells(250, 130, 131).Samples(12);
  return s;
}

// Open circuit from the start (no mode tag), cell 3 off: nothing is judged, no cell is off.
Stream OpenCircuit() {
  Stream s;
  s.Cells(130, 130, 250).Samples(12);
  return s;
}

// Twelve samples at 0.70 bar, twelve at 1.30 with cell 2 reading `cell2`: its ratio cell2 / 130.
Stream CellTwoAt(std::uint8_t cell2) {
  Stream s;
  s.Mode(2).SetPoint(70).Cells(70, 70, 70).Samples(12);
  s.SetPoint(130).Cells(130, cell2, 130).Samples(12);
  return s;
}

class CellHealthTest : public test::StoreTest {
 protected:
  std::vector<DiveCells> Analyse(const std::vector<DiveSpec>& dives) {
    Load(dives);
    const CLogbook* stores[] = {&store};
    return AnalyseCells(MergeLogbooks(stores));
  }
};

struct VerdictCase {
  const char* name;
  Stream stream;
  std::array<CellVerdict, 3> verdicts;
  std::array<const char*, 3> ratios;  // two decimals, "-" for none
  std::array<int, 3> highest;         // hundredths, -1 for none
  std::array<std::uint32_t, 3> samples;
};

TEST_F(CellHealthTest, EachFaultGivesItsVerdict) {
  using V = CellVerdict;
  const VerdictCase cases[] = {
      {"healthy", Healthy(), {V::Ok, V::Ok, V::Ok}, {"1.00", "1.01", "0.99"}, {165, 166, 164}, {60, 60, 60}},
      {"current-limited",
       CurrentLimited(),
       {V::Ok, V::Ok, V::CurrentLimited},
       {"1.00", "1.01", "0.81"},
       {130, 131, 105},
       {36, 36, 36}},
      {"diverging", Diverging(), {V::Ok, V::Diverging, V::Ok}, {"1.00", "1.11", "1.00"}, {130, 155, 130}, {54, 54, 54}},
      {"off", CellOneOff(), {V::Off, V::Ok, V::Ok}, {"0.99", "1.00", "1.01"}, {129, 130, 131}, {120, 132, 132}},
      {"open circuit", OpenCircuit(), {V::NoData, V::NoData, V::NoData}, {"-", "-", "-"}, {-1, -1, -1}, {0, 0, 0}},
      // Two samples apart are not yet a divergence; the ratio stays above 0.95 with 6 samples.
      {"two apart",
       Stream().Mode(2).Cells(130, 155, 130).Samples(2).Cells(130, 130, 130).Samples(4),
       {V::Ok, V::Ok, V::Ok},
       {"1.00", "1.06", "1.00"},
       {130, 155, 130},
       {6, 6, 6}},
      // Five samples at 1.20 bar and more give no ratio; and a cell limited at depth that is not
      // shown true at low partial pressure is only diverging.
      {"too few for a ratio",
       Stream().Mode(2).Cells(130, 100, 130).Samples(5),
       {V::Ok, V::Diverging, V::Ok},
       {"-", "-", "-"},
       {130, 100, 130},
       {5, 5, 5}},
      {"closed circuit without readings",
       Stream().Mode(2).SetPoint(130).Samples(6),
       {V::NoData, V::NoData, V::NoData},
       {"-", "-", "-"},
       {-1, -1, -1},
       {0, 0, 0}},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto judged = Analyse({DiveOf(c.stream, 1)});
    ASSERT_EQ(judged.size(), 1u);
    for (std::size_t cell = 0; cell < 3; ++cell) {
      SCOPED_TRACE(cell + 1);
      const CellReport& r = judged[0].cells[cell];
      EXPECT_EQ(VerdictWord(r.verdict), VerdictWord(c.verdicts[cell]));
      EXPECT_EQ(r.ratio ? FormatDecimal(*r.ratio, 2) : "-", c.ratios[cell]);
      EXPECT_EQ(r.highest ? int(*r.highest) : -1, c.highest[cell]);
      EXPECT_EQ(r.samples, c.samples[cell]);
    }
  }
}

TEST_F(CellHealthTest, RatiosWorkedByHand) {
  const auto judged = Analyse({DiveOf(Healthy(), 1), DiveOf(CellOneOff(), 2)});
  EXPECT_NEAR(*judged[0].cells[1].ratio, (6 * 126 / 125.0 + 24 * 131 / 130.0 + 6 * 166 / 165.0 + 6 * 146 / 145.0) / 42,
              1e-12);
  EXPECT_NEAR(*judged[1].cells[1].ratio, (120 + 12 * 130 / 130.5) / 132, 1e-12);
  EXPECT_EQ(judged[1].cells[0].offFrom, 1210u);
}

TEST_F(CellHealthTest, LoopSummaryWorkedByHand) {
  const auto judged = Analyse({DiveOf(Healthy(), 1)});
  const LoopSummary& loop = judged[0].loop;
  EXPECT_EQ(loop.closedCircuitSamples, 60u);
  EXPECT_DOUBLE_EQ(loop.ClosedCircuitMinutes(), 10.0);
  EXPECT_DOUBLE_EQ(loop.HighMinutes(), 1.0);
  EXPECT_DOUBLE_EQ(loop.LowMinutes(), 1.0);
  EXPECT_DOUBLE_EQ(loop.ShareWithin10(), 0.70);
  EXPECT_DOUBLE_EQ(loop.ShareWithin20(), 0.80);

  // Closed circuit without a reading counts as time in closed circuit but never as within.
  const auto bare = Analyse({DiveOf(Stream().Mode(2).SetPoint(130).Samples(6).Cells(130, 130, 130).Samples(6), 1)});
  EXPECT_EQ(bare[0].loop.closedCircuitSamples, 12u);
  EXPECT_DOUBLE_EQ(bare[0].loop.ShareWithin10(), 0.5);
  EXPECT_DOUBLE_EQ(Analyse({DiveOf(OpenCircuit(), 1)})[0].loop.ShareWithin20(), 0.0);
}

// Cell 2 reads 0.97, 0.93, 0.93, 0.92 of the others on four dives (126, 121, 121, 120 against
// 130: 0.9692, 0.9308, 0.9308, 0.9231), with an open-circuit dive, which has no ratio, between
// the third and the fourth. Dive 2 is below 0.95 but dive 1 was not: ok. Dives 3 and 4 follow a
// dive below 0.95: weakening. The slots hold the dives in reverse: time order decides.
TEST_F(CellHealthTest, WeakeningLooksBackInTimeOrder) {
  const auto judged = Analyse({DiveOf(CellTwoAt(120), 5), DiveOf(OpenCircuit(), 4), DiveOf(CellTwoAt(121), 3),
                               DiveOf(CellTwoAt(121), 2), DiveOf(CellTwoAt(126), 1)});
  ASSERT_EQ(judged.size(), 5u);
  const char* expected[] = {"ok", "ok", "weakening", "no data", "weakening"};
  const char* ratios[] = {"0.97", "0.93", "0.93", "-", "0.92"};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(judged[i].dive.Record().DiveNumber(), i + 1);
    const CellReport& cell2 = judged[i].cells[1];
    EXPECT_EQ(VerdictWord(cell2.verdict), expected[i]);
    EXPECT_EQ(cell2.ratio ? FormatDecimal(*cell2.ratio, 2) : "-", ratios[i]);
    if (i != 3) {
      EXPECT_EQ(VerdictWord(judged[i].cells[0].verdict), "ok");
    }
  }
  EXPECT_EQ(judged[4].cells[1].previousDive, 3u);
  EXPECT_EQ(CellNotes(judged[4]),
            "Cell 2 weakening: 1.20 bar highest, 0.92 of the others above 1.2 bar, 0.93 on dive 3.");
}

TEST_F(CellHealthTest, NotesNameEachCellThatIsNotOk) {
  const auto judged =
      Analyse({DiveOf(Healthy(), 1), DiveOf(CurrentLimited(), 2), DiveOf(Diverging(), 3), DiveOf(CellOneOff(), 4),
               DiveOf(OpenCircuit(), 5), DiveOf(Stream().Mode(2).Samples(3), 6),
               DiveOf(Stream().Mode(2).Cells(250, 250, 120).Samples(3), 7)});
  const char* expected[] = {
      "",
      "Cell 3 current-limited: 1.05 bar highest, 0.81 of the others above 1.2 bar.",
      "Cell 2 diverging: 1.55 bar highest, up to 0.25 bar from the others for 5:00 min.",
      "Cell 1 off: 250 or more from 20:10 min in closed circuit, 1.29 bar highest.",
      "",  // open circuit: nothing to judge
      "Cells 1, 2 and 3 no data: no closed-circuit sample with two cells on.",
      ("Cell 1 off: 250 or more from 0:10 min in closed circuit. Cell 2 off: 250 or more from 0:10 min in closed "
       "circuit. Cell 3 no data: no closed-circuit sample with two cells on."),
  };
  ASSERT_EQ(judged.size(), std::size(expected));
  for (std::size_t i = 0; i < judged.size(); ++i) EXPECT_EQ(CellNotes(judged[i]), expected[i]) << i;
}

// An exported dive is judged among every dive of its logbook, whichever dives are exported with
// it, and a dive found in two logbooks is judged once.
TEST_F(CellHealthTest, ExportedDivesAreJudgedInTheirLogbooks) {
  Load({DiveOf(CellTwoAt(121), 2), DiveOf(CellTwoAt(121), 1)});
  const int second[] = {0};
  const auto alone = AnalyseCellsInLogbooks(DivesAt(store, second));
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].dive.index, 0);
  EXPECT_EQ(VerdictWord(alone[0].cells[1].verdict), "weakening");

  CLogbook other;
  test::ImageBuilder b;
  b.AddDive(DiveOf(CellTwoAt(121), 2));
  other.LoadBytes(b.Bytes().data(), b.Bytes().size());
  const DiveRef copy{&other, 0};
  const DiveRef both[] = {copy, DiveRef{&store, 1}, DiveRef{&store, 0}};  // the last is the copy's twin
  const auto judged = AnalyseCellsInLogbooks(both);
  ASSERT_EQ(judged.size(), 3u);
  EXPECT_EQ(judged[0].dive.store, &other);
  EXPECT_EQ(VerdictWord(judged[0].cells[1].verdict), "weakening");
  EXPECT_EQ(VerdictWord(judged[1].cells[1].verdict), "ok");
  EXPECT_EQ(judged[2].dive.store, &store);
  EXPECT_EQ(VerdictWord(judged[2].cells[1].verdict), "weakening");
}

}  // namespace
}  // namespace rq9
