// dives, profile, export, csv and uddf: the tables, the text export and the interchange exports
// of a logbook file, through the same fill and export code as the window.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "views/CsvExport.h"
#include "views/DiveText.h"
#include "views/DivesTable.h"
#include "views/ProfileTable.h"
#include "views/StringGrid.h"
#include "views/UddfExport.h"

namespace rq9::cli {

namespace {

namespace fs = std::filesystem;

// Rows [0, rowCount) of the grid: cells joined by TAB, LF after each row.
bool PrintGrid(const StringGrid& grid, int rowCount) {
  // Text gathers here and goes out in pieces, so a long table is never held whole in memory.
  std::string out;
  for (int row = 0; row < rowCount; ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) {
      if (col > 0) out += '\t';
      out += grid.Cell(col, row);
    }
    out += '\n';
    // The shift binds tighter than the comparison, so the limit is 65536 bytes. It is tested after
    // a complete row, so a piece ends at a line end and may be somewhat larger than the limit.
    if (out.size() >= 1 << 16) {
      if (!WriteOut(out)) return false;
      out.clear();
    }
  }
  // Sends what is left since the last piece, which can be an empty string.
  return WriteOut(out);
}

// Success needs both the writes and the final flush. When a write has failed, the flush is skipped
// and the command reports the failure.
int Finish(std::string_view command, bool written) {
  if (written && FlushOut()) return EXIT_OK;
  return Fail(EXIT_FAILED, command, "cannot write to standard output");
}

// Turns an export's result into the exit status, and despite the name also handles success. A
// result other than Written or CannotCreate is reported as having no dive to write.
int ExportFailure(std::string_view command, ExportResult result, const fs::path& path) {
  if (result == ExportResult::Written) return EXIT_OK;
  if (result == ExportResult::CannotCreate) return Fail(EXIT_FAILED, command, "cannot write " + path.string());
  return Fail(EXIT_FAILED, command, "no dive to write");
}

// The logbook of the first word and the dive of the row in the second.
struct DiveArgs {
  // Owns the loaded logbook, so the store the commands use lives as long as this struct.
  std::unique_ptr<LoadedLogbook> logbook;
  // Stays -1 until LoadDive has found the row.
  int index = -1;
};

// Returns nothing on success and the exit status once a failure is printed. It reads words[0] and
// words[1] unchecked, so the caller's parse must demand at least two positional words.
std::optional<int> LoadDive(std::string_view command, const std::vector<std::string>& words, DiveArgs& out) {
  std::string error;
  out.logbook = OpenLogbook(words[0], &error);
  if (!out.logbook) return Fail(EXIT_USAGE, command, error);
  const auto index = DiveIndexOfRow(*out.logbook->store, words[1], &error);
  if (!index) return Fail(EXIT_USAGE, command, error);
  out.index = *index;
  // The profile table and the text export receive the store without an index, so the dive must be
  // selected here before they run.
  out.logbook->store->Select(*index);
  return std::nullopt;
}

}  // namespace

int RunDives(std::span<const std::string> words) {
  CommandLine line;
  if (auto done = ParseFor("dives", words, {}, 1, 1, line)) return *done;
  std::string error;
  const auto logbook = OpenLogbook(line.positional[0], &error);
  if (!logbook) return Fail(EXIT_USAGE, "dives", error);
  StringGrid grid(DIVES_COLUMNS, DIVES_ROWS);
  WriteDivesHeader(grid);
  FillDivesTable(*logbook->store, grid, UserDecimalSeparator());
  // Prints row 0, the header, and one row per dive, however many rows the grid was made with: 3
  // dives give rows 0 to 3.
  return Finish("dives", PrintGrid(grid, 1 + logbook->store->DiveCount()));
}

int RunProfile(std::span<const std::string> words) {
  CommandLine line;
  if (auto done = ParseFor("profile", words, {}, 2, 2, line)) return *done;
  DiveArgs dive;
  if (auto failed = LoadDive("profile", line.positional, dive)) return *failed;
  StringGrid grid(PROFILE_COLUMNS, 2);
  WriteProfileHeader(grid);
  FillProfileTable(*dive.logbook->store, grid, UserDecimalSeparator());
  // The row count is read after the fill, not taken from the 2 the grid was made with.
  return Finish("profile", PrintGrid(grid, grid.RowCount()));
}

int RunExport(std::span<const std::string> words) {
  CommandLine line;
  if (auto done = ParseFor("export", words, {}, 2, 3, line)) return *done;
  DiveArgs dive;
  if (auto failed = LoadDive("export", line.positional, dive)) return *failed;
  // A third word names the file to write; with two words the text goes to standard output instead.
  if (line.positional.size() == 3) {
    const fs::path out = PathArg(line.positional[2]);
    return ExportFailure("export", WriteDiveTextFile(*dive.logbook->store, out), out);
  }
  std::string text;
  {
    std::ostringstream stream;
    WriteDiveText(*dive.logbook->store, stream);
    // Calling str() on the moved stream takes its buffer instead of copying the text; the block
    // then ends the stream before the output starts.
    text = std::move(stream).str();
  }
  return Finish("export", WriteOut(text));
}

int RunCsv(std::span<const std::string> words) {
  CommandLine line;
  if (auto done = ParseFor("csv", words, {}, 3, 3, line)) return *done;
  DiveArgs dive;
  if (auto failed = LoadDive("csv", line.positional, dive)) return *failed;
  const fs::path out = PathArg(line.positional[2]);
  return ExportFailure("csv", WriteCsvProfileFile(*dive.logbook->store, dive.index, out), out);
}

int RunUddf(std::span<const std::string> words) {
  CommandLine line;
  // The words are the logbook, any number of rows, and the output file last, hence at least two
  // and no upper limit.
  if (auto done = ParseFor("uddf", words, {}, 2, SIZE_MAX, line)) return *done;
  const std::vector<std::string>& args = line.positional;
  std::string error;
  const auto logbook = OpenLogbook(args[0], &error);
  if (!logbook) return Fail(EXIT_USAGE, "uddf", error);
  std::vector<int> indices;
  // Stops before the last word, which is the output file. With 4 words, i takes 1 and 2; with 2
  // words the loop does not run.
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    const auto index = DiveIndexOfRow(*logbook->store, args[i], &error);
    if (!index) return Fail(EXIT_USAGE, "uddf", error);
    // Rows keep the order they were typed in, and a row given twice is passed on twice.
    indices.push_back(*index);
  }
  // Empty only when no row was typed, since a bad row has already returned. The export then covers
  // the whole logbook.
  if (indices.empty()) indices = AllDiveIndices(*logbook->store);
  if (indices.empty()) return Fail(EXIT_FAILED, "uddf", "the logbook holds no dive");
  const fs::path out = PathArg(args.back());
  return ExportFailure("uddf", WriteUddfFile(*logbook->store, indices, out), out);
}

}  // namespace rq9::cli
