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

// The files of a command that works on one dive (LogbookFiles): its LOGBOOK is the first input
// (a file or a folder) or, with --my-dives, My dives in its place; `row` is the input after it, the
// ROW (empty with --dive). line.positional holds the inputs alone (OneDiveInputs of them).
std::optional<int> OneDiveFiles(std::string_view command, const CommandLine& line, const DiveNumbers& numbers,
                                std::vector<std::string>& files, std::string& row);

}  // namespace rq9::cli
