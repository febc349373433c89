// Sample streams shaped like real dives, for the dive graph's tests and benchmarks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "graph/ShownDive.h"
#include "logbook/LogbookImage.h"

namespace rq9::test {

struct DiveShape {
  int samples = 360;       // depth samples of 10 seconds
  int maxDepth = 40;       // metres
  int tagEvery = 6;        // one round of temperature, ceiling, cells and set point per this
                           // many samples; 0 for depth samples only
  std::uint32_t seed = 1;  // for the small wobble of the depth
  bool everyTag = false;   // each round also carries the tags the graph does not draw: gradient
                           // factors, gas, dive mode, an alert and NDL
};

// Descent to the maximum depth over a tenth of the dive, a wobbling bottom, and a stepped
// ascent over the last third; temperature falling with depth, a ceiling during the ascent, three
// cells around the set point, one of them failing towards the end.
inline std::vector<std::uint8_t> DiveStream(const DiveShape& shape) {
  std::vector<std::uint8_t> s;
  s.reserve(std::size_t(shape.samples) * (shape.tagEvery ? 2 : 1));
  std::uint32_t rng = shape.seed;
  auto wobble = [&rng]() {
    rng = rng * 1664525u + 1013904223u;
    return int(rng >> 29) - 3;  // -3 .. 4
  };
  const int descent = std::max(1, shape.samples / 10);
  const int ascent = std::max(1, shape.samples / 3);
  for (int i = 0; i < shape.samples; ++i) {
    int depth;
    if (i < descent) {
      depth = shape.maxDepth * i / descent;
    } else if (i < shape.samples - ascent) {
      depth = shape.maxDepth + wobble();
    } else {
      const int left = shape.samples - i;
      depth = shape.maxDepth * left / ascent / 3 * 3;  // stops every 3 metres
    }
    if (shape.tagEvery && i % shape.tagEvery == 0) {
      const int temp = 24 - depth / 4;
      const bool failing = i > shape.samples * 3 / 4;
      s.insert(s.end(), {TAG_TEMP, std::uint8_t(temp), TAG_CEILING,
                         std::uint8_t(i > shape.samples / 2 ? std::max(0, depth / 2 - 3) : 0), TAG_CELLS,
                         std::uint8_t(128 + wobble()), std::uint8_t(failing ? 60 : 130 + wobble()),
                         std::uint8_t(i % 97 == 0 ? 255 : 125 + wobble()), TAG_SP, 130});
      if (shape.everyTag) {
        s.insert(s.end(), {TAG_GF, 40, 0, 75, TAG_GAS, 35, 0, 18, TAG_DIVEMODE, 2, TAG_ALERT,
                           std::uint8_t(1 << (i / shape.tagEvery % 5)), TAG_NDL, std::uint8_t(i % 2 ? 250 : 12)});
      }
    }
    s.push_back(std::uint8_t(std::clamp(depth, 0, 240)));
  }
  return s;
}

// The longest stream the data area holds: 286,720 bytes.
inline constexpr int LARGEST_STREAM = int(IMAGE_SIZE - INDEX_AREA_SIZE);

// Loads one dive of this shape into the store and shows it with every series.
inline void LoadShapedDive(CLogbook& store, ShownDive& shown, const DiveShape& shape) {
  ImageBuilder image;
  DiveSpec dive;
  dive.diveTimeMin = shape.samples / 6;
  dive.stream = DiveStream(shape);
  image.AddDive(dive);
  store.LoadBytes(image.Bytes().data(), image.Bytes().size());
  shown.Select(0);
  for (GraphSeries s : {GraphSeries::C1, GraphSeries::C2, GraphSeries::C3, GraphSeries::SP})
    shown.SetSeriesVisible(s, true);
}

}  // namespace rq9::test
