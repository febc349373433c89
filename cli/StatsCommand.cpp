// stats: a diver's totals over one or several logbook files, merged as the dive-log exports
// merge them (each dive once), optionally within a period of start dates.
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "cli/LogbookInputs.h"
#include "cli/Period.h"
#include "logbook/DiveList.h"
#include "analysis/LogbookTotals.h"
#include "analysis/TotalsText.h"

namespace rq9::cli {

int RunStats(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {{"from", true}, {"to", true}, kMyDivesOption};
  CommandLine line;
  if (auto done = ParseFor("stats", words, kOptions, AsksForMyDives(words) ? 0 : 1, SIZE_MAX, line)) return *done;
  Period period;
  if (auto problem = ReadPeriod(line, period)) return UsageError("stats", *problem);
  std::vector<std::string> files;
  if (auto refused = LogbookFiles("stats", line, line.positional, files)) return *refused;

  std::string error;
  const auto logbooks = OpenLogbooks(files, &error);
  if (!logbooks) return Fail(EXIT_USAGE, "stats", error);
  const std::vector<DiveRef> merged = MergeLogbooks(logbooks->stores);
  const std::vector<DiveRef> dives = DivesBetween(merged, period.from, period.to);
  std::string out;
  for (const auto& [name, value] : TotalsLines(TotalsOf(dives))) out += name + "\t" + value + "\n";
  if (WriteOut(out) && FlushOut()) return EXIT_OK;
  return Fail(EXIT_FAILED, "stats", "cannot write to standard output");
}

}  // namespace rq9::cli
