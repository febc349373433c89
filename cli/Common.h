// What every rq9 command shares: exit statuses, the one-line error report, the user's decimal
// separator and opening a logbook. Choosing its dives: DiveChoice.h.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "cli/Args.h"
#include "logbook/CLogbook.h"
#include "files/SafeOutput.h"
#include "graph/RecordingCanvas.h"

namespace rq9::cli {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;  // the operation was tried and failed (device, file writing)
inline constexpr int EXIT_USAGE = 2;   // bad command line or input: nothing was tried

// Writes "rq9: MESSAGE" (or "rq9 COMMAND: MESSAGE") as one line on stderr and returns status.
int Fail(int status, std::string_view command, std::string_view message);
// A usage error, with a pointer to the command's help.
int UsageError(std::string_view command, std::string_view message);

// Parses a command's words. Returns the exit status when the command is already done: its help
// was asked for (printed, 0), or the line is malformed or has fewer than minWords or more than
// maxWords positional arguments (reported, 2).
std::optional<int> ParseFor(std::string_view command, std::span<const std::string> words,
                            std::span<const OptionSpec> specs, std::size_t minWords, std::size_t maxWords,
                            CommandLine& line);

// "-o FILE" / "--output FILE": the output of every command that writes a file.
inline constexpr OptionSpec kOutputOption{"output", true};

// The output file of a writing command, as the command line names it; empty when none was
// named (and none is required).
struct OutputArg {
  std::string path;
  bool positional = false;  // given as the word after the inputs, the older form
};

// Parses a writing command, whose `specs` hold kOutputOption. The output is the value of
// -o/--output or, for compatibility, the positional word after minInputs to maxInputs inputs.
// On success line.positional holds the inputs only. An output is required unless
// `outputOptional`; a command line that names none, or two, or has the wrong number of inputs is
// reported (2); help is printed (0).
std::optional<int> ParseWriting(std::string_view command, std::span<const std::string> words,
                                std::span<const OptionSpec> specs, std::size_t minInputs, std::size_t maxInputs,
                                bool outputOptional, CommandLine& line, OutputArg& output);

// Refuses an output the rules forbid (files/SafeOutput.h), before anything is read: reports
// the reason and returns 2. Nothing when the output may be written.
std::optional<int> RefuseOutput(std::string_view command, const OutputArg& output, std::span<const std::string> inputs,
                                OutputRules rules = {});

// Writes bytes to stdout; false once writing has failed.
bool WriteOut(std::string_view bytes);
// Flushes stdout; false when anything written to it was lost (a full disk, a closed pipe).
bool FlushOut();

// The decimal separator of the C locale the environment chooses (LC_ALL, LC_NUMERIC, LANG):
// a point under LC_ALL=C. Leaves the C library's numeric locale at "C".
std::string UserDecimalSeparator();

// A logbook file loaded. Heap-held: the store holds the whole image.
struct LoadedLogbook {
  std::unique_ptr<CLogbook> store;
};

// Why the file is not a logbook image by its size, the one rule every command reads a logbook
// by: "FILE is not a logbook image (N bytes; a logbook image holds 307200)"; nothing when it is.
std::optional<std::string> NotALogbookImage(const std::filesystem::path& path);

// Loads the file; nothing (and *error set) when it does not exist, is a folder, cannot be read
// or is not a logbook image by its size (307,200 bytes). Its contents are not checked: the
// store lists whatever it finds.
std::unique_ptr<LoadedLogbook> OpenLogbook(const std::filesystem::path& path, std::string* error);

// Logbook files loaded, each kept for as long as its store is used, in the order given.
struct LoadedLogbooks {
  std::vector<std::string> files;  // as the command line names them
  std::vector<std::unique_ptr<LoadedLogbook>> owned;
  std::vector<const CLogbook*> stores;  // one per file, in the same order
};

// Loads every file (OpenLogbook); nothing (and *error set, of the first that fails) when one is
// no logbook image.
std::optional<LoadedLogbooks> OpenLogbooks(std::span<const std::string> files, std::string* error);

// Reads a whole file of at most maxSize bytes; nothing (and *error set) when it cannot be read
// or is longer.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t maxSize, std::string* error);

// A file name from the command line (UTF-8) as a path. Windows would read a plain std::string
// in its ANSI code page, which cannot hold every name.
std::filesystem::path PathArg(std::string_view utf8);

// OpenLogbook and ReadSmallFile for a file name as the command line gives it.
inline std::unique_ptr<LoadedLogbook> OpenLogbook(const std::string& path, std::string* error) {
  return OpenLogbook(PathArg(path), error);
}
inline std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxSize, std::string* error) {
  return ReadSmallFile(PathArg(path), maxSize, error);
}

}  // namespace rq9::cli
