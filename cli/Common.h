// What every rq9 command shares: exit statuses, the one-line error report, the user's decimal
// separator, opening a logbook and turning a ROW argument into a dive index.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Args.h"
#include "logbook/CLogbook.h"
#include "views/RecordingCanvas.h"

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

// Writes bytes to stdout; false once writing has failed.
bool WriteOut(std::string_view bytes);
// Flushes stdout; false when anything written to it was lost (a full disk, a closed pipe).
bool FlushOut();

// The decimal separator of the C locale the environment chooses (LC_ALL, LC_NUMERIC, LANG):
// a point under LC_ALL=C. Leaves the C library's numeric locale at "C".
std::string UserDecimalSeparator();

// A store with a logbook file loaded, on a canvas of its own (a recorder nothing draws on
// unless the graph is painted). Heap-held: the store holds the whole image.
struct LoadedLogbook {
  RecordingCanvas canvas;
  std::unique_ptr<CLogbook> store;
};

// Loads the file; nothing (and *error set) when it does not exist, is a folder or cannot be
// read. Its contents are not checked: like the window, the store lists whatever it finds.
std::unique_ptr<LoadedLogbook> OpenLogbook(const std::filesystem::path& path, std::string* error);

// The dive index of a 1-based ROW of the dives table; nothing (and *error set) when the text
// is not a row number or the row holds no dive.
std::optional<int> DiveIndexOfRow(const CLogbook& store, std::string_view row, std::string* error);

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
