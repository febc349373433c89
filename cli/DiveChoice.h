// How a command names the dives it works on: by ROW, the 1-based row of the dives table, or by
// --dive N, the dive's own number as the table's first column shows it. A diver knows a dive by
// its number; its row is only where the table happens to list it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Args.h"
#include "cli/Common.h"
#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"

namespace rq9::cli {

// "--dive N": a dive by its number.
inline constexpr OptionSpec kDiveOption{"dive", true};

// The dive numbers given with --dive, in the order given; `given` is false without --dive.
struct DiveNumbers {
  bool given = false;
  std::vector<std::uint32_t> numbers;
};

// Reads the --dive options of a command's words before the command line is parsed for its
// positional words, whose count depends on them: with --dive the LOGBOOK stands without ROW.
// The first `logbookWords` positional words are never rows (LOGBOOK of a one-dive command);
// every later whole number is one. Refuses (returns 2, reported) a ROW together with --dive, a
// --dive that is not a dive number, and a second --dive unless `several` dives may be chosen.
// Returns nothing when help is asked for or the line is malformed: the command's own parse
// reports that.
std::optional<int> ReadDiveNumbers(std::string_view command, std::span<const std::string> words,
                                   std::span<const OptionSpec> specs, std::size_t logbookWords, bool several,
                                   DiveNumbers& out);

// The dive index of a 1-based ROW of one logbook's dives table; nothing (and *error set) when the
// text is not a row number or the row holds no dive. When it holds none and a dive carries that
// number, the error says which row that dive is in.
std::optional<int> DiveIndexOfRow(const CLogbook& store, std::string_view row, std::string* error);

// The dives carrying these numbers, one per number in the order given (a number given twice
// counts once), among `dives`: the dives of one logbook, or of several merged. `where` names a
// dive's place for the user ("row 9"), and `logbooks` is how the error speaks of what was read
// ("the logbook", "these logbooks"). Nothing (and *error set) when no dive carries a number, or
// when several different dives do: a number that names two dives does not say which one the
// diver means, so the error names their places instead of picking one, and asks for the ROW when
// the places are rows ("row 9") or else for that LOGBOOK alone ("row 9 of FILE").
std::optional<std::vector<DiveRef>> DivesNumbered(std::span<const DiveRef> dives,
                                                  std::span<const std::uint32_t> numbers,
                                                  const std::function<std::string(const DiveRef&)>& where,
                                                  std::string_view logbooks, std::string* error);

// The positional inputs of a command that works on one dive: LOGBOOK ROW, or LOGBOOK alone with
// --dive; one fewer when --my-dives stands in place of LOGBOOK.
inline std::size_t OneDiveInputs(const DiveNumbers& numbers, bool myDives) {
  return (numbers.given ? 1 : 2) - (myDives ? 1 : 0);
}

// The rows of the dives table rq9 dives prints of the logbooks read, in order: one logbook's own
// table, or every dive of several once, in time order (MergeLogbooks). ROW numbers these rows.
std::vector<DiveRef> DivesTableRows(const LoadedLogbooks& logbooks);

// The dive a one-dive command was given among the logbooks read, one or several merged: the dive
// of its --dive number, or without one the dive of `row` among DivesTableRows. Nothing (and *error
// set) when it names none or, a number, several (named by their rows of that table).
std::optional<DiveRef> ChosenDive(const LoadedLogbooks& logbooks, const DiveNumbers& numbers, std::string_view row,
                                  std::string* error);

// The logbooks a one-dive command read, kept for as long as its dive is used, and that dive.
struct OneDive {
  LoadedLogbooks logbooks;
  DiveRef dive;
};

// Opens the files (OpenLogbooks) and chooses the dive among them (ChosenDive); reports a file
// that is no logbook image and a dive not found (returns 2).
std::optional<int> OpenOneDive(std::string_view command, std::span<const std::string> files, const DiveNumbers& numbers,
                               std::string_view row, OneDive& out);

// The dives carrying these numbers (DivesNumbered) among `dives`, the dives of the logbooks read:
// a dive is named to the user by its row, and when several logbooks were read by its row and file.
std::optional<std::vector<DiveRef>> DivesNumberedIn(const LoadedLogbooks& logbooks, std::span<const DiveRef> dives,
                                                    std::span<const std::uint32_t> numbers, std::string* error);

// "row 9", the place of a dive of one logbook.
std::string RowOf(const DiveRef& dive);

}  // namespace rq9::cli
