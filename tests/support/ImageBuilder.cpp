/*
 * Lays out a logbook image in memory: fixed-size dive records by slot at the front, sample streams
 * packed one after another behind the index area. AddDive copies a stream to the next free offset,
 * then writes the record that points at it. Put can overwrite bytes at a chosen offset afterwards,
 * and WriteFile saves the whole image. A separate class makes a scratch directory and removes it
 * again.
 */
#include "ImageBuilder.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace rq9::test {

namespace {

// Lowest byte first: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutF32(std::uint8_t* p, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  PutU32(p, bits);
}

}  // namespace

ImageBuilder::ImageBuilder(std::uint8_t dataFill) : image_(IMAGE_SIZE, dataFill) {
  std::fill(image_.begin(), image_.begin() + INDEX_AREA_SIZE + 16, 0xFF);
}

std::uint32_t ImageBuilder::AddDive(const DiveSpec& dive) {
  const std::uint32_t slot = dive.slot.value_or(nextSlot_);
  if (slot >= SLOT_COUNT) throw std::out_of_range("no free index slot");
  // A chosen slot 5 makes the next default slot 6; a slot below the default leaves it unchanged.
  nextSlot_ = std::max(nextSlot_, slot + 1);
  if (nextStream_ + dive.stream.size() > IMAGE_SIZE) throw std::out_of_range("data area full");

  const std::uint32_t first = nextStream_;
  std::copy(dive.stream.begin(), dive.stream.end(), image_.begin() + first);
  nextStream_ += static_cast<std::uint32_t>(dive.stream.size());
  const std::uint32_t last =
      first + static_cast<std::uint32_t>(dive.stream.size()) - 1;  // wraps below first when empty

  std::uint8_t* r = image_.data() + slot * DIVE_RECORD_SIZE;
  std::fill(r, r + DIVE_RECORD_SIZE, 0);
  PutU32(r + record_offset::DiveNumber, dive.number);
  PutU32(r + record_offset::StartTime, dive.startTime);
  PutF32(r + record_offset::AirPressure, dive.airPressure);
  PutU32(r + record_offset::ProfileFirst, dive.profileFirst.value_or(first));
  // The last offset is inclusive. Overrides change the record only; the stream stays where it was
  // copied.
  PutU32(r + record_offset::ProfileLast, dive.profileLast.value_or(dive.stream.empty() ? first - 1 : last));
  r[record_offset::WarningFlags] = dive.warningFlags;
  PutF32(r + record_offset::CnsPercent, dive.cnsPercent);
  PutU32(r + record_offset::DiveTimeMin, static_cast<std::uint32_t>(dive.diveTimeMin));
  r[record_offset::MaxDepth] = dive.maxDepth;
  r[record_offset::AvgDepthDm] = static_cast<std::uint8_t>(dive.avgDepthDm & 0xFF);
  r[record_offset::AvgDepthDm + 1] = static_cast<std::uint8_t>(dive.avgDepthDm >> 8);
  PutU32(r + record_offset::Temperature, dive.temperature);
  return slot;
}

void ImageBuilder::Put(std::uint32_t offset, const std::vector<std::uint8_t>& bytes) {
  // Subtracting from the already checked offset avoids the wrap that offset plus size could have.
  if (offset > IMAGE_SIZE || bytes.size() > IMAGE_SIZE - offset) throw std::out_of_range("outside the image");
  std::copy(bytes.begin(), bytes.end(), image_.begin() + offset);
}

bool ImageBuilder::WriteFile(const std::filesystem::path& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image_.data()), static_cast<std::streamsize>(image_.size()));
  return bool(out);
}

TempDir::TempDir() {
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("rq9-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    // False means the name is already taken, so another is tried; other failures throw.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace rq9::test
