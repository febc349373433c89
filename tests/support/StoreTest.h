// A gtest fixture holding a logbook store and loading it with dives made from DiveSpecs, for the
// tests of the views and exports. Header-only: only the
// tests that link gtest include it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"

namespace rq9::test {

class StoreTest : public ::testing::Test {
 protected:
  // Replaces the store's logbook with an image of these dives, in this order.
  void Load(const std::vector<DiveSpec>& dives) {
    ImageBuilder b;
    for (const auto& d : dives) b.AddDive(d);
    store.LoadBytes(b.Bytes().data(), b.Bytes().size());
  }

  CLogbook store;
};

}  // namespace rq9::test
