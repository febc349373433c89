/*
 * Turns a command's words into positional words and name/value pairs, checked against the option
 * list the command passes in. ParseCommandLine fills a CommandLine, which Has, Values and Last
 * then search by exact name without dashes. Problems come back as text or an empty optional;
 * nothing here prints or exits.
 */
#include "cli/Args.h"

#include <algorithm>
#include <charconv>

namespace rq9::cli {

bool CommandLine::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(), [name](const auto& option) { return option.first == name; });
}

std::vector<std::string> CommandLine::Values(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [key, value] : options) {
    if (key == name) values.push_back(value);
  }
  return values;
}

std::optional<std::string> CommandLine::Last(std::string_view name) const {
  std::optional<std::string> value;
  for (const auto& [key, v] : options) {
    if (key == name) value = v;
  }
  return value;
}

std::optional<std::string> ParseCommandLine(std::span<const std::string> words, std::span<const OptionSpec> specs,
                                            CommandLine& out) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A lone "-" and an empty word are positional too, being shorter than two characters, so
    // word[1] below exists.
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      out.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // Recorded before the lookup in specs, so no command has to list it. Parsing goes on, and a
    // malformed word later in the line still returns its error.
    if (word == "-h" || word == "--help") {
      out.help = true;
      continue;
    }
    // "-o FILE" is the short form of "--output FILE" where a command has that option.
    const bool shortOutput =
        word == "-o" && std::any_of(specs.begin(), specs.end(), [](const OptionSpec& s) { return s.name == "output"; });
    if (word[1] != '-' && !shortOutput) return "unknown option " + word;
    const std::string_view body = shortOutput ? std::string_view("output") : std::string_view(word).substr(2);
    const std::size_t equals = body.find('=');
    // Without '=' the count is npos and the name is the whole body. The first '=' splits:
    // "--output=a=b" gives "output" and "a=b".
    const std::string_view name = body.substr(0, equals);
    const auto known = std::find_if(specs.begin(), specs.end(), [name](const OptionSpec& s) { return s.name == name; });
    if (known == specs.end()) return "unknown option --" + std::string(name);
    std::string value;
    if (equals != std::string_view::npos) {
      if (!known->takesValue) return "option --" + std::string(name) + " takes no value";
      value = std::string(body.substr(equals + 1));
    } else if (known->takesValue) {
      if (i + 1 >= words.size()) return "option --" + std::string(name) + " needs a value";
      // The next word is taken whatever it looks like, even with a leading dash, and the increment
      // keeps the loop from reading it again.
      value = words[++i];
    }
    out.options.emplace_back(std::string(name), std::move(value));
  }
  return std::nullopt;
}

std::optional<long long> ParseNumber(std::string_view text, long long low, long long high) {
  // from_chars would accept a leading minus, so the first character must be a digit.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow sets error; "12x" parses as 12 but leaves end at the x.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // After the last comma the count is npos minus start, still long enough to take the rest.
    // Empty text therefore gives one empty item, and a trailing comma adds one.
    items.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

}  // namespace rq9::cli
