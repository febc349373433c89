#include "analysis/CellHealth.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CellStreams.h"
#include "ImageBuilder.h"
#include "StoreTest.h"
#include "logbook/DiveList.h"
#include "analysis/LogbookCells.h"
#include "tables/NumberFormat.h"

namespace rq9 {
namespace {

using test::CellDive;
using test::CellOneOff;
using test::CellStream;
using test::CellThreeCurrentLimited;
using test::CellTwoAt;
using test::CellTwoDiverging;
using test::DiveSpec;
using test::HealthyCells;
using test::OpenCircuitCells;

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
  CellStream stream;
  std::array<CellVerdict, 3> verdicts;
  std::array<const char*, 3> ratios;  // two decimals, "-" for none
  std::array<int, 3> highest;         // hundredths, -1 for none
  std::array<std::uint32_t, 3> samples;
};

TEST_F(CellHealthTest, EachFaultGivesItsVerdict) {
  using V = CellVerdict;
  const VerdictCase cases[] = {
      {"healthy", HealthyCells(), {V::Ok, V::Ok, V::Ok}, {"1.00", "1.01", "0.99"}, {165, 166, 164}, {60, 60, 60}},
      {"current-limited",
       CellThreeCurrentLimited(),
       {V::Ok, V::Ok, V::CurrentLimited},
       {"1.00", "1.01", "0.81"},
       {130, 131, 105},
       {36, 36, 36}},
      {"diverging",
       CellTwoDiverging(),
       {V::Ok, V::Diverging, V::Ok},
       {"1.00", "1.11", "1.00"},
       {130, 155, 130},
       {54, 54, 54}},
      {"off", CellOneOff(), {V::Off, V::Ok, V::Ok}, {"0.99", "1.00", "1.01"}, {129, 130, 131}, {120, 132, 132}},
      {"open circuit", OpenCircuitCells(), {V::NoData, V::NoData, V::NoData}, {"-", "-", "-"}, {-1, -1, -1}, {0, 0, 0}},
      // Two samples apart are not yet a divergence; the ratio stays above 0.95 with 6 samples.
      {"two apart",
       CellStream().Mode(2).Cells(130, 155, 130).Samples(2).Cells(130, 130, 130).Samples(4),
       {V::Ok, V::Ok, V::Ok},
       {"1.00", "1.06", "1.00"},
       {130, 155, 130},
       {6, 6, 6}},
      // Five samples at 1.20 bar and more give no ratio; and a cell limited at depth that is not
      // shown true at low partial pressure is only diverging.
      {"too few for a ratio",
       CellStream().Mode(2).Cells(130, 100, 130).Samples(5),
       {V::Ok, V::Diverging, V::Ok},
       {"-", "-", "-"},
       {130, 100, 130},
       {5, 5, 5}},
      // Three samples apart in a row make a divergence (two do not, above).
      {"three apart",
       CellStream().Mode(2).Cells(130, 155, 130).Samples(3).Cells(130, 130, 130).Samples(3),
       {V::Ok, V::Diverging, V::Ok},
       {"1.00", "1.10", "1.00"},
       {130, 155, 130},
       {6, 6, 6}},
      // A reference of exactly 1.20 bar counts for the ratio, on exactly 6 samples.
      {"ratio at 1.20 bar",
       CellStream().Mode(2).Cells(120, 121, 119).Samples(6),
       {V::Ok, V::Ok, V::Ok},
       {"1.00", "1.01", "0.99"},
       {120, 121, 119},
       {6, 6, 6}},
      // Below 1.00 bar a cell may be 0.10 bar off however small 10 % of the reference is: 0.09 bar
      // at 0.70 bar for three samples is no divergence.
      {"within the floor at low partial pressure",
       CellStream().Mode(2).Cells(70, 79, 70).Samples(3),
       {V::Ok, V::Ok, V::Ok},
       {"-", "-", "-"},
       {70, 79, 70},
       {3, 3, 3}},
      {"closed circuit without readings",
       CellStream().Mode(2).SetPoint(130).Samples(6),
       {V::NoData, V::NoData, V::NoData},
       {"-", "-", "-"},
       {-1, -1, -1},
       {0, 0, 0}},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto judged = Analyse({CellDive(c.stream, 1)});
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
  const auto judged = Analyse({CellDive(HealthyCells(), 1), CellDive(CellOneOff(), 2)});
  EXPECT_NEAR(*judged[0].cells[1].ratio, (6 * 126 / 125.0 + 24 * 131 / 130.0 + 6 * 166 / 165.0 + 6 * 146 / 145.0) / 42,
              1e-12);
  EXPECT_NEAR(*judged[1].cells[1].ratio, (120 + 12 * 130 / 130.5) / 132, 1e-12);
  EXPECT_EQ(judged[1].cells[0].offFrom, 1210u);
}

TEST_F(CellHealthTest, LoopSummaryWorkedByHand) {
  const auto judged = Analyse({CellDive(HealthyCells(), 1)});
  const LoopSummary& loop = judged[0].loop;
  EXPECT_EQ(loop.closedCircuitSamples, 60u);
  EXPECT_DOUBLE_EQ(loop.ClosedCircuitMinutes(), 10.0);
  EXPECT_DOUBLE_EQ(loop.HighMinutes(), 1.0);
  EXPECT_DOUBLE_EQ(loop.LowMinutes(), 1.0);
  EXPECT_DOUBLE_EQ(loop.ShareWithin10(), 0.70);
  EXPECT_DOUBLE_EQ(loop.ShareWithin20(), 0.80);

  // Closed circuit without a reading counts as time in closed circuit but never as within.
  const auto bare =
      Analyse({CellDive(CellStream().Mode(2).SetPoint(130).Samples(6).Cells(130, 130, 130).Samples(6), 1)});
  EXPECT_EQ(bare[0].loop.closedCircuitSamples, 12u);
  EXPECT_DOUBLE_EQ(bare[0].loop.ShareWithin10(), 0.5);
  EXPECT_DOUBLE_EQ(Analyse({CellDive(OpenCircuitCells(), 1)})[0].loop.ShareWithin20(), 0.0);
}

// Cell 2 reads 0.97, 0.93, 0.93, 0.92 of the others on four dives (126, 121, 121, 120 against
// 130: 0.9692, 0.9308, 0.9308, 0.9231), with an open-circuit dive, which has no ratio, between
// the third and the fourth. Dive 2 is below 0.95 but dive 1 was not: ok. Dives 3 and 4 follow a
// dive below 0.95: weakening. The slots hold the dives in reverse: time order decides.
TEST_F(CellHealthTest, WeakeningLooksBackInTimeOrder) {
  const auto judged = Analyse({CellDive(CellTwoAt(120), 5), CellDive(OpenCircuitCells(), 4),
                               CellDive(CellTwoAt(121), 3), CellDive(CellTwoAt(121), 2), CellDive(CellTwoAt(126), 1)});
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
      Analyse({CellDive(HealthyCells(), 1), CellDive(CellThreeCurrentLimited(), 2), CellDive(CellTwoDiverging(), 3),
               CellDive(CellOneOff(), 4), CellDive(OpenCircuitCells(), 5), CellDive(CellStream().Mode(2).Samples(3), 6),
               CellDive(CellStream().Mode(2).Cells(250, 250, 120).Samples(3), 7)});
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
  Load({CellDive(CellTwoAt(121), 2), CellDive(CellTwoAt(121), 1)});
  const int second[] = {0};
  const auto alone = AnalyseCellsInLogbooks(DivesAt(store, second));
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].dive.index, 0);
  EXPECT_EQ(VerdictWord(alone[0].cells[1].verdict), "weakening");

  CLogbook other;
  test::ImageBuilder b;
  b.AddDive(CellDive(CellTwoAt(121), 2));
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

// The open logbook is judged once per load, in time order; a dive is found by its index in the
// table (a copy of a dive as its twin), and the read-out's words name the cells that are not ok.
TEST_F(CellHealthTest, TheOpenLogbookIsJudgedOncePerLoad) {
  // The table holds dives 4, 1 and 2 and a copy of dive 2: dive 4 follows 2 in time (0.92 after
  // 0.93), so its cell 2 is weakening.
  Load({CellDive(CellTwoAt(120), 4), CellDive(CellTwoAt(126), 1), CellDive(CellTwoAt(121), 2),
        CellDive(CellTwoAt(121), 2)});
  LogbookCells cells;
  const std::vector<DiveCells>& judged = cells.InTimeOrder(store);
  ASSERT_EQ(judged.size(), 3u);
  const std::uint32_t numbers[] = {1, 2, 4};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(judged[i].dive.Record().DiveNumber(), numbers[i]);
  EXPECT_EQ(cells.OfDive(store, 0), &judged[2]);
  EXPECT_EQ(cells.OfDive(store, 1), &judged[0]);
  EXPECT_EQ(cells.OfDive(store, 3), &judged[1]);
  EXPECT_EQ(cells.OfDive(store, 4), nullptr);
  EXPECT_EQ(cells.OfDive(store, -1), nullptr);
  EXPECT_EQ(CellVerdictsText(*cells.OfDive(store, 0)), "cell 2 weakening");
  EXPECT_EQ(CellVerdictsText(*cells.OfDive(store, 2)), "");
  EXPECT_EQ(cells.Analyses(), 1);

  // A new load is judged afresh. Two cells off name both; an open-circuit dive's "no data", and
  // the cell left alone between two that are off, name none.
  Load({CellDive(OpenCircuitCells(), 1), CellDive(CellStream().Mode(2).Cells(250, 130, 250).Samples(3), 2),
        CellDive(CellThreeCurrentLimited(), 3)});
  EXPECT_EQ(cells.InTimeOrder(store).size(), 3u);
  EXPECT_EQ(cells.Analyses(), 2);
  EXPECT_EQ(CellVerdictsText(*cells.OfDive(store, 0)), "");
  EXPECT_EQ(CellVerdictsText(*cells.OfDive(store, 1)), "cell 1 off, cell 3 off");
  EXPECT_EQ(CellVerdictsText(*cells.OfDive(store, 2)), "cell 3 current-limited");
  EXPECT_EQ(cells.Analyses(), 2);
}

}  // namespace
}  // namespace rq9
