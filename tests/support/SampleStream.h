// A dive's sample stream written a phase at a time, for tests that need dives with known modes,
// set points and cell readings:
//
//   SampleStream().Mode(2).SetPoint(130).Cells(130, 130, 105).Samples(24).bytes
#pragma once

#include <cstdint>
#include <vector>

#include "logbook/LogbookImage.h"

namespace rq9::test {

struct SampleStream {
  std::vector<std::uint8_t> bytes;
  SampleStream& Mode(std::uint8_t mode) { return Put({TAG_DIVEMODE, mode}); }
  SampleStream& SetPoint(std::uint8_t sp) { return Put({TAG_SP, sp}); }
  SampleStream& Cells(std::uint8_t c1, std::uint8_t c2, std::uint8_t c3) { return Put({TAG_CELLS, c1, c2, c3}); }
  SampleStream& Gas(std::uint8_t oxygen, std::uint8_t helium) { return Put({TAG_GAS, helium, 0, oxygen}); }
  SampleStream& GradientFactors(std::uint8_t low, std::uint8_t high) { return Put({TAG_GF, low, 0, high}); }
  SampleStream& Alert(std::uint8_t code) { return Put({TAG_ALERT, code}); }
  // n depth samples at this depth, one per 10 seconds.
  SampleStream& Samples(int n, std::uint8_t depth = 20) {
    bytes.insert(bytes.end(), std::size_t(n), depth);
    return *this;
  }
  SampleStream& Put(std::vector<std::uint8_t> b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
  }
};

}  // namespace rq9::test
