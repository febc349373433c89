// Dives of several logbook files into one export: a dive kept in several overlapping downloads
// is written once, and the dives come in order of start time.
#include "logbook/DiveList.h"

#include <gtest/gtest.h>

#include <memory>

#include "ImageBuilder.h"

namespace rq9 {
namespace {

using test::Dive;
using test::DiveSpec;

struct Logbook {
  CLogbook store;
  // Each dive at its own place in the data area, so that equal dives lie at other offsets.
  Logbook(const std::vector<DiveSpec>& dives, std::uint32_t gap) {
    test::ImageBuilder b;
    b.AddDive(Dive(std::vector<std::uint8_t>(gap, 1), 999, 0));  // filler, never merged with others
    for (const auto& d : dives) b.AddDive(d);
    store.LoadBytes(b.Bytes().data(), b.Bytes().size());
  }
};

// (number, start) of each dive, in order.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Keys(const std::vector<DiveRef>& dives) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  for (const DiveRef& d : dives) out.emplace_back(d.Record().DiveNumber(), d.Record().StartTime());
  return out;
}

TEST(MergeLogbooks, OverlappingDownloadsGiveEachDiveOnceByStartTime) {
  const DiveSpec a = Dive({3, 6, 9}, 10, 5000);
  const DiveSpec b = Dive({TAG_TEMP, 20, 4, 8}, 11, 9000);
  const DiveSpec c = Dive({5}, 12, 7000);
  DiveSpec bOther = b;  // same number and start, other samples: another dive, kept
  bOther.stream = {TAG_TEMP, 20, 4, 9};
  const DiveSpec d = Dive({6}, 13, 7000);  // starts with c: after it, as the files come

  Logbook first({a, b, c}, 5);
  Logbook second({c, d, b, a}, 17);  // overlaps with the first: a, b and c again
  Logbook third({bOther}, 2);
  const CLogbook* stores[] = {&first.store, &second.store, &third.store};
  const std::vector<DiveRef> merged = MergeLogbooks(stores);
  EXPECT_EQ(Keys(merged),
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                {999, 0}, {999, 0}, {999, 0}, {10, 5000}, {12, 7000}, {13, 7000}, {11, 9000}, {11, 9000}}));
  // The fillers differ in length, so each is its own dive; of a, b and c the first file's copy
  // is kept.
  EXPECT_EQ(merged[3].store, &first.store);
  EXPECT_EQ(merged[4].store, &first.store);
  EXPECT_EQ(merged[5].store, &second.store);
  EXPECT_EQ(merged[6].store, &first.store);
  EXPECT_EQ(merged[7].store, &third.store);
}

TEST(MergeLogbooks, EmptyAndReversedStreamsCompareByRecord) {
  DiveSpec empty = Dive({}, 20, 100);
  DiveSpec outside = Dive({}, 20, 100);
  outside.profileFirst = IMAGE_SIZE + 1;
  outside.profileLast = IMAGE_SIZE + 9;
  Logbook one({empty}, 1);
  Logbook two({outside}, 2);
  const DiveRef x{&one.store, 1}, y{&two.store, 1};
  EXPECT_TRUE(SameDive(x, y));  // neither has a byte to walk
  const CLogbook* stores[] = {&one.store, &two.store};
  EXPECT_EQ(MergeLogbooks(stores).size(), 3u);  // two fillers and the one dive
}

TEST(DivesAt, KeepsTheOrderGivenAndSkipsRepeatsAndNonDives) {
  Logbook one({Dive({1}, 1, 1), Dive({2}, 2, 2)}, 1);
  const int indices[] = {2, 0, 2, 7, -1, 1};
  const auto dives = DivesAt(one.store, indices);
  ASSERT_EQ(dives.size(), 3u);
  EXPECT_EQ(dives[0].index, 2);
  EXPECT_EQ(dives[1].index, 0);
  EXPECT_EQ(dives[2].index, 1);
}

}  // namespace
}  // namespace rq9
