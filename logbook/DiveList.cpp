#include "logbook/DiveList.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rq9 {

namespace {

// The stream's bytes as the walk can reach them: clipped to the image, empty when reversed.
std::pair<const std::uint8_t*, std::size_t> StreamBytes(const DiveRef& dive) {
  const std::size_t count = StreamByteCount(dive.Record());
  if (count == 0) return {nullptr, 0};
  return {dive.Image() + dive.Record().ProfileFirst(), count};
}

}  // namespace

std::vector<DiveRef> DivesAt(const CLogbook& store, std::span<const int> indices) {
  std::vector<DiveRef> out;
  std::vector<bool> seen(static_cast<std::size_t>(std::max(store.DiveCount(), 0)), false);
  for (const int i : indices) {
    if (i < 0 || i >= store.DiveCount() || seen[static_cast<std::size_t>(i)]) continue;
    seen[static_cast<std::size_t>(i)] = true;
    out.push_back(DiveRef{&store, i});
  }
  return out;
}

bool SameDive(const DiveRef& a, const DiveRef& b) {
  const DiveRecord& ra = a.Record();
  const DiveRecord& rb = b.Record();
  if (ra.DiveNumber() != rb.DiveNumber() || ra.StartTime() != rb.StartTime()) return false;
  const auto [pa, na] = StreamBytes(a);
  const auto [pb, nb] = StreamBytes(b);
  return na == nb && (na == 0 || std::memcmp(pa, pb, na) == 0);
}

std::pair<std::uint32_t, std::uint32_t> SameDives::Key(const DiveRef& dive) {
  return {dive.Record().DiveNumber(), dive.Record().StartTime()};
}

void SameDives::Add(const DiveRef& dive, int place) { byKey_[Key(dive)].emplace_back(dive, place); }

int SameDives::PlaceOf(const DiveRef& dive) const {
  const auto found = byKey_.find(Key(dive));
  if (found == byKey_.end()) return -1;
  for (const auto& [known, place] : found->second) {
    if (SameDive(known, dive)) return place;
  }
  return -1;
}

std::vector<DiveRef> MergeLogbooks(std::span<const CLogbook* const> stores) {
  std::vector<DiveRef> out;
  SameDives taken;
  for (const CLogbook* store : stores) {
    for (int i = 0; i < store->DiveCount(); ++i) {
      const DiveRef dive{store, i};
      if (taken.PlaceOf(dive) >= 0) continue;
      taken.Add(dive, int(out.size()));
      out.push_back(dive);
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const DiveRef& a, const DiveRef& b) { return a.Record().StartTime() < b.Record().StartTime(); });
  return out;
}

}  // namespace rq9
