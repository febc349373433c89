/*
 * Decides whether a named output may be written. OutputProblemOf runs the checks and stops at the
 * first that applies; OutputRefusal words that result, so the two give the same verdict. Both
 * return nothing when no rule objects.
 */
#include "files/SafeOutput.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "files/AtomicFile.h"
#include "logbook/LogbookImage.h"

namespace rq9 {

namespace {

namespace fs = std::filesystem;

std::string Refused(const fs::path& output, const std::string& because) {
  return PathText(output) + " " + because + "; nothing was written";
}

// The same file by identity: the same folder entry under another spelling, a symbolic link to
// it or a hard link of it.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // An error counts as a different file, so an output that does not exist yet matches no input.
  return fs::equivalent(a, b, ec) && !ec;
}

bool HasBinExtension(const fs::path& path) {
  std::string extension = PathText(path.extension());
  // The unsigned char parameter matters: tolower is undefined for the negative values that UTF-8
  // bytes can have as plain char.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".bin";
}

}  // namespace

std::optional<OutputProblem> OutputProblemOf(const fs::path& output, const OutputRules& rules) {
  if (output.empty()) return OutputProblem::NoName;
  std::error_code ec;
  const fs::file_status status = fs::status(output, ec);  // through symbolic links
  if (fs::is_directory(status)) return OutputProblem::Folder;
  if (std::any_of(rules.inputs.begin(), rules.inputs.end(), [&](const fs::path& in) { return SameFile(output, in); })) {
    return OutputProblem::Input;
  }
  // A name not yet in use skips these checks, so a new "a.bin" is allowed even when writesLogbook
  // is false.
  if (fs::exists(status)) {
    if (!rules.writesLogbook) {
      // Size is asked only of a regular file; anything else counts as 0 and goes on to the
      // extension check. An existing 10-byte "x.BIN" passes the size test but is still refused as
      // BinFile.
      const auto size = fs::is_regular_file(status) ? fs::file_size(output, ec) : 0;
      if (!ec && size == IMAGE_SIZE) return OutputProblem::LogbookImage;
      if (HasBinExtension(output)) return OutputProblem::BinFile;
    }
    if (IsReadOnlyFile(output)) return OutputProblem::ReadOnly;
  }
  return std::nullopt;
}

std::optional<std::string> OutputRefusal(const fs::path& output, const OutputRules& rules) {
  const std::optional<OutputProblem> problem = OutputProblemOf(output, rules);
  if (!problem) return std::nullopt;
  switch (*problem) {
    case OutputProblem::NoName:
      return std::string("no output file named; nothing was written");
    case OutputProblem::Folder:
      return Refused(output, "is a folder");
    case OutputProblem::Input:
      return Refused(output, "is also an input");
    case OutputProblem::LogbookImage:
      return Refused(output, "is a logbook image");
    case OutputProblem::BinFile:
      return Refused(output, "is a .bin file, like logbooks and firmware");
    case OutputProblem::ReadOnly:
      return ReadOnlyText(output);
  }
  return std::nullopt;
}

}  // namespace rq9
