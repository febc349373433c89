// The rules every command and save follows before it writes a file the user names, checked
// before anything is read or written: the output may not be one of the files the operation
// reads, a logbook image, a folder or a file the user cannot write. A slip of the shell (the
// output forgotten after a glob of logbooks, an input named twice) must not destroy a logbook
// that may hold dives the device has since overwritten.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace rq9 {

struct OutputRules {
  // The files the operation reads; the output may be none of them, by any name (a link, a
  // hard link, "./a.bin" for "a.bin").
  std::span<const std::filesystem::path> inputs;
  // The download writes logbook images: an existing logbook image, or any ".bin" file, may then
  // be replaced.
  bool writesLogbook = false;
};

// What makes a file one that must not be written, in the order the checks run.
enum class OutputProblem { NoName, Folder, Input, LogbookImage, BinFile, ReadOnly };

// The first problem `output` has under the rules; nothing when it may be written. Checks, in
// this order: no name, a folder, one of the inputs, an existing logbook image (307,200 bytes) or
// ".bin" file, which logbooks and firmware are kept in, a read-only file.
std::optional<OutputProblem> OutputProblemOf(const std::filesystem::path& output, const OutputRules& rules);

// Why `output` must not be written under the rules, as one sentence that names it and ends
// "nothing was written"; nothing when it may be written. Checks, in this order: a folder, one of
// the inputs, an existing logbook image (307,200 bytes) or ".bin" file, which logbooks and
// firmware are kept in, a read-only file. (A folder that is not there is found by the writer,
// which then writes nothing.)
std::optional<std::string> OutputRefusal(const std::filesystem::path& output, const OutputRules& rules);

}  // namespace rq9
