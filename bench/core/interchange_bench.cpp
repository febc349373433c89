// The UDDF, Subsurface and CSV exports of a typical two-hour rebreather dive and of the largest
// stream an image can hold (the whole data area, one dive), written to a stream that only counts
// bytes. Goals: a typical dive in at most 1 ms, the largest stream in at most 150 ms.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/CLogbook.h"
#include "interchange/CsvExport.h"
#include "interchange/SubsurfaceExport.h"
#include "interchange/UddfExport.h"

namespace rq9 {
namespace {

class CountingBuf : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  int_type overflow(int_type c) override {
    ++count;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
};

// Two hours in closed circuit: a sample every 10 s with cells every 30 s, the temperature every
// minute, the NDL or time to surface every half minute, a ceiling now and then.
std::vector<std::uint8_t> TypicalDive() {
  std::vector<std::uint8_t> s = {TAG_DIVEMODE, 2, TAG_GAS, 20, 0, 21, TAG_SP, 130, TAG_TEMP, 24};
  for (int i = 0; i < 720; ++i) {
    const int depth = i < 30 ? i : i > 690 ? 720 - i : 30 + (i % 40) / 4;
    s.push_back(std::uint8_t(depth));
    if (i % 6 == 5) s.insert(s.end(), {TAG_TEMP, std::uint8_t(18 + i % 3)});
    if (i % 3 == 2) s.insert(s.end(), {TAG_NDL, std::uint8_t(i < 400 ? 250 : 5)});
    if (i % 60 == 59) s.insert(s.end(), {TAG_CEILING, std::uint8_t(i < 400 ? 0 : 3)});
    if (i % 3 == 0) s.insert(s.end(), {TAG_CELLS, 128, 131, 250});
  }
  return s;
}

// The whole data area: cells, set point and temperature once, then nothing but depth samples,
// each one a waypoint carrying every value in force.
std::vector<std::uint8_t> LargestStream() {
  std::vector<std::uint8_t> s = {TAG_GAS, 0, 0, 32, TAG_SP, 130, TAG_TEMP, 12, TAG_CELLS, 128, 131, 129};
  while (s.size() < IMAGE_SIZE - INDEX_AREA_SIZE) s.push_back(std::uint8_t(s.size() % 61));
  return s;
}

struct Loaded {
  CLogbook store;
  explicit Loaded(const std::vector<std::uint8_t>& stream) {
    test::ImageBuilder image;
    test::DiveSpec dive;
    dive.stream = stream;
    image.AddDive(dive);
    store.LoadBytes(image.Bytes().data(), image.Bytes().size());
  }
};

void Uddf(benchmark::State& state, const std::vector<std::uint8_t>& stream) {
  Loaded loaded(stream);
  const std::vector<int> dives = {0};
  CountingBuf buf;
  std::ostream out(&buf);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteUddf(loaded.store, dives, out));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(buf.count));
}

void Subsurface(benchmark::State& state, const std::vector<std::uint8_t>& stream) {
  Loaded loaded(stream);
  const std::vector<int> dives = {0};
  CountingBuf buf;
  std::ostream out(&buf);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteSubsurface(loaded.store, dives, out));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(buf.count));
}

void Csv(benchmark::State& state, const std::vector<std::uint8_t>& stream) {
  Loaded loaded(stream);
  CountingBuf buf;
  std::ostream out(&buf);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteCsvProfile(loaded.store, 0, out));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(buf.count));
}

void BM_UddfTypicalDive(benchmark::State& state) { Uddf(state, TypicalDive()); }
void BM_UddfLargestStream(benchmark::State& state) { Uddf(state, LargestStream()); }
void BM_SubsurfaceTypicalDive(benchmark::State& state) { Subsurface(state, TypicalDive()); }
void BM_SubsurfaceLargestStream(benchmark::State& state) { Subsurface(state, LargestStream()); }
void BM_CsvTypicalDive(benchmark::State& state) { Csv(state, TypicalDive()); }
void BM_CsvLargestStream(benchmark::State& state) { Csv(state, LargestStream()); }

BENCHMARK(BM_UddfTypicalDive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UddfLargestStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubsurfaceTypicalDive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubsurfaceLargestStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvTypicalDive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvLargestStream)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rq9
