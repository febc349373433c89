// stats: a diver's totals over one or several logbook files, merged as the dive-log exports
// merge them (each dive once), optionally within a period of start dates.
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "views/DiveList.h"
#include "views/LogbookTotals.h"
#include "views/TotalsText.h"

namespace rq9::cli {

namespace {

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// "2025-06-14" (month and day may have one digit); nothing for any other text or a day the
// calendar does not have.
std::optional<CalendarDay> ParseDay(std::string_view text) {
  const auto dash1 = text.find('-');
  const auto dash2 = dash1 == std::string_view::npos ? dash1 : text.find('-', dash1 + 1);
  if (dash2 == std::string_view::npos || dash1 != 4) return std::nullopt;
  const auto year = ParseNumber(text.substr(0, dash1), 1000, 9999);
  const std::string_view monthText = text.substr(dash1 + 1, dash2 - dash1 - 1);
  const std::string_view dayText = text.substr(dash2 + 1);
  if (monthText.size() > 2 || dayText.size() > 2) return std::nullopt;
  const auto month = ParseNumber(monthText, 1, 12);
  const auto day = ParseNumber(dayText, 1, 31);
  if (!year || !month || !day || *day > DaysInMonth(int(*year), int(*month))) return std::nullopt;
  return CalendarDay{int(*year), int(*month), int(*day)};
}

}  // namespace

int RunStats(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {{"from", true}, {"to", true}};
  CommandLine line;
  if (auto done = ParseFor("stats", words, kOptions, 1, SIZE_MAX, line)) return *done;
  std::optional<CalendarDay> from, to;
  for (const auto& [name, day] : {std::pair<const char*, std::optional<CalendarDay>*>{"from", &from}, {"to", &to}}) {
    if (auto text = line.Last(name)) {
      *day = ParseDay(*text);
      if (!*day) {
        return UsageError("stats", std::string("--") + name + " '" + *text +
                                       "' is not a date: give it as YYYY-MM-DD, e.g. 2025-06-14");
      }
    }
  }
  if (from && to && *to < *from) return UsageError("stats", "--to must not be earlier than --from");

  std::string error;
  const auto logbooks = OpenLogbooks(line.positional, &error);
  if (!logbooks) return Fail(EXIT_USAGE, "stats", error);
  const std::vector<DiveRef> merged = MergeLogbooks(logbooks->stores);
  const std::vector<DiveRef> dives = DivesBetween(merged, from, to);
  std::string out;
  for (const auto& [name, value] : TotalsLines(TotalsOf(dives))) out += name + "\t" + value + "\n";
  if (WriteOut(out) && FlushOut()) return EXIT_OK;
  return Fail(EXIT_FAILED, "stats", "cannot write to standard output");
}

}  // namespace rq9::cli
