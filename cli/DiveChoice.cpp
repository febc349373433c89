/*
 * Turns what the user typed, a ROW or one or more --dive numbers, into references to dives in the
 * logbooks that were opened. Control runs in two stages: the words are first scanned for --dive,
 * and once the logbooks are open the number or row is looked up in the list of dives that the
 * dives table shows. Row lookups and number lookups stay separate, but each explains a miss in
 * terms of the other, so a wrong row can point to a dive number and an ambiguous number to rows.
 * Lookups return nothing and write a message through an optional error pointer, while the
 * functions that face a command report the message themselves and return an exit status, with
 * nothing meaning "carry on".
 */
#include "cli/DiveChoice.h"

#include <algorithm>
#include <limits>

#include "cli/Common.h"
#include "interchange/DiveLogFile.h"

namespace rq9::cli {

namespace {

// The largest row number read as a number (a larger one is still a row that holds no dive).
constexpr long long kMaxRowNumber = 1'000'000'000;

// True when every place is a ROW of the table the command chooses in ("row 9", not "row 9 of FILE").
bool RowsOnly(std::span<const std::string> places) {
  // The search for a blank starts at position 4, just past "row ", so "row 9" passes and "row 9 of
  // a.bin" fails on the blank after the 9. An empty list passes too, which is why callers look at
  // the size themselves where it matters.
  return std::all_of(places.begin(), places.end(),
                     [](const std::string& p) { return p.starts_with("row ") && p.find(' ', 4) == std::string::npos; });
}

// "a", "a and b", "a, b and c"; places that are all rows of one table as "rows 9 and 12".
std::string JoinPlaces(std::vector<std::string> places) {
  // A single place keeps its own "row " prefix; the shared plural "rows " is only right for two or
  // more.
  const bool rowsOnly = places.size() > 1 && RowsOnly(places);
  if (rowsOnly) {
    // Removing four characters is valid only because RowsOnly has just found "row " at the start
    // of each place.
    for (std::string& place : places) place.erase(0, 4);
  }
  std::string text = rowsOnly ? "rows " : "";
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The separator goes in front of each place but the first, and the last one gets " and ": 9,
    // 12 and 14 become "rows 9, 12 and 14".
    if (i > 0) text += i + 1 == places.size() ? " and " : ", ";
    text += places[i];
  }
  return text;
}

// Every dive among `dives` that carries the number.
std::vector<DiveRef> Carrying(std::span<const DiveRef> dives, std::uint32_t number) {
  std::vector<DiveRef> found;
  for (const DiveRef& dive : dives) {
    if (dive.Record().DiveNumber() == number) found.push_back(dive);
  }
  return found;
}

// The order of this list defines ROW for a single logbook. DiveIndexOfRow also returns a position
// in it as the dive index, so the list has to hold every dive in index order, starting at 0.
std::vector<DiveRef> TableDives(const CLogbook& store) { return DivesAt(store, AllDiveIndices(store)); }

std::string NoDiveNumbered(std::span<const DiveRef> dives, std::uint32_t number, std::string_view logbooks) {
  std::string text = "no dive is numbered " + std::to_string(number) + " (";
  // This return must come before the minimum and maximum are read: with no dives both iterators
  // are the end and may not be dereferenced.
  if (dives.empty()) return text + "there is no dive in " + std::string(logbooks) + ")";
  const auto [low, high] = std::minmax_element(dives.begin(), dives.end(), [](const DiveRef& a, const DiveRef& b) {
    return a.Record().DiveNumber() < b.Record().DiveNumber();
  });
  text += "the dives in " + std::string(logbooks) + " are numbered " + std::to_string(low->Record().DiveNumber());
  // When all dives share one number the text gives it once instead of "7 to 7". The range is only
  // the lowest and highest number, so a number inside it can still be missing.
  if (high->Record().DiveNumber() != low->Record().DiveNumber()) {
    text += " to " + std::to_string(high->Record().DiveNumber());
  }
  return text + ")";
}

// The 0-based position among `table`, the rows of a dives table, of a 1-based ROW; nothing (and
// *error set) when the text is not a row number or the row holds no dive. `listed` tells how
// many rows there are ("the logbook lists").
std::optional<std::size_t> RowIn(std::span<const DiveRef> table, std::string_view row, std::string_view listed,
                                 std::string* error) {
  // Zero is let through as a number here, so "0" gets the "holds no dive" answer below and not the
  // one for text that is no number.
  const auto number = ParseNumber(row, 0, kMaxRowNumber);
  if (!number) {
    if (error) *error = "ROW must be a row number of the dives table, not '" + std::string(row) + "'";
    return std::nullopt;
  }
  // The lower bound is tested first, so the cast to an unsigned type never sees a value below 1.
  // Row 1 becomes position 0, and the last valid row equals the table's size.
  if (*number >= 1 && static_cast<std::size_t>(*number) <= table.size()) return static_cast<std::size_t>(*number - 1);
  if (error) {
    const std::string n = std::to_string(*number);
    *error = "row " + n + " holds no dive";
    // The diver most likely meant the dive of that number.
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
      // The cast keeps the value, since kMaxRowNumber is below the 32-bit limit.
      if (table[i].Record().DiveNumber() == static_cast<std::uint32_t>(*number)) {
        rows.push_back("row " + std::to_string(i + 1));
      }
    }
    // With 12 dives of which the ninth is numbered 49, "49" gives "row 49 holds no dive; dive 49
    // is row 9 (use --dive 49)". If two rows carry the number, --dive would be refused as well, so
    // the rows are listed instead. If none does, the size of the table is told.
    if (rows.size() == 1) {
      *error += "; dive " + n + " is " + rows.front() + " (use --dive " + n + ")";
    } else if (rows.size() > 1) {
      *error += "; " + std::to_string(rows.size()) + " dives are numbered " + n + ", in " + JoinPlaces(rows);
    } else {
      *error +=
          " (" + std::string(listed) + " " + std::to_string(table.size()) + (table.size() == 1 ? " dive)" : " dives)");
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> ReadDiveNumbers(std::string_view command, std::span<const std::string> words,
                                   std::span<const OptionSpec> specs, std::size_t logbookWords, bool several,
                                   DiveNumbers& out) {
  CommandLine line;
  if (ParseCommandLine(words, specs, line) || line.help) return std::nullopt;
  const std::vector<std::string> values = line.Values(kDiveOption.name);
  out.given = !values.empty();
  if (!out.given) return std::nullopt;
  // Without --dive these words are left alone. With it, a whole number after the first
  // logbookWords words can only be a ROW, so it is refused, while the skipped words may be
  // logbooks whose names are numbers.
  for (std::size_t i = logbookWords; i < line.positional.size(); ++i) {
    if (ParseNumber(line.positional[i], 0, kMaxRowNumber)) {
      return UsageError(command, "give a ROW or --dive N, not both");
    }
  }
  if (values.size() > 1 && !several) {
    return UsageError(command, "give --dive once: rq9 " + std::string(command) + " works on one dive");
  }
  for (const std::string& value : values) {
    // Dive numbers may fill the whole 32-bit range, unlike rows, which stop at kMaxRowNumber. The
    // bound makes the narrowing cast below exact.
    const auto number = ParseNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
    if (!number) {
      return UsageError(command, "--dive needs a dive number as the dives table shows it, not '" + value + "'");
    }
    out.numbers.push_back(static_cast<std::uint32_t>(*number));
  }
  return std::nullopt;
}

std::optional<int> DiveIndexOfRow(const CLogbook& store, std::string_view row, std::string* error) {
  const auto position = RowIn(TableDives(store), row, "the logbook lists", error);
  if (!position) return std::nullopt;
  return static_cast<int>(*position);
}

std::optional<std::vector<DiveRef>> DivesNumbered(std::span<const DiveRef> dives,
                                                  std::span<const std::uint32_t> numbers,
                                                  const std::function<std::string(const DiveRef&)>& where,
                                                  std::string_view logbooks, std::string* error) {
  std::vector<DiveRef> chosen;
  for (const std::uint32_t number : numbers) {
    // All matches are collected, not just the first, because the count decides: none and several
    // are both errors, and either one drops the whole request, including numbers already resolved.
    const std::vector<DiveRef> found = Carrying(dives, number);
    if (found.empty()) {
      if (error) *error = NoDiveNumbered(dives, number, logbooks);
      return std::nullopt;
    }
    if (found.size() > 1) {
      if (error) {
        std::vector<std::string> places;
        for (const DiveRef& dive : found) places.push_back(where(dive));
        // A place in one of several logbooks ("row 9 of FILE") is no ROW the command takes: that
        // logbook, given alone, takes it.
        *error = std::to_string(found.size()) + " dives are numbered " + std::to_string(number) + ", in " +
                 JoinPlaces(places) +
                 (RowsOnly(places) ? ": give the ROW of the one you mean"
                                   : ": give the LOGBOOK of the one you mean alone, with its ROW");
      }
      return std::nullopt;
    }
    // Identity is the pair of store and index. An index alone would confuse dives of different
    // logbooks.
    const bool taken = std::any_of(chosen.begin(), chosen.end(), [&](const DiveRef& d) {
      return d.store == found.front().store && d.index == found.front().index;
    });
    if (!taken) chosen.push_back(found.front());
  }
  return chosen;
}

std::string RowOf(const DiveRef& dive) { return "row " + std::to_string(dive.index + 1); }

std::optional<std::vector<DiveRef>> DivesNumberedIn(const LoadedLogbooks& logbooks, std::span<const DiveRef> dives,
                                                    std::span<const std::uint32_t> numbers, std::string* error) {
  const bool several = logbooks.stores.size() > 1;
  const auto where = [&](const DiveRef& dive) {
    if (!several) return RowOf(dive);
    // The position of the dive's store picks the file name, so stores and files must run in
    // parallel and the dive must come from one of these stores.
    const auto file = std::find(logbooks.stores.begin(), logbooks.stores.end(), dive.store) - logbooks.stores.begin();
    return RowOf(dive) + " of " + logbooks.files[static_cast<std::size_t>(file)];
  };
  return DivesNumbered(dives, numbers, where, several ? "these logbooks" : "the logbook", error);
}

std::vector<DiveRef> DivesTableRows(const LoadedLogbooks& logbooks) {
  // A lone logbook keeps its own order and is not merged, so its rows agree with DiveIndexOfRow
  // and RowOf.
  if (logbooks.stores.size() == 1) return TableDives(*logbooks.stores.front());
  return MergeLogbooks(logbooks.stores);
}

std::optional<DiveRef> ChosenDive(const LoadedLogbooks& logbooks, const DiveNumbers& numbers, std::string_view row,
                                  std::string* error) {
  const std::vector<DiveRef> table = DivesTableRows(logbooks);
  if (numbers.given) {
    // A dive is named by its ROW, of the merged table too: that is what the command takes.
    const auto where = [&](const DiveRef& dive) {
      // After a merge a dive's index no longer tells its row, so the row is found by searching the
      // table. The search succeeds because DivesNumbered is given this same table.
      const auto row = std::find_if(table.begin(), table.end(),
                                    [&](const DiveRef& d) { return d.store == dive.store && d.index == dive.index; });
      return "row " + std::to_string(row - table.begin() + 1);
    };
    // Taking the first number requires at least one. ReadDiveNumbers sees to that: it sets `given`
    // only when there are values and then stores each of them or returns an error.
    const auto chosen = DivesNumbered(table, std::span(numbers.numbers).first(1), where,
                                      logbooks.stores.size() > 1 ? "these logbooks" : "the logbook", error);
    if (!chosen) return std::nullopt;
    return chosen->front();
  }
  const auto position =
      RowIn(table, row, logbooks.stores.size() > 1 ? "these logbooks list" : "the logbook lists", error);
  if (!position) return std::nullopt;
  return table[*position];
}

std::optional<int> OpenOneDive(std::string_view command, std::span<const std::string> files, const DiveNumbers& numbers,
                               std::string_view row, OneDive& out) {
  std::string error;
  auto logbooks = OpenLogbooks(files, &error);
  if (!logbooks) return Fail(EXIT_USAGE, command, error);
  const auto dive = ChosenDive(*logbooks, numbers, row, &error);
  if (!dive) return Fail(EXIT_USAGE, command, error);
  // The dive is chosen before the logbooks are moved, and both are stored together because the
  // dive points to one of their stores. On either failure above, `out` is left untouched.
  out.logbooks = std::move(*logbooks);
  out.dive = *dive;
  return std::nullopt;
}

}  // namespace rq9::cli
