// The input of the per-dive fuzz targets (stream, graph, exports): a logbook image holding one
// dive, built from a short header and the dive's stream bytes, so that every run reads one dive
// of the fuzzer's making instead of loading and reading a whole image of up to 122 dives.
//
// Header (kHeaderSize bytes), then the stream bytes:
//   0      placement: bits 0-1 where the record's offsets point (kPlacement*), bit 2 the record
//          lies in the last index slot, whose last 16 bytes are the data area's first 16
//   1      int8 added to ProfileLast, so the stream can stop short of the bytes given or run on
//          past them, past the image's end, or end before it begins
//   2..5   ProfileFirst for kPlacementAnywhere (any value, inside the image or not)
//   6..33  the record fields the program reads: DiveNumber, StartTime, AirPressure,
//          WarningFlags, CnsPercent, DiveTimeMin, MaxDepth, AvgDepthDm, Temperature
//   34..44 for the graph: the view window's start and end (int32), the canvas width and height
//          in units of 4 pixels, the series shown (bits 0-6) and bit 7 no grid
// The rest of the image is as a device leaves it: every other index slot empty, the data area
// zero (depth samples of 0 m after the stream).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "logbook/CLogbook.h"
#include "logbook/LogbookImage.h"

namespace rq9::fuzz {

inline constexpr std::size_t kHeaderSize = 45;

enum Placement : std::uint8_t {
  kPlacementDataStart = 0,  // the stream at the data area's start
  kPlacementImageEnd = 1,   // the stream ends with the image's last byte
  kPlacementPastEnd = 2,    // as kPlacementImageEnd, and ProfileLast is 0xFFFFFFFF
  kPlacementAnywhere = 3,   // the stream at the data area's start, ProfileFirst from the header
};
inline constexpr std::uint8_t kLastSlotBit = 4;

namespace header {
inline constexpr std::size_t Placement = 0;
inline constexpr std::size_t LastAdjust = 1;
inline constexpr std::size_t First = 2;
inline constexpr std::size_t Record = 6;  // the record fields, in the order of kRecordFields
inline constexpr std::size_t DiveTimeMin = 23;
inline constexpr std::size_t WindowStart = 34;
inline constexpr std::size_t WindowEnd = 38;
inline constexpr std::size_t CanvasWidth = 42;
inline constexpr std::size_t CanvasHeight = 43;
inline constexpr std::size_t Series = 44;
}  // namespace header

// The record fields in header order: offset in the record and width.
struct RecordField {
  std::uint32_t offset;
  std::uint32_t width;
};
inline constexpr RecordField kRecordFields[] = {
    {record_offset::DiveNumber, 4},   {record_offset::StartTime, 4},  {record_offset::AirPressure, 4},
    {record_offset::WarningFlags, 1}, {record_offset::CnsPercent, 4}, {record_offset::DiveTimeMin, 4},
    {record_offset::MaxDepth, 1},     {record_offset::AvgDepthDm, 2}, {record_offset::Temperature, 4},
};

// A header byte, zero past the input's end.
inline std::uint8_t HeaderByte(const std::uint8_t* data, std::size_t size, std::size_t at) {
  return at < size ? data[at] : 0;
}
inline std::uint32_t HeaderU32(const std::uint8_t* data, std::size_t size, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t(HeaderByte(data, size, at + i)) << (8 * i);
  return v;
}

// Loads the one-dive image of an input into the store. The image is kept between runs and only
// the bytes an input wrote are put back, so a run costs the load and not the image's making.
class OneDiveImage {
 public:
  OneDiveImage() : pristine_(IMAGE_SIZE, 0x00) {
    std::fill(pristine_.begin(), pristine_.begin() + INDEX_AREA_SIZE, 0xFF);
    image_ = pristine_;
  }

  // The dive is dive 0 of the store, the only one.
  void Load(CLogbook& store, const std::uint8_t* data, std::size_t size) {
    const std::uint8_t placement = HeaderByte(data, size, header::Placement);
    const auto adjust = static_cast<std::int8_t>(HeaderByte(data, size, header::LastAdjust));
    const std::uint8_t* stream = data + std::min(size, kHeaderSize);
    // A stream longer than the data area is cut: the image cannot hold more.
    const auto length = static_cast<std::uint32_t>(
        std::min<std::size_t>(size - std::min(size, kHeaderSize), IMAGE_SIZE - INDEX_AREA_SIZE));

    const std::uint8_t mode = placement & 3;
    const std::uint32_t at =
        mode == kPlacementImageEnd || mode == kPlacementPastEnd ? IMAGE_SIZE - length : INDEX_AREA_SIZE;
    const std::uint32_t first = mode == kPlacementAnywhere ? HeaderU32(data, size, header::First) : at;
    // ProfileLast stays within 128 bytes of the stream given, and never wraps round below 0 into
    // a stream of the whole image, which would make one run take a second.
    const std::int64_t end = std::int64_t(first) + length - 1 + adjust;
    std::uint32_t last = static_cast<std::uint32_t>(std::clamp<std::int64_t>(end, 0, 0xFFFFFFFF));
    if (mode == kPlacementPastEnd) last = 0xFFFFFFFFu;

    const std::uint32_t slot = (placement & kLastSlotBit) ? (SLOT_COUNT - 1) * DIVE_RECORD_SIZE : 0;
    std::uint8_t* record = image_.data() + slot;
    std::fill(record, record + DIVE_RECORD_SIZE, 0x00);
    std::size_t from = header::Record;
    for (const RecordField& field : kRecordFields) {
      for (std::uint32_t i = 0; i < field.width; ++i) record[field.offset + i] = HeaderByte(data, size, from++);
    }
    // A dive number of 0xFFFFFFFF would empty the slot: the image would hold no dive at all.
    if (ReadU32(record) == EMPTY_SLOT) record[0] = 0;
    PutU32(record + record_offset::ProfileFirst, first);
    PutU32(record + record_offset::ProfileLast, last);
    // Written after the record: in the last slot a stream at the data area's start overwrites the
    // record's last 16 bytes, as it would in the device's memory.
    std::memcpy(image_.data() + at, stream, length);

    store.LoadBytes(image_.data(), image_.size());

    std::copy_n(pristine_.begin() + slot, DIVE_RECORD_SIZE, image_.begin() + slot);
    std::copy_n(pristine_.begin() + at, length, image_.begin() + at);
  }

 private:
  static void PutU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
  }

  std::vector<std::uint8_t> pristine_;
  std::vector<std::uint8_t> image_;
};

// The input that gives a dive of an image, for seeds: its record fields, and its stream when
// the stream lies in the data area and is at most maxStream bytes long; other offsets are kept
// as they are, with no stream bytes of their own.
inline std::vector<std::uint8_t> DiveInputOf(const DiveRecord& dive, const std::uint8_t* image, std::size_t maxStream) {
  std::vector<std::uint8_t> input(kHeaderSize, 0);
  const std::uint32_t first = dive.ProfileFirst();
  const std::uint32_t last = dive.ProfileLast();
  std::size_t from = header::Record;
  for (const RecordField& field : kRecordFields) {
    for (std::uint32_t i = 0; i < field.width; ++i) input[from++] = dive.Bytes()[field.offset + i];
  }
  if (first >= INDEX_AREA_SIZE && last < IMAGE_SIZE && last >= first && last - first < maxStream) {
    const bool atEnd = last == IMAGE_SIZE - 1;
    input[header::Placement] = atEnd ? kPlacementImageEnd : kPlacementDataStart;
    input.insert(input.end(), image + first, image + last + 1);
    return input;
  }
  input[header::Placement] = kPlacementAnywhere;
  for (int i = 0; i < 4; ++i) input[header::First + i] = static_cast<std::uint8_t>(first >> (8 * i));
  const std::int64_t span = std::int64_t(last) - std::int64_t(first) + 1;
  input[header::LastAdjust] = static_cast<std::uint8_t>(std::int8_t(std::clamp<std::int64_t>(span, -128, 127)));
  return input;
}

}  // namespace rq9::fuzz
