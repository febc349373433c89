// graph: the selected dive's graph drawn by the window's painter, into a PNG or SVG picture
// or as a trace of its drawing calls.
#include <algorithm>
#include <array>
#include <cctype>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "cli/DiveChoice.h"
#include "cli/LogbookInputs.h"
#include "cli/PictureFile.h"

namespace rq9::cli {

namespace {

// Indexed by SeriesIndex, so the order must follow the GraphSeries values. The same names are
// spelled out in the error message of RunGraph and in the help of the graph command, and have to
// change with them.
constexpr std::array<std::string_view, GRAPH_SERIES_COUNT> kSeriesNames = {"Depth", "Temp", "Ceil", "C1",
                                                                           "C2",    "C3",   "SP"};
constexpr int kMaxSide = 8192;
// Far past any real dive; minutes x 6 stays well inside the sample counter.
constexpr std::int32_t kMaxMinutes = 100000;

bool SameLetters(std::string_view a, std::string_view b) {
  // The form of std::equal with both ends returns false for texts of different length. The casts
  // are needed because std::tolower is undefined for negative char values, which bytes beyond
  // ASCII can be.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<GraphSeries> SeriesNamed(std::string_view name) {
  for (const GraphSeries series : ALL_GRAPH_SERIES) {
    if (SameLetters(name, kSeriesNames[SeriesIndex(series)])) return series;
  }
  return std::nullopt;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The length test must come first: for a text shorter than the suffix the unsigned subtraction
  // would wrap around.
  return text.size() >= suffix.size() && SameLetters(text.substr(text.size() - suffix.size()), suffix);
}

// Splits at the first x of either case, so "831x492" gives "831" and "492". Each side has to be a
// number from 1 to kMaxSide, or the whole size is refused.
std::optional<PictureSize> ParseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = ParseNumber(text.substr(0, x), 1, kMaxSide);
  const auto h = ParseNumber(text.substr(x + 1), 1, kMaxSide);
  if (!w || !h) return std::nullopt;
  return PictureSize{int(*w), int(*h)};
}

}  // namespace

// Checks run from cheap to costly: the output and the number options are settled before a logbook
// is opened, the series names after it, and drawing comes last. Each helper that returns a status
// has already reported its error, so the status is just passed on.
int RunGraph(std::span<const std::string> words) {
  static constexpr OptionSpec kOptions[] = {{"size", true},   {"show", true}, {"hide", true}, {"no-grid", false},
                                            {"trace", false}, {"from", true}, {"to", true},   kOutputOption,
                                            kDiveOption,      kMyDivesOption};
  OneDiveLine read;
  if (auto done = ParseOneDive("graph", words, kOptions, OneDiveOutput::Optional, read)) return *done;
  const CommandLine& line = read.line;
  const OutputArg& output = read.output;
  const bool trace = line.Has("trace");
  if (trace && !output.path.empty()) return UsageError("graph", "give either OUT or --trace, not both");
  if (!trace && output.path.empty()) return UsageError("graph", "missing -o OUT.png, -o OUT.svg or --trace");
  const std::string out = output.path;
  // The ending is compared without regard to case, so OUT.PNG is accepted.
  if (!trace && !EndsWith(out, ".png") && !EndsWith(out, ".svg")) {
    return UsageError("graph", "OUT must end in .png or .svg: " + out);
  }
  if (auto refused = OneDiveFiles("graph", read)) return *refused;
  // A trace goes to standard output, so there is no file to protect from being overwritten.
  if (!trace) {
    if (auto refused = RefuseOutput("graph", output, read.files)) return *refused;
  }

  PictureSize size;
  // Without --size the picture keeps the default dimensions of PictureSize.
  if (auto text = line.Last("size")) {
    const auto parsed = ParseSize(*text);
    if (!parsed) {
      return UsageError("graph", "--size needs WIDTHxHEIGHT from 1x1 to " + std::to_string(kMaxSide) + "x" +
                                     std::to_string(kMaxSide) + ", not '" + *text + "'");
    }
    size = *parsed;
  }

  // A window of the dive, in whole minutes from its start: --from alone runs to the dive's end.
  std::int32_t fromMin = 0, toMin = 0;
  // Both options share one check, with `limit` pointing to the variable that each one fills.
  for (const auto& [name, limit] : {std::pair<const char*, std::int32_t*>{"from", &fromMin}, {"to", &toMin}}) {
    if (auto text = line.Last(name)) {
      const auto minutes = ParseNumber(*text, 0, kMaxMinutes);
      if (!minutes) {
        return UsageError("graph", std::string("--") + name + " needs whole minutes from 0 to " +
                                       std::to_string(kMaxMinutes) + ", not '" + *text + "'");
      }
      *limit = std::int32_t(*minutes);
    }
  }
  // Tested only when --to was given, because a toMin of 0 otherwise stands for the end of the
  // dive. An explicit --to 0 is refused here, as is --from 30 --to 30.
  if (line.Has("to") && toMin <= fromMin) return UsageError("graph", "--to must be later than --from");

  OneDive chosen;
  if (auto failed = OpenOneDive("graph", read.files, read.numbers, read.row, chosen)) return *failed;
  // `chosen` is declared before this object and so outlives it, keeping the logbook open while the
  // dive is drawn.
  ShownDive store(*chosen.dive.store);
  store.Select(chosen.dive.index);
  // Minutes to samples of 10 seconds; an end of 0 is the dive's own end.
  store.SetViewWindow(fromMin * 6, toMin * 6);
  store.SetDecimalSeparator(UserDecimalSeparator());

  // Series switches in the order given, so a later one wins.
  for (const auto& [option, value] : line.options) {
    // The options are walked as a whole, not fetched by name, because the order between --show and
    // --hide counts: --hide C1 --show C1 leaves C1 visible.
    if (option != "show" && option != "hide") continue;
    for (const std::string& name : SplitList(value)) {
      const auto series = SeriesNamed(name);
      if (!series) {
        return UsageError("graph", "unknown series '" + name + "' (Depth, Temp, Ceil, C1, C2, C3, SP)");
      }
      store.SetSeriesVisible(*series, option == "show");
    }
  }
  if (line.Has("no-grid")) store.SetShowGrid(false);

  if (!trace) return WriteGraphPicture(store, size, out);

  RecordingCanvas canvas;
  // The clip is the picture's full area, so --size affects a trace as well.
  canvas.SetClipRect({0, 0, size.width, size.height});
  store.Paint(canvas);
  // Flushing belongs to the test, since buffered output may fail only when it is really written.
  if (WriteOut(canvas.Trace()) && FlushOut()) return EXIT_OK;
  return Fail(EXIT_FAILED, "graph", "cannot write to standard output");
}

}  // namespace rq9::cli
