// Loading a logbook and walking its streams.
//
// BM_PlainRead is the yardstick: one read of the 307,200-byte file into a buffer, the least any
// load can cost. BM_Load (store reset, read, slot scan, dive list) should stay within 1.2 times
// that: the file is read straight into the image, with no zero fill or copy beside the read. BM_WalkLargestStream walks the longest stream an image can hold: one dive whose samples
// fill the whole data area.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "logbook/ProfileStream.h"

namespace {

using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;
using rq9::test::TempDir;

// A minute of a dive as the device records it: six depth samples, the cells and now and then a
// temperature, ceiling or NDL tag.
std::vector<std::uint8_t> RealisticStream(std::size_t size) {
  std::vector<std::uint8_t> s;
  s.reserve(size + 16);
  s.insert(s.end(), {rq9::TAG_DIVEMODE, 2, rq9::TAG_GAS, 0, 0, 21, rq9::TAG_GF, 30, 0, 85, rq9::TAG_SP, 130});
  std::uint32_t minute = 0;
  while (s.size() < size) {
    for (int i = 0; i < 6; ++i) s.push_back(static_cast<std::uint8_t>(20 + (minute + i) % 20));
    s.insert(s.end(), {rq9::TAG_CELLS, 128, 131, 129});
    if (minute % 3 == 0) s.insert(s.end(), {rq9::TAG_TEMP, static_cast<std::uint8_t>(10 + minute % 5)});
    if (minute % 7 == 0) s.insert(s.end(), {rq9::TAG_CEILING, static_cast<std::uint8_t>(minute % 4 * 3)});
    if (minute % 2 == 0) s.insert(s.end(), {rq9::TAG_NDL, 30});
    ++minute;
  }
  s.resize(size);
  return s;
}

// A full image: every one of the 122 slots holds a dive, the streams share the data area.
struct FullImage {
  TempDir dir;
  std::filesystem::path path = dir / "full.bin";
  FullImage() {
    ImageBuilder b;
    const std::size_t per = (rq9::IMAGE_SIZE - rq9::INDEX_AREA_SIZE) / rq9::SLOT_COUNT;
    for (std::uint32_t i = 0; i < rq9::SLOT_COUNT; ++i)
      b.AddDive({.number = i + 1, .diveTimeMin = 40, .maxDepth = 39, .stream = RealisticStream(per)});
    b.WriteFile(path);
  }
};

const FullImage& Full() {
  static const FullImage image;
  return image;
}

void BM_PlainRead(benchmark::State& state) {
  std::vector<char> buffer(rq9::IMAGE_SIZE);
  for (auto _ : state) {
    std::ifstream file(Full().path, std::ios::binary);
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * rq9::IMAGE_SIZE);
}
BENCHMARK(BM_PlainRead);

void BM_Load(benchmark::State& state) {
  auto store = std::make_unique<rq9::CLogbook>();
  for (auto _ : state) {
    store->Load(Full().path);
    benchmark::DoNotOptimize(store->DiveCount());
  }
  if (store->DiveCount() != static_cast<int>(rq9::SLOT_COUNT)) state.SkipWithError("not a full image");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * rq9::IMAGE_SIZE);
}
BENCHMARK(BM_Load);

// The slot scan and dive list alone, from bytes already in memory.
void BM_LoadBytes(benchmark::State& state) {
  std::ifstream file(Full().path, std::ios::binary);
  std::vector<std::uint8_t> bytes(rq9::IMAGE_SIZE);
  file.read(reinterpret_cast<char*>(bytes.data()), rq9::IMAGE_SIZE);
  auto store = std::make_unique<rq9::CLogbook>();
  for (auto _ : state) {
    store->LoadBytes(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(store->DiveCount());
  }
}
BENCHMARK(BM_LoadBytes);

void BM_WalkLargestStream(benchmark::State& state) {
  ImageBuilder b;
  b.AddDive({.number = 1, .stream = RealisticStream(rq9::IMAGE_SIZE - rq9::INDEX_AREA_SIZE)});
  const std::uint8_t* image = b.Bytes().data();
  const rq9::DiveRecord dive(image);
  std::uint64_t samples = 0;
  for (auto _ : state) {
    std::uint32_t depths = 0, tags = 0;
    rq9::WalkProfile(image, dive.ProfileFirst(), dive.ProfileLast(), [&](const rq9::StreamElement& e) {
      if (e.IsDepth())
        ++depths;
      else
        ++tags;
    });
    benchmark::DoNotOptimize(depths);
    benchmark::DoNotOptimize(tags);
    samples = depths;
  }
  state.counters["depth_samples"] = static_cast<double>(samples);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (rq9::IMAGE_SIZE - rq9::INDEX_AREA_SIZE));
}
BENCHMARK(BM_WalkLargestStream);

}  // namespace
