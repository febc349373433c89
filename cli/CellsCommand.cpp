// cells: every oxygen cell of every dive judged, dive after dive, over one logbook or several.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "cli/DiveChoice.h"
#include "cli/LogbookInputs.h"
#include "analysis/CellHealth.h"
#include "tables/DivesTable.h"
#include "tables/NumberFormat.h"

namespace rq9::cli {

namespace {

// A number with two decimals and the user's decimal separator.
std::string TwoDecimals(double value, std::string_view separator) {
  std::string text = FormatDecimal(value, 2);
  // Replaces one character by the whole separator, which may be longer than one byte in some
  // locales.
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

// Adds three tab-separated lines for a dive, one per cell, in the column order of the header
// RunCells writes. A missing ratio or highest value becomes "-", so the columns stay aligned.
void AppendLines(std::string& out, const DiveCells& dive, std::string_view separator) {
  const DiveRecord& record = dive.dive.Record();
  const std::string number = DiveCellText(record, 0);
  const std::string start = DiveStartText(record);
  for (std::size_t c = 0; c < 3; ++c) {
    const CellReport& r = dive.cells[c];
    out += number + '\t' + start + '\t' + FormatInteger(static_cast<long long>(c + 1)) + '\t';
    out += VerdictWord(r.verdict);
    out += '\t';
    out += r.ratio ? TwoDecimals(*r.ratio, separator) : "-";
    out += '\t';
    // The value is kept in hundredths of the unit shown: 132 prints as 1.32.
    out += r.highest ? TwoDecimals(*r.highest / 100.0, separator) : "-";
    out += '\t';
    out += FormatInteger(r.samples);
    out += '\n';
  }
}

}  // namespace

// Sorts the words into logbooks and at most one row, opens the files, judges the merged dives and
// prints either all of them or the one chosen. Whatever is wrong with the input is reported before
// the table is written.
int RunCells(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {kDiveOption, kMyDivesOption};
  DiveNumbers numbers;
  if (auto refused = ReadDiveNumbers("cells", words, kOptions, 0, false, numbers)) return *refused;
  CommandLine line;
  const bool myDives = AsksForMyDives(words);
  // With My dives no word is required, otherwise at least one is; SIZE_MAX leaves the number of
  // logbooks open.
  if (auto done = ParseFor("cells", words, kOptions, myDives ? 0 : 1, SIZE_MAX, line)) return *done;
  std::vector<std::string> named;
  std::vector<std::string> rows;
  // A word of digits up to 1,000,000,000 is a row and anything else a logbook, so a file named
  // "12" has to be written as "./12".
  for (const std::string& word : line.positional) {
    (ParseNumber(word, 0, 1'000'000'000) ? rows : named).push_back(word);
  }
  // ParseFor counts words of both kinds: "cells 5" meets its minimum of one yet names no logbook.
  if (named.empty() && !myDives) return UsageError("cells", "missing LOGBOOK");
  std::vector<std::string> files;
  if (auto refused = LogbookFiles("cells", line, named, files)) return *refused;
  if (rows.size() > 1) return UsageError("cells", "at most one ROW");
  // A row counts within one logbook, so it is ambiguous across several. The test uses the final
  // file list, after LogbookFiles has filled it.
  if (!rows.empty() && files.size() > 1) {
    return UsageError(
        "cells", "a row can be chosen only when a single LOGBOOK is given; choose the dive by number with --dive N");
  }
  std::string error;
  // Owns the stores that the pointers and dive references below refer to, so it has to stay alive
  // until the table is built.
  const auto logbooks = OpenLogbooks(files, &error);
  if (!logbooks) return Fail(EXIT_USAGE, "cells", error);
  const std::vector<const CLogbook*>& stores = logbooks->stores;
  // Every dive is judged, in time order, even when one is shown: a weakening cell is told by the
  // dives before.
  const std::vector<DiveRef> dives = MergeLogbooks(stores);
  std::optional<DiveRef> only;
  if (numbers.given) {
    const auto chosen = DivesNumberedIn(*logbooks, dives, numbers.numbers, &error);
    if (!chosen) return Fail(EXIT_USAGE, "cells", error);
    only = chosen->front();
  } else if (!rows.empty()) {
    const auto index = DiveIndexOfRow(*stores[0], rows[0], &error);
    if (!index) return Fail(EXIT_USAGE, "cells", error);
    only = DiveRef{stores[0], *index};
  }
  const std::vector<DiveCells> judged = AnalyseCells(dives);
  const std::string separator = UserDecimalSeparator();
  std::string out = "Dive\tStart time\tCell\tVerdict\tRatio\tHighest, bar\tSamples\n";
  for (const DiveCells& dive : judged) {
    if (only && !SameDive(dive.dive, *only)) continue;
    AppendLines(out, dive, separator);
  }
  // A write can succeed into the buffer and be lost only when flushed, so success needs both calls
  // to pass.
  if (!WriteOut(out) || !FlushOut()) return Fail(EXIT_FAILED, "cells", "cannot write to standard output");
  return EXIT_OK;
}

}  // namespace rq9::cli
