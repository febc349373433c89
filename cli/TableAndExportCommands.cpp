// dives, profile, export, csv, uddf and subsurface: the tables, the text export and the
// interchange exports of logbook files, through the same fill and export code as the window.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "cli/DiveChoice.h"
#include "cli/LogbookInputs.h"
#include "files/AtomicFile.h"
#include "interchange/CsvExport.h"
#include "interchange/DiveLogFile.h"
#include "interchange/DiveText.h"
#include "tables/DivesTable.h"
#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"
#include "interchange/SubsurfaceExport.h"
#include "interchange/UddfExport.h"

namespace rq9::cli {

namespace {

namespace fs = std::filesystem;

// Rows [0, rowCount) of the grid: cells joined by TAB, LF after each row.
bool PrintGrid(const StringGrid& grid, int rowCount) {
  std::string out;
  for (int row = 0; row < rowCount; ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) {
      if (col > 0) out += '\t';
      out += grid.Cell(col, row);
    }
    out += '\n';
    if (out.size() >= 1 << 16) {
      if (!WriteOut(out)) return false;
      out.clear();
    }
  }
  return WriteOut(out);
}

int Finish(std::string_view command, bool written) {
  if (written && FlushOut()) return EXIT_OK;
  return Fail(EXIT_FAILED, command, "cannot write to standard output");
}

int ExportFailure(std::string_view command, ExportResult result, const fs::path& path) {
  if (result == ExportResult::Written) return EXIT_OK;
  if (result == ExportResult::CannotCreate) {
    // Checked before the logbook was read; a file made read-only since is still told as such.
    return Fail(EXIT_FAILED, command, IsReadOnlyFile(path) ? ReadOnlyText(path) : "cannot write " + path.string());
  }
  return Fail(EXIT_FAILED, command, "no dive to write");
}

}  // namespace

int RunDives(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {kDiveOption, kMyDivesOption};
  DiveNumbers numbers;
  if (auto refused = ReadDiveNumbers("dives", words, kOptions, SIZE_MAX, true, numbers)) return *refused;
  CommandLine line;
  if (auto done = ParseFor("dives", words, kOptions, AsksForMyDives(words, kOptions) ? 0 : 1, SIZE_MAX, line))
    return *done;
  std::vector<std::string> files;
  if (auto refused = LogbookFiles("dives", line, line.positional, files)) return *refused;
  std::string error;
  const auto logbooks = OpenLogbooks(files, &error);
  if (!logbooks) return Fail(EXIT_USAGE, "dives", error);
  const std::vector<const CLogbook*>& stores = logbooks->stores;
  const std::string separator = UserDecimalSeparator();
  StringGrid grid(DIVES_COLUMNS, DIVES_ROWS);
  WriteDivesHeader(grid);
  if (stores.size() == 1 && !numbers.given) {
    FillDivesTable(*stores[0], grid, separator);
    return Finish("dives", PrintGrid(grid, 1 + stores[0]->DiveCount()));
  }
  // Several logbooks: one table of every dive once, in time order, its rows the ROWs of the
  // merged logbook.
  std::vector<DiveRef> dives = DivesTableRows(*logbooks);
  if (numbers.given) {
    auto chosen = DivesNumberedIn(*logbooks, dives, numbers.numbers, &error);
    if (!chosen) return Fail(EXIT_USAGE, "dives", error);
    dives = std::move(*chosen);
  }
  FillDivesTable(dives, grid, separator);
  return Finish("dives", PrintGrid(grid, 1 + int(dives.size())));
}

int RunProfile(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {kDiveOption, kMyDivesOption};
  OneDiveLine read;
  if (auto done = ParseOneDive("profile", words, kOptions, OneDiveOutput::None, read)) return *done;
  if (auto refused = OneDiveFiles("profile", read)) return *refused;
  OneDive chosen;
  if (auto failed = OpenOneDive("profile", read.files, read.numbers, read.row, chosen)) return *failed;
  StringGrid grid(PROFILE_COLUMNS, 2);
  WriteProfileHeader(grid);
  FillProfileTable(*chosen.dive.store, &chosen.dive.Record(), grid, UserDecimalSeparator());
  return Finish("profile", PrintGrid(grid, grid.RowCount()));
}

int RunExport(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {kOutputOption, kDiveOption, kMyDivesOption};
  OneDiveLine read;
  if (auto done = ParseOneDive("export", words, kOptions, OneDiveOutput::Optional, read)) return *done;
  if (auto refused = OneDiveFiles("export", read)) return *refused;
  const OutputArg& out = read.output;
  if (!out.path.empty()) {
    if (auto refused = RefuseOutput("export", out, read.files)) return *refused;
  }
  OneDive chosen;
  if (auto failed = OpenOneDive("export", read.files, read.numbers, read.row, chosen)) return *failed;
  const CLogbook& store = *chosen.dive.store;
  if (!out.path.empty()) {
    const fs::path path = PathArg(out.path);
    return ExportFailure("export", WriteDiveTextFile(store, &chosen.dive.Record(), path), path);
  }
  std::string text;
  {
    std::ostringstream stream;
    WriteDiveText(store, &chosen.dive.Record(), stream);
    text = std::move(stream).str();
  }
  return Finish("export", WriteOut(text));
}

int RunCsv(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {kOutputOption, kDiveOption, kMyDivesOption};
  OneDiveLine read;
  if (auto done = ParseOneDive("csv", words, kOptions, OneDiveOutput::Required, read)) return *done;
  if (auto refused = OneDiveFiles("csv", read)) return *refused;
  if (auto refused = RefuseOutput("csv", read.output, read.files)) return *refused;
  OneDive chosen;
  if (auto failed = OpenOneDive("csv", read.files, read.numbers, read.row, chosen)) return *failed;
  const fs::path path = PathArg(read.output.path);
  return ExportFailure("csv", WriteCsvProfileFile(*chosen.dive.store, chosen.dive.index, path), path);
}

namespace {

using DiveLogWriter = ExportResult (*)(std::span<const DiveRef>, const fs::path&);

// The logbook files, the rows and the output of "-o OUT LOGBOOK... [ROW...]" (or, the older form,
// "LOGBOOK... [ROW...] OUT"): every input word that is not a whole number names a logbook; rows
// are allowed with a single logbook only. Dives chosen by number instead ("--dive N", repeated)
// are looked up in the one logbook or among the merged dives of several. The output is checked,
// then every file is read, and must be a whole logbook image, before anything is written.
int RunDiveLogExport(std::string_view command, std::span<const std::string> words, DiveLogWriter write) {
  static constexpr OptionSpec kOptions[] = {kOutputOption, kDiveOption, kMyDivesOption};
  DiveNumbers numbers;
  if (auto refused = ReadDiveNumbers(command, words, kOptions, 0, true, numbers)) return *refused;
  CommandLine line;
  OutputArg out;
  const bool myDives = AsksForMyDives(words, kOptions);
  if (auto done = ParseWriting(command, words, kOptions, myDives ? 0 : 1, SIZE_MAX, false, line, out)) return *done;
  std::vector<std::string> named;
  std::vector<std::string> rows;
  for (const std::string& word : line.positional) {
    (ParseNumber(word, 0, 1'000'000'000) ? rows : named).push_back(word);
  }
  if (named.empty() && !myDives) return UsageError(command, "missing LOGBOOK");
  std::vector<std::string> files;
  if (auto refused = LogbookFiles(command, line, named, files)) return *refused;
  if (!rows.empty() && files.size() > 1) {
    return UsageError(command,
                      "rows can be chosen only when a single LOGBOOK is given; choose dives by number with --dive N");
  }
  if (auto refused = RefuseOutput(command, out, files)) return *refused;
  std::string error;
  const auto logbooks = OpenLogbooks(files, &error);
  if (!logbooks) return Fail(EXIT_USAGE, command, error);
  const std::vector<const CLogbook*>& stores = logbooks->stores;
  std::vector<DiveRef> dives;
  if (numbers.given) {
    auto chosen = DivesNumberedIn(*logbooks, DivesTableRows(*logbooks), numbers.numbers, &error);
    if (!chosen) return Fail(EXIT_USAGE, command, error);
    dives = std::move(*chosen);
  } else if (!rows.empty()) {
    // Rows come with a single logbook only.
    std::vector<int> indices;
    for (const std::string& row : rows) {
      const auto index = DiveIndexOfRow(*stores[0], row, &error);
      if (!index) return Fail(EXIT_USAGE, command, error);
      indices.push_back(*index);
    }
    dives = DivesAt(*stores[0], indices);
  } else {
    dives = DivesTableRows(*logbooks);
  }
  if (dives.empty()) {
    return Fail(EXIT_FAILED, command, files.size() == 1 ? "the logbook holds no dive" : "the logbooks hold no dive");
  }
  const fs::path path = PathArg(out.path);
  return ExportFailure(command, write(dives, path), path);
}

}  // namespace

int RunUddf(std::span<const std::string> words) {
  return RunDiveLogExport(
      "uddf", words, [](std::span<const DiveRef> dives, const fs::path& out) { return WriteUddfFile(dives, out); });
}

int RunSubsurface(std::span<const std::string> words) {
  return RunDiveLogExport("subsurface", words, [](std::span<const DiveRef> dives, const fs::path& out) {
    return WriteSubsurfaceFile(dives, out);
  });
}

}  // namespace rq9::cli
