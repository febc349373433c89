// The command line of one rq9 command: its words in order (positional arguments) and its
// options. Options are "--name", "--name VALUE" or "--name=VALUE"; "-h" is "--help", and "-o FILE"
// is "--output FILE" where a command takes --output; "--" ends the options, so a file name may
// start with a dash after it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rq9::cli {

struct OptionSpec {
  std::string_view name;  // without the dashes
  bool takesValue = false;
};

struct CommandLine {
  std::vector<std::string> positional;
  // Options in the order given; an option given twice appears twice.
  std::vector<std::pair<std::string, std::string>> options;
  bool help = false;

  bool Has(std::string_view name) const;
  // The values of every use of the option, in order.
  std::vector<std::string> Values(std::string_view name) const;
  // The value of the last use of the option, if it was given.
  std::optional<std::string> Last(std::string_view name) const;
};

// Parses the words after the command name. Returns the reason on a malformed line: an unknown
// option, a value missing or given to an option that takes none.
std::optional<std::string> ParseCommandLine(std::span<const std::string> words, std::span<const OptionSpec> specs,
                                            CommandLine& out);

// A whole number in [low, high] written in plain decimal (no sign, no spaces, no extra text).
std::optional<long long> ParseNumber(std::string_view text, long long low, long long high);

// The comma-separated items of a list ("Depth,SP"); empty items are kept, so "A,,B" has three.
std::vector<std::string> SplitList(std::string_view text);

}  // namespace rq9::cli
