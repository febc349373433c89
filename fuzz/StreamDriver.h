// The stream target's readers: the stream walk and the profile table fill of one dive built
// from the input (DiveInput.h), and the dives table's row of its record.
//
// Besides the sanitizers it checks that the walk delivers the stream's elements back to back
// from ProfileFirst, each starting no later than ProfileLast and lying wholly inside the image,
// and that the profile table holds the header, one row per depth sample and a closing row,
// with the time of the last sample in its last sample row, and one row kind per row, which its
// mark column spells; with no dive selected it holds the header and one empty row. The dives
// table has a row for the dive and none after it. The diver's totals of the dive count no more
// time than its depth samples stand for, as much on gases as in modes; the cells' analysis
// counts no more samples than the dive has, and its ratios and shares are numbers in range.
// Returns nullptr when every reader held, or the rule that one of them broke.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/DiveInput.h"
#include "logbook/ProfileStream.h"
#include "logbook/CLogbook.h"
#include "analysis/CellHealth.h"
#include "logbook/DiveList.h"
#include "analysis/LogbookTotals.h"
#include "tables/DivesTable.h"
#include "tables/ProfileTable.h"
#include "tables/StringGrid.h"

namespace rq9::fuzz {

// Walks the dive's stream, checking each element; counts its depth samples and its tags.
inline const char* WalkChecked(const CLogbook& store, const DiveRecord& dive, std::uint32_t& depths,
                               std::uint32_t& tags) {
  const std::uint8_t* image = store.ImageBytes();
  ProfileWalker walker(image, dive);
  StreamElement e;
  std::uint64_t expected = dive.ProfileFirst();
  depths = tags = 0;
  while (walker.Next(e)) {
    if (e.position != expected) return "the walk skipped or repeated stream bytes";
    if (e.position > dive.ProfileLast()) return "the walk went on past ProfileLast";
    const std::uint32_t length = e.kind == StreamElement::Kind::Tag ? TagLength(e.code) : 1;
    if (std::uint64_t(e.position) + length > IMAGE_SIZE) return "an element runs past the image's end";
    if (e.code != image[e.position]) return "an element does not carry its byte";
    const bool tag = IsTag(e.code);
    if (tag != (e.kind == StreamElement::Kind::Tag) || e.IsDepth() != (e.code <= MAX_DEPTH_SAMPLE))
      return "an element has the wrong kind";
    if (tag && (e.d1 != image[e.position + 1] || (length == 4 && e.d3 != image[e.position + 3])))
      return "a tag does not carry its data bytes";
    depths += e.IsDepth();
    tags += tag;
    expected = std::uint64_t(e.position) + length;
  }
  return nullptr;
}

// The one dive of a per-dive input, loaded into the store and its stream walked and checked.
struct CheckedDive {
  const DiveRecord* dive = nullptr;
  std::uint32_t depths = 0;
  std::uint32_t tags = 0;
};

// Loads the input into the store through `image` and walks the dive's stream; nullptr when the
// image holds its one dive and the walk held, else the rule that broke.
inline const char* LoadCheckedDive(OneDiveImage& image, CLogbook& store, const std::uint8_t* data, std::size_t size,
                                   CheckedDive& out) {
  image.Load(store, data, size);
  out.dive = store.DiveAt(0);
  if (out.dive == nullptr || store.DiveCount() != 1) return "the image does not hold its one dive";
  return WalkChecked(store, *out.dive, out.depths, out.tags);
}

// "m:s" of a sample time, as the profile table writes it.
inline std::string SampleTime(std::uint32_t seconds) {
  return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

// The totals and the cells' analysis of the store's one dive, which has `depths` depth samples.
inline const char* CheckTotalsAndCells(const CLogbook& store, std::uint32_t depths) {
  const DiveRef one[] = {{&store, 0}};
  const LogbookTotals totals = TotalsOf(one);
  long long inModes = totals.closedCircuitSeconds + totals.openCircuitSeconds + totals.gaugeSeconds;
  for (const auto& [mode, seconds] : totals.unnamedModeSeconds) inModes += seconds;
  long long onGases = totals.unrecordedGasSeconds;
  for (const GasTime& gas : totals.gases) onGases += gas.seconds;
  if (inModes > 10LL * depths) return "the totals counted more time than the dive's samples stand for";
  if (onGases != inModes) return "the totals counted other time on gases than in modes";
  if (totals.dives != 1) return "the totals did not count the one dive";

  const std::vector<DiveCells> judged = AnalyseCells(one);
  if (judged.size() != 1) return "the cells' analysis did not judge the one dive";
  const LoopSummary& loop = judged[0].loop;
  if (loop.closedCircuitSamples > depths || loop.countedSamples > loop.closedCircuitSamples)
    return "the cells' analysis counted more samples than the dive has";
  for (const double share : {loop.ShareWithin10(), loop.ShareWithin20()}) {
    if (!(share >= 0 && share <= 1)) return "a share of the closed-circuit time is out of range";
  }
  for (const CellReport& cell : judged[0].cells) {
    if (cell.samples > loop.countedSamples) return "a cell was counted on more samples than the dive's counted ones";
    if (cell.ratio && !(std::isfinite(*cell.ratio) && *cell.ratio >= 0))
      return "a cell's ratio is not a number in range";
  }
  return nullptr;
}

inline const char* RunStreamReaders(const std::uint8_t* data, std::size_t size) {
  static CLogbook store;
  static OneDiveImage image;
  static StringGrid grid(PROFILE_COLUMNS, 2);
  static StringGrid header(PROFILE_COLUMNS, 1);
  static StringGrid dives(DIVES_COLUMNS, 3);
  if (header.Cell(0, 0).empty()) WriteProfileHeader(header);
  CheckedDive checked;
  if (const char* broken = LoadCheckedDive(image, store, data, size, checked)) return broken;
  const std::uint32_t depths = checked.depths;

  WriteProfileHeader(grid);
  const std::vector<ProfileRowKind> kinds = FillProfileTable(store, store.DiveAt(0), grid, ",");
  if (grid.RowCount() != int(depths) + 2) return "the profile table does not have one row per depth sample";
  if (kinds.size() != std::size_t(grid.RowCount())) return "the profile table's row kinds are not one per row";
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (RowMark(kinds[std::size_t(row)]) != grid.Cell(ROW_MARK_COLUMN, row))
      return "a profile row's kind and its mark disagree";
  }
  for (int col = 0; col < PROFILE_COLUMNS; ++col) {
    if (grid.Cell(col, 0) != header.Cell(col, 0)) return "the profile fill changed the header row";
  }
  if (depths > 0 && grid.Cell(0, int(depths)) != SampleTime(depths * 10))
    return "the last sample row does not show the last sample's time";

  if (const char* broken = CheckTotalsAndCells(store, depths)) return broken;

  FillDivesTable(store, dives, ",");
  if (dives.Cell(0, 1).empty() || !dives.Cell(0, 2).empty()) return "the dives table does not have one row per dive";

  FillProfileTable(store, store.DiveAt(1), grid, ",");
  if (grid.RowCount() != 2) return "the profile table filled rows for a dive that is not in the list";
  for (int col = 0; col < PROFILE_COLUMNS; ++col) {
    if (!grid.Cell(col, 1).empty()) return "the profile table filled rows for a dive that is not in the list";
  }
  return nullptr;
}

}  // namespace rq9::fuzz
