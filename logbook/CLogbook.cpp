#include "logbook/CLogbook.h"

#include <algorithm>
#include <fstream>

namespace rq9 {

void CLogbook::Reset() {
  Forget();
  image_.fill(0);
}

void CLogbook::Forget() {
  ++generation_;
  count_ = 0;
  dives_.fill(DiveRecord{});
}

void CLogbook::Load(const std::filesystem::path& path) {
  // The file is read straight into the image, and only what it did not fill is zeroed: a full
  // image costs one read and nothing more.
  Forget();
  std::ifstream file(path, std::ios::binary);
  std::size_t read = 0;
  if (file) {
    file.read(reinterpret_cast<char*>(image_.data()), IMAGE_SIZE);
    read = static_cast<std::size_t>(file.gcount());
  }
  std::fill(image_.begin() + static_cast<std::ptrdiff_t>(read), image_.end(), 0);
  // Not opened, or opened but unreadable from the first byte (a folder, an I/O error): nothing
  // was loaded, so the store stays empty rather than showing the zeroed image as 122 dives.
  if (!file.is_open() || (file.bad() && read == 0)) return;
  // Whatever was read stays; a short file leaves the rest of the image zero.
  IndexDives();
}

void CLogbook::LoadBytes(const std::uint8_t* data, std::size_t size) {
  Forget();
  const std::size_t kept = std::min<std::size_t>(size, IMAGE_SIZE);
  std::fill(std::copy_n(data, kept, image_.begin()), image_.end(), 0);
  IndexDives();
}

void CLogbook::IndexDives() {
  for (std::uint32_t offset = 0; offset < INDEX_AREA_SIZE; offset += DIVE_RECORD_SIZE) {
    if (SlotInUse(image_.data(), offset)) dives_[count_++] = DiveRecord(image_.data() + offset);
  }
}

const DiveRecord* CLogbook::DiveAt(std::int32_t index) const {
  if (index < 0 || index >= count_) return nullptr;
  return &dives_[index];
}

}  // namespace rq9
