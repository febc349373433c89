// --from DATE and --to DATE: the period of start days a command's dives are chosen in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/Args.h"
#include "analysis/LogbookTotals.h"

namespace rq9::cli {

struct Period {
  std::optional<CalendarDay> from;
  std::optional<CalendarDay> to;
};

// "2025-06-14" (month and day may have one digit); nothing for any other text or a day the
// calendar does not have.
std::optional<CalendarDay> ParseDay(std::string_view text);

// The period the command line gives (either end may be open); nothing when it gives one. A date
// that is not YYYY-MM-DD of a day the calendar has, or a --to before --from, is returned in
// words, for the command to report as a usage error.
std::optional<std::string> ReadPeriod(const CommandLine& line, Period& period);

}  // namespace rq9::cli
