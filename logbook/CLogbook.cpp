#include "logbook/CLogbook.h"

#include <algorithm>
#include <fstream>

namespace rq9 {

void CLogbook::Reset() {
  ++generation_;
  count_ = 0;
  image_.fill(0);
  dives_.fill(DiveRecord{});
}

void CLogbook::Load(const std::filesystem::path& path) {
  Reset();
  std::ifstream file(path, std::ios::binary);
  if (!file) return;
  file.read(reinterpret_cast<char*>(image_.data()), IMAGE_SIZE);
  // Opened but unreadable from the first byte (a folder, an I/O error): nothing was loaded, so
  // the store stays empty rather than showing the zeroed image as 122 dives.
  if (file.bad() && file.gcount() == 0) return;
  // Whatever was read stays; a short file leaves the rest of the image zero.
  IndexDives();
}

void CLogbook::LoadBytes(const std::uint8_t* data, std::size_t size) {
  Reset();
  std::copy_n(data, std::min<std::size_t>(size, IMAGE_SIZE), image_.begin());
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
