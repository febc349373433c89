/*
 * Carries the steps commands share around their own work: parse the words, refuse a bad output,
 * open the input files, write the result and report failure. The parsing helpers return an exit
 * status when the command is already finished and nothing when it should go on. File readers
 * instead return an empty result and put the reason in *error, leaving the caller to print it
 * through Fail.
 */
#include "cli/Common.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "cli/Commands.h"
#include "files/AtomicFile.h"

namespace rq9::cli {

namespace fs = std::filesystem;

int Fail(int status, std::string_view command, std::string_view message) {
  std::string line = "rq9";
  if (!command.empty()) {
    line += ' ';
    line += command;
  }
  line += ": ";
  line += message;
  line += '\n';
  // Pushes out what was already printed, so the message comes after it when both streams go to the
  // same terminal.
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  return status;
}

// Prints, for example, "rq9 cells: missing LOGBOOK (see rq9 cells --help)"; with an empty command
// the hint is "rq9 --help".
int UsageError(std::string_view command, std::string_view message) {
  std::string help = " (see rq9 ";
  if (!command.empty()) {
    help += command;
    help += ' ';
  }
  help += "--help)";
  return Fail(EXIT_USAGE, command, std::string(message) + help);
}

std::optional<int> ParseFor(std::string_view command, std::span<const std::string> words,
                            std::span<const OptionSpec> specs, std::size_t minWords, std::size_t maxWords,
                            CommandLine& line) {
  if (auto problem = ParseCommandLine(words, specs, line)) return UsageError(command, *problem);
  // Tested before the words are counted, so help can be asked for without giving the required
  // arguments.
  if (line.help) return PrintHelp(command);
  const std::size_t count = line.positional.size();
  if (count < minWords || count > maxWords) {
    const Command* known = FindCommand(command);
    std::string message = count < minWords ? "missing arguments" : "too many arguments";
    if (known) message += "; usage: " + std::string(known->usage);
    return UsageError(command, message);
  }
  return std::nullopt;
}

std::optional<int> ParseWriting(std::string_view command, std::span<const std::string> words,
                                std::span<const OptionSpec> specs, std::size_t minInputs, std::size_t maxInputs,
                                bool outputOptional, CommandLine& line, OutputArg& output) {
  if (auto problem = ParseCommandLine(words, specs, line)) return UsageError(command, *problem);
  if (line.help) return PrintHelp(command);
  const Command* known = FindCommand(command);
  const auto wrongCount = [&](std::string message) {
    if (known) message += "; usage: " + std::string(known->usage);
    return UsageError(command, message);
  };
  // The short and long forms are both stored as "output", so "-o a --output b" counts as two
  // outputs.
  const std::vector<std::string> named = line.Values(kOutputOption.name);
  std::vector<std::string>& inputs = line.positional;
  const std::size_t count = inputs.size();
  if (named.size() > 1) return UsageError(command, "give one output (-o FILE), not " + std::to_string(named.size()));
  if (!named.empty()) {
    if (named.front().empty()) return UsageError(command, "-o needs a file name");
    if (count < minInputs) return wrongCount("missing arguments");
    // Once -o names the output, every positional word is an input, and a trailing word is not
    // taken as a second output.
    if (count > maxInputs) return wrongCount("too many arguments (the output is already named by -o)");
    output = {named.front(), false};
    return std::nullopt;
  }
  // Without -o: the word after the inputs, when there is one.
  if (count > minInputs && count - 1 <= maxInputs && (!outputOptional || count - 1 == maxInputs)) {
    // A required output is the last word: with 1 to 3 inputs, "A OUT" leaves the input A. An
    // optional one is taken only when maxInputs words stand before it, since a shorter line may be
    // all inputs: "A B" stays two inputs, while "A B C OUT" names OUT.
    output = {inputs.back(), true};
    inputs.pop_back();
    return std::nullopt;
  }
  if (count < minInputs) return wrongCount("missing arguments");
  if (count == minInputs && !outputOptional) return wrongCount("missing the output: name it with -o FILE");
  // Reached with a required output when even the word before the last exceeds the maximum: for one
  // input, "A B OUT" has three words and is refused.
  if (count > maxInputs + (outputOptional ? 1 : 0)) return wrongCount("too many arguments");
  return std::nullopt;  // no output: the command writes to standard output
}

std::optional<int> RefuseOutput(std::string_view command, const OutputArg& output, std::span<const std::string> inputs,
                                OutputRules rules) {
  std::vector<fs::path> paths;
  for (const std::string& input : inputs) paths.push_back(PathArg(input));
  // Replaces any inputs the caller set in rules; its other settings are kept.
  rules.inputs = paths;
  const auto refusal = OutputRefusal(PathArg(output.path), rules);
  if (!refusal) return std::nullopt;
  // The path as the user wrote it, not as the file system spells it back.
  std::string message = *refusal;
  const std::string spelled = PathText(PathArg(output.path));
  // Only a message that begins with the path is changed, and the text after the path is kept.
  if (message.starts_with(spelled)) message = output.path + message.substr(spelled.size());
  // A word taken as the output by its position may have been meant as an input, so the hint shows
  // the explicit form.
  if (output.positional) message += " (name the output with -o FILE)";
  return Fail(EXIT_USAGE, command, message);
}

bool WriteOut(std::string_view bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size(); }

// The stream's error flag stays set, so a write that failed earlier is noticed even when this
// flush succeeds.
bool FlushOut() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }

std::string UserDecimalSeparator() {
  std::string separator = ".";
  if (std::setlocale(LC_NUMERIC, "")) {
    const std::lconv* conv = std::localeconv();
    // Copied into a string here because the setlocale call below may overwrite the storage conv
    // points to. If the environment's locale cannot be set, the point remains.
    if (conv && conv->decimal_point && *conv->decimal_point) separator = conv->decimal_point;
  }
  // The locale belongs to the whole process; back at "C", C library number formatting and parsing
  // use a point again.
  std::setlocale(LC_NUMERIC, "C");
  return separator;
}

namespace {

std::string FileProblem(const fs::path& path, std::string_view what) {
  return "cannot read " + path.string() + ": " + std::string(what);
}

// Why the file cannot be read as a whole, or nothing.
std::optional<std::string> CheckReadable(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return FileProblem(path, "no such file");
  // Tested before opening, as some platforms let a folder be opened as a stream and fail only on
  // reading.
  if (fs::is_directory(status)) return FileProblem(path, "it is a folder");
  std::ifstream probe(path, std::ios::binary);
  if (!probe) return FileProblem(path, std::strerror(errno));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> NotALogbookImage(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // ec is tested first because the size means nothing after an error.
  if (!ec && size == IMAGE_SIZE) return std::nullopt;
  return path.string() + " is not a logbook image (" +
         (ec ? std::string("size unknown") : std::to_string(size) + " bytes") + "; a logbook image holds " +
         std::to_string(IMAGE_SIZE) + ")";
}

std::unique_ptr<LoadedLogbook> OpenLogbook(const fs::path& path, std::string* error) {
  if (auto problem = CheckReadable(path)) {
    if (error) *error = *problem;
    return nullptr;
  }
  // Every command reads a logbook by one rule: a file of another size is no logbook image, and
  // listing what the store would find in it (an empty file holds 122 phantom dives) misleads.
  if (auto problem = NotALogbookImage(path)) {
    if (error) *error = *problem;
    return nullptr;
  }
  auto loaded = std::make_unique<LoadedLogbook>();
  loaded->store = std::make_unique<CLogbook>();
  loaded->store->Load(path);
  return loaded;
}

// The first file that fails ends the loading, and the logbooks already opened are released with
// the local result.
std::optional<LoadedLogbooks> OpenLogbooks(std::span<const std::string> files, std::string* error) {
  LoadedLogbooks loaded;
  for (const std::string& file : files) {
    auto logbook = OpenLogbook(file, error);
    if (!logbook) return std::nullopt;
    loaded.files.push_back(file);
    // Taken before the move below, which leaves logbook null. The store itself is on the heap, so
    // the pointer stays valid when the vectors grow or the result is moved out.
    loaded.stores.push_back(logbook->store.get());
    loaded.owned.push_back(std::move(logbook));
  }
  return loaded;
}

std::optional<std::string> ReadSmallFile(const fs::path& path, std::size_t maxSize, std::string* error) {
  if (auto problem = CheckReadable(path)) {
    if (error) *error = *problem;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last read usually hits the end and fails, yet its bytes count: a file of 70,000 bytes
    // comes as 65,536 and then 4,464. An empty file gives an empty string, not an error.
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Checked after each block, so a huge file is given up at most one buffer past the limit;
    // exactly maxSize bytes pass.
    if (bytes.size() > maxSize) {
      if (error) *error = path.string() + " is longer than " + std::to_string(maxSize) + " bytes";
      return std::nullopt;
    }
  }
  // Reaching the end also stops the loop, so only bad() marks a real read failure.
  if (in.bad()) {
    if (error) *error = FileProblem(path, "read error");
    return std::nullopt;
  }
  return bytes;
}

std::filesystem::path PathArg(std::string_view utf8) {
  // Copies the bytes unchanged; the char8_t type is what tells path that they are UTF-8.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace rq9::cli
