/*
 * Reads the two ends of a period from the command line as calendar days. ReadPeriod passes each
 * given text through ParseDay and compares the ends only once both are known to be real days.
 */
#include "cli/Period.h"

#include <string>
#include <utility>

namespace rq9::cli {

namespace {

// The month must be 1 to 12, as it indexes the table; ParseDay checks that first.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // So 2024 and 2000 are leap years, 2025 and 1900 are not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<CalendarDay> ParseDay(std::string_view text) {
  const auto dash1 = text.find('-');
  const auto dash2 = dash1 == std::string_view::npos ? dash1 : text.find('-', dash1 + 1);
  // The year takes exactly four characters: in "2025-6-14" the dashes are at 4 and 6, leaving "6"
  // and "14".
  if (dash2 == std::string_view::npos || dash1 != 4) return std::nullopt;
  const auto year = ParseNumber(text.substr(0, dash1), 1000, 9999);
  const std::string_view monthText = text.substr(dash1 + 1, dash2 - dash1 - 1);
  const std::string_view dayText = text.substr(dash2 + 1);
  if (monthText.size() > 2 || dayText.size() > 2) return std::nullopt;
  const auto month = ParseNumber(monthText, 1, 12);
  const auto day = ParseNumber(dayText, 1, 31);
  // The emptiness tests must come first, as the last test dereferences all three. 2025-02-29 fails
  // here, since 29 exceeds 28.
  if (!year || !month || !day || *day > DaysInMonth(int(*year), int(*month))) return std::nullopt;
  return CalendarDay{int(*year), int(*month), int(*day)};
}

std::optional<std::string> ReadPeriod(const CommandLine& line, Period& period) {
  for (const auto& [name, day] :
       {std::pair<const char*, std::optional<CalendarDay>*>{"from", &period.from}, {"to", &period.to}}) {
    if (auto text = line.Last(name)) {
      *day = ParseDay(*text);
      if (!*day) {
        return std::string("--") + name + " '" + *text + "' is not a date: give it as YYYY-MM-DD, e.g. 2025-06-14";
      }
    }
  }
  // Equal days pass and give a period of one day.
  if (period.from && period.to && *period.to < *period.from) {
    return "--to must not be earlier than --from";
  }
  return std::nullopt;
}

}  // namespace rq9::cli
