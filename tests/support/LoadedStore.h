// A logbook store loaded with dives made from their sample streams, and a selected dive (the
// first at the start); for the views' tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"

namespace rq9::test {

class LoadedStore {
 public:
  explicit LoadedStore(const std::vector<std::vector<std::uint8_t>>& streams) {
    ImageBuilder image;
    for (const auto& stream : streams) {
      DiveSpec dive;
      dive.stream = stream;
      image.AddDive(dive);
    }
    store_.LoadBytes(image.Bytes().data(), image.Bytes().size());
  }
  LoadedStore(const LoadedStore&) = delete;
  LoadedStore& operator=(const LoadedStore&) = delete;

  CLogbook& operator*() { return store_; }
  CLogbook* operator->() { return &store_; }
  void Select(std::int32_t index) { selected_ = index; }
  // The selected dive, or nullptr when the index holds none.
  const DiveRecord* Selected() const { return store_.DiveAt(selected_); }

 private:
  CLogbook store_;
  std::int32_t selected_ = 0;
};

}  // namespace rq9::test
