// logbook: the diver's logbook printed to a PDF file, a summary page with the totals and a page
// per dive to be signed, over one or several logbook files merged as stats merges them.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "cli/LogbookInputs.h"
#include "cli/LogbookPdf.h"
#include "cli/Period.h"
#include "files/AtomicFile.h"
#include "logbook/DiveList.h"
#include "analysis/LogbookTotals.h"

namespace rq9::cli {

int RunLogbook(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {
      kOutputOption, {"diver", true}, {"from", true}, {"to", true}, kMyDivesOption};
  CommandLine line;
  // Every word is a logbook: the output is named by -o only.
  if (auto done = ParseFor("logbook", words, kOptions, AsksForMyDives(words) ? 0 : 1, SIZE_MAX, line)) return *done;
  const std::vector<std::string> outputs = line.Values(kOutputOption.name);
  if (outputs.empty()) return UsageError("logbook", "missing the output: name it with -o FILE.pdf");
  if (outputs.size() > 1)
    return UsageError("logbook", "give one output (-o FILE), not " + std::to_string(outputs.size()));
  if (outputs.front().empty()) return UsageError("logbook", "-o needs a file name");
  const OutputArg out{outputs.front(), false};
  Period period;
  if (auto problem = ReadPeriod(line, period)) return UsageError("logbook", *problem);
  std::vector<std::string> files;
  if (auto refused = LogbookFiles("logbook", line, line.positional, files)) return *refused;
  if (auto refused = RefuseOutput("logbook", out, files)) return *refused;

  std::string error;
  const auto logbooks = OpenLogbooks(files, &error);
  if (!logbooks) return Fail(EXIT_USAGE, "logbook", error);
  const std::vector<DiveRef> dives = DivesBetween(MergeLogbooks(logbooks->stores), period.from, period.to);
  if (dives.empty()) {
    const bool chosen = period.from || period.to;
    return Fail(EXIT_FAILED, "logbook",
                chosen ? "no dive starts in the period given"
                       : (logbooks->files.size() == 1 ? "the logbook holds no dive" : "the logbooks hold no dive"));
  }
  std::map<const CLogbook*, std::string> names;
  for (std::size_t i = 0; i < logbooks->files.size(); ++i) {
    names[logbooks->stores[i]] = PathText(PathArg(logbooks->files[i]).filename());
  }
  return WriteLogbookPdf(dives, names, line.Last("diver").value_or(""), out.path);
}

}  // namespace rq9::cli
