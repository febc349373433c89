// The rq9 commands. Each takes the words after its name and returns the exit status; each
// prints its own --help.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rq9::cli {

struct Command {
  std::string_view name;
  std::string_view usage;    // "rq9 NAME ARGUMENTS..." on one line
  std::string_view summary;  // one line for the overview
  std::string_view help;     // the whole text of "rq9 COMMAND --help"
  int (*run)(std::span<const std::string> words);
};

// Logbook files: dives, profile, export, csv, uddf, subsurface.
int RunDives(std::span<const std::string> words);
int RunProfile(std::span<const std::string> words);
int RunExport(std::span<const std::string> words);
int RunCsv(std::span<const std::string> words);
int RunUddf(std::span<const std::string> words);
int RunSubsurface(std::span<const std::string> words);
// Every oxygen cell of every dive judged.
int RunCells(std::span<const std::string> words);
// Totals over logbook files.
int RunStats(std::span<const std::string> words);
// The logbook printed to a PDF file.
int RunLogbook(std::span<const std::string> words);
// The dive graph as a picture or a trace of its drawing calls.
int RunGraph(std::span<const std::string> words);
// The dive computer: devices, download, upload.
int RunDevices(std::span<const std::string> words);
int RunDownload(std::span<const std::string> words);
int RunUpload(std::span<const std::string> words);

// Every command, in the order the overview lists them.
std::span<const Command> Commands();
const Command* FindCommand(std::string_view name);
// The overview printed by "rq9 --help".
std::string OverviewHelp();

// Prints the command's help on stdout and returns 0.
int PrintHelp(std::string_view command);

}  // namespace rq9::cli
