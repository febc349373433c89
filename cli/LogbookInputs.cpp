/*
 * Turns the logbook words of a command line into a flat list of file names, opening folders on the
 * way. A command on one dive calls ParseOneDive first, which looks ahead for --my-dives and the
 * dive numbers to learn how many inputs the line must have, and then parses it. OneDiveFiles
 * relies on that count to split the row from the logbook and collect the files. The functions
 * returning an optional status give nothing when the command may go on.
 */
#include "cli/LogbookInputs.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/Common.h"
#include "cli/MyDivesFolder.h"
#include "files/AtomicFile.h"
#include "files/MyDives.h"

namespace rq9::cli {

namespace {

namespace fs = std::filesystem;

// Adds the folder's images to `files`, naming each other entry as skipped.
void AddFolder(std::string_view command, const fs::path& folder, std::vector<std::string>& files) {
  const FolderImages found = ListLogbookImages(folder);
  // Taken by value because make_preferred changes the path in place.
  for (fs::path skipped : found.skipped) {
    // With the platform's separators throughout, however the folder was typed.
    skipped.make_preferred();
    const std::string line =
        "rq9 " + std::string(command) + ": skipped " + PathText(skipped) + " (not a logbook image)\n";
    std::fputs(line.c_str(), stderr);
  }
  for (const fs::path& image : found.images) files.push_back(PathText(image));
}

}  // namespace

bool AsksForMyDives(std::span<const std::string> words, std::span<const OptionSpec> specs) {
  CommandLine line;
  // Has is asked only after a parse without error; the parsed line is then dropped.
  return !ParseCommandLine(words, specs, line) && line.Has(kMyDivesOption.name);
}

std::optional<int> LogbookFiles(std::string_view command, const CommandLine& line,
                                std::span<const std::string> logbookWords, std::vector<std::string>& files) {
  for (const std::string& word : logbookWords) {
    std::error_code ec;
    // With the error code a missing path does not throw: it counts as no folder and is passed on
    // as a file name.
    if (fs::is_directory(PathArg(word), ec)) {
      const std::size_t before = files.size();
      AddFolder(command, PathArg(word), files);
      // Compares with the count before this folder, because earlier words may have added files: 3
      // before and 3 after means this folder gave none.
      if (files.size() == before) return Fail(EXIT_USAGE, command, word + " holds no logbook image");
    } else {
      files.push_back(word);
    }
  }
  // Comes after the words, so these images end up last in the list.
  if (line.Has(kMyDivesOption.name)) {
    const auto folder = MyDivesFolder();
    if (!folder) return Fail(EXIT_USAGE, command, "no folder for My dives on this system");
    const std::size_t before = files.size();
    AddFolder(command, *folder, files);
    if (files.size() == before) {
      return Fail(EXIT_USAGE, command, "My dives (" + PathText(*folder) + ") holds no logbook image");
    }
  }
  return std::nullopt;
}

std::optional<int> ParseOneDive(std::string_view command, std::span<const std::string> words,
                                std::span<const OptionSpec> specs, OneDiveOutput output, OneDiveLine& read) {
  const bool myDives = AsksForMyDives(words, specs);
  // Without --my-dives at least one positional word, the logbook, is required.
  if (auto refused = ReadDiveNumbers(command, words, specs, myDives ? 0 : 1, false, read.numbers)) return *refused;
  const std::size_t inputs = OneDiveInputs(read.numbers, myDives);
  if (output == OneDiveOutput::None) return ParseFor(command, words, specs, inputs, inputs, read.line);
  return ParseWriting(command, words, specs, inputs, inputs, output == OneDiveOutput::Optional, read.line, read.output);
}

std::optional<int> OneDiveFiles(std::string_view command, OneDiveLine& read) {
  // The row's place follows from this: input 1 after a logbook word, input 0 with --my-dives. With
  // dive numbers given, no row is read and it stays as it was.
  const std::size_t logbookWords = read.line.Has(kMyDivesOption.name) ? 0 : 1;
  const std::span<const std::string> inputs(read.line.positional);
  if (!read.numbers.given) read.row = inputs[logbookWords];
  return LogbookFiles(command, read.line, inputs.first(logbookWords), read.files);
}

}  // namespace rq9::cli
