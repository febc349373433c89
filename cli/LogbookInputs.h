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

namespace rq9::cli {

// "--my-dives": the My dives folder, as if named as a LOGBOOK after the others.
inline constexpr OptionSpec kMyDivesOption{"my-dives", false};

// True when the words ask for My dives (before any "--"): a command then needs no LOGBOOK word.
bool AsksForMyDives(std::span<const std::string> words);

// The files of the LOGBOOK words, folders opened, and of My dives when `line` has --my-dives.
// Reports (returns the exit status, 2) a --my-dives the platform has no folder for, and words
// that, folders opened, name no file at all (an empty folder, My dives with no download yet).
std::optional<int> LogbookFiles(std::string_view command, const CommandLine& line,
                                std::span<const std::string> logbookWords, std::vector<std::string>& files);

}  // namespace rq9::cli
