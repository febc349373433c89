// --from and --to of rq9 stats and rq9 logbook (cli/Period.h): which texts are days, the period
// a command line gives and the problem it reports instead. The commands' use of the period (the
// dives it chooses, the exit status and the one-line error) is tested by running rq9 (cli_test).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/Period.h"

namespace rq9::cli {
namespace {

TEST(Period, ADayIsYearMonthDayOfTheCalendar) {
  const struct {
    const char* text;
    std::optional<CalendarDay> day;
  } cases[] = {
      {"2025-06-14", CalendarDay{2025, 6, 14}},
      {"2025-6-5", CalendarDay{2025, 6, 5}},
      {"2025-12-31", CalendarDay{2025, 12, 31}},
      {"1000-01-01", CalendarDay{1000, 1, 1}},
      {"9999-12-31", CalendarDay{9999, 12, 31}},
      // 29 February only in a leap year: every fourth, but not a century unless a fourth one.
      {"2024-02-29", CalendarDay{2024, 2, 29}},
      {"2000-02-29", CalendarDay{2000, 2, 29}},
      {"2025-02-29", std::nullopt},
      {"1900-02-29", std::nullopt},
      {"2025-02-30", std::nullopt},
      {"2025-04-31", std::nullopt},
      {"2025-13-01", std::nullopt},
      {"2025-00-10", std::nullopt},
      {"2025-06-00", std::nullopt},
      {"0999-12-31", std::nullopt},
      {"14/6/2025", std::nullopt},
      {"25-06-14", std::nullopt},
      {"02025-06-14", std::nullopt},
      {"2025-006-14", std::nullopt},
      {"2025-06-014", std::nullopt},
      {"2025-06", std::nullopt},
      {"2025-06-14-", std::nullopt},
      {"2025-06-14 ", std::nullopt},
      {"2025-+6-14", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDay(c.text), c.day) << c.text;
}

TEST(Period, TheCommandLineGivesAPeriodOrSaysWhyNot) {
  static constexpr OptionSpec kOptions[] = {{"from", true}, {"to", true}};
  const struct {
    std::vector<std::string> words;
    std::optional<CalendarDay> from, to;
    const char* problem;  // nullptr: none
  } cases[] = {
      {{}, std::nullopt, std::nullopt, nullptr},
      {{"--from", "2025-06-14"}, CalendarDay{2025, 6, 14}, std::nullopt, nullptr},
      {{"--to=2025-6-15"}, std::nullopt, CalendarDay{2025, 6, 15}, nullptr},
      {{"--from", "2025-06-14", "--to=2025-6-15"}, CalendarDay{2025, 6, 14}, CalendarDay{2025, 6, 15}, nullptr},
      {{"--from", "2025-06-15", "--to", "2025-06-15"}, CalendarDay{2025, 6, 15}, CalendarDay{2025, 6, 15}, nullptr},
      // The last use of an option counts.
      {{"--from", "2025-01-01", "--from", "2025-03-01"}, CalendarDay{2025, 3, 1}, std::nullopt, nullptr},
      {{"--from", "2025-02-30"},
       std::nullopt,
       std::nullopt,
       "--from '2025-02-30' is not a date: give it as YYYY-MM-DD, e.g. 2025-06-14"},
      {{"--to", "14/6/2025"},
       std::nullopt,
       std::nullopt,
       "--to '14/6/2025' is not a date: give it as YYYY-MM-DD, e.g. 2025-06-14"},
      {{"--from", "yesterday", "--to", "today"},
       std::nullopt,
       std::nullopt,
       "--from 'yesterday' is not a date: give it as YYYY-MM-DD, e.g. 2025-06-14"},
      {{"--from", "2025-06-15", "--to", "2025-06-14"},
       std::nullopt,
       std::nullopt,
       "--to must not be earlier than --from"},
      {{"--from", "2026-01-01", "--to", "2025-12-31"},
       std::nullopt,
       std::nullopt,
       "--to must not be earlier than --from"},
  };
  for (const auto& c : cases) {
    const std::string what = ::testing::PrintToString(c.words);
    CommandLine line;
    ASSERT_EQ(ParseCommandLine(c.words, kOptions, line), std::nullopt) << what;
    Period period;
    const std::optional<std::string> problem = ReadPeriod(line, period);
    if (c.problem) {
      EXPECT_EQ(problem, std::optional<std::string>(c.problem)) << what;
      continue;
    }
    EXPECT_EQ(problem, std::nullopt) << what;
    EXPECT_EQ(period.from, c.from) << what;
    EXPECT_EQ(period.to, c.to) << what;
  }
}

}  // namespace
}  // namespace rq9::cli
