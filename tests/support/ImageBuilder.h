// Builds logbook images from dives described in a few lines of code, for tests, benchmarks and
// the demo logbook.
//
//   ImageBuilder b;
//   b.AddDive({.number = 7, .diveTimeMin = 45, .stream = {TAG_TEMP, 20, 3, 6, 9}});
//   b.WriteFile(path);
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "logbook/LogbookImage.h"

namespace rq9::test {

struct DiveSpec {
  std::uint32_t number = 1;
  std::uint32_t startTime = 0;
  float airPressure = 1.013f;
  std::uint8_t warningFlags = 0;
  float cnsPercent = 0;
  std::int32_t diveTimeMin = 0;
  std::uint8_t maxDepth = 0;
  std::uint16_t avgDepthDm = 0;
  std::uint32_t temperature = 0;
  std::vector<std::uint8_t> stream;
  // Index slot to use; by default the next free one.
  std::optional<std::uint32_t> slot{};
  // Stream offsets to write instead of where the stream was placed (for broken records).
  std::optional<std::uint32_t> profileFirst{};
  std::optional<std::uint32_t> profileLast{};
};

// A dive of this sample stream with this number and start; everything else as DiveSpec has it.
inline DiveSpec Dive(std::vector<std::uint8_t> stream, std::uint32_t number = 1, std::uint32_t startTime = 0) {
  DiveSpec d;
  d.number = number;
  d.startTime = startTime;
  d.stream = std::move(stream);
  return d;
}

// A dive of zeros (and the builder's air pressure) with the fields `set` changes, e.g.
// Dive([](DiveSpec& d) { d.number = 9; }).
template <typename Set>
requires std::invocable<Set&, DiveSpec&> DiveSpec Dive(Set set) {
  DiveSpec d;
  set(d);
  return d;
}

class ImageBuilder {
 public:
  // The index area starts all 0xFF (no dives); the data area starts with fill.
  explicit ImageBuilder(std::uint8_t dataFill = 0xFF);

  // Writes the record into its slot and the stream into the data area after the streams placed
  // so far. Returns the slot index used.
  std::uint32_t AddDive(const DiveSpec& dive);
  // Places bytes at an offset of the image, for hand-made layouts.
  void Put(std::uint32_t offset, const std::vector<std::uint8_t>& bytes);

  const std::vector<std::uint8_t>& Bytes() const { return image_; }
  std::vector<std::uint8_t>& Bytes() { return image_; }
  // Offset in the data area where the next stream goes.
  std::uint32_t NextStreamOffset() const { return nextStream_; }
  bool WriteFile(const std::filesystem::path& path) const;

 private:
  std::vector<std::uint8_t> image_;
  std::uint32_t nextSlot_ = 0;
  std::uint32_t nextStream_ = INDEX_AREA_SIZE;
};

// A scratch directory removed when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace rq9::test
