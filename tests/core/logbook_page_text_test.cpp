#include "analysis/LogbookPageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CellStreams.h"
#include "StoreTest.h"
#include "logbook/CalendarDate.h"
#include "analysis/LogbookTotals.h"
#include "analysis/TotalsText.h"

namespace rq9 {
namespace {

using test::CellStream;

// A day in device time (seconds).
constexpr std::uint32_t kDay = 86'400;

class LogbookPageTextTest : public test::StoreTest {
 protected:
  std::vector<DiveRef> Dives() {
    const CLogbook* stores[] = {&store};
    return MergeLogbooks(stores);
  }
  std::vector<std::string> Lines(const CellStream& stream) {
    Load({test::Dive(stream.bytes, 7, 1000 * kDay)});
    const std::vector<DiveRef> dives = Dives();
    return DiveRecordLines(dives[0], AnalyseCellsInLogbooks(dives)[0]);
  }
};

TEST(PageFooterTest, NamesTheDiveOrTheSummaryAndThePage) {
  EXPECT_EQ(PageFooter(49, 10, 13), "Dive 49 \u2014 page 10 of 13");
  EXPECT_EQ(PageFooter(std::nullopt, 1, 13), "Summary \u2014 page 1 of 13");
  EXPECT_EQ(PageFooter(0, 2, 2), "Dive 0 \u2014 page 2 of 2");
}

TEST_F(LogbookPageTextTest, PeriodRunsFromTheFirstStartDayToTheLast) {
  EXPECT_EQ(PeriodText({}), "");
  // Given out of time order: the earliest and the latest day all the same.
  Load({test::Dive({20}, 1, 900 * kDay + 3600), test::Dive({20}, 2, 100 * kDay), test::Dive({20}, 3, 500 * kDay)});
  std::vector<DiveRef> dives = {{&store, 0}, {&store, 1}, {&store, 2}};
  const auto day = [](std::uint32_t time) {
    const CalendarDateTime c = DeviceTimeToCalendar(time);
    return IsoDay(CalendarDay{c.year, c.month, c.day});
  };
  EXPECT_EQ(PeriodText(dives), day(100 * kDay) + " to " + day(900 * kDay));
  // Two dives of one day: the day alone.
  Load({test::Dive({20}, 1, 100 * kDay + 600), test::Dive({20}, 2, 100 * kDay + 7200)});
  dives = {{&store, 0}, {&store, 1}};
  EXPECT_EQ(PeriodText(dives), day(100 * kDay));
}

struct RecordCase {
  const char* name;
  CellStream stream;
  std::vector<std::string> lines;
};

// Samples of 1 m or more count 10 s in the mode in force (open circuit before the first mode
// tag); the gradient factors are listed once each, in stream order.
TEST_F(LogbookPageTextTest, DiveRecordLinesWorkedByHand) {
  const RecordCase cases[] = {
      {"closed circuit, cells ok",
       CellStream().Put({TAG_GF, 30, 0, 85}).Mode(2).SetPoint(130).Cells(130, 131, 129).Samples(60),
       {"Gradient factors 30/85", "CC time 0:10, OC time 0:00", "Cells ok"}},
      // 6 samples before the mode tag in open circuit, 30 in CC, a bail-out of 24, 6 at the
      // surface counted nowhere.
      {"bail-out",
       CellStream()
           .Samples(6)
           .Mode(2)
           .Put({TAG_GF, 40, 0, 75})
           .Cells(130, 130, 130)
           .Samples(30)
           .Put({TAG_GF, 30, 0, 85})
           .Mode(1)
           .Samples(24)
           .Put({TAG_GF, 40, 0, 75})
           .Samples(6, 0),
       {"Gradient factors 40/75, 30/85", "CC time 0:05, OC time 0:05", "Cells ok"}},
      {"gauge, no gradient factors",
       CellStream().Mode(4).Samples(120).Mode(3).Samples(12),
       {"Gradient factors not recorded", "CC time 0:00, OC time 0:00, gauge time 0:20, mode 3 time 0:02",
        "Cells not judged: no closed-circuit time"}},
      // Closed-circuit time without two cells on at once: no sample is counted, yet the page
      // names what the cells did rather than saying there was no closed-circuit time.
      {"closed circuit, one cell on",
       CellStream().Mode(2).SetPoint(130).Cells(130, 250, 250).Samples(12),
       {"Gradient factors not recorded", "CC time 0:02, OC time 0:00",
        "Cell 2 off: 250 or more from 0:10 min in closed circuit. Cell 3 off: 250 or more from 0:10 min in "
        "closed circuit. Cell 1 no data: no closed-circuit sample with two cells on."}},
      {"cell 3 off",
       CellStream().Mode(2).Cells(130, 131, 129).Samples(12).Cells(130, 131, 250).Samples(6),
       {"Gradient factors not recorded", "CC time 0:03, OC time 0:00",
        "Cell 3 off: 250 or more from 2:10 min in closed circuit, 1.29 bar highest."}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lines(c.stream), c.lines);
  }
}

}  // namespace
}  // namespace rq9
