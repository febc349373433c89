#include "views/CLogbook.h"

#include <algorithm>
#include <fstream>

namespace rq9 {

namespace {

struct SeriesDefault {
  bool visible;
  TColor colour;
  std::int32_t penWidth;
};

// Depth, Temp, Ceil, C1, C2, C3, SP.
constexpr SeriesDefault kSeriesDefaults[GRAPH_SERIES_COUNT] = {
    {true, 0x000000, 3},   // black
    {true, 0x808000, 2},   // teal
    {true, 0x0000FF, 3},   // red
    {false, 0x800000, 1},  // navy
    {false, 0x008080, 1},  // olive
    {false, 0x800080, 1},  // purple
    {false, 0xFF0000, 2},  // blue
};

}  // namespace

CLogbook::CLogbook(Canvas& canvas) : canvas_(canvas) {
  for (int s = 0; s < GRAPH_SERIES_COUNT; ++s) {
    series_[s].style = {kSeriesDefaults[s].visible, kSeriesDefaults[s].colour, kSeriesDefaults[s].penWidth};
  }
}

CLogbook::~CLogbook() { Reset(); }

void CLogbook::Reset() {
  ++generation_;
  count_ = 0;
  selected_ = -1;
  view_ = {};
  image_.fill(0);
  dives_.fill(DiveRecord{});
  ResetSeriesRanges();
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

void CLogbook::Select(std::int32_t index) {
  selected_ = index;
  SetViewWindow(0, 0);
}

void CLogbook::SetViewWindow(std::int32_t first, std::int32_t last) {
  view_.start = first;
  view_.end = last;
}

void CLogbook::SetSeriesStyle(GraphSeries series, bool visible, TColor colour, std::int32_t penWidth) {
  series_[series].style = {visible, colour, penWidth};
}

void CLogbook::ResetSeriesRanges() {
  for (auto& slot : series_) slot.range = SeriesRange{};
}

}  // namespace rq9
