// The logbook files a command reads, as the command line names them: a LOGBOOK that is a folder
// stands for every logbook image in it (by file name order), and --my-dives for the images of
// the My dives folder. Every other entry of such a folder is named on standard error as skipped,
// one line each; the files named one by one are read as before, and refused when they are no
// logbook image.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Args.h"
#include "cli/DiveChoice.h"

namespace rq9::cli {

// "--my-dives": the My dives folder, as if named as a LOGBOOK after the others.
inline constexpr OptionSpec kMyDivesOption{"my-dives", false};

// True when the words, read as the command's options `specs`, ask for My dives: a command then
// needs no LOGBOOK word. False on a malformed line, which the command's own parse reports.
bool AsksForMyDives(std::span<const std::string> words, std::span<const OptionSpec> specs);

// The files of the LOGBOOK words, folders opened, and of My dives when `line` has --my-dives.
// Reports (returns the exit status, 2) a --my-dives the platform has no folder for, and words
// that, folders opened, name no file at all (an empty folder, My dives with no download yet).
std::optional<int> LogbookFiles(std::string_view command, const CommandLine& line,
                                std::span<const std::string> logbookWords, std::vector<std::string>& files);

// What a command that works on one dive read of its words: the --dive numbers, the line (its
// positional words the inputs alone), the output it writes (-o OUT, when it takes one), and then
// its logbook files and ROW (empty with --dive).
struct OneDiveLine {
  DiveNumbers numbers;
  CommandLine line;
  OutputArg output;
  std::vector<std::string> files;
  std::string row;
};

// Whether a command that works on one dive takes -o OUT, and whether it may leave it out.
enum class OneDiveOutput { None, Optional, Required };

// Parses the words of a command that works on one dive: LOGBOOK ROW, LOGBOOK with --dive, and
// either without LOGBOOK when --my-dives stands in its place; with an output, as ParseWriting
// parses it. The exit status when help was printed (0) or the line is refused (2).
std::optional<int> ParseOneDive(std::string_view command, std::span<const std::string> words,
                                std::span<const OptionSpec> specs, OneDiveOutput output, OneDiveLine& read);

// The files of the parsed line (LogbookFiles): its LOGBOOK is the first input (a file or a
// folder) or, with --my-dives, My dives in its place; the ROW is the input after it.
std::optional<int> OneDiveFiles(std::string_view command, OneDiveLine& read);

}  // namespace rq9::cli
