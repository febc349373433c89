// Runs every reader of a logbook image over one image of any bytes and any length: the store's
// load and slot scan, the dives table, and for every dive and for selections outside the list
// the profile table, the dive graph on the recording canvas (at its default window and at a
// window and canvas size taken from bytes of the record that the device leaves unused), the
// text export, the CSV export, and the UDDF export of all dives with indices outside the list.
//
// Every reader's work grows with the length of the streams, and any 20-byte record can name a
// stream of the whole image, so 122 dives could take minutes each run. To keep the fuzzer fast
// the driver cuts a stream that is longer than its share of a fixed budget, by lowering the
// record's ProfileLast before the load; the image stays as hostile as before in every other
// way (a stream that starts near the image's end keeps a ProfileLast past it). The largest
// streams are covered by the unit tests and the benchmarks.
//
// Shared by the logbook fuzz target and by the regression tests that replay its findings.
// Returns nullptr when every reader held, or the rule that one of them broke.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <streambuf>
#include <vector>

#include "logbook/CLogbook.h"
#include "views/CsvExport.h"
#include "views/DiveText.h"
#include "views/DivesTable.h"
#include "views/ProfileTable.h"
#include "views/RecordingCanvas.h"
#include "views/StringGrid.h"
#include "views/UddfExport.h"

namespace rq9::fuzz {

// Bytes 24 to 151 of a record are not read by the program, so the driver takes its own
// parameters from there: the fuzzer changes them like any other byte.
inline constexpr std::uint32_t kWindowStartOffset = 24;  // int32
inline constexpr std::uint32_t kWindowEndOffset = 28;    // int32
inline constexpr std::uint32_t kCanvasSizeOffset = 32;   // two bytes: width and height / 4

// Counts the slots in use the way the slot scan must: every slot start below the index area's
// end, the image read as zero past the bytes given.
inline std::int32_t ExpectedDiveCount(const std::uint8_t* data, std::size_t size) {
  std::int32_t count = 0;
  for (std::uint32_t offset = 0; offset < INDEX_AREA_SIZE; offset += DIVE_RECORD_SIZE) {
    std::uint8_t word[4] = {};
    for (std::uint32_t i = 0; i < 4; ++i) word[i] = offset + i < size ? data[offset + i] : 0;
    if (ReadU32(word) != EMPTY_SLOT) ++count;
  }
  return count;
}

// An output stream that counts what is written and keeps none of it: the exports of a whole
// logbook run to megabytes, and growing a string for them would cost more than the readers.
class CountingStream : public std::ostream {
 public:
  CountingStream() : std::ostream(&buffer_) {}
  std::size_t Written() const { return buffer_.written; }

 private:
  struct Buffer : std::streambuf {
    std::size_t written = 0;
    int_type overflow(int_type c) override {
      if (!traits_type::eq_int_type(c, traits_type::eof())) ++written;
      return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
      written += static_cast<std::size_t>(n);
      return n;
    }
  };
  Buffer buffer_;
};

// Stream bytes shared out among the dives of one image, and the least any dive gets.
inline constexpr std::uint32_t kStreamBudget = 16384;
inline constexpr std::uint32_t kStreamFloor = 128;

// The input with every over-long stream cut to its share of the budget. Past the input the
// image reads as zero, so a ProfileLast that lies partly past it is written into zero bytes
// appended to the copy; loading the longer copy gives the same image.
inline void CutLongStreams(std::vector<std::uint8_t>& bytes, std::int32_t diveCount) {
  if (diveCount == 0) return;
  const std::uint32_t share = std::max<std::uint32_t>(kStreamFloor, kStreamBudget / std::uint32_t(diveCount));
  auto read = [&](std::uint32_t at) {
    std::uint8_t word[4] = {};
    for (std::uint32_t i = 0; i < 4; ++i) word[i] = at + i < bytes.size() ? bytes[at + i] : 0;
    return ReadU32(word);
  };
  for (std::uint32_t offset = 0; offset < INDEX_AREA_SIZE; offset += DIVE_RECORD_SIZE) {
    if (read(offset) == EMPTY_SLOT) continue;
    const std::uint32_t first = read(offset + record_offset::ProfileFirst);
    const std::uint32_t last = read(offset + record_offset::ProfileLast);
    if (first >= IMAGE_SIZE || last < first || last - first < share) continue;
    const std::uint32_t cut = first + share - 1;
    const std::uint32_t at = offset + record_offset::ProfileLast;
    if (bytes.size() < at + 4) bytes.resize(at + 4, 0);
    for (std::uint32_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(cut >> (8 * i));
  }
}

// Reads the selected dive (or the missing one) with every per-dive reader.
inline const char* ReadSelectedDive(CLogbook& store, RecordingCanvas& canvas, StringGrid& profile,
                                    std::int32_t index) {
  store.Select(index);
  const bool exists = store.DiveAt(index) != nullptr;

  FillProfileTable(store, profile, ",");

  // The graph at its default window, every series shown, on the design size.
  for (int s = 0; s < GRAPH_SERIES_COUNT; ++s) store.SetSeriesVisible(GraphSeries(s), true);
  store.SetShowGrid(true);
  canvas.SetClipRect({0, 0, 831, 492});
  canvas.Clear();
  store.PaintGraph();
  if (!exists && !canvas.Calls().empty()) return "the graph drew a dive that is not in the list";

  // Again at a window and size of the fuzzer's choosing, as the navigation buttons and a
  // resized window would leave them.
  if (exists) {
    const std::uint8_t* record = store.DiveAt(index)->Bytes();
    store.SetViewWindow(ReadI32(record + kWindowStartOffset), ReadI32(record + kWindowEndOffset));
    canvas.SetClipRect({0, 0, record[kCanvasSizeOffset] * 4, record[kCanvasSizeOffset + 1] * 4});
    store.SetShowGrid((record[kCanvasSizeOffset] & 1) == 0);
    canvas.Clear();
    store.PaintGraph();
  }
  canvas.Clear();

  CountingStream text;
  if (WriteDiveText(store, text) != exists) return "the text export disagrees with the selection";
  if (!exists && text.Written() != 0) return "the text export wrote a dive that is not in the list";

  CountingStream csv;
  if (WriteCsvProfile(store, index, csv) != exists) return "the CSV export disagrees with the dive list";
  return nullptr;
}

inline const char* RunLogbookReaders(const std::uint8_t* data, std::size_t size) {
  static RecordingCanvas canvas;  // the store and canvas are large: built once per process
  static CLogbook store(canvas);
  static std::vector<std::uint8_t> image;
  image.assign(data, data + size);
  CutLongStreams(image, ExpectedDiveCount(data, size));
  store.LoadBytes(image.data(), image.size());

  const std::int32_t count = store.DiveCount();
  if (count != ExpectedDiveCount(data, size)) return "the slot scan counted the wrong number of dives";

  StringGrid dives(DIVES_COLUMNS, DIVES_ROWS);
  WriteDivesHeader(dives);
  FillDivesTable(store, dives, ",");

  StringGrid profile(PROFILE_COLUMNS, 2);
  WriteProfileHeader(profile);
  for (std::int32_t i = 0; i < count; ++i) {
    if (const char* broken = ReadSelectedDive(store, canvas, profile, i)) return broken;
  }
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  for (std::int32_t outside : {-1, count, count + 1, MAX_DIVES, kMin, kMax}) {
    if (const char* broken = ReadSelectedDive(store, canvas, profile, outside)) return broken;
  }

  std::vector<int> indices = AllDiveIndices(store);
  const int written = static_cast<int>(indices.size());
  indices.insert(indices.end(), {-1, count, kMin, kMax, 0});
  CountingStream uddf;
  if (WriteUddf(store, indices, uddf) != written) return "the UDDF export wrote another number of dives";
  return nullptr;
}

}  // namespace rq9::fuzz
