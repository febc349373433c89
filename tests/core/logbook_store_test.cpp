// The logbook store: loading files of every shape, the slot scan and the dive list; and the
// shown dive beside it: the selection, the graph settings, and what a load keeps and clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "graph/ShownDive.h"

namespace rq9 {
namespace {

using test::DiveSpec;
using test::ImageBuilder;
using test::TempDir;

class LogbookStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = dir_ / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // Slot offsets of the loaded dives, in list order.
  std::vector<std::uint32_t> DiveSlots() const {
    std::vector<std::uint32_t> offsets;
    for (int i = 0; i < store_.DiveCount(); ++i)
      offsets.push_back(static_cast<std::uint32_t>(store_.DiveAt(i)->Bytes() - store_.ImageBytes()));
    return offsets;
  }

  TempDir dir_;
  CLogbook store_;
  ShownDive shown_{store_};
};

std::vector<std::uint8_t> Bytes(std::size_t size, std::uint8_t fill) { return std::vector<std::uint8_t>(size, fill); }

struct FileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  int dives;
};

class LoadFileTest : public LogbookStoreTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(LoadFileTest, CountsTheUsedSlots) {
  const std::vector<std::uint8_t>& bytes = GetParam().bytes;
  store_.Load(WriteBytes("f.bin", bytes));
  EXPECT_EQ(store_.DiveCount(), GetParam().dives);
  EXPECT_EQ(shown_.SelectedIndex(), -1);
  // A slot the file does not reach is a dive with every field zero.
  for (const std::uint32_t offset : DiveSlots()) {
    if (offset < bytes.size()) continue;
    const std::uint8_t* slot = store_.ImageBytes() + offset;
    EXPECT_EQ(std::count(slot, slot + DIVE_RECORD_SIZE, 0), DIVE_RECORD_SIZE) << offset;
  }
}

std::vector<std::uint8_t> IndexFilled(std::uint8_t fill) {
  auto bytes = Bytes(IMAGE_SIZE, 0x55);
  std::fill(bytes.begin(), bytes.begin() + INDEX_AREA_SIZE + 16, fill);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LoadFileTest,
    ::testing::Values(FileCase{"IndexAllFF", IndexFilled(0xFF), 0},
                      FileCase{"IndexAllZero", IndexFilled(0x00), 122},  // zero is a dive number, not empty
                      FileCase{"EmptyFile", {}, 122},                    // the missing image reads as zero
                      FileCase{"OnlyFirstSlotEmpty", Bytes(4, 0xFF), 121},
                      // Only three bytes of the first word are 0xFF: the fourth reads as zero.
                      FileCase{"ShortFirstWord", Bytes(3, 0xFF), 122},
                      FileCase{"WholeIndexEmptyRestMissing", Bytes(INDEX_AREA_SIZE + 16, 0xFF), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogbookStoreTest, ListsDivesInSlotOrderSkippingEmptySlots) {
  ImageBuilder b;
  for (std::uint32_t slot : {0u, 2u, 3u, 60u, 120u}) b.AddDive({.number = 100 + slot, .stream = {1}, .slot = slot});
  // The last slot starts at 20,328 and reads its last 16 bytes from the data area.
  b.Put(121 * DIVE_RECORD_SIZE, {7, 0, 0, 0});
  store_.Load(WriteBytes("f.bin", b.Bytes()));

  EXPECT_EQ(DiveSlots(), (std::vector<std::uint32_t>{0, 336, 504, 10080, 20160, 20328}));
  EXPECT_EQ(store_.DiveAt(3)->DiveNumber(), 160u);
  EXPECT_EQ(store_.DiveAt(5)->DiveNumber(), 7u);
  // Its temperature field sits at image offsets 20,492 to 20,495, past the index area.
  b.Put(20492, {0x12, 0x34, 0, 0});
  store_.Load(WriteBytes("g.bin", b.Bytes()));
  EXPECT_EQ(store_.DiveAt(5)->Temperature(), 0x3412u);
}

TEST_F(LogbookStoreTest, LastSlotAloneIsADive) {
  ImageBuilder b;
  b.Put(121 * DIVE_RECORD_SIZE, {0xFF, 0xFF, 0xFF, 0xFE});
  store_.Load(WriteBytes("f.bin", b.Bytes()));
  EXPECT_EQ(DiveSlots(), (std::vector<std::uint32_t>{20328}));
  EXPECT_EQ(store_.DiveAt(0)->DiveNumber(), 0xFEFFFFFFu);
}

TEST_F(LogbookStoreTest, ShortFileLeavesTheRestZeroAndLongFileIsCut) {
  ImageBuilder b;
  b.AddDive({.number = 5, .diveTimeMin = 40, .stream = {1, 2, 3}});
  std::vector<std::uint8_t> bytes = b.Bytes();
  bytes.resize(200);  // the first record whole, slot 1's empty mark, then nothing
  store_.Load(WriteBytes("short.bin", bytes));
  ASSERT_EQ(store_.DiveCount(), 121);
  EXPECT_EQ(store_.DiveAt(0)->DiveNumber(), 5u);
  EXPECT_EQ(store_.DiveAt(0)->DiveTimeMin(), 40);                   // offset 156 was in the file
  EXPECT_EQ(store_.DiveAt(1)->Bytes(), store_.ImageBytes() + 336);  // past the file: a dive of zeros
  EXPECT_EQ(store_.DiveAt(1)->DiveNumber(), 0u);
  EXPECT_EQ(store_.Image()[IMAGE_SIZE - 1], 0);

  bytes = b.Bytes();
  bytes.resize(IMAGE_SIZE + 1000, 0x77);
  bytes[IMAGE_SIZE - 1] = 0x42;
  store_.Load(WriteBytes("long.bin", bytes));
  EXPECT_EQ(store_.DiveCount(), 1);
  EXPECT_EQ(store_.Image()[IMAGE_SIZE - 1], 0x42);
}

TEST_F(LogbookStoreTest, UnreadableFileAfterAGoodOneLeavesTheStoreEmpty) {
  ImageBuilder b;
  b.AddDive({.number = 1, .stream = {1}});
  b.AddDive({.number = 2, .stream = {1}});
  const auto good = WriteBytes("good.bin", b.Bytes());
  const std::filesystem::path unreadable[] = {dir_ / "missing.bin", dir_.Path()};  // a folder opens but reads nothing
  for (const auto& path : unreadable) {
    SCOPED_TRACE(path.string());
    store_.Load(good);
    shown_.Select(1);
    shown_.SetViewWindow(3, 9);
    ASSERT_EQ(store_.DiveCount(), 2);

    store_.Load(path);
    EXPECT_EQ(store_.DiveCount(), 0);
    EXPECT_EQ(shown_.SelectedIndex(), -1);
    EXPECT_EQ(store_.DiveAt(0), nullptr);
    EXPECT_EQ(shown_.View().start, 0);
    EXPECT_EQ(shown_.View().end, 0);
    EXPECT_EQ(store_.Image()[0], 0);
  }
}

// Each load writes the image whole: the bytes it read, and zero past them, whatever the image
// held before (a full one of 0x55 here), from a file or from memory.
TEST_F(LogbookStoreTest, LoadLeavesNothingOfTheImageBefore) {
  const auto full = WriteBytes("full.bin", Bytes(IMAGE_SIZE, 0x55));
  const struct {
    const char* what;
    std::size_t read;  // bytes taken from the source, 0xA7 each
    std::function<void(CLogbook&)> load;
  } cases[] = {
      {"empty file", 0, [&](CLogbook& s) { s.Load(WriteBytes("empty.bin", {})); }},
      {"short file", 200, [&](CLogbook& s) { s.Load(WriteBytes("short.bin", Bytes(200, 0xA7))); }},
      {"one byte short", IMAGE_SIZE - 1,
       [&](CLogbook& s) { s.Load(WriteBytes("s.bin", Bytes(IMAGE_SIZE - 1, 0xA7))); }},
      {"missing file", 0, [&](CLogbook& s) { s.Load(dir_ / "missing.bin"); }},
      {"folder", 0, [&](CLogbook& s) { s.Load(dir_.Path()); }},
      {"short bytes", 300, [](CLogbook& s) { s.LoadBytes(Bytes(300, 0xA7).data(), 300); }},
      {"no bytes", 0, [](CLogbook& s) { s.LoadBytes(nullptr, 0); }},
  };
  for (const auto& c : cases) {
    store_.Load(full);
    ASSERT_EQ(store_.Image()[IMAGE_SIZE - 1], 0x55) << c.what;
    c.load(store_);
    const auto& image = store_.Image();
    EXPECT_EQ(std::count(image.begin(), image.begin() + std::ptrdiff_t(c.read), 0xA7), std::ptrdiff_t(c.read))
        << c.what;
    EXPECT_EQ(std::count(image.begin() + std::ptrdiff_t(c.read), image.end(), 0), std::ptrdiff_t(IMAGE_SIZE - c.read))
        << c.what;
  }
}

TEST_F(LogbookStoreTest, DiveAtOutsideTheListIsNone) {
  EXPECT_EQ(store_.DiveAt(0), nullptr);  // empty store
  ImageBuilder b;
  for (int i = 0; i < 3; ++i) b.AddDive({.stream = {1}});
  store_.Load(WriteBytes("f.bin", b.Bytes()));
  for (int index : {-1, 3, 4, 200, INT32_MIN, INT32_MAX}) EXPECT_EQ(store_.DiveAt(index), nullptr) << index;
  EXPECT_NE(store_.DiveAt(2), nullptr);
}

TEST_F(LogbookStoreTest, SelectKeepsAnyIndexAndResetsTheViewWindow) {
  ImageBuilder b;
  for (int i = 0; i < 3; ++i) b.AddDive({.stream = {1}});
  store_.Load(WriteBytes("f.bin", b.Bytes()));

  for (int index : {1, 1, 3 + 5, -7}) {  // the same index twice: the window still resets
    shown_.SetViewWindow(10, 20);
    shown_.Select(index);
    EXPECT_EQ(shown_.SelectedIndex(), index);
    EXPECT_EQ(shown_.View().start, 0);
    EXPECT_EQ(shown_.View().end, 0);
  }
  EXPECT_EQ(shown_.SelectedDive(), nullptr);  // -7 has no dive
  shown_.Select(3 + 5);
  EXPECT_EQ(shown_.SelectedDive(), nullptr);
  shown_.Select(2);
  EXPECT_EQ(shown_.SelectedDive(), store_.DiveAt(2));
}

TEST_F(LogbookStoreTest, StartsWithTheSeriesDefaults) {
  using enum GraphSeries;
  struct Default {
    GraphSeries series;
    bool visible;
    TColor colour;
    int pen;
  };
  const Default defaults[] = {{Depth, true, 0x000000, 3}, {Temp, true, 0x808000, 2}, {Ceil, true, 0x0000FF, 3},
                              {C1, false, 0x800000, 1},   {C2, false, 0x008080, 1},  {C3, false, 0x800080, 1},
                              {SP, false, 0xFF0000, 2}};
  for (const auto& d : defaults) {
    EXPECT_EQ(shown_.SeriesVisible(d.series), d.visible) << SeriesIndex(d.series);
    EXPECT_EQ(shown_.SeriesColour(d.series), d.colour) << SeriesIndex(d.series);
    EXPECT_EQ(shown_.Settings().PenWidth(d.series), d.pen) << SeriesIndex(d.series);
  }
  EXPECT_TRUE(shown_.ShowGrid());
  EXPECT_EQ(store_.DiveCount(), 0);
  EXPECT_EQ(shown_.SelectedIndex(), -1);
}

TEST_F(LogbookStoreTest, LoadKeepsTheGraphSettingsAndEndsTheSelection) {
  using enum GraphSeries;
  shown_.Settings().Style(C2) = {true, 0x123456, 4};
  shown_.SetSeriesVisible(Depth, false);
  shown_.SetShowGrid(false);
  shown_.Select(0);
  shown_.SetViewWindow(4, 8);

  store_.Load(WriteBytes("f.bin", ImageBuilder().Bytes()));
  EXPECT_FALSE(shown_.SeriesVisible(Depth));
  EXPECT_TRUE(shown_.SeriesVisible(C2));
  EXPECT_EQ(shown_.SeriesColour(C2), 0x123456);
  EXPECT_EQ(shown_.Settings().PenWidth(C2), 4);
  EXPECT_FALSE(shown_.ShowGrid());
  EXPECT_EQ(shown_.SelectedIndex(), -1);
  EXPECT_EQ(shown_.View().start, 0);
  EXPECT_EQ(shown_.View().end, 0);
}

TEST_F(LogbookStoreTest, LoadsTheDemoLogbook) {
  store_.Load(std::filesystem::path(RQ9_SOURCE_DIR) / "samples" / "demo-logbook.bin");
  ASSERT_GE(store_.DiveCount(), 10);
  for (int i = 0; i < store_.DiveCount(); ++i) EXPECT_LT(store_.DiveAt(i)->ProfileLast(), IMAGE_SIZE);
}

}  // namespace
}  // namespace rq9
