// The dives an export writes: dives of one or several loaded logbooks. Divers keep one logbook
// file per download and downloads overlap, so the same dive can sit in several files; merged,
// it is written once.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "logbook/CLogbook.h"

namespace rq9 {

// One dive of a loaded logbook.
struct DiveRef {
  const CLogbook* store = nullptr;
  int index = -1;

  const DiveRecord& Record() const { return *store->DiveAt(index); }
  const std::uint8_t* Image() const { return store->ImageBytes(); }
};

// The dives at these indices of one logbook (table order, from 0), in the order given; an index
// without a dive and a repeated index are left out.
std::vector<DiveRef> DivesAt(const CLogbook& store, std::span<const int> indices);

// Every dive of these logbooks, each once, in order of start time (dives that start at the same
// time keep the order of the files and of their tables). A dive counts as the same as one
// already taken when its dive number, start time and sample stream are the same.
std::vector<DiveRef> MergeLogbooks(std::span<const CLogbook* const> stores);

// True when both are the same dive: same dive number, start time and stream bytes.
bool SameDive(const DiveRef& a, const DiveRef& b);

// Dives found again by SameDive: each kept with its place in a list, under its number and start,
// so that only the dives that may be the same are compared byte for byte.
class SameDives {
 public:
  void Add(const DiveRef& dive, int place);
  // The place of the first dive added that is the same as `dive`; -1 when none is.
  int PlaceOf(const DiveRef& dive) const;

 private:
  static std::pair<std::uint32_t, std::uint32_t> Key(const DiveRef& dive);
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::pair<DiveRef, int>>> byKey_;
};

}  // namespace rq9
