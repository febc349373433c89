// Layout of a logbook image: the dive computer's whole logbook memory, kept byte for byte.
//
// Byte n of the image is the device's logbook memory byte at LOGBOOK_BASE + n. The first
// INDEX_AREA_SIZE bytes hold 168-byte dive records; the rest holds the dives' sample streams,
// found only through the offsets in their records. All multi-byte fields are little-endian and
// are read byte by byte, so nothing depends on the host's byte order or on alignment.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rq9 {

inline constexpr std::uint32_t IMAGE_SIZE = 307200;
inline constexpr std::uint32_t INDEX_AREA_SIZE = 20480;
inline constexpr std::uint32_t DIVE_RECORD_SIZE = 168;
inline constexpr std::uint32_t SLOT_COUNT = (INDEX_AREA_SIZE + DIVE_RECORD_SIZE - 1) / DIVE_RECORD_SIZE;  // 122
inline constexpr std::uint32_t EMPTY_SLOT = 0xFFFFFFFFu;
inline constexpr std::uint32_t LOGBOOK_BASE = 0x08032000u;

static_assert(SLOT_COUNT == 122);
// The last slot runs 16 bytes past the index area but always lies inside the image.
static_assert((SLOT_COUNT - 1) * DIVE_RECORD_SIZE + DIVE_RECORD_SIZE <= IMAGE_SIZE);

using LogbookImage = std::array<std::uint8_t, IMAGE_SIZE>;

// Stream tags and the number of bytes each takes, the tag byte included.
inline constexpr std::uint8_t TAG_TEMP = 0xF1;
inline constexpr std::uint8_t TAG_SP = 0xF2;
inline constexpr std::uint8_t TAG_GF = 0xF3;
inline constexpr std::uint8_t TAG_GAS = 0xF4;
inline constexpr std::uint8_t TAG_DIVEMODE = 0xF5;
inline constexpr std::uint8_t TAG_ALERT = 0xF6;
inline constexpr std::uint8_t TAG_CEILING = 0xF7;
inline constexpr std::uint8_t TAG_CELLS = 0xF8;
inline constexpr std::uint8_t TAG_NDL = 0xF9;

inline constexpr std::uint8_t MAX_DEPTH_SAMPLE = 240;
// A cell reading of this value or more means the cell is switched off.
inline constexpr std::uint8_t CELL_OFF = 250;
// The NDL tag's byte: up to this value the time to surface in minutes, above it the no-deco
// limit plus this value.
inline constexpr std::uint8_t NDL_OFFSET = 240;

inline constexpr bool IsTag(std::uint8_t b) { return b >= TAG_TEMP && b <= TAG_NDL; }

// Bytes taken by a tag, the tag byte included: 4 for the three-value tags, 2 for the rest.
inline constexpr std::uint32_t TagLength(std::uint8_t tag) {
  return (tag == TAG_GF || tag == TAG_GAS || tag == TAG_CELLS) ? 4 : 2;
}

// Warning bits of a dive record.
inline constexpr std::uint8_t WARN_DECO = 1;
inline constexpr std::uint8_t WARN_FAST = 2;
inline constexpr std::uint8_t WARN_PO2 = 4;
inline constexpr std::uint8_t WARN_BATTERY = 8;
inline constexpr std::uint8_t WARN_CNS = 16;

inline std::uint32_t ReadU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline std::uint16_t ReadU16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
inline std::int32_t ReadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadU32(p)); }
inline float ReadF32(const std::uint8_t* p) {
  const std::uint32_t bits = ReadU32(p);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Field offsets inside a dive record.
namespace record_offset {
inline constexpr std::uint32_t DiveNumber = 0;
inline constexpr std::uint32_t StartTime = 4;
inline constexpr std::uint32_t AirPressure = 8;
inline constexpr std::uint32_t ProfileFirst = 12;
inline constexpr std::uint32_t ProfileLast = 16;
inline constexpr std::uint32_t WarningFlags = 20;
inline constexpr std::uint32_t CnsPercent = 152;
inline constexpr std::uint32_t DiveTimeMin = 156;
inline constexpr std::uint32_t MaxDepth = 160;
inline constexpr std::uint32_t AvgDepthDm = 162;
inline constexpr std::uint32_t Temperature = 164;
}  // namespace record_offset

// The header of one dive: a view of the 168 bytes of its index slot. It copies nothing; the
// bytes stay in the image that holds them.
class DiveRecord {
 public:
  DiveRecord() = default;
  explicit DiveRecord(const std::uint8_t* slot) : slot_(slot) {}

  const std::uint8_t* Bytes() const { return slot_; }

  std::uint32_t DiveNumber() const { return ReadU32(slot_ + record_offset::DiveNumber); }
  std::uint32_t StartTime() const { return ReadU32(slot_ + record_offset::StartTime); }
  float AirPressure() const { return ReadF32(slot_ + record_offset::AirPressure); }
  std::uint32_t ProfileFirst() const { return ReadU32(slot_ + record_offset::ProfileFirst); }
  std::uint32_t ProfileLast() const { return ReadU32(slot_ + record_offset::ProfileLast); }
  std::uint8_t WarningFlags() const { return slot_[record_offset::WarningFlags]; }
  float CnsPercent() const { return ReadF32(slot_ + record_offset::CnsPercent); }
  std::int32_t DiveTimeMin() const { return ReadI32(slot_ + record_offset::DiveTimeMin); }
  std::uint8_t MaxDepth() const { return slot_[record_offset::MaxDepth]; }
  std::uint16_t AvgDepthDm() const { return ReadU16(slot_ + record_offset::AvgDepthDm); }
  std::uint32_t Temperature() const { return ReadU32(slot_ + record_offset::Temperature); }

 private:
  const std::uint8_t* slot_ = nullptr;
};

// How many bytes of the dive's stream a walk can reach: ProfileFirst to ProfileLast cut at the
// image's end, none when the stream starts past it or its ends are reversed.
inline std::size_t StreamByteCount(const DiveRecord& dive) {
  const std::uint32_t first = dive.ProfileFirst();
  if (first >= IMAGE_SIZE || dive.ProfileLast() < first) return 0;
  const std::uint32_t last = dive.ProfileLast() < IMAGE_SIZE ? dive.ProfileLast() : IMAGE_SIZE - 1;
  return std::size_t{last} - first + 1;
}

// True when the index slot at this offset holds a dive: any first word but EMPTY_SLOT.
inline bool SlotInUse(const std::uint8_t* image, std::uint32_t slotOffset) {
  return ReadU32(image + slotOffset) != EMPTY_SLOT;
}

}  // namespace rq9
