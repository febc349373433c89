// Seeds of the fuzz targets, built in code from the demo logbook and from cases worked out by
// hand. make_fuzz_seeds writes them out; merged with what the fuzzers found they make the
// minimised corpora in fuzz/corpus/; the regression tests replay them.
//
// Logbook seeds: the demo logbook and its index area alone, an empty file, images all 0xFF and
// all zero, records whose offsets sit at or past the image's end, a dive with every tag at its
// edge values (whole and cut short), the last index slot, and record values at their limits.
// Device seeds: byte scripts (see DeviceDriver.h) for a found device and one answered request
// of each kind, replies with another address, another code, a short body or a failed get, a
// request never answered, refused requests, and interfaces with strange strings.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "device/GuardBytes.h"
#include "fuzz/DiveInput.h"
#include "logbook/CLogbook.h"
#include "logbook/LogbookImage.h"

// Dives are described with designated initializers that leave the other fields at their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace rq9::fuzz {

struct Seed {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

namespace seeds {

using rq9::IMAGE_SIZE;
using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;
using Bytes = std::vector<std::uint8_t>;

inline Bytes EdgeDive() {
  using namespace rq9;
  return {TAG_DIVEMODE,
          2,
          TAG_GAS,
          35,
          0,
          21,
          TAG_GF,
          30,
          0,
          85,
          TAG_SP,
          70,
          TAG_TEMP,
          255,
          TAG_NDL,
          241,
          0,
          5,
          10,
          TAG_CELLS,
          249,
          250,
          255,
          TAG_CEILING,
          3,
          240,
          30,
          TAG_ALERT,
          3,
          TAG_ALERT,
          16,
          TAG_NDL,
          240,
          0xFA,
          0xFF,
          TAG_DIVEMODE,
          3,
          12,
          TAG_SP,
          0,
          TAG_NDL,
          0,
          TAG_CELLS,
          0,
          0,
          0,
          6,
          TAG_DIVEMODE,
          4,
          0,
          TAG_DIVEMODE,
          1,
          0};
}

}  // namespace seeds

// The logbook target's seeds; demoLogbook is samples/demo-logbook.bin (its seeds are empty when
// it cannot be read).
inline std::vector<Seed> LogbookSeeds(const std::filesystem::path& demoLogbook) {
  using namespace seeds;
  std::vector<Seed> out;
  auto put = [&](const char* name, const Bytes& bytes) { out.push_back({name, bytes}); };

  {
    std::ifstream demo(demoLogbook, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(demo), std::istreambuf_iterator<char>()};
    put("demo-logbook", bytes);
    put("demo-index-area", Bytes(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), INDEX_AREA_SIZE)));
  }
  put("empty", {});
  put("all-ff", Bytes(IMAGE_SIZE, 0xFF));
  put("all-zero", Bytes(IMAGE_SIZE, 0x00));
  put("one-zero-byte", Bytes(1, 0x00));

  // Offsets at and past the image's end.
  {
    ImageBuilder b;
    b.Put(IMAGE_SIZE - 1, {TAG_CELLS});
    b.Put(IMAGE_SIZE - 3, {TAG_GAS});
    b.AddDive({.number = 1, .diveTimeMin = 1, .profileFirst = IMAGE_SIZE - 1, .profileLast = IMAGE_SIZE - 1});
    b.AddDive({.number = 2, .diveTimeMin = 1, .profileFirst = IMAGE_SIZE - 3, .profileLast = 0xFFFFFFFFu});
    b.AddDive({.number = 3, .diveTimeMin = 1, .profileFirst = IMAGE_SIZE, .profileLast = 0xFFFFFFFFu});
    b.AddDive({.number = 4, .diveTimeMin = 1, .profileFirst = IMAGE_SIZE - 8, .profileLast = IMAGE_SIZE + 8});
    b.AddDive({.number = 5, .diveTimeMin = 1, .profileFirst = 0xFFFFFFFFu, .profileLast = 0xFFFFFFFFu});
    b.AddDive({.number = 6, .diveTimeMin = 600, .profileFirst = 0, .profileLast = IMAGE_SIZE - 1});
    b.AddDive({.number = 7, .diveTimeMin = 1, .profileFirst = IMAGE_SIZE - 2, .profileLast = IMAGE_SIZE - 4});
    put("offsets-at-image-end", b.Bytes());
  }

  // One dive with every tag at its edge values, in a full image and cut short.
  {
    ImageBuilder b(0x00);
    b.AddDive({.number = 9,
               .startTime = 123456789,
               .warningFlags = 0xFF,
               .cnsPercent = 12.5f,
               .diveTimeMin = 2,
               .maxDepth = 30,
               .avgDepthDm = 155,
               .temperature = 0xFFFFFFFFu,
               .stream = EdgeDive()});
    put("edge-values", b.Bytes());
    const std::uint32_t end = b.NextStreamOffset();
    put("edge-values-cut-in-stream", Bytes(b.Bytes().begin(), b.Bytes().begin() + end - 3));
    put("edge-values-cut-in-record", Bytes(b.Bytes().begin(), b.Bytes().begin() + 100));
  }

  // The last slot, and record values at their limits (dive time, window and canvas bytes).
  {
    ImageBuilder b;
    for (std::int32_t minutes :
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), -1, 0}) {
      const std::uint32_t slot = b.AddDive({.number = 8,
                                            .startTime = 0xFFFFFFFFu,
                                            .airPressure = 1e30f,
                                            .cnsPercent = -1e30f,
                                            .diveTimeMin = minutes,
                                            .avgDepthDm = 0xFFFF,
                                            .stream = {0, 240, 0xF1}});
      const std::uint32_t record = slot * DIVE_RECORD_SIZE;
      // Window start and end, canvas width and height / 4 (bytes 24 to 33 of the record).
      b.Put(record + 24, {0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x00});
    }
    DiveSpec last{.number = 121, .diveTimeMin = 3, .stream = {10, 20, 30, 20, 10}, .slot = SLOT_COUNT - 1};
    b.AddDive(last);
    put("last-slot-and-limits", b.Bytes());
  }
  return out;
}

// Seeds of the per-dive targets (DiveInput.h): every dive of the logbook seeds as an input of
// its own (each distinct input once), then one dive with every tag at its edge values placed
// where only the input's header puts it, with graph windows and sizes at their limits.
inline std::vector<Seed> DiveSeeds(const std::vector<Seed>& logbookSeeds) {
  using namespace seeds;
  constexpr std::size_t kMaxStream = 2048;
  std::vector<Seed> out;
  std::set<Bytes> seen;
  auto put = [&](std::string name, Bytes bytes) {
    if (seen.insert(bytes).second) out.push_back({std::move(name), std::move(bytes)});
  };
  auto store = std::make_unique<CLogbook>();
  for (const Seed& image : logbookSeeds) {
    store->LoadBytes(image.bytes.data(), image.bytes.size());
    for (std::int32_t i = 0; i < store->DiveCount(); ++i) {
      put(image.name + "-dive-" + std::to_string(i), DiveInputOf(*store->DiveAt(i), store->ImageBytes(), kMaxStream));
    }
  }

  Bytes edge(kHeaderSize, 0);
  edge[header::Record] = 9;  // DiveNumber
  edge[header::DiveTimeMin] = 2;
  edge[header::Series] = 0x7F;
  const Bytes stream = EdgeDive();
  edge.insert(edge.end(), stream.begin(), stream.end());
  auto placed = [&](const char* name, std::uint8_t placement, std::int8_t adjust, std::uint32_t first) {
    Bytes b = edge;
    b[header::Placement] = placement;
    b[header::LastAdjust] = static_cast<std::uint8_t>(adjust);
    for (int i = 0; i < 4; ++i) b[header::First + i] = static_cast<std::uint8_t>(first >> (8 * i));
    put(name, b);
  };
  placed("edge-at-data-start", kPlacementDataStart, 0, 0);
  placed("edge-in-last-slot", kPlacementDataStart | kLastSlotBit, 0, 0);
  placed("edge-cut-in-tag", kPlacementImageEnd, -2, 0);
  placed("edge-past-image-end", kPlacementImageEnd, 3, 0);
  placed("edge-last-all-ones", kPlacementPastEnd, 0, 0);
  placed("edge-empty", kPlacementDataStart, -100, 0);
  placed("edge-in-index-area", kPlacementAnywhere, 40, 0);
  placed("edge-at-image-end", kPlacementAnywhere, 8, IMAGE_SIZE - 1);

  // Graph windows and canvas sizes: a window inside the dive, and both ends at the int32 limits.
  Bytes window = edge;
  const std::uint8_t inside[] = {2, 0, 0, 0, 9, 0, 0, 0, 50, 30, 0x9F};
  std::copy(std::begin(inside), std::end(inside), window.begin() + header::WindowStart);
  put("edge-window-inside", window);
  const std::uint8_t limits[] = {0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0x7F};
  std::copy(std::begin(limits), std::end(limits), window.begin() + header::WindowStart);
  put("edge-window-limits", window);
  return out;
}

namespace seeds {

// The script's preamble: clock start (4 bytes) and step (1 byte).
inline Bytes Preamble() { return {0, 0, 0, 0, 0}; }
inline void Append(Bytes& to, std::initializer_list<std::uint8_t> bytes) { to.insert(to.end(), bytes); }
// FindDevice over one interface that opens and names itself as the RQ9.
inline void FindOwn(Bytes& s) { Append(s, {0, 0, 0, 0, 0}); }
// op, address (LE), count
inline void Request(Bytes& s, std::uint8_t op, std::uint32_t address, std::uint8_t count) {
  Append(s, {op, std::uint8_t(address), std::uint8_t(address >> 8), std::uint8_t(address >> 16),
             std::uint8_t(address >> 24), count});
}
// The send: open, set. Then one poll: open and the get's flags.
inline void Sent(Bytes& s) { Append(s, {0, 0}); }
inline void Poll(Bytes& s, std::initializer_list<std::uint8_t> get) {
  s.push_back(0);
  Append(s, get);
}

}  // namespace seeds

// The device target's seeds: byte scripts as DeviceDriver.h reads them.
inline std::vector<Seed> DeviceSeeds() {
  using namespace seeds;
  std::vector<Seed> out;
  auto put = [&](const char* name, const Bytes& bytes) { out.push_back({name, bytes}); };
  constexpr std::uint32_t kLogbook = rq9::LOGBOOK_BASE;

  Bytes read = Preamble();
  FindOwn(read);
  Request(read, 2, kLogbook, 128);
  Sent(read);
  Poll(read, {0});
  put("read-answered", read);

  Bytes write = Preamble();
  FindOwn(write);
  Request(write, 3, 0x08005000, 128);
  for (int i = 0; i < 128; ++i) write.push_back(std::uint8_t(i));
  Sent(write);
  Poll(write, {0});
  put("write-answered", write);

  Bytes control = Preamble();
  FindOwn(control);
  Request(control, 4, 0x08005000, 120);
  Sent(control);
  Poll(control, {0});
  put("control-answered", control);

  // Another address, then another code, then a failed get, then a short reply.
  Bytes wrong = Preamble();
  FindOwn(wrong);
  Request(wrong, 2, kLogbook, 128);
  Sent(wrong);
  Poll(wrong, {2, 0x80, 0x20, 0x03, 0x08});
  Poll(wrong, {4, 0xF1});
  Poll(wrong, {1});
  Poll(wrong, {8, 10, 0, 0xF2, 0, 0x20, 0x03, 0x08, 1, 2, 3, 4});
  put("read-wrong-replies", wrong);

  // Never answered: every get fails until the time-out.
  Bytes silent = Preamble();
  silent[4] = 0xFF;  // the slowest clock
  FindOwn(silent);
  Request(silent, 2, kLogbook, 128);
  Sent(silent);
  for (int i = 0; i < 8; ++i) Poll(silent, {1});
  put("read-never-answered", silent);

  // Too large counts, a failed open and a failed set, an unknown path.
  Bytes refused = Preamble();
  FindOwn(refused);
  Request(refused, 2, kLogbook, 200);
  Request(refused, 3, kLogbook, 132);
  refused.insert(refused.end(), 132, 0x55);  // the data of the refused write
  Request(refused, 2, kLogbook, 132);
  Append(refused, {0x1F});  // the send's open fails
  Request(refused, 4, 0, 0);
  Append(refused, {0, 0x0F});  // the set fails
  Append(refused, {1, 1});     // select an unknown path
  Request(refused, 2, kLogbook, 1);
  put("refused-requests", refused);

  // Four interfaces: one held, two with strange strings, then the RQ9.
  Bytes strings = Preamble();
  Append(strings, {0, 3});
  Append(strings, {0x1F});  // hid:0 is held by another program
  // hid:1: "A", U+0410 and a value past Unicode; then a product of one such value.
  Append(strings, {0, 1, 3, 0x41, 0, 0, 0, 0x10, 0x04, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
  Append(strings, {1, 1, 0x00, 0xD8, 0, 0});
  Append(strings, {0, 1, 0});  // hid:2: an empty manufacturer
  Append(strings, {0, 0, 0});  // hid:3: the RQ9
  put("find-among-others", strings);
  return out;
}

}  // namespace rq9::fuzz

#pragma GCC diagnostic pop
