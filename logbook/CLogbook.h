// The loaded logbook: the image and the index of its dives. Read-only once loaded; it knows
// nothing of drawing (graph/DivePainter.h draws its dives, graph/ShownDive.h holds what a view
// shows of it).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "logbook/LogbookImage.h"

namespace rq9 {

inline constexpr int MAX_DIVES = 200;

class CLogbook {
 public:
  CLogbook() = default;
  CLogbook(const CLogbook&) = delete;
  CLogbook& operator=(const CLogbook&) = delete;

  // Replaces everything with the image in the file. Never fails loudly: a file that cannot be
  // opened leaves the store empty; a shorter file fills only the beginning of the image (the
  // rest reads as zero); bytes past IMAGE_SIZE are not read.
  void Load(const std::filesystem::path& path);
  // Replaces everything with these bytes, as Load does with a file's contents.
  void LoadBytes(const std::uint8_t* data, std::size_t size);
  void Reset();
  // Counts Reset (and so every Load): tells a view that the image may have changed.
  std::uint64_t Generation() const { return generation_; }

  std::int32_t DiveCount() const { return count_; }
  // The dive at this index, or nullptr when the index is outside the list.
  const DiveRecord* DiveAt(std::int32_t index) const;

  const LogbookImage& Image() const { return image_; }
  const std::uint8_t* ImageBytes() const { return image_.data(); }

 private:
  void IndexDives();
  // Reset without zeroing the image: the caller writes every byte of it.
  void Forget();

  std::array<DiveRecord, MAX_DIVES> dives_{};
  std::int32_t count_ = 0;
  LogbookImage image_{};
  std::uint64_t generation_ = 0;
};

}  // namespace rq9
