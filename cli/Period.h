// --from DATE and --to DATE: the period of start days a command's dives are chosen in.
#pragma once

#include <optional>
#include <string_view>

#include "cli/Args.h"
#include "analysis/LogbookTotals.h"

namespace rq9::cli {

struct Period {
  std::optional<CalendarDay> from;
  std::optional<CalendarDay> to;
};

// The period the command line gives (either end may be open). A date that is not YYYY-MM-DD of a
// day the calendar has, or a --to before --from, is reported as a usage error, whose exit
// status is returned.
std::optional<int> ReadPeriod(std::string_view command, const CommandLine& line, Period& period);

}  // namespace rq9::cli
