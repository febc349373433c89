// A logbook store loaded with dives made from their sample streams, the first one selected;
// for the views' tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include "ImageBuilder.h"
#include "NullCanvas.h"
#include "views/CLogbook.h"

namespace rq9::test {

class LoadedStore {
 public:
  explicit LoadedStore(const std::vector<std::vector<std::uint8_t>>& streams) : store_(canvas_) {
    ImageBuilder image;
    for (const auto& stream : streams) {
      DiveSpec dive;
      dive.stream = stream;
      image.AddDive(dive);
    }
    store_.LoadBytes(image.Bytes().data(), image.Bytes().size());
    store_.Select(0);
  }
  LoadedStore(const LoadedStore&) = delete;
  LoadedStore& operator=(const LoadedStore&) = delete;

  CLogbook& operator*() { return store_; }
  CLogbook* operator->() { return &store_; }

 private:
  NullCanvas canvas_;
  CLogbook store_;
};

}  // namespace rq9::test
